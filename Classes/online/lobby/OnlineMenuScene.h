// The online mode menu: for now its title and the way back to the main menu.
#pragma once

#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Widget.h"

class OnlineMenuScene : public engine::Layer
{
public:
    static engine::Scene* createScene();
    static OnlineMenuScene* create();

    bool init() override;

    // The screen's button handler: acts by the button's tag when a touch ends.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    engine::ui::Button* backButton = nullptr;
};
