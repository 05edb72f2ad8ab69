// The profile dialogs' card, report and friend answer.
#include "online/social/OnlineProfileDailog.h"

#include "online/social/FriendRequest.h"
#include "online/social/SocialCard.h"

using namespace engine;

void OnlineProfileDailog::regViewItem()
{
    if (profile)
        social_card::fillProfileCard(getPanel(), *profile, mWithStats);
    bindButtons();
}

void OnlineProfileDailog::report(bool ok)
{
    // Keeps the dialog alive until close() has run, even if the callback drops the last other
    // reference.
    RefPtr<OnlineDailogFrame> keep(this);
    if (callback)
    {
        // Running a copy lets the callback replace or clear the member without destroying the
        // function being executed.
        auto run = callback;
        run(ok);
    }
    close();
}

void OnlineProfileDailog::scutCallback(int, std::string json)
{
    logAnswer(json);
    report(answerDone(json, friend_request::kActionId));
}
