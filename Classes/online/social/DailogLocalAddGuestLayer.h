// The guest-store dialog: the card of the account the server returned, stored as a local guest player on
// this device. A user already stored is brought up to date instead of being stored twice.
#pragma once

#include "online/social/OnlineProfileDailog.h"

class DailogLocalAddGuestLayer : public OnlineProfileDailog
{
public:
    DailogLocalAddGuestLayer()
        : OnlineProfileDailog("DailogLocalAddGuestLayer", "DailogOnlineAddFriendLayer.csb", false)
    {
    }

    static DailogLocalAddGuestLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogLocalAddGuestLayer* creatDailog(OnlineUserProfile* profile);

    // Reports whether the guest row was written.
    // Stores `profile` as a local guest, or rewrites the rows already stored for its user id.
    static bool storeGuest(const OnlineUserProfile& profile);

protected:
    void bindButtons() override;
    void onButton(int tag) override;
};
