// The add-friend dialog: the profile card of a user the search found, and the request that adds the user
// as a friend; the answer is reported to the opener and closes the dialog.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class OnlineUserProfile;

class DailogAddFriendLayer : public OnlineDailogFrame
{
public:
    DailogAddFriendLayer() : OnlineDailogFrame("DailogAddFriendLayer", "DailogOnlineAddFriendLayer.csb") {}

    static DailogAddFriendLayer* create();
    // `profile` stays the opener's, who keeps it alive while the dialog is open.
    static DailogAddFriendLayer* creatDailog(OnlineUserProfile* profile);

    void scutCallback(int actionId, std::string json) override;

    // True when the server confirmed the change; may stay empty.
    std::function<void(bool)> callback;

protected:
    void regViewItem() override;
    void onButton(int tag) override;

private:
    OnlineUserProfile* profile = nullptr;
};
