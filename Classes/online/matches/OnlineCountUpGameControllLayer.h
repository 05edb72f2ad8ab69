// The control bar of the online count-up match: the change button of the own turn, the board connection
// indicator, the award videos and the restore of the steady lights; the online count-up rules object's
// control interface.
#pragma once

#include "games/count_up/CountUpCtrlDelegate.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineMatchControllLayer.h"

class OnlineCountUpGameControllLayer : public OnlineMatchControllLayer<OnlineCountUpGameLogic, CountUpCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static OnlineCountUpGameControllLayer* create();

    OnlineCountUpGameControllLayer();

    void showChangePlayerBtn() override;

protected:
    const char* helpKey() override;
    // The connection indicator stays where the layout puts it.
    bool stateButtonAtRightEdge() override { return false; }
};
