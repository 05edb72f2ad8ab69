// Leaving the waiting room.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

// Takes the game mode through its setter, which must come before rendering, or mode 0 is sent.
class ExitRoomProtocol : public BaseProtocol
{
public:
    ExitRoomProtocol();

    void setGameMode(int gameMode) { gameMode_ = gameMode; }
    std::string toParamString() override;

private:
    std::string actionId_;
    int gameMode_ = 0;
};
