// What the count-up rules object asks of the count-up screen beyond what every game's screen shows
// (games/GameSceneDelegate.h); every operation does nothing unless the screen overrides it.
#pragma once

#include "games/GameSceneDelegate.h"

// The int argument is always the index of a player in Context::mPlayerList.
class CountUpSceneDelegate : public GameSceneDelegate
{
public:
    // The player's name and total.
    virtual void updateScreen(int player) {}
    // The three dart texts of the player's current turn.
    virtual void updateResultScreen(int player) {}
    virtual void updatePlayerRule(int player) {}
    // The round's target; the screen calls it itself when it shows a round banner.
    virtual void updateTargetScreen() {}
    // HALF IT: the turn just completed earned no award.
    virtual void showMissionView() {}

protected:
    ~CountUpSceneDelegate() override = default;
};
