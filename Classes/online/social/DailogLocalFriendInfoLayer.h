// The stored-guest dialog: a stored online guest's card with its statistics, and deleting it from the
// local database.
#pragma once

#include "online/social/OnlineProfileDailog.h"

#include <string>

class DailogLocalFriendInfoLayer : public OnlineProfileDailog
{
public:
    DailogLocalFriendInfoLayer()
        : OnlineProfileDailog("DailogLocalFriendInfoLayer", "DailogOnlineFriendInfoLayer.csb", true)
    {
    }

    static DailogLocalFriendInfoLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogLocalFriendInfoLayer* creatDailog(OnlineUserProfile* profile);

    // Sends nothing: an answer is only logged.
    void scutCallback(int actionId, std::string json) override;

    // Reports after a delete: true when no row of the guest is left (also when none was there), false
    // when the database failed.

protected:
    void bindButtons() override;
    void onButton(int tag) override;
};
