// The search of a user by public id.
#include "online/client/SearchVexloIdProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

SearchVexloIdProtocol::SearchVexloIdProtocol() : actionId_(wire::actionText(wire::ActionId::SearchVexloId)) {}

std::string SearchVexloIdProtocol::toParamString()
{
    return ParamText(actionId_).text("vexloid", vexloId_).str();
}
