// The friend request of the two friend dialogs.
#include "online/social/FriendRequest.h"

#include "online/client/AddFriendProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/OnlineDailogFrame.h"

namespace friend_request
{

void send(int action, const OnlineUserProfile* user, ScutCallBack* receiver)
{
    // ownProfile() also gives null when no client exists, so the getInstance() call below is
    // reached only with a client that holds a logged-in user's profile.
    if (!user || !OnlineDailogFrame::ownProfile())
        return;
    auto request = std::make_unique<AddFriendProtocol>(action);
    request->setUserID(user->getUserID());
    OnlineCenter::getInstance()->send(std::move(request), receiver);
}

} // namespace friend_request
