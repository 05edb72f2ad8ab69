// The control bar of the online Cricket match: the change button of the own turn, the board connection
// indicator where the layout puts it, the award videos and the combo display, and the restore of the
// steady lights; the online Cricket rules object's control interface.
#pragma once

#include "games/cricket/CricketGameCtrlDelegate.h"
#include "online/matches/OnlineGameControllLayerBase.h"

#include <string>

class OnlineCricketGameControllLayer : public OnlineGameControllLayerBase, public CricketGameCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static OnlineCricketGameControllLayer* create();

    OnlineCricketGameControllLayer();
    ~OnlineCricketGameControllLayer() override;

    // The rules object outlives the match screen: it must not call a bar that has gone.
    void onExit() override;

    void changePlayer_callback() override;
    void resetChangePlayerBtn() override;
    // "3combo" shows the combo display at once; any other name is an award video, played 0.1 s later.
    void runScoreAnimation(std::string name) override;
    void onConnectionState(bool connected) override;
    void runLedScript(float seconds) override;

protected:
    // The change button and the test change: sent, then made (only in the own turn of a running match).
    void rulesChangePlayer() override;
    bool rulesOwnTurn() override;
    bool stateButtonAtRightEdge() override { return false; }
    const char* helpKey() override;
};
