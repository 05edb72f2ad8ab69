// The 01 game's control bar: the change-player button, the option button, the board connection
// indicator and the test controls over the 01 screen; the 01 rules object's control interface and the
// option menu's receiver.
#pragma once

#include "games/GameControllLayerBase.h"
#include "games/RulesBar.h"
#include "games/zero_one/GameOneCtrlDelegate.h"
#include "games/zero_one/GameOneLogic.h"

class GameOneControllLayer : public RulesBar<GameControllLayerBase, GameOneLogic, GameOneCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static GameOneControllLayer* create();

    GameOneControllLayer();

    void showChangePlayerBtn() override;
    // Also logs the restore.
    void runLedScript(float seconds) override;

protected:
    const char* helpKey() override;
};
