// The combo display of the online Cricket match: the Cricket combo display over the turn of the online
// rules object's current player.
#pragma once

#include "games/cricket/CricketComboLayer.h"

class OnlineCricketComboLayer : public CricketComboLayer
{
public:
    // Null when the layout cannot be loaded.
    static OnlineCricketComboLayer* create();

    OnlineCricketComboLayer() : CricketComboLayer("OnlineCricketComboLayer") {}
    // The online rules object's current turn, read once.
    bool init() override;
};
