// The BOXING role choice in its least form: it names the game and offers the way back.
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

class SelectBoxingPlayerScene : public engine::Layer
{
public:
    // The caller pushes the scene; its back button pops it.
    static engine::Scene* createScene();
    static SelectBoxingPlayerScene* create();
    bool init() override;

    void backBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
};
