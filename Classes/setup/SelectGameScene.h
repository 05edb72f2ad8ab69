// The game-type menu. For now it shows its title and leads home; the game lists come with the setup
// screens.
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

class SelectGameScene : public engine::Layer
{
public:
    static engine::Scene* createScene();
    static SelectGameScene* create();
    bool init() override;

private:
    void backCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
};
