// The online 01 screen: building it from the layout, what the rules object shows, the banners and
// effects, and the relay's side of the screen.
#include "online/matches/OnlineGameOneScene.h"
#include "online/matches/OnlineMatchScreenParts.h"

#include "core/Context.h"
#include "core/MyResources.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/GameScreenParts.h"
#include "layouts/Online01GameSceneLayout.h"
#include "online/client/GameData.h"
#include "online/client/OnlineCenter.h"
#include "online/client/PictureAddress.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineGameOneControllLayer.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <cstdio>

using namespace engine;
namespace L = layouts::Online01GameScene;

namespace
{
constexpr float kTotalScoreFontSize = 273;
constexpr float kBannerSeconds = 1.0f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kResultsDelay = 2.0f;
constexpr float kRestartFadeSeconds = 0.4f;
constexpr float kTestTimingSeconds = 3.0f;
constexpr float kRetrySeconds = 2.0f;
constexpr int kRoomMode = 0;

Player* playerAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return nullptr;
    return &Context::mPlayerList[static_cast<size_t>(index)];
}

void setText(Node* root, const char* path, const std::string& text)
{
    if (auto* label = root ? ui::findNode<ui::Text>(root, path) : nullptr)
        label->setString(text);
}

OnlineGameOneLogic* rules()
{
    return OnlineGameOneLogic::getInstance();
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

Scene* OnlineGameOneScene::createScene()
{
    Scene* scene = Scene::create();
    if (OnlineGameOneScene* layer = create())
        scene->addChild(layer);
    return scene;
}

OnlineGameOneScene* OnlineGameOneScene::create()
{
    return createRef<OnlineGameOneScene>();
}

OnlineGameOneScene::OnlineGameOneScene() : mRelay(*this, {"OnlineGameOneScene", kRetrySeconds, kRoomMode}) {}

OnlineGameOneScene::~OnlineGameOneScene()
{
    OnlineGameOneLogic::detachSceneDelegate(this);
    OnlineGameOneLogic::detachOnlineDelegate(this);
}

bool OnlineGameOneScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    if (!root)
        return false;
    addChild(root);

    OnlineGameOneLogic* match = rules();
    // From here on the board's messages reach the rules object.
    match->bingCCBluetooth();

    mCtrlLayer = OnlineGameOneControllLayer::create();
    if (!mCtrlLayer)
        return false;
    mCtrlLayer->registerBtnListener();
    addChild(mCtrlLayer);

    match->setSceneDelegate(this);
    match->setCtrlDelegate(mCtrlLayer);
    match->setOnlineDelegate(this);

    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);

    Node* cards[2] = {card(0), card(1)};
    Node* readyCards[2] = {readyCard(0), readyCard(1)};
    online_match_screen::showPlayers(cards, readyCards, match->getPlayerCount());
    // The ready cards show until the start check passes.
    for (const char* hidden : {L::kPanel3, L::kPanelPlayer, L::kPlayerTotalScore})
        if (Node* node = ui::findNode<Node>(root, hidden))
            node->setVisible(false);
    return true;
}

Node* OnlineGameOneScene::sceneRoot() const
{
    return getChildByName(L::kRoot);
}

Node* OnlineGameOneScene::panel3() const
{
    Node* root = sceneRoot();
    return root ? root->getChildByName(L::kPanel3) : nullptr;
}

Node* OnlineGameOneScene::card(int player) const
{
    Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? ui::lookupNode(root, L::kPlayerCards[player]) : nullptr;
}

Node* OnlineGameOneScene::readyCard(int player) const
{
    Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? ui::lookupNode(root, L::kReadyCards[player]) : nullptr;
}

void OnlineGameOneScene::onEnter()
{
    Layer::onEnter();
    MyResources::loadBustAnimation();
    mRelay.enter();
}

void OnlineGameOneScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    log("<%s> onEnterTransitionDidFinish", mTag);
    rules()->sendLEDCommand();
}

void OnlineGameOneScene::onExit()
{
    Layer::onExit();
    mRelay.exit();
    OnlineGameOneLogic::detachSceneDelegate(this);
    OnlineGameOneLogic::detachOnlineDelegate(this);
}

