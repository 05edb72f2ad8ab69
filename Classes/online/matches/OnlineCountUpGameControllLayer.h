// The control bar of the online count-up match: the change button of the own turn, the board connection
// indicator, the award videos and the restore of the steady lights; the online count-up rules object's
// control interface.
#pragma once

#include "games/count_up/CountUpCtrlDelegate.h"
#include "online/matches/OnlineGameControllLayerBase.h"

#include <string>

class OnlineCountUpGameControllLayer : public OnlineGameControllLayerBase, public CountUpCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static OnlineCountUpGameControllLayer* create();

    OnlineCountUpGameControllLayer();
    ~OnlineCountUpGameControllLayer() override;

    // The rules object outlives the match screen: it must not call a bar that has gone.
    void onExit() override;

    void showChangePlayerBtn() override;
    void resetChangePlayerBtn() override;
    void runScoreAnimation(std::string path) override;
    void onConnectionState(bool connected) override;
    void runLedScript(float seconds) override;

protected:
    // The change button and the test change: sent, then made (only in the own turn of a running match).
    void rulesChangePlayer() override;
    bool rulesOwnTurn() override;
    const char* helpKey() override;
    // The connection indicator stays where the layout puts it.
    bool stateButtonAtRightEdge() override { return false; }
};
