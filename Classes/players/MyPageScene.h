// The local my page: for now its title and the way back to the main menu.
#pragma once

#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Widget.h"

class MyPageScene : public engine::Layer
{
public:
    static engine::Scene* createScene();
    static MyPageScene* create();

    bool init() override;
    void onEnter() override;

    void installEventListener();
    // Back to the main menu when a touch ends.
    void BackMenuCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

private:
    const char* logTag = "MyPageScene";
    engine::ui::Button* backButton = nullptr;
};
