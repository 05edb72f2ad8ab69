// What the BOXING rules object asks of the BOXING control bar: the change-player button and what every game's bar does
// (games/GameCtrlDelegate.h); each operation does nothing unless the bar overrides it.
#pragma once

#include "games/GameCtrlDelegate.h"

class BoxingGameCtrlDelegate : public TurnBarDelegate
{
protected:
    ~BoxingGameCtrlDelegate() override = default;
};
