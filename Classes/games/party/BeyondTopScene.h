// The BEYOND TOP screen in its least form: it takes the board for the rules object, names the game and
// offers the way home.
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

class BeyondTopScene : public engine::Layer
{
public:
    // The rules object is initialised before the scene is made.
    static engine::Scene* createScene();
    static BeyondTopScene* create();
    bool init() override;

    void homeBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
};
