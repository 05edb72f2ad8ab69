// The choice between logging in and registering, the way into the online part for a user not logged in.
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
    // No caller: removes the child picture with tag 101.
    void idle();

    int getLoginMode() const { return loginMode; }

private:
    friend class OnlineScreenSetup;

    // The registration screen for this login mode.
    engine::Scene* registrationScene() const;

    int loginMode = 0;
    engine::ui::Button* loginButton = nullptr;
    engine::ui::Button* regiButton = nullptr;
    engine::ui::Button* backButton = nullptr;
};
