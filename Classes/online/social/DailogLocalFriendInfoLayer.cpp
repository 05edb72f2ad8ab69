// The stored-guest dialog: the card with statistics and the delete.
#include "online/social/DailogLocalFriendInfoLayer.h"

#include "core/SqlUtil.h"
#include "layouts/DailogOnlineFriendInfoLayerLayout.h"
#include "online/client/OnlineUserProfile.h"

using namespace engine;
namespace L = layouts::DailogOnlineFriendInfoLayer;

// Shows a stored guest on the shared profile card and deletes it locally: creatDailog takes the
// profile, bindButtons names the buttons, and onButton closes or deletes and reports at once, with
// no server answer to wait for.
DailogLocalFriendInfoLayer* DailogLocalFriendInfoLayer::create()
{
    return createRef<DailogLocalFriendInfoLayer>();
}

DailogLocalFriendInfoLayer* DailogLocalFriendInfoLayer::creatDailog(OnlineUserProfile* profile)
{
    return createFor<DailogLocalFriendInfoLayer>(profile);
}

void DailogLocalFriendInfoLayer::bindButtons()
{
    listen({L::kButtonDelete, L::kButtonCancel});
}

void DailogLocalFriendInfoLayer::onButton(int tag)
{
    if (tag == L::kTagCancel)
    {
        close();
        return;
    }
    if (tag != L::kTagDelete)
        return;
    // Without a profile the database is not touched and false is reported.
    report(profile && SqlUtil::deleteGuest(profile->getUserID()));
}

void DailogLocalFriendInfoLayer::scutCallback(int, std::string json)
{
    logAnswer(json);
}
