// What a rules object asks of its game's control bar, the same for every game; each game's own control
// delegate derives from it and adds how its change button is shown. Every operation does nothing unless
// the bar overrides it.
#pragma once

#include <string>

class GameCtrlDelegate
{
public:
    GameCtrlDelegate() = default;
    GameCtrlDelegate(const GameCtrlDelegate&) = default;
    GameCtrlDelegate& operator=(const GameCtrlDelegate&) = default;

    // The turn has changed or was taken back: hide the button, stop the automatic change (and the award
    // video, where the bar plays one).
    virtual void resetChangePlayerBtn() {}
    // Play the award video at that path.
    virtual void runScoreAnimation(std::string video) {}
    virtual void onConnectionState(bool connected) {}
    // After that many seconds send the steady board lights again (the rules object's sendLEDCommand).
    virtual void runLedScript(float seconds) {}

protected:
    // Never deleted through this interface: the bar belongs to the engine's scene graph.
    virtual ~GameCtrlDelegate() = default;
};

// The games whose control bar is told to show its change-player button.
class TurnBarDelegate : public GameCtrlDelegate
{
public:
    // The turn is complete: show the change-player button (and start the automatic change when set).
    virtual void showChangePlayerBtn() {}

protected:
    ~TurnBarDelegate() override = default;
};
