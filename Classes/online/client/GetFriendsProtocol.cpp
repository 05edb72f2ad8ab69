// The friend list query.
#include "online/client/GetFriendsProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

// Renders the action id alone; the request names no user whose friends are wanted.
GetFriendsProtocol::GetFriendsProtocol() : actionId_(wire::actionText(wire::ActionId::GetFriends)) {}

std::string GetFriendsProtocol::toParamString()
{
    return ParamText(actionId_).str();
}