// --- what the rules object shows --------------------------------------------------------------------

void OnlineGameOneScene::updateScreen(int index)
{
    log("<%s>updateScreen", mTag);
    const Player* player = playerAt(index);
    Node* root = sceneRoot();
    if (!player || !root)
        return;
    const std::string total = std::to_string(player->total_Score);
    setText(root, L::kPlayerTotalScore, total);
    if (Node* c = card(index))
    {
        setText(c, L::Card::kPlayerTotalScore, total);
        setText(c, L::Card::kPlayerName, player->name);
    }
    log("<%s>set round title", mTag);
    game_screen::showRoundRows(root, L::kRoundTitleRows, L::kRoundScoreRows, L::kRowCount, *player, mTag);
}

void OnlineGameOneScene::updateResultScreen(int index)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    const Player* player = playerAt(index);
    Node* root = sceneRoot();
    if (!player || !root)
        return;
    OnlineGameOneLogic* match = rules();
    const Score& turn = player->nowScore;
    const std::string texts[3] = {match->SocreChangeText(index, turn.first_area, turn.first_score),
                                  match->SocreChangeText(index, turn.second_area, turn.second_score),
                                  match->SocreChangeText(index, turn.third_area, turn.third_score)};
    const char* const paths[] = {L::kFirstDart, L::kSecondDart, L::kThirdDart};
    game_screen::showTurnDarts(root, paths, texts);
    const int last = match->getDartCount();
    const std::string lastText = last >= 1 && last <= 3 ? texts[last - 1] : std::string();
    game_screen::removeSprite(mBullSprite);
    mBullSprite = game_screen::showDartEffect(this, lastText);
    if (mBullSprite)
    {
        unschedule(&OnlineGameOneScene::BullAnimationEnd);
        scheduleOnce(&OnlineGameOneScene::BullAnimationEnd, kEffectSeconds);
    }
}

void OnlineGameOneScene::updatePlayerRule(int index)
{
    if (const Player* player = playerAt(index))
        game_screen::showPlayerRules(sceneRoot(),
                                     {L::kPanelIn, L::kInRule, L::kPanelOut, L::kOutRule, L::kPanelBull, L::kBullRule},
                                     *player, "NO BULL");
}

void OnlineGameOneScene::updateRoundScreen()
{
    OnlineGameOneLogic* match = rules();
    setText(sceneRoot(), L::kRoundCount, game_screen::roundCount(match->getNowRound(), match->getTotalRound()));
}

void OnlineGameOneScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    online_match_screen::showTurn(sceneRoot(), card(mLastPlayerIndex), card(index), rules()->isOwnTurn());
    mLastPlayerIndex = index;
}

void OnlineGameOneScene::showBanner(const char* name, Node* text)
{
    game_screen::showBanner(panel3(), name, text);
}

void OnlineGameOneScene::runChangeRoundAnimation(std::string title)
{
    log("<%s> runChangeAnimation: %s", mTag, title.c_str());
    showBanner(L::kRoundAnimation, game_screen::roundBannerText(title));
    unschedule(&OnlineGameOneScene::roundAnimationEnd);
    scheduleOnce(&OnlineGameOneScene::roundAnimationEnd, kBannerSeconds);
}

void OnlineGameOneScene::runChangePlayerAnimation(int index)
{
    showBanner(L::kChangePlayerAnimation, game_screen::playerBannerText(playerAt(index)));
    unschedule(&OnlineGameOneScene::changePlayerAnimationEnd);
    scheduleOnce(&OnlineGameOneScene::changePlayerAnimationEnd, kBannerSeconds);
    game_screen::removeSprite(mBullSprite);
}

void OnlineGameOneScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    // The banner names whoever throws now: at the start the opponent may have begun already.
    runChangePlayerAnimation(relayThrowerIndex());
}

void OnlineGameOneScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
    // The turn's countdown begins once the thrower has been announced.
    StartReciprocal();
}

void OnlineGameOneScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mBullSprite);
}

