// What the 01 rules object asks of the 01 screen beyond what every game's screen shows
// (games/GameSceneDelegate.h; here endGame leaves for the results screen at once, endGameDelay plays the
// end animation first); every operation does nothing unless the screen overrides it.
#pragma once

#include "core/MyUtility.h"
#include "games/GameSceneDelegate.h"

class GameOneHint;

// The int argument is always the index of a player in Context::mPlayerList.
class GameOneSceneDelegate : public GameSceneDelegate
{
public:
    // The player's name, remaining score and the points of the current turn.
    virtual void updateScreen(int player) {}
    // The three dart texts of the player's current turn.
    virtual void updateResultScreen(int player) {}
    // The player's in, out and bull rules.
    virtual void updatePlayerRule(int player) {}
    // The end-of-game animation, then the results screen.
    virtual void endGameDelay(float seconds) {}
    virtual void showBustAnimation(bool show) {}
    // The checkout route when the hint says to show it, else hide it; the hint is lent for the call.
    virtual void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) {}

protected:
    ~GameOneSceneDelegate() override = default;
};
