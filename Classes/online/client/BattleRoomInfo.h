// The match that the server starts between two room members (push 3001).
#pragma once

#include "online/client/GameUser.h"

#include <memory>
#include <string>

class BattleRoomInfo
{
public:
    explicit BattleRoomInfo(std::string json);

    int getMasterID() const { return masterId_; }
    bool isRoomMaster(int userId) const { return userId == masterId_; }
    std::string getRTCRoomID() const { return rtcRoomId_; }
    // Null when the push did not carry that player.
    GameUser* getFirstUser() const { return first_.get(); }
    GameUser* getLastUser() const { return last_.get(); }
    int getGameMode() const { return gameMode_; }
    int getGameType() const { return gameType_; }

private:
    int masterId_ = 0;
    std::string rtcRoomId_;
    std::unique_ptr<GameUser> first_;
    std::unique_ptr<GameUser> last_;
    int gameMode_ = 0;
    int gameType_ = 0;
};
