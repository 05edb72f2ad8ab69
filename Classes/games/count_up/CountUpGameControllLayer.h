// The count-up games' control bar: the change-player button, the option button, the board connection
// indicator and the test controls over the count-up screen; the count-up rules object's control interface
// and the option menu's receiver.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/RulesBar.h"
#include "games/count_up/CountUpCtrlDelegate.h"
#include "games/count_up/CountUpGameLogic.h"

class CountUpGameControllLayer : public RulesBar<GameControllLayerBase, CountUpGameLogic, CountUpCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static CountUpGameControllLayer* create();

    CountUpGameControllLayer();

    void showChangePlayerBtn() override;

protected:
    // The fixed rounds of CRICKET COUNT UP and HALF IT carry their targets: their limit never changes.
    bool roundSettingOffered() override;
    const char* helpKey() override;
};
