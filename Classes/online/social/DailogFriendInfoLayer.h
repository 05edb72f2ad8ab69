// The friend-detail dialog: one friend's card with four statistics, and the request that deletes the
// friend; the answer is reported to the opener and closes the dialog.
#pragma once

#include "online/social/OnlineProfileDailog.h"

class DailogFriendInfoLayer : public OnlineProfileDailog
{
public:
    DailogFriendInfoLayer() : OnlineProfileDailog("DailogFriendInfoLayer", "DailogOnlineFriendInfoLayer.csb", true) {}

    static DailogFriendInfoLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogFriendInfoLayer* creatDailog(OnlineUserProfile* profile);

protected:
    void bindButtons() override;
    void onButton(int tag) override;
};
