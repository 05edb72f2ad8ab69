// The waiting room of one online game mode (0 01 GAME, 1 STANDARD CRICKET, 2 PRACTICE): for now its title
// and the way back to the online menu.
#pragma once

#include "engine/Scene.h"

class OnlineRoomScene
{
public:
    static engine::Scene* createScene(int mode);
};
