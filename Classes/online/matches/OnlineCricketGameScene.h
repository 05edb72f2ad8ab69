// The screen of an online match.
#pragma once

#include "engine/Scene.h"

class OnlineCricketGameScene
{
public:
    static engine::Scene* createScene();
};
