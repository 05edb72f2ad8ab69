// The local my page: the owner's tab and the rankings tab sliding in turn, and the way back to the main
// menu.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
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
    // The tab buttons: tag 1 the owner's tab, 0 the rankings, 2 back.
    void BtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Back to the main menu when a touch ends.
    void BackMenuCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Every 5 s: the back button's effect, played once.
    void showButtonAnimation(float dt);
    void btnBackAnimationEnd();

    static constexpr float kBackAnimationInterval = 5.0f;
    static constexpr float kTabMoveSeconds = 0.5f;

private:
    void backToMenu(const char* sound);

    const char* logTag = "MyPageScene";
    engine::ui::Button* backButton = nullptr;
    engine::Sprite* btnAnimationSprite = nullptr;
    engine::Node* root = nullptr;
};
