// The Cricket control bar: the change-player button, the option button, the board connection indicator
// and the test controls over the Cricket screen; the Cricket rules object's control interface, the option
// menu's receiver, the award videos and the combo display.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/cricket/CricketGameCtrlDelegate.h"

#include <string>

class CricketGameControllLayer : public GameControllLayerBase, public CricketGameCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static CricketGameControllLayer* create();

    CricketGameControllLayer();
    ~CricketGameControllLayer() override;

    bool init() override;
    void onEnter() override;
    // The rules object outlives the screen (the results screen reads it): it must not call a bar that
    // has gone.
    void onExit() override;

    void changePlayer_callback() override;
    void optionCallback(OptionLayerCallback::Type type) override;
    // "3combo" shows the combo display at once; any other name is an award video, played 0.1 s later.
    void runScoreAnimation(std::string name) override;
    void resetChangePlayerBtn() override;
    void onConnectionState(bool connected) override;
    void runLedScript(float seconds) override;

protected:
    const char* helpKey() override;
};
