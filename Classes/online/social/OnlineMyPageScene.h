// The online my page: for now its title and the way back to the main menu.
#pragma once

#include "engine/Scene.h"

class OnlineMyPageScene
{
public:
    static engine::Scene* createScene();
};
