// The screen of an online count-up match (COUNT UP, CRICKET COUNT UP, HALF IT): the ready cards of both
// players until the start check passes, then the variant's title, the players' cards, the big total, the
// rounds, darts, round counter, the round's target, HALF IT's mission view, banners and effects, with the
// control bar on top; it carries the match's relay. It never scores: the online count-up rules object
// tells it what to show.
#pragma once

#include "board/CCWebRTCDelegate.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/count_up/CountUpSceneDelegate.h"
#include "online/client/GameListener.h"
#include "online/client/ScutCallBack.h"
#include "online/matches/OnlineCountUpSceneDelegate.h"
#include "online/matches/OnlineMatchRelay.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include <string>

class OnlineCountUpGameControllLayer;

class OnlineCountUpGameScene : public engine::Layer,
                               public CountUpSceneDelegate,
                               public GameListener,
                               public webrtc_plugin::CCWebRTCDelegate,
                               public ScutCallBack,
                               public OnlineCountUpSceneDelegate,
                               private OnlineMatchRelay::Match
{
public:
    // The online count-up rules object must have been initialised for the match.
    static engine::Scene* createScene();
    static OnlineCountUpGameScene* create();

    OnlineCountUpGameScene();
    ~OnlineCountUpGameScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // --- what the rules object shows ---
    void updateScreen(int player) override;
    void updateResultScreen(int player) override;
    void updatePlayerRule(int player) override;
    void updateRoundScreen() override;
    void updateTargetScreen() override;
    void resetScreen() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string title) override;
    void runChangePlayerAnimation(int player) override;
    void endGame() override;
    void showErrorMsg(std::string text) override;
    void showMissionView() override;

    // --- the relay ---
    void addRoom(std::string json) override;
    void BattleDataListener(std::string json) override;
    void remoteExitGame() override;
    void scutCallback(int actionId, std::string json) override;
    void onConnectedToRTCRoom() override;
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

    void setDartTextColor(engine::ui::Text* text, const std::string& dart);

    const OnlineMatchRelay& relay() const { return mRelay; }
    int getLastPlayerIndex() const { return mLastPlayerIndex; }
    OnlineCountUpGameControllLayer* getCtrlLayer() const { return mCtrlLayer; }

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
    engine::Node* targetView() const;
    engine::Node* card(int player) const;
    engine::Node* readyCard(int player) const;

    const char* const mTag = "OnlineCountUpGameScene";
    int mLastPlayerIndex = -1;
    engine::Sprite* mBullSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    const char* const mTargetFormat = "Throw at %s";
    OnlineMatchRelay mRelay;
    OnlineCountUpGameControllLayer* mCtrlLayer = nullptr;
};
