// The friend request both friend dialogs send and the answer both read.
#pragma once

#include "wire/Vocabulary.h"

#include <functional>
#include <string>

class OnlineUserProfile;
class ScutCallBack;

namespace friend_request
{

inline constexpr int kActionId = wire::ActionId::AddFriend;
inline constexpr int kAdd = 0;
inline constexpr int kDelete = 1;

// Sends the add (0) or delete (1) request for the user with `receiver` awaiting the answer; nothing is
// sent without a logged-in user.
void send(int action, const OnlineUserProfile* user, ScutCallBack* receiver);

} // namespace friend_request
