// Adds a user as a friend (action 0) or deletes the friend (action 1).
#include "online/client/AddFriendProtocol.h"

#include "online/client/ParamText.h"
#include "wire/Vocabulary.h"

AddFriendProtocol::AddFriendProtocol(int action)
    : actionId_(wire::actionText(wire::ActionId::AddFriend)), action_(action)
{
}

std::string AddFriendProtocol::toParamString()
{
    return ParamText(actionId_).number("userId", userId_).number("action", action_).str();
}
