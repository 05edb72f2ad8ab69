// The Cricket control bar: the change-player button, the option button, the board connection indicator
// and the test controls over the Cricket screen; the Cricket rules object's control interface, the option
// menu's receiver, the award videos and the combo display.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/RulesBar.h"
#include "games/cricket/CricketGameCtrlDelegate.h"
#include "games/cricket/CricketGameLogic.h"

#include <string>

class CricketGameControllLayer : public RulesBar<GameControllLayerBase, CricketGameLogic, CricketGameCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static CricketGameControllLayer* create();

    CricketGameControllLayer();

    void changePlayer_callback() override;
    // "3combo" shows the combo display at once; any other name is an award video, played 0.1 s later.
    void runScoreAnimation(std::string name) override;

protected:
    const char* helpKey() override;
};
