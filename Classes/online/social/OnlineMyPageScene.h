// The online my page: the statistics, friends and ranking tabs in one content area, a tab bar to switch
// between them (each tab built afresh, and asking the server anew, on every switch), the way back to the
// main menu, and the board overlay.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Widget.h"

class OnlineMyPageScene : public engine::Layer
{
public:
    static constexpr const char* kViewName = "View";

    static engine::Scene* createScene();
    static OnlineMyPageScene* create();

    bool init() override;
    void onEnter() override;

    void installEventListener();
    void BtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BackMenuCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showButtonAnimation(float dt);
    void btnBackAnimationEnd();

    engine::Node* getLayoutRoot() const;
    // The shown tab ("View" of "Panel_View"), or null.
    engine::Node* getView() const;

private:
    void showTab(engine::Node* tab, engine::ui::Button* chosen, const char* label);
    void goHome(const char* sound);

    const char* const mTag = "OnlineMyPageScene";
    engine::ui::Button* mBack = nullptr;
    engine::ui::Button* mStats = nullptr;
    engine::ui::Button* mGroup = nullptr;
    engine::ui::Button* mRanking = nullptr;
    engine::Sprite* mBackAnimation = nullptr;
};
