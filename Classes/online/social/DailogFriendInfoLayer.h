// The friend-detail dialog: one friend's card with four statistics, and the request that deletes the
// friend; the answer is reported to the opener and closes the dialog.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class OnlineUserProfile;

class DailogFriendInfoLayer : public OnlineDailogFrame
{
public:
    DailogFriendInfoLayer() : OnlineDailogFrame("DailogFriendInfoLayer", "DailogOnlineFriendInfoLayer.csb") {}

    static DailogFriendInfoLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogFriendInfoLayer* creatDailog(OnlineUserProfile* profile);

    void scutCallback(int actionId, std::string json) override;

    // True when the server confirmed the change; may stay empty.
    std::function<void(bool)> callback;

protected:
    void regViewItem() override;
    void onButton(int tag) override;

private:
    OnlineUserProfile* profile = nullptr;
};
