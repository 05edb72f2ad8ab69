// What the Cricket rules object asks of a Cricket control bar: its own call when the turn is complete and
// what every game's bar does (games/GameCtrlDelegate.h; its award video may also be "3combo", the combo
// display); every operation does nothing unless the bar overrides it.
#pragma once

#include "games/GameCtrlDelegate.h"

class CricketGameCtrlDelegate : public GameCtrlDelegate
{
public:
    // The turn is complete: show the change-player button (and start the automatic change when set).
    virtual void changePlayer_callback() {}

protected:
    ~CricketGameCtrlDelegate() override = default;
};
