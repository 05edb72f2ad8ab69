// The friend-detail dialog: the card with statistics and the delete request.
#include "online/social/DailogFriendInfoLayer.h"

#include "layouts/DailogOnlineFriendInfoLayerLayout.h"
#include "online/social/FriendRequest.h"

using namespace engine;
namespace L = layouts::DailogOnlineFriendInfoLayer;

// Puts a delete request behind the shared profile card: creatDailog builds the dialog for one
// friend, bindButtons names the buttons to hear, and onButton either closes or sends the request
// with the dialog as its receiver.
DailogFriendInfoLayer* DailogFriendInfoLayer::create()
{
    return createRef<DailogFriendInfoLayer>();
}

DailogFriendInfoLayer* DailogFriendInfoLayer::creatDailog(OnlineUserProfile* profile)
{
    return createFor<DailogFriendInfoLayer>(profile);
}

void DailogFriendInfoLayer::bindButtons()
{
    listen({L::kButtonDelete, L::kButtonCancel});
}

void DailogFriendInfoLayer::onButton(int tag)
{
    // The profile is handed over unchecked here; a tag of neither button does nothing.
    if (tag == L::kTagCancel)
        close();
    else if (tag == L::kTagDelete)
        friend_request::send(friend_request::kDelete, profile, this);
}
