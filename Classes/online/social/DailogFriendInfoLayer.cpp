// The friend-detail dialog: the card with statistics and the delete request.
#include "online/social/DailogFriendInfoLayer.h"

#include "layouts/DailogOnlineFriendInfoLayerLayout.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/FriendRequest.h"
#include "online/social/SocialCard.h"

using namespace engine;
namespace L = layouts::DailogOnlineFriendInfoLayer;

DailogFriendInfoLayer* DailogFriendInfoLayer::create()
{
    return createRef<DailogFriendInfoLayer>();
}

DailogFriendInfoLayer* DailogFriendInfoLayer::creatDailog(OnlineUserProfile* profile)
{
    DailogFriendInfoLayer* dialog = create();
    if (dialog)
        dialog->profile = profile;
    return dialog;
}

void DailogFriendInfoLayer::regViewItem()
{
    if (profile)
        social_card::fillProfileCard(getPanel(), *profile, true);
    listen({L::kButtonDelete, L::kButtonCancel});
}

void DailogFriendInfoLayer::onButton(int tag)
{
    if (tag == L::kTagCancel)
        close();
    else if (tag == L::kTagDelete)
        friend_request::send(friend_request::kDelete, profile, this);
}

void DailogFriendInfoLayer::scutCallback(int, std::string json)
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
