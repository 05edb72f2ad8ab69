// The control bar of the online 01 match: the change button of the own turn, the board connection
// indicator, the award videos and the restore of the steady lights; the online 01 rules object's control
// interface.
#pragma once

#include "games/zero_one/GameOneCtrlDelegate.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineMatchControllLayer.h"

class OnlineGameOneControllLayer : public OnlineMatchControllLayer<OnlineGameOneLogic, GameOneCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static OnlineGameOneControllLayer* create();

    OnlineGameOneControllLayer();

    void showChangePlayerBtn() override;

protected:
    const char* helpKey() override;
};
