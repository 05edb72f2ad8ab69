// The screen of an online match.
#pragma once

#include "engine/Scene.h"

class OnlineGameOneScene
{
public:
    static engine::Scene* createScene();
};
