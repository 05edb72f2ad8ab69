// What the BEYOND TOP rules object asks of the game's control bar: the change-player button and what every game's bar
// does (games/GameCtrlDelegate.h); each operation does nothing unless the bar overrides it.
#pragma once

#include "games/GameCtrlDelegate.h"

class BeyondTopGameCtrlDelegate : public TurnBarDelegate
{
protected:
    ~BeyondTopGameCtrlDelegate() override = default;
};
