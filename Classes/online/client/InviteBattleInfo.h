// An invitation that another room member sends to the user (push 2004).
#pragma once

#include <string>

class InviteBattleInfo
{
public:
    explicit InviteBattleInfo(std::string json);

    int getUserId() const { return inviteId_; }
    int getGameMode() const { return gameMode_; }
    int getGameType() const { return gameType_; }
    bool isMasterFirst() const { return masterFirst_; }
    bool isRandom() const { return isRandom_; }

private:
    int inviteId_ = 0;
    int gameMode_ = 0;
    int gameType_ = 0;
    bool masterFirst_ = false;
    bool isRandom_ = false;
    bool isMatch_ = false; // only logged
};
