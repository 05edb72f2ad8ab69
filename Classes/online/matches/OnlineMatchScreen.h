// What the three online match screens are alike: built from their layout with the control bar on top and
// bound to their rules object, the ready cards until the start check passes, the turn's look, the round
// counter, the two banners and the latest dart's effect, the board error, the end and the restart; and
// the match listener, the video-call receiver, the answer receiver and the screen's side of the relay,
// written once. A match screen derives from it with its own rules object, bar and interfaces, and adds
// what only it shows.
#pragma once

#include "board/CCWebRTCDelegate.h"
#include "core/Player.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/GameScreenParts.h"
#include "online/client/GameListener.h"
#include "online/client/ScutCallBack.h"
#include "online/matches/OnlineMatchRelay.h"
#include "online/matches/OnlineMatchScreenParts.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <string>

// What differs between the three match screens beyond their code: the relay's values, the layout and a
// few habits. The names of the layout that the shared parts use are the same in the three
// (online_match_screen).
struct OnlineMatchScreenValues
{
    OnlineMatchRelay::Values relay;
    const char* file;
    // The game panel, the player cards and the big total show only once the start check has passed.
    bool hidesGameUntilStart;
    // The end of the entry transition and every game action that arrives are logged.
    bool logsArrivals;
    // The latest dart's effect goes at the change of turn, rather than when the thrower's banner shows.
    bool effectEndsAtChange;
};

// The Cricket rules say a dart without its player, since they keep the turn themselves, in marks.
template <class Rules>
constexpr bool kRulesKeepTurn = requires(Rules* rules, int area, int number)
{
    rules->SocreChangeText(area, number);
};

