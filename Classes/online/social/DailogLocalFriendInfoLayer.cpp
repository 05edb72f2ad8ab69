// The stored-guest dialog: the card with statistics and the delete.
#include "online/social/DailogLocalFriendInfoLayer.h"

#include "core/SqlUtil.h"
#include "layouts/DailogOnlineFriendInfoLayerLayout.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/SocialCard.h"

using namespace engine;
namespace L = layouts::DailogOnlineFriendInfoLayer;

DailogLocalFriendInfoLayer* DailogLocalFriendInfoLayer::create()
{
    return createRef<DailogLocalFriendInfoLayer>();
}

DailogLocalFriendInfoLayer* DailogLocalFriendInfoLayer::creatDailog(OnlineUserProfile* profile)
{
    DailogLocalFriendInfoLayer* dialog = create();
    if (dialog)
        dialog->profile = profile;
    return dialog;
}

void DailogLocalFriendInfoLayer::regViewItem()
{
    if (profile)
        social_card::fillProfileCard(getPanel(), *profile, true);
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
    const bool ok = profile && SqlUtil::deleteGuest(profile->getUserID());
    if (callback)
    {
        auto run = callback;
        run(ok);
    }
    close();
}

void DailogLocalFriendInfoLayer::scutCallback(int, std::string json)
{
    logAnswer(json);
}
