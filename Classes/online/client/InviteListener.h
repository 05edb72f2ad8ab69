// The receiver of the waiting room's and the invitations' pushes.
#pragma once

#include "online/client/BattleUser.h"

#include <memory>
#include <string>

class InviteListener
{
public:
    virtual void inviteCallback(std::string json) {}
    virtual void hasInviteListener(std::string json) {}
    virtual void rejectInviteListener(std::string json) {}
    virtual void hasRoomUserChangeListener() {}
    // The member (null when the push carried none) is the listener's to keep in the member list or not.
    virtual void battleUserChange(int action, int gameMode, std::shared_ptr<BattleUser> user) {}
    virtual void readyGame() {}

protected:
    // Withdraws itself from the current client when it is the registered invitation listener.
    virtual ~InviteListener();
};