template <class Screen, class Rules, class Bar, class SceneDelegate, class OnlineDelegate>
class OnlineMatchScreen : public engine::Layer,
                          public SceneDelegate,
                          public GameListener,
                          public webrtc_plugin::CCWebRTCDelegate,
                          public ScutCallBack,
                          public OnlineDelegate,
                          private OnlineMatchRelay::Match
{
public:
    // The match's rules object must have been initialised for the match.
    static engine::Scene* createScene();
    static Screen* create() { return engine::createRef<Screen>(); }

    ~OnlineMatchScreen() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // --- what the rules object shows, alike on the three screens ---
    // The darts of the turn of the player at `player` (the Cricket rules keep the turn themselves).
    void updateResultScreen(int player) override;
    void updateRoundScreen() override;
    void changePlayer(int player) override;
    void runChangeRoundAnimation(std::string title) override;
    void runChangePlayerAnimation(int player) override;
    void resetScreen() override;
    void showErrorMsg(std::string text) override;

    // --- the relay ---
    void addRoom(std::string json) override { mRelay.addRoom(json); }
    void BattleDataListener(std::string json) override;
    void remoteExitGame() override { mRelay.remoteExitGame(); }
    // No request of the relay asks for an answer.
    void scutCallback(int, std::string) override {}
    void onConnectedToRTCRoom() override { mRelay.onConnectedToRTCRoom(); }
    void StartReciprocal() override { mRelay.StartReciprocal(); }
    void StopReciprocal() override { mRelay.StopReciprocal(); }
    void startGame(float) { mRelay.startGame(); }
    void dartTimer(float) { mRelay.dartTimer(); }

    // --- its own timers ---
    void roundAnimationEnd(float dt);
    void changePlayerAnimationEnd(float dt);
    void BullAnimationEnd(float dt);
    void goEndGameScence(float dt);
    void restartgame(float dt);
    // Nothing schedules it.
    void showCardEffect(float) {}

    const OnlineMatchRelay& relay() const { return mRelay; }
    int getLastPlayerIndex() const { return mLastPlayerIndex; }
    Bar* getCtrlLayer() const { return mCtrlLayer; }

protected:
    explicit OnlineMatchScreen(const OnlineMatchScreenValues& values)
        : mTag(values.relay.tag), mValues(values), mRelay(*this, values.relay)
    {
    }

    static Rules* rules() { return Rules::getInstance(); }

    // --- what a screen adds ---
    // Its own parts of the built screen, before the players show; false when they cannot be built.
    virtual bool buildOwnParts(engine::Node*) { return true; }
    // Entering, before the relay starts; leaving, after the layer has left and before the relay ends.
    virtual void entering() {}
    virtual void leaving() {}
    // The round banner's text, and what goes with the banner as it shows and as it ends.
    virtual engine::Node* roundBannerText(const std::string& title) { return game_screen::roundBannerText(title); }
    virtual void roundBannerShown() {}
    virtual void roundBannerEnded() {}
    // The start check passed and the first turn is announced: what shows of the player now throwing.
    virtual void showStart(int thrower) = 0;
    // The game-end animation has played: by default on to the results.
    virtual void finishMatch() { mRelay.leaveFinishedMatch(); }

    // --- the shared parts a screen's own operations use ---
    engine::Node* sceneRoot() const { return getChildByName(online_match_screen::kRoot); }
    engine::Node* panel3() const;
    engine::Node* card(int player) const;
    engine::Node* readyCard(int player) const;
    // The thrower's remaining points or total (`bigTotal`) in the big text and on the card with the name,
    // and the player's round rows.
    void showThrower(int player, const std::string& bigTotal, const char* const* titleRows,
                     const char* const* scoreRows, int rowCount);
    // The game-end animation; 2 s later the match ends (finishMatch). The change button goes first, and
    // the turn timer with it when `stopTurnTimer`.
    void showGameEndThenFinish(bool stopTurnTimer);

    const char* const mTag;
    const OnlineMatchScreenValues mValues;
    int mLastPlayerIndex = -1;
    engine::Sprite* mBullSprite = nullptr;
    engine::Sprite* mGameEndSprite = nullptr;
    OnlineMatchRelay mRelay;
    Bar* mCtrlLayer = nullptr;

private:
    static constexpr float kBannerSeconds = 1.0f;
    static constexpr float kEffectSeconds = 2.0f;
    static constexpr float kResultsDelay = 2.0f;
    static constexpr float kRestartFadeSeconds = 0.4f;

    engine::Node* relayScreen() override { return this; }
    engine::Node* relayRoot() override { return sceneRoot(); }
    GameListener* relayListener() override { return this; }
    webrtc_plugin::CCWebRTCDelegate* relayVideoReceiver() override { return this; }
    int relayThrowerIndex() override { return rules()->getNowDartPlayerIndex(); }
    bool relayOpponentThrowing() override { return rules()->isOpponentTurn(); }
    void relayApply(GameData& data) override { rules()->getOnlineData(&data); }
    void relayEndOwnTurn() override { rules()->sendChangePlayer(); }
    void relayStart() override;
    void relayDiscardRules() override { Rules::removeAllData(); }
    void detachFromRules();
};

// --- building the screen --------------------------------------------------------------------------

template <class S, class R, class B, class D, class O>
engine::Scene* OnlineMatchScreen<S, R, B, D, O>::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (S* layer = create())
        scene->addChild(layer);
    return scene;
}

