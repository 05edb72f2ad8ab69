// What the Cricket rules object asks of a Cricket screen beyond what every game's screen shows
// (games/GameSceneDelegate.h); every operation does nothing unless the screen overrides it.
#pragma once

#include "games/GameSceneDelegate.h"

// The int arguments are player indexes into Context::mPlayerList, or a target number (15 to 20, 25; 0 for
// a miss).
class CricketGameSceneDelegate : public GameSceneDelegate
{
public:
    // The player's recent turns.
    virtual void updateRoundListScreen(int player) {}
    // The player's dart boxes and score.
    virtual void updateResultScreen(int player) {}
    // The marks on that target (0 after a miss).
    virtual void updateScoreScreen(int number) {}
    // Every player's marks drawn again.
    virtual void updataAllScoreArea() {}
    virtual void updataAllPlayerInfo() {}
    // The players who no longer throw shown as spoilers.
    virtual void updataSpoiler() {}
    // The target is closed by everyone.
    virtual void closeScoreArea(int number) {}

protected:
    ~CricketGameSceneDelegate() override = default;
};
