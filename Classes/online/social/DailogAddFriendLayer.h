// The add-friend dialog: the profile card of a user the search found, and the request that adds the user
// as a friend; the answer is reported to the opener and closes the dialog.
#pragma once

#include "online/social/OnlineProfileDailog.h"

class DailogAddFriendLayer : public OnlineProfileDailog
{
public:
    DailogAddFriendLayer() : OnlineProfileDailog("DailogAddFriendLayer", "DailogOnlineAddFriendLayer.csb", false) {}

    static DailogAddFriendLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogAddFriendLayer* creatDailog(OnlineUserProfile* profile);

protected:
    void bindButtons() override;
    void onButton(int tag) override;
};
