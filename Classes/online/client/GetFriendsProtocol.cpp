// The friend list query.
#include "online/client/GetFriendsProtocol.h"

#include "online/client/ParamText.h"

GetFriendsProtocol::GetFriendsProtocol() : actionId_("1007") {}

std::string GetFriendsProtocol::toParamString()
{
    return ParamText(actionId_).str();
}
