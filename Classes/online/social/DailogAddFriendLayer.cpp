// The add-friend dialog: the card and the add request.
#include "online/social/DailogAddFriendLayer.h"

#include "layouts/DailogOnlineAddFriendLayerLayout.h"
#include "online/social/FriendRequest.h"

using namespace engine;
namespace L = layouts::DailogOnlineAddFriendLayer;

// Puts an add request behind the shared profile card: creatDailog builds the dialog for one
// profile, bindButtons names the two buttons to hear, and onButton closes or sends by tag.
DailogAddFriendLayer* DailogAddFriendLayer::create()
{
    return createRef<DailogAddFriendLayer>();
}

DailogAddFriendLayer* DailogAddFriendLayer::creatDailog(OnlineUserProfile* profile)
{
    return createFor<DailogAddFriendLayer>(profile);
}

void DailogAddFriendLayer::bindButtons()
{
    listen({L::kButtonCancel, L::kButtonAdd});
}

void DailogAddFriendLayer::onButton(int tag)
{
    // A tag of neither button falls through both tests and does nothing.
    if (tag == L::kTagCancel)
        close();
    else if (tag == L::kTagAdd)
        friend_request::send(friend_request::kAdd, profile, this);
}
