// The screen of an online match.
#pragma once

#include "engine/Scene.h"

class OnlineCountUpGameScene
{
public:
    static engine::Scene* createScene();
};
