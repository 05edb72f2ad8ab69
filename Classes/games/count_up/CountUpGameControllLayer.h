// The count-up games' control bar: the change-player button, the option button, the board connection
// indicator and the test controls over the count-up screen; the count-up rules object's control interface
// and the option menu's receiver.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/count_up/CountUpCtrlDelegate.h"

#include <string>

class CountUpGameControllLayer : public GameControllLayerBase, public CountUpCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static CountUpGameControllLayer* create();

    CountUpGameControllLayer();
    ~CountUpGameControllLayer() override;

    bool init() override;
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
    // The fixed rounds of CRICKET COUNT UP and HALF IT carry their targets: their limit never changes.
    bool roundSettingOffered() override;
    const char* helpKey() override;
};
