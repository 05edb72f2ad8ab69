// The query of a user's social-network ids.
#include "online/client/GetSNSProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

GetSNSProtocol::GetSNSProtocol() : actionId_(wire::actionText(wire::ActionId::GetSNS)) {}

std::string GetSNSProtocol::toParamString()
{
    return ParamText(actionId_).number("userId", userId_).str();
}
