// The guest-store dialog: the card of the account the server returned, stored as a local guest player on
// this device. A user already stored is brought up to date instead of being stored twice.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class OnlineUserProfile;

class DailogLocalAddGuestLayer : public OnlineDailogFrame
{
public:
    DailogLocalAddGuestLayer() : OnlineDailogFrame("DailogLocalAddGuestLayer", "DailogOnlineAddFriendLayer.csb") {}

    static DailogLocalAddGuestLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogLocalAddGuestLayer* creatDailog(OnlineUserProfile* profile);

    void scutCallback(int actionId, std::string json) override;

    // Whether the guest row was written; may stay empty.
    std::function<void(bool)> callback;

    // Stores `profile` as a local guest, or rewrites the rows already stored for its user id.
    static bool storeGuest(const OnlineUserProfile& profile);

protected:
    void regViewItem() override;
    void onButton(int tag) override;

private:
    void report(bool ok);

    OnlineUserProfile* profile = nullptr;
};
