// What the control bars of the online matches share on top of the offline bar: no option menu and no
// change of player by the bar itself, the connection indicator at the right edge, the change button on
// the device of the user now throwing only, and the change of turn sent to the opponent before it is made.
#pragma once

#include "games/GameControllLayerBase.h"

class OnlineGameControllLayerBase : public GameControllLayerBase
{
public:
    bool init() override;
    // The change, test entry and test change buttons; the option button is hidden and takes no touch.
    void registerBtnListener();
    void optionCallback(OptionLayerCallback::Type type) override;

protected:
    OnlineGameControllLayerBase(const char* tag, RulesHandle rules) : GameControllLayerBase(tag, rules) {}

    // Brings in the change button when this device's user throws; on the opponent's device nothing shows.
    void showOwnChangeButton();
    bool autoChangeOffered() override { return false; }

    // Whether the player now throwing is this device's user.
    virtual bool rulesOwnTurn() = 0;
    // Whether the connection indicator moves to the right edge rather than staying where the layout has it.
    virtual bool stateButtonAtRightEdge() { return true; }
};
