// What the BEYOND TOP rules object asks of its screen beyond what every game's screen shows
// (games/GameSceneDelegate.h; here the round counter is the round heading and count, and a restart gets a
// new screen); every operation does nothing unless the screen overrides it.
#pragma once

#include "games/GameSceneDelegate.h"

// The int arguments are indexes into the rules object's roles, the throwing order.
class BeyondTopGameSceneDelegate : public GameSceneDelegate
{
public:
    // The turn total, the player's card and the player's last five judged turns.
    virtual void updateScreen(int player) {}
    // The three dart texts of the current turn and the last dart's effect.
    virtual void updateResultScreen(int player) {}
    // The turn was taken back: the clear or miss overlay goes.
    virtual void reInitRole() {}
    // 0 for a clear, 1 for a miss.
    virtual void runShowClearorMissAnimation(int result) {}

protected:
    ~BeyondTopGameSceneDelegate() override = default;
};
