// The stored-guest dialog: a stored online guest's card with its statistics, and deleting it from the
// local database.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class OnlineUserProfile;

class DailogLocalFriendInfoLayer : public OnlineDailogFrame
{
public:
    DailogLocalFriendInfoLayer() : OnlineDailogFrame("DailogLocalFriendInfoLayer", "DailogOnlineFriendInfoLayer.csb") {}

    static DailogLocalFriendInfoLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogLocalFriendInfoLayer* creatDailog(OnlineUserProfile* profile);

    void scutCallback(int actionId, std::string json) override;

    // After a delete: true when no row of the guest is left (also when none was there), false when the
    // database failed; may stay empty.
    std::function<void(bool)> callback;

protected:
    void regViewItem() override;
    void onButton(int tag) override;

private:
    OnlineUserProfile* profile = nullptr;
};
