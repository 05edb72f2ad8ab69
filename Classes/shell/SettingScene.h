// The settings screen: the sound-effect volume, the mute switch and the automatic change of player.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

class SettingScene : public engine::Layer
{
public:
    static engine::Scene* createScene();
    static SettingScene* create();

    bool init() override;
    void onEnter() override;

    // The two switches (tag 1 mute, tag 2 automatic change), acting when a touch ends.
    void CheckBoxCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The volume buttons (tag 10 down, tag 11 up), acting when a touch ends.
    void VolumeCtrlBtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Back to the main menu when a touch ends.
    void BackMenuCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The stored volume as the screen uses it: within 0 to 100, the default 100 when none is stored or
    // what is stored is no number.
    static float storedVolume();

private:
    void installEventListener();
    void showButtonAnimation(float dt);
    void btnBackAnimationEnd(engine::Node* sprite);
    engine::Node* layoutRoot() const;
    void setMuteSwitch(bool on);

    const char* logTag = "SettingScene";
    engine::ui::LoadingBar* volumeBar = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::Sprite* btnAnimationSprite = nullptr;
};
