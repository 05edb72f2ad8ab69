// What the Cricket rules object asks of a Cricket screen; every operation does nothing unless the screen
// overrides it.
#pragma once

#include <string>

// The int arguments are player indexes into Context::mPlayerList, or a target number (15 to 20, 25; 0 for
// a miss).
class CricketGameSceneDelegate
{
public:
    CricketGameSceneDelegate() = default;
    CricketGameSceneDelegate(const CricketGameSceneDelegate&) = default;
    CricketGameSceneDelegate& operator=(const CricketGameSceneDelegate&) = default;

    // The player's recent turns.
    virtual void updateRoundListScreen(int player) {}
    // The player's dart boxes and score.
    virtual void updateResultScreen(int player) {}
    // The marks on that target (0 after a miss).
    virtual void updateScoreScreen(int number) {}
    virtual void updateRoundScreen() {}
    // Every player's marks drawn again.
    virtual void updataAllScoreArea() {}
    virtual void updataAllPlayerInfo() {}
    // The players who no longer throw shown as spoilers.
    virtual void updataSpoiler() {}
    // The target is closed by everyone.
    virtual void closeScoreArea(int number) {}
    // Everything drawn again for a restarted game.
    virtual void resetScreen() {}
    virtual void changePlayer(int player) {}
    virtual void runChangeRoundAnimation(std::string text) {}
    virtual void runChangePlayerAnimation(int player) {}
    // The game is over: the end animation, then the results screen.
    virtual void endGame() {}
    // The message in a box whose OK calls CricketGameLogic::clearErrorState.
    virtual void showErrorMsg(std::string text) {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~CricketGameSceneDelegate() = default;
};
