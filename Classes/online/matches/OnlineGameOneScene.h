// The screen of an online 01 match: the ready cards of both players until the start check passes, then
// the players' cards, remaining points, rounds, darts, checkout route, round counter, banners and effects,
// with the control bar on top; it carries the match's relay. It never scores: the online 01 rules object
// tells it what to show.
#pragma once

#include "games/zero_one/GameOneSceneDelegate.h"
#include "online/matches/OnlineGameOneControllLayer.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneSceneDelegate.h"
#include "online/matches/OnlineMatchScreen.h"
#include "ui/Widget.h"

#include <string>

class OnlineGameOneScene : public OnlineMatchScreen<OnlineGameOneScene, OnlineGameOneLogic, OnlineGameOneControllLayer,
                                                    GameOneSceneDelegate, OnlineGameOneSceneDelegate>
{
public:
    OnlineGameOneScene();

    // --- what the rules object shows ---
    void updateScreen(int player) override;
    void updatePlayerRule(int player) override;
    void endGame() override;
    void endGameDelay(float seconds) override;
    void showBustAnimation(bool show) override;
    void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) override;

    // --- the relay ---
    void startTiming(std::string key, BaseProtocol* request) override;
    void stopTiming(std::string key) override;

    // Nothing calls these.
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameEndAnimationEnd();

private:
    bool buildOwnParts(engine::Node* root) override;
    void entering() override;
    void showStart(int thrower) override;
    void finishMatch() override;
    engine::Scene* relayResultsScene() override;

    engine::Sprite* mBustSprite = nullptr;
};
