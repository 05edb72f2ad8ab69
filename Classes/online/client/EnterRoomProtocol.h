// Entering the waiting room of one online game mode.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class EnterRoomProtocol : public BaseProtocol
{
public:
    EnterRoomProtocol();

    void setGameMode(int gameMode) { gameMode_ = gameMode; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int gameMode_ = 0;
};
