// The choice between logging in and registering: for now its titles and the way back to the main menu.
#pragma once

#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Widget.h"

class OnlineLoginRegisterScene : public engine::Layer
{
public:
    // `mode` is handed on to the login and registration screens: 1 opens the online menu after a login,
    // 0 the online my page.
    static engine::Scene* createScene(int mode);
    static OnlineLoginRegisterScene* create();

    bool init() override;

    // The screen's button handler: acts by the button's tag when a touch ends.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getLoginMode() const { return loginMode; }

private:
    int loginMode = 0;
    engine::ui::Button* backButton = nullptr;
};
