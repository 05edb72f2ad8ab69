// The control bar of the online Cricket match: the change button of the own turn, the board connection
// indicator where the layout puts it, the award videos and the combo display, and the restore of the
// steady lights; the online Cricket rules object's control interface.
#pragma once

#include "games/cricket/CricketGameCtrlDelegate.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineMatchControllLayer.h"

#include <string>

class OnlineCricketGameControllLayer : public OnlineMatchControllLayer<OnlineCricketGameLogic, CricketGameCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static OnlineCricketGameControllLayer* create();

    OnlineCricketGameControllLayer();

    void changePlayer_callback() override;
    void resetChangePlayerBtn() override;
    // "3combo" shows the combo display at once; any other name is an award video, played 0.1 s later.
    void runScoreAnimation(std::string name) override;

protected:
    bool stateButtonAtRightEdge() override { return false; }
    const char* helpKey() override;
};
