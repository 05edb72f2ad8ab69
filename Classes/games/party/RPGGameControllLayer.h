// The RPG's control bar over its screen: the RPG rules object's control interface and the option menu's
// receiver.
#pragma once

#include "games/party/PartyGameControllLayer.h"
#include "games/party/RPGGameCtrlDelegate.h"
#include "games/party/RPGGameLogic.h"

class RPGGameControllLayer : public PartyGameControllLayer<RPGGameLogic, RPGGameCtrlDelegate>
{
public:
    // Null when the bar cannot be built.
    static RPGGameControllLayer* create();
    RPGGameControllLayer();
};
