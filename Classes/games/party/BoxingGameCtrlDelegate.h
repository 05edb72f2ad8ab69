// What the BOXING rules object asks of the BOXING control bar; every operation does nothing unless the bar
// overrides it.
#pragma once

#include <string>

class BoxingGameCtrlDelegate
{
public:
    BoxingGameCtrlDelegate() = default;
    BoxingGameCtrlDelegate(const BoxingGameCtrlDelegate&) = default;
    BoxingGameCtrlDelegate& operator=(const BoxingGameCtrlDelegate&) = default;

    // The turn is complete: show the change-player button (and start the automatic change when set).
    virtual void showChangePlayerBtn() {}
    // The turn has changed or was taken back: hide the button, stop the automatic change and a video.
    virtual void resetChangePlayerBtn() {}
    // Play the award video at that path.
    virtual void runScoreAnimation(std::string path) {}
    virtual void onConnectionState(bool connected) {}
    // After that many seconds send the steady board lights again (BoxingGameLogic::sendLEDCommand).
    virtual void runLedScript(float delay) {}

protected:
    // Never deleted through this interface: the bar belongs to the engine's scene graph.
    virtual ~BoxingGameCtrlDelegate() = default;
};
