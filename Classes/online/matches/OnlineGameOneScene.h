// The screen of an online 01 match: the ready cards of both players until the start check passes, then
// the players' cards, remaining points, rounds, darts, checkout route, round counter, banners and effects,
// with the control bar on top; it carries the match's relay. It never scores: the online 01 rules object
// tells it what to show.
#pragma once

#include "board/CCWebRTCDelegate.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/zero_one/GameOneSceneDelegate.h"
#include "online/client/GameListener.h"
#include "online/client/ScutCallBack.h"
#include "online/matches/OnlineGameOneSceneDelegate.h"
#include "online/matches/OnlineMatchRelay.h"
#include "ui/Widget.h"

#include <memory>
#include <string>

class OnlineGameOneControllLayer;

class OnlineGameOneScene : public engine::Layer,
                           public GameOneSceneDelegate,
                           public GameListener,
                           public webrtc_plugin::CCWebRTCDelegate,
                           public ScutCallBack,
                           public OnlineGameOneSceneDelegate,
                           private OnlineMatchRelay::Match
{
public:
    // The online 01 rules object must have been initialised for the match.
    static engine::Scene* createScene();
    static OnlineGameOneScene* create();

    OnlineGameOneScene();
    ~OnlineGameOneScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // --- what the rules object shows ---
    void updateScreen(int player) override;
    void updateResultScreen(int player) override;
    void updatePlayerRule(int player) override;
    void updateRoundScreen() override;
    void runChangeRoundAnimation(std::string title) override;
    void runChangePlayerAnimation(int player) override;
    void changePlayer(int player) override;
    void resetScreen() override;
    void endGame() override;
    void endGameDelay(float seconds) override;
    void showErrorMsg(std::string text) override;
    void showBustAnimation(bool show) override;
    void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) override;

    // --- the relay ---
    void addRoom(std::string json) override;
    void BattleDataListener(std::string json) override;
    void remoteExitGame() override;
    void scutCallback(int actionId, std::string json) override;
    void onConnectedToRTCRoom() override;
    void startTiming(std::string key, BaseProtocol* request) override;
    void stopTiming(std::string key) override;
    void StartReciprocal() override;
    void StopReciprocal() override;
    void startGame(float dt);
    void dartTimer(float dt);

    // --- its own timers ---
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    void restartgame(float dt);
    // Nothing calls these.
    void showCardEffect(float dt);
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void gameEndAnimationEnd();

    const OnlineMatchRelay& relay() const { return mRelay; }
    int getLastPlayerIndex() const { return mLastPlayerIndex; }
    OnlineGameOneControllLayer* getCtrlLayer() const { return mCtrlLayer; }

private:
    engine::Node* relayScreen() override { return this; }
    engine::Node* relayRoot() override { return sceneRoot(); }
    GameListener* relayListener() override { return this; }
    webrtc_plugin::CCWebRTCDelegate* relayVideoReceiver() override { return this; }
    int relayThrowerIndex() override;
    bool relayOpponentThrowing() override;
    void relayApply(GameData& data) override;
    void relayEndOwnTurn() override;
    void relayStart() override;
    void relayDiscardRules() override;
    engine::Scene* relayResultsScene() override;

    engine::Node* sceneRoot() const;
    engine::Node* panel3() const;
    engine::Node* card(int player) const;
    engine::Node* readyCard(int player) const;
    void showBanner(const char* name, engine::Node* text);

    const char* const mTag = "OnlineGameOneScene";
    int mLastPlayerIndex = -1;
    engine::Sprite* mBustSprite = nullptr;
    engine::Sprite* mBullSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    OnlineMatchRelay mRelay;
    OnlineGameOneControllLayer* mCtrlLayer = nullptr;
};
