// The receiver of a running match's pushes.
#pragma once

#include <string>

class GameListener
{
public:
    virtual void addRoom(std::string json) {}
    virtual void BattleDataListener(std::string json) {}
    virtual void remoteExitGame() {}

protected:
    // Withdraws itself from the current client when it is the registered match listener.
    virtual ~GameListener();
};
