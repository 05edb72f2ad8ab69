// What the BEYOND TOP rules object asks of its screen; every operation does nothing unless the screen
// overrides it.
#pragma once

#include <string>

// The int arguments are indexes into the rules object's roles, the throwing order.
class BeyondTopGameSceneDelegate
{
public:
    BeyondTopGameSceneDelegate() = default;
    BeyondTopGameSceneDelegate(const BeyondTopGameSceneDelegate&) = default;
    BeyondTopGameSceneDelegate& operator=(const BeyondTopGameSceneDelegate&) = default;

    // The turn total, the player's card and the player's last five judged turns.
    virtual void updateScreen(int player) {}
    // The three dart texts of the current turn and the last dart's effect.
    virtual void updateResultScreen(int player) {}
    // The round heading and count.
    virtual void updateRoundScreen() {}
    // The game was restarted from the option menu: a new screen for it.
    virtual void resetScreen() {}
    // The turn was taken back: the clear or miss overlay goes.
    virtual void reInitRole() {}
    // Marks the player whose turn it is.
    virtual void changePlayer(int player) {}
    virtual void runChangeRoundAnimation(std::string text) {}
    virtual void runChangePlayerAnimation(int player) {}
    // 0 for a clear, 1 for a miss.
    virtual void runShowClearorMissAnimation(int result) {}
    // The game is over: the end animation, then the results.
    virtual void endGame() {}
    // The message in a box whose OK calls BeyondTopGameLogic::clearErrorState.
    virtual void showErrorMsg(std::string text) {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~BeyondTopGameSceneDelegate() = default;
};
