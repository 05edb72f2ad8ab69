// What the 01 rules object asks of the 01 screen; every operation does nothing unless the screen overrides it.
#pragma once

#include "core/MyUtility.h"

#include <string>

class GameOneHint;

// The int argument is always the index of a player in Context::mPlayerList.
class GameOneSceneDelegate
{
public:
    GameOneSceneDelegate() = default;
    GameOneSceneDelegate(const GameOneSceneDelegate&) = default;
    GameOneSceneDelegate& operator=(const GameOneSceneDelegate&) = default;

    // The player's name, remaining score and the points of the current turn.
    virtual void updateScreen(int player) {}
    // The three dart texts of the player's current turn.
    virtual void updateResultScreen(int player) {}
    // The player's in, out and bull rules.
    virtual void updatePlayerRule(int player) {}
    // The round counter.
    virtual void updateRoundScreen() {}
    // Every player drawn again for a restarted game.
    virtual void resetScreen() {}
    // Marks the player whose turn it is.
    virtual void changePlayer(int player) {}
    virtual void runChangeRoundAnimation(std::string title) {}
    virtual void runChangePlayerAnimation(int player) {}
    // Leave for the results screen now.
    virtual void endGame() {}
    // The message in a box whose OK calls GameOneLogic::clearErrorState.
    virtual void showErrorMsg(std::string text) {}
    // The end-of-game animation, then the results screen.
    virtual void endGameDelay(float seconds) {}
    virtual void showBustAnimation(bool show) {}
    // The checkout route when the hint says to show it, else hide it; the hint is lent for the call.
    virtual void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~GameOneSceneDelegate() = default;
};
