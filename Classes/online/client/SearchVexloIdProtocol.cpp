// The search of a user by public id.
#include "online/client/SearchVexloIdProtocol.h"

#include "online/client/ParamText.h"

SearchVexloIdProtocol::SearchVexloIdProtocol() : actionId_("1008") {}

std::string SearchVexloIdProtocol::toParamString()
{
    return ParamText(actionId_).text("vexloid", vexloId_).str();
}
