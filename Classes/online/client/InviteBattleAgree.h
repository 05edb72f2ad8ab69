// The answer to an invitation.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

// Collects the fields of an invitation answer through its setters and turns them into request text
// in toParamString, which takes whatever is stored at that moment. Fields left unset go out as 0
// or false, so agreement must be set explicitly.
class InviteBattleAgree : public BaseProtocol
{
public:
    InviteBattleAgree();

    void setUserID(int userId) { userId_ = userId; }
    void setGameMode(int gameMode) { gameMode_ = gameMode; }
    void setAgree(bool agree) { agree_ = agree; }
    void setGameType(int gameType) { gameType_ = gameType; }
    void setMasterFirst(bool masterFirst) { masterFirst_ = masterFirst; }
    void setRandom(bool random) { random_ = random; }
    void setReMatch(bool reMatch) { reMatch_ = reMatch; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int userId_ = 0;
    int gameMode_ = 0;
    bool agree_ = false;
    int gameType_ = 0;
    bool masterFirst_ = false;
    bool random_ = false;
    bool reMatch_ = false;
};
