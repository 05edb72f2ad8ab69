// The BOXING control bar over its screen: the rules object's control interface and the option menu's
// receiver, with effects every 5.0 s and none of the optional log lines.
#pragma once

#include "games/party/BoxingGameCtrlDelegate.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/PartyGameControllLayer.h"

class BoxingGameControllLayer : public PartyGameControllLayer<BoxingGameLogic, BoxingGameCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static BoxingGameControllLayer* create();
    BoxingGameControllLayer();
};
