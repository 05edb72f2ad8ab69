// An invitation to a match.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class InviteBattleProtocol : public BaseProtocol
{
public:
    InviteBattleProtocol();

    void setUserID(int userId) { userId_ = userId; }
    void setGameMode(int gameMode) { gameMode_ = gameMode; }
    void setGameType(int gameType) { gameType_ = gameType; }
    // False: the inviter throws first. True: who throws first is drawn.
    void setRandom(bool random);
    void setReMatch(bool reMatch) { reMatch_ = reMatch; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int userId_ = 0;
    int gameMode_ = 0;
    int gameType_ = 0;
    bool masterFirst_ = false;
    bool random_ = false;
    bool reMatch_ = false;
};