template <class S, class R, class B, class D, class O>
OnlineMatchScreen<S, R, B, D, O>::~OnlineMatchScreen()
{
    detachFromRules();
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::detachFromRules()
{
    R::detachSceneDelegate(this);
    R::detachOnlineDelegate(this);
}

template <class S, class R, class B, class D, class O>
bool OnlineMatchScreen<S, R, B, D, O>::init()
{
    if (!Layer::init())
        return false;
    engine::Node* root = engine::ui::LayoutLoader::loadSized(mValues.file);
    if (!root)
        return false;
    addChild(root);

    R* match = rules();
    // From here on the board's messages reach the rules object.
    match->bingCCBluetooth();

    mCtrlLayer = B::create();
    if (!mCtrlLayer)
        return false;
    mCtrlLayer->registerBtnListener();
    addChild(mCtrlLayer);

    match->setSceneDelegate(this);
    match->setCtrlDelegate(mCtrlLayer);
    match->setOnlineDelegate(this);

    if (!buildOwnParts(root))
        return false;

    engine::Node* cards[2] = {card(0), card(1)};
    engine::Node* readyCards[2] = {readyCard(0), readyCard(1)};
    online_match_screen::showPlayers(cards, readyCards, match->getPlayerCount());
    // The ready cards show until the start check passes.
    if (mValues.hidesGameUntilStart)
        for (const char* hidden :
             {online_match_screen::kPanel3, online_match_screen::kPanelPlayer, online_match_screen::kTotalScore})
            if (engine::Node* node = engine::ui::findNode<engine::Node>(root, hidden))
                node->setVisible(false);
    return true;
}

template <class S, class R, class B, class D, class O>
engine::Node* OnlineMatchScreen<S, R, B, D, O>::panel3() const
{
    engine::Node* root = sceneRoot();
    return root ? root->getChildByName(online_match_screen::kPanel3) : nullptr;
}

template <class S, class R, class B, class D, class O>
engine::Node* OnlineMatchScreen<S, R, B, D, O>::card(int player) const
{
    engine::Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? engine::ui::lookupNode(root, online_match_screen::kPlayerCards[player])
                                             : nullptr;
}

template <class S, class R, class B, class D, class O>
engine::Node* OnlineMatchScreen<S, R, B, D, O>::readyCard(int player) const
{
    engine::Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? engine::ui::lookupNode(root, online_match_screen::kReadyCards[player])
                                             : nullptr;
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::onEnter()
{
    Layer::onEnter();
    entering();
    mRelay.enter();
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    if (mValues.logsArrivals)
        engine::log("<%s> onEnterTransitionDidFinish", mTag);
    rules()->sendLEDCommand();
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::onExit()
{
    Layer::onExit();
    leaving();
    mRelay.exit();
    detachFromRules();
}

// --- what the rules object shows --------------------------------------------------------------------

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::updateRoundScreen()
{
    R* match = rules();
    online_match_screen::setText(sceneRoot(), online_match_screen::kRoundCount,
                                 game_screen::roundCount(match->getNowRound(), match->getTotalRound()));
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::changePlayer(int index)
{
    engine::log("<%s> changePlayer", mTag);
    if (mValues.effectEndsAtChange)
        game_screen::removeSprite(mBullSprite);
    online_match_screen::showTurn(sceneRoot(), card(mLastPlayerIndex), card(index), rules()->isOwnTurn());
    mLastPlayerIndex = index;
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::showThrower(int index, const std::string& bigTotal, const char* const* titleRows,
                                                   const char* const* scoreRows, int rowCount)
{
    engine::log("<%s>updateScreen", mTag);
    const Player* player = online_match_screen::playerAt(index);
    engine::Node* root = sceneRoot();
    if (!player || !root)
        return;
    online_match_screen::setText(root, online_match_screen::kTotalScore, bigTotal);
    if (engine::Node* c = card(index))
    {
        online_match_screen::setText(c, online_match_screen::kCardTotal, std::to_string(player->total_Score));
        online_match_screen::setText(c, online_match_screen::kCardName, player->name);
    }
    engine::log("<%s>set round title", mTag);
    game_screen::showRoundRows(root, titleRows, scoreRows, rowCount, *player, mTag);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::updateResultScreen(int index)
{
    engine::log("<%s> updateResultScreen", mTag);
    engine::log("%s:set R_Result", mTag);
    engine::Node* root = sceneRoot();
    if (!root)
        return;
    R* match = rules();
    Score turn;
    if constexpr (kRulesKeepTurn<R>)
        turn = match->getNowScore();
    else if (const Player* player = online_match_screen::playerAt(index))
        turn = player->nowScore;
    else
        return;
    auto text = [&](int area, int number)
    {
        if constexpr (kRulesKeepTurn<R>)
            return match->SocreChangeText(area, number);
        else
            return match->SocreChangeText(index, area, number);
    };
    const std::string texts[3] = {text(turn.first_area, turn.first_score), text(turn.second_area, turn.second_score),
                                  text(turn.third_area, turn.third_score)};
    game_screen::showTurnDarts(root, online_match_screen::kDartTexts, texts);
    // The latest dart's effect, for 2 s.
    const int last = match->getDartCount();
    const std::string lastText = last >= 1 && last <= 3 ? texts[last - 1] : std::string();
    game_screen::removeSprite(mBullSprite);
    mBullSprite = game_screen::showDartEffect(this, lastText);
    if (mBullSprite)
    {
        unschedule(&OnlineMatchScreen::BullAnimationEnd);
        scheduleOnce(&OnlineMatchScreen::BullAnimationEnd, kEffectSeconds);
    }
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::runChangeRoundAnimation(std::string title)
{
    engine::log("<%s> runChangeAnimation: %s", mTag, title.c_str());
    game_screen::showBanner(panel3(), online_match_screen::kRoundBanner, roundBannerText(title));
    roundBannerShown();
    unschedule(&OnlineMatchScreen::roundAnimationEnd);
    scheduleOnce(&OnlineMatchScreen::roundAnimationEnd, kBannerSeconds);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::runChangePlayerAnimation(int index)
{
    game_screen::showBanner(panel3(), online_match_screen::kPlayerBanner,
                            game_screen::playerBannerText(online_match_screen::playerAt(index)));
    unschedule(&OnlineMatchScreen::changePlayerAnimationEnd);
    scheduleOnce(&OnlineMatchScreen::changePlayerAnimationEnd, kBannerSeconds);
    if (!mValues.effectEndsAtChange)
        game_screen::removeSprite(mBullSprite);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::roundAnimationEnd(float)
{
    if (engine::Node* panel = panel3())
        panel->removeChildByName(online_match_screen::kRoundBanner, true);
    roundBannerEnded();
    // The banner names whoever throws now: at the start the opponent may have begun already.
    runChangePlayerAnimation(relayThrowerIndex());
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::changePlayerAnimationEnd(float)
{
    if (engine::Node* panel = panel3())
        panel->removeChildByName(online_match_screen::kPlayerBanner, true);
    // The turn's countdown begins once the thrower has been announced.
    StartReciprocal();
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::BullAnimationEnd(float)
{
    game_screen::removeSprite(mBullSprite);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::showErrorMsg(std::string text)
{
    game_screen::showBoardError(this, std::move(text), [] { R::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::showGameEndThenFinish(bool stopTurnTimer)
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    if (stopTurnTimer)
        StopReciprocal();
    game_screen::showGameEnd(this, mGameEndSprite);
    unschedule(&OnlineMatchScreen::goEndGameScence);
    scheduleOnce(&OnlineMatchScreen::goEndGameScence, kResultsDelay);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::goEndGameScence(float)
{
    finishMatch();
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::resetScreen()
{
    engine::log("<%s> resetPlayerScreen", mTag);
    scheduleOnce(&OnlineMatchScreen::restartgame, 0);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::restartgame(float)
{
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kRestartFadeSeconds, createScene()));
}

// --- the relay ------------------------------------------------------------------------------------

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::BattleDataListener(std::string json)
{
    if (mValues.logsArrivals)
        engine::log("BattleDataListener:%s", json.c_str());
    mRelay.BattleDataListener(json);
}

template <class S, class R, class B, class D, class O>
void OnlineMatchScreen<S, R, B, D, O>::relayStart()
{
    rules()->startMatch();
    runChangeRoundAnimation("Game Start");
    // Relayed darts count before this device's start check passes: the opponent may be throwing already.
    showStart(relayThrowerIndex());
}
