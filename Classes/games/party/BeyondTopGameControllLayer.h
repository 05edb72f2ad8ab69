// The BEYOND TOP control bar over its screen: the rules object's control interface and the option menu's
// receiver. It writes every optional log line of the bar; BEYOND TOP always plays ten rounds.
#pragma once

#include "games/party/BeyondTopGameCtrlDelegate.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/PartyGameControllLayer.h"

class BeyondTopGameControllLayer : public PartyGameControllLayer<BeyondTopGameLogic, BeyondTopGameCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static BeyondTopGameControllLayer* create();
    BeyondTopGameControllLayer();

    // Also logs the board's state as the bar finds it.
    bool init() override;
};
