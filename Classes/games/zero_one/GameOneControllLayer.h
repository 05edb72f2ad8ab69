// The 01 game's control bar: the change-player button, the option button, the board connection
// indicator and the test controls over the 01 screen; the 01 rules object's control interface and the
// option menu's receiver.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/zero_one/GameOneCtrlDelegate.h"

#include <string>

class GameOneControllLayer : public GameControllLayerBase, public GameOneCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static GameOneControllLayer* create();

    GameOneControllLayer();
    ~GameOneControllLayer() override;

    bool init() override;
    void onEnter() override;
    // The rules object outlives the screen (the results screen reads it): it must not call a bar that
    // has gone.
    void onExit() override;

    void showChangePlayerBtn() override;
    void optionCallback(OptionLayerCallback::Type type) override;
    void runScoreAnimation(std::string path) override;
    void resetChangePlayerBtn() override;
    void onConnectionState(bool connected) override;
    void runLedScript(float seconds) override;

protected:
    const char* helpKey() override;
};
