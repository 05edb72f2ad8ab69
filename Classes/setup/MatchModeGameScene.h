// The match screen: a 501 or standard Cricket game chosen for each of the three games of the match.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Widget.h"

class MatchModeGameScene : public engine::Layer
{
public:
    static engine::Scene* createScene();
    static MatchModeGameScene* create();
    bool init() override;
    void onEnter() override;

    void G1SwitchCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void G2SwitchCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void G3SwitchCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BackMenuCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void showButtonAnimation(float dt);
    void btnBackAnimationEnd();

private:
    // The toggles of one game: the 501 one and the Cricket one, with their tags.
    struct GameToggles
    {
        const char* zeroOneName;
        const char* cricketName;
        int zeroOneTag;
        int cricketTag;
    };
    static const GameToggles kToggles[3];

    void switchGame(int game, engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // A chosen toggle shows as disabled: the match takes the modes that the toggles show.
    void modesFromToggles();
    bool everyGameChosen() const;
    // OK is on only while every game of the match has a mode.
    void updateOkButton();
    engine::Node* layoutRoot() const;

    const char* mTag = "MatchModeGameScene";
    engine::ui::Button* mBackBtn = nullptr;
    engine::Sprite* mBtnAnimationSprite = nullptr;
};
