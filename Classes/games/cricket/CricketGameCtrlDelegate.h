// What the Cricket rules object asks of a Cricket control bar; every operation does nothing unless the bar
// overrides it.
#pragma once

#include <string>

class CricketGameCtrlDelegate
{
public:
    CricketGameCtrlDelegate() = default;
    CricketGameCtrlDelegate(const CricketGameCtrlDelegate&) = default;
    CricketGameCtrlDelegate& operator=(const CricketGameCtrlDelegate&) = default;

    // The turn is complete: show the change-player button (and start the automatic change when set).
    virtual void changePlayer_callback() {}
    // The turn has changed or was taken back: hide the button and stop the automatic change.
    virtual void resetChangePlayerBtn() {}
    // An award video path, or "3combo" for the combo display.
    virtual void runScoreAnimation(std::string name) {}
    virtual void onConnectionState(bool connected) {}
    // After that many seconds send the steady board lights again (CricketGameLogic::sendLEDCommand).
    virtual void runLedScript(float seconds) {}

protected:
    // Never deleted through this interface: the bar belongs to the engine's scene graph.
    virtual ~CricketGameCtrlDelegate() = default;
};
