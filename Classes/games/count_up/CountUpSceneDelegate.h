// What the count-up rules object asks of the count-up screen; every operation does nothing unless the
// screen overrides it.
#pragma once

#include <string>

// The int argument is always the index of a player in Context::mPlayerList.
class CountUpSceneDelegate
{
public:
    CountUpSceneDelegate() = default;
    CountUpSceneDelegate(const CountUpSceneDelegate&) = default;
    CountUpSceneDelegate& operator=(const CountUpSceneDelegate&) = default;

    // The player's name and total.
    virtual void updateScreen(int player) {}
    // The three dart texts of the player's current turn.
    virtual void updateResultScreen(int player) {}
    virtual void updatePlayerRule(int player) {}
    // The round counter.
    virtual void updateRoundScreen() {}
    // The round's target; the screen calls it itself when it shows a round banner.
    virtual void updateTargetScreen() {}
    // Every player drawn again for a restarted game.
    virtual void resetScreen() {}
    // Marks the player whose turn it is.
    virtual void changePlayer(int player) {}
    virtual void runChangeRoundAnimation(std::string title) {}
    virtual void runChangePlayerAnimation(int player) {}
    // The last round is over: the end animation, then the results screen.
    virtual void endGame() {}
    // The message in a box whose OK calls CountUpGameLogic::clearErrorState.
    virtual void showErrorMsg(std::string text) {}
    // HALF IT: the turn just completed earned no award.
    virtual void showMissionView() {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~CountUpSceneDelegate() = default;
};
