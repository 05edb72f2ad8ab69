// What the BEYOND TOP rules object asks of the game's control bar; every operation does nothing unless the
// bar overrides it.
#pragma once

#include <string>

class BeyondTopGameCtrlDelegate
{
public:
    BeyondTopGameCtrlDelegate() = default;
    BeyondTopGameCtrlDelegate(const BeyondTopGameCtrlDelegate&) = default;
    BeyondTopGameCtrlDelegate& operator=(const BeyondTopGameCtrlDelegate&) = default;

    // The turn is complete: show the change-player button (and start the automatic change when set).
    virtual void showChangePlayerBtn() {}
    // The turn has changed or was taken back: hide the button, stop the automatic change and a video.
    virtual void resetChangePlayerBtn() {}
    // Play the award video at that path.
    virtual void runScoreAnimation(std::string video) {}
    virtual void onConnectionState(bool connected) {}
    // After that many seconds send the steady board lights again (BeyondTopGameLogic::sendLEDCommand).
    virtual void runLedScript(float seconds) {}

protected:
    // Never deleted through this interface: the bar belongs to the engine's scene graph.
    virtual ~BeyondTopGameCtrlDelegate() = default;
};
