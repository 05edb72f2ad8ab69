// The count-up game screen in its least form: it takes the board for the rules object, names the game and
// offers the way home.
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

class CountUpGameScene : public engine::Layer
{
public:
    // The rules object is initialised before the scene is made: the screen reads its players and kind.
    static engine::Scene* createScene();
    static CountUpGameScene* create();
    bool init() override;

    void homeBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
};
