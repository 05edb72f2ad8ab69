// What the RPG rules object asks of the RPG control bar: the change-player button and what every game's bar does
// (games/GameCtrlDelegate.h); each operation does nothing unless the bar overrides it.
#pragma once

#include "games/GameCtrlDelegate.h"

class RPGGameCtrlDelegate : public TurnBarDelegate
{
protected:
    ~RPGGameCtrlDelegate() override = default;
};
