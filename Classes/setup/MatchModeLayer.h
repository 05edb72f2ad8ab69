// The first-throw layer: the two players' cards, the coin toss, and the choice of who throws first.
#pragma once

#include "engine/Scene.h"
#include "setup/CoinSprite.h"
#include "ui/Widget.h"

class MatchModeLayer : public engine::Layer
{
public:
    // For the first two players of Context::mPlayerList; null when it cannot be built.
    static MatchModeLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // -1 none chosen, 0 the player on the first card, 1 the player on the second.
    int getFirstPlayer() const { return mFirstPlayer; }

    void corkBtn_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void corkEndCallback(float dt);
    void coinMove(int card);
    void p1_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void p2_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playerFirst(int card);
    void btnEnable(bool enable);

private:
    engine::Node* layoutRoot() const;
    engine::Node* card(int index) const;

    int mFirstPlayer = -1;
    const char* mTag = "MatchModeLayer";
    CoinSprite* mCoin = nullptr;
};
