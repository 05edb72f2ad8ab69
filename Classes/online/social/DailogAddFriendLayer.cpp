// The add-friend dialog: the card and the add request.
#include "online/social/DailogAddFriendLayer.h"

#include "layouts/DailogOnlineAddFriendLayerLayout.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/FriendRequest.h"
#include "online/social/SocialCard.h"

using namespace engine;
namespace L = layouts::DailogOnlineAddFriendLayer;

DailogAddFriendLayer* DailogAddFriendLayer::create()
{
    return createRef<DailogAddFriendLayer>();
}

DailogAddFriendLayer* DailogAddFriendLayer::creatDailog(OnlineUserProfile* profile)
{
    DailogAddFriendLayer* dialog = create();
    if (dialog)
        dialog->profile = profile;
    return dialog;
}

void DailogAddFriendLayer::regViewItem()
{
    if (profile)
        social_card::fillProfileCard(getPanel(), *profile, false);
    listen({L::kButtonCancel, L::kButtonAdd});
}

void DailogAddFriendLayer::onButton(int tag)
{
    if (tag == L::kTagCancel)
        close();
    else if (tag == L::kTagAdd)
        friend_request::send(friend_request::kAdd, profile, this);
}

void DailogAddFriendLayer::scutCallback(int, std::string json)
{
    RefPtr<OnlineDailogFrame> keep(this);
    logAnswer(json);
    bool done = answerDone(json, friend_request::kActionId);
    if (callback)
    {
        auto run = callback;
        run(done);
    }
    close();
}
