// The login screen: a mail address and a password, logged in through the online client; on success the
// online menu (login mode 1) or the online my page (mode 0).
#pragma once

#include "engine/Scene.h"
#include "online/client/ConnectServerCallback.h"
#include "online/client/ScutCallBack.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Widget.h"

#include <string>

class OnlineLoginScene : public engine::Layer, public ScutCallBack, public ConnectServerCallback
{
public:
    static engine::Scene* createScene(int loginMode);
    static OnlineLoginScene* create();

    bool init() override;
    // Fills the boxes with the remembered login and becomes the client's connection-state receiver.
    void onEnter() override;
    // Withdraws both receivers, so that nothing that arrives later reaches a screen that has gone.
    void onExit() override;

    void connectCallback(int state) override;
    void scutCallback(int actionId, std::string text) override;

    // The screen's button handler: acts by the button's tag when a touch ends.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // No caller: removes the child picture with tag 101.
    void idle();

    int getLoginMode() const { return loginMode; }

    // Where the remembered login is kept: the mail address in the settings store, the password only in the
    // protected store.
    static constexpr const char* kAccountKey = "account";
    static constexpr const char* kPasswordKey = "password";

private:
    friend class OnlineScreenSetup;

    void login();
    void showBox(const char* key);
    void showWaitingBox(const char* key);

    int loginMode = 0;
    engine::ui::Button* loginButton = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::EditBox* accountBox = nullptr;
    engine::ui::EditBox* passwordBox = nullptr;
    // What the latest login sent: that is what the server judged, whatever the boxes show by the answer.
    bool hasSent = false;
    std::string sentAccount;
    std::string sentPassword;
};
