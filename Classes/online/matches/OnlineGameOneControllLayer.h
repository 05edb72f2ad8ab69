// The control bar of the online 01 match: the change button of the own turn, the board connection
// indicator, the award videos and the restore of the steady lights; the online 01 rules object's control
// interface.
#pragma once

#include "games/zero_one/GameOneCtrlDelegate.h"
#include "online/matches/OnlineGameControllLayerBase.h"

#include <string>

class OnlineGameOneControllLayer : public OnlineGameControllLayerBase, public GameOneCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static OnlineGameOneControllLayer* create();

    OnlineGameOneControllLayer();
    ~OnlineGameOneControllLayer() override;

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
};
