// The query of a user's social-network ids.
#include "online/client/GetSNSProtocol.h"

#include "online/client/ParamText.h"

GetSNSProtocol::GetSNSProtocol() : actionId_("1011") {}

std::string GetSNSProtocol::toParamString()
{
    return ParamText(actionId_).number("userId", userId_).str();
}
