// The BOXING control bar: the change-player button, the option button, the board connection indicator and
// the test controls over the BOXING screen; the BOXING rules object's control interface and the option
// menu's receiver.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/party/BoxingGameCtrlDelegate.h"

#include <string>

class BoxingGameControllLayer : public GameControllLayerBase, public BoxingGameCtrlDelegate
{
public:
    // Null when the bar cannot be built.
    static BoxingGameControllLayer* create();

    BoxingGameControllLayer();
    ~BoxingGameControllLayer() override;

    // The rules object outlives the screen (the results screen reads it): it must not call a bar that
    // has gone.
    void onExit() override;

    void showChangePlayerBtn() override;
    void optionCallback(OptionLayerCallback::Type type) override;
    void runScoreAnimation(std::string path) override;
    void resetChangePlayerBtn() override;
    void onConnectionState(bool connected) override;
    void runLedScript(float delay) override;

protected:
    void rulesChangePlayer() override;
    void rulesReThrowDart() override;
    void rulesReStartInGaming() override;
    void rulesRemoveAllData() override;
    int rulesNowRound() override;
    // BOXING always plays eight rounds: the option menu never offers the round limit.
    bool roundSettingOffered() override { return false; }
    int rulesTotalRound() override;
    void rulesSetTotalRound(int rounds) override;
    void rulesSendLEDCommand() override;
    bool rulesConnectState() override;
    void rulesOnTest(const char* text) override;
    bool rulesGameOver() override;
    const char* helpKey() override;
};
