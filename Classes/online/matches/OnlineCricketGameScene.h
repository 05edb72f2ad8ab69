// The screen of an online Cricket match: the ready cards of both players until the start check passes,
// then the players' cards, the marks board, the last eight turn records of the player at the board, the
// darts of the turn, the round counter, banners and effects, with the control bar on top; it carries the
// match's relay. It never scores: the online Cricket rules object tells it what to show.
#pragma once

#include "board/CCWebRTCDelegate.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/cricket/CricketGameSceneDelegate.h"
#include "online/client/GameListener.h"
#include "online/client/ScutCallBack.h"
#include "online/matches/OnlineCricketSceneDelegate.h"
#include "online/matches/OnlineMatchRelay.h"
#include "ui/Text.h"

#include <string>

class OnlineCricketGameControllLayer;
class OnlineCricketScoreLayer;

class OnlineCricketGameScene : public engine::Layer,
                               public CricketGameSceneDelegate,
                               public GameListener,
                               public webrtc_plugin::CCWebRTCDelegate,
                               public ScutCallBack,
                               public OnlineCricketSceneDelegate,
                               private OnlineMatchRelay::Match
{
public:
    // The online Cricket rules object must have been initialised for the match.
    static engine::Scene* createScene();
    static OnlineCricketGameScene* create();

    OnlineCricketGameScene();
    ~OnlineCricketGameScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // --- what the rules object shows ---
    void updateRoundListScreen(int player) override;
    void updateResultScreen(int player) override;
    void updateScoreScreen(int number) override;
    void updateRoundScreen() override;
    void updataAllScoreArea() override;
    void updataAllPlayerInfo() override;
    void updataSpoiler() override;
    void closeScoreArea(int number) override;
    void resetScreen() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string text) override;
    void runChangePlayerAnimation(int player) override;
    void endGame() override;
    void showErrorMsg(std::string text) override;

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

    void setDartTextColor(engine::ui::Text* text, const std::string& dart);

    // --- its own timers ---
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    // Nothing schedules it.
    void showCardEffect(float dt);

    // The picture of a turn record's dart value, or null for a dart not thrown.
    static const char* recordPicture(int marks);

    const OnlineMatchRelay& relay() const { return mRelay; }
    int getLastPlayerIndex() const { return mLastPlayerIndex; }
    OnlineCricketGameControllLayer* getCtrlLayer() const { return mCtrlLayer; }
    OnlineCricketScoreLayer* getScoreLayer() const { return mScoreLayer; }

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
    void restartgame(float dt);

    int mLastPlayerIndex = -1;
    const char* const mTag = "OnlineCricketGameScene";
    OnlineCricketScoreLayer* mScoreLayer = nullptr;
    engine::Sprite* mBullSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    OnlineMatchRelay mRelay;
    OnlineCricketGameControllLayer* mCtrlLayer = nullptr;
};