void OnlineGameOneScene::showBustAnimation(bool show)
{
    game_screen::showBust(this, mBustSprite, show);
}

void OnlineGameOneScene::showHint(MyUtility::Bull_Eye rule, GameOneHint* hint)
{
    game_screen::showHintLayer(panel3(), rule, hint, mTag);
}

void OnlineGameOneScene::showErrorMsg(std::string text)
{
    game_screen::showBoardError(this, std::move(text), [] { OnlineGameOneLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void OnlineGameOneScene::endGameDelay(float)
{
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    StopReciprocal();
    game_screen::showGameEnd(this, mGameEndSprite);
    unschedule(&OnlineGameOneScene::goEndGameScence);
    scheduleOnce(&OnlineGameOneScene::goEndGameScence, kResultsDelay);
}

void OnlineGameOneScene::goEndGameScence(float)
{
    endGame();
}

void OnlineGameOneScene::gameEndAnimationEnd() {}

void OnlineGameOneScene::endGame()
{
    unschedule(&OnlineGameOneScene::goEndGameScence);
    mRelay.leaveFinishedMatch();
}

void OnlineGameOneScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    scheduleOnce(&OnlineGameOneScene::restartgame, 0);
}

void OnlineGameOneScene::restartgame(float)
{
    Director::getInstance()->replaceScene(
        TransitionFade::create(kRestartFadeSeconds, OnlineGameOneScene::createScene()));
}

void OnlineGameOneScene::showCardEffect(float) {}

void OnlineGameOneScene::BtnCallback(Ref*, ui::Widget::TouchEventType) {}

// --- the relay ------------------------------------------------------------------------------------

void OnlineGameOneScene::addRoom(std::string json)
{
    mRelay.addRoom(json);
}

void OnlineGameOneScene::BattleDataListener(std::string json)
{
    log("BattleDataListener:%s", json.c_str());
    mRelay.BattleDataListener(json);
}

void OnlineGameOneScene::remoteExitGame()
{
    mRelay.remoteExitGame();
}

void OnlineGameOneScene::scutCallback(int, std::string) {}

void OnlineGameOneScene::onConnectedToRTCRoom()
{
    mRelay.onConnectedToRTCRoom();
}

void OnlineGameOneScene::startTiming(std::string key, BaseProtocol*)
{
    schedule([](float elapsed) { log("TEST ->>>> %f", static_cast<double>(elapsed)); }, 0, 0, kTestTimingSeconds, key);
}

void OnlineGameOneScene::stopTiming(std::string key)
{
    unschedule(key);
}

void OnlineGameOneScene::StartReciprocal()
{
    mRelay.StartReciprocal();
}

void OnlineGameOneScene::StopReciprocal()
{
    mRelay.StopReciprocal();
}

void OnlineGameOneScene::startGame(float)
{
    mRelay.startGame();
}

void OnlineGameOneScene::dartTimer(float)
{
    mRelay.dartTimer();
}

int OnlineGameOneScene::relayThrowerIndex()
{
    return rules()->getNowDartPlayerIndex();
}

bool OnlineGameOneScene::relayOpponentThrowing()
{
    return rules()->isOpponentTurn();
}

void OnlineGameOneScene::relayApply(GameData& data)
{
    rules()->getOnlineData(&data);
}

void OnlineGameOneScene::relayEndOwnTurn()
{
    rules()->sendChangePlayer();
}

void OnlineGameOneScene::relayStart()
{
    rules()->startMatch();
    runChangeRoundAnimation("Game Start");
    // Relayed darts count before this device's start check passes: the opponent may be throwing already.
    const int thrower = relayThrowerIndex();
    changePlayer(thrower);
    updateScreen(thrower);
    updatePlayerRule(thrower);
    updateRoundScreen();
}

void OnlineGameOneScene::relayDiscardRules()
{
    OnlineGameOneLogic::removeAllData();
}

Scene* OnlineGameOneScene::relayResultsScene()
{
    // 501 and 701 alike end as game type 0.
    return OnlineEndGameScene::createScene(online_results::kMode01, 0);
}
