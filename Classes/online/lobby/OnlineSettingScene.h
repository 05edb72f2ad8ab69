// The online profile editor: for now its title and the way back to the online menu.
#pragma once

#include "engine/Scene.h"

class OnlineSettingScene
{
public:
    static engine::Scene* createScene();
};
