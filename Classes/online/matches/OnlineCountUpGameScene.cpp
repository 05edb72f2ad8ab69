// The online count-up screen: building it from the layout by the variant, what the rules object shows,
// the round's target, the banners and effects, HALF IT's mission view, and the relay's side of the screen.
#include "online/matches/OnlineCountUpGameScene.h"
#include "online/matches/OnlineMatchScreenParts.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/GameScreenParts.h"
#include "games/count_up/CountUpScreenParts.h"
#include "layouts/OnlineCountUpGameSceneLayout.h"
#include "online/client/GameData.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineCountUpGameControllLayer.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;
namespace L = layouts::OnlineCountUpGameScene;

namespace
{
constexpr float kTotalScoreFontSize = 273;
constexpr float kBannerSeconds = 1.0f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kResultsDelay = 2.0f;
constexpr float kRestartFadeSeconds = 0.4f;
constexpr float kRetrySeconds = 5.0f;
constexpr int kRoomMode = 2;

// What the screen shows per variant: its title and the game type its results are opened with.
struct Variant
{
    const char* title;
    int resultsType;
};

Variant variantOf(CountUpType type)
{
    switch (type)
    {
    case HALF_IT:
        return {"Half It Game", 4};
    case CRICKET_COUNT_UP:
        return {"Cricket Count Up", 3};
    case COUNT_UP:
        break;
    }
    return {"Count Up Game", 2};
}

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

OnlineCountUpGameLogic* rules()
{
    return OnlineCountUpGameLogic::getInstance();
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

Scene* OnlineCountUpGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (OnlineCountUpGameScene* layer = create())
        scene->addChild(layer);
    return scene;
}

OnlineCountUpGameScene* OnlineCountUpGameScene::create()
{
    return createRef<OnlineCountUpGameScene>();
}

OnlineCountUpGameScene::OnlineCountUpGameScene() : mRelay(*this, {"OnlineCountUpGameScene", kRetrySeconds, kRoomMode})
{
}

OnlineCountUpGameScene::~OnlineCountUpGameScene()
{
    OnlineCountUpGameLogic::detachSceneDelegate(this);
    OnlineCountUpGameLogic::detachOnlineDelegate(this);
}

bool OnlineCountUpGameScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    if (!root)
        return false;
    addChild(root);

    OnlineCountUpGameLogic* match = rules();
    // From here on the board's messages reach the rules object.
    match->bingCCBluetooth();

    mCtrlLayer = OnlineCountUpGameControllLayer::create();
    if (!mCtrlLayer)
        return false;
    mCtrlLayer->registerBtnListener();
    addChild(mCtrlLayer);

    match->setSceneDelegate(this);
    match->setCtrlDelegate(mCtrlLayer);
    match->setOnlineDelegate(this);

    if (Node* target = targetView())
    {
        if (match->getCountUpType() == COUNT_UP)
            target->setVisible(false);
        else
            target->setScale(0);
    }
    setText(root, L::kTextTitle, variantOf(match->getCountUpType()).title);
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

Node* OnlineCountUpGameScene::sceneRoot() const
{
    return getChildByName(L::kRoot);
}

Node* OnlineCountUpGameScene::panel3() const
{
    Node* root = sceneRoot();
    return root ? root->getChildByName(L::kPanel3) : nullptr;
}

Node* OnlineCountUpGameScene::targetView() const
{
    Node* root = sceneRoot();
    return root ? ui::lookupNode(root, L::kTargetView) : nullptr;
}

Node* OnlineCountUpGameScene::card(int player) const
{
    Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? ui::lookupNode(root, L::kPlayerCards[player]) : nullptr;
}

Node* OnlineCountUpGameScene::readyCard(int player) const
{
    Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? ui::lookupNode(root, L::kReadyCards[player]) : nullptr;
}

void OnlineCountUpGameScene::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect("audio/wingamedemo.mp3");
    mRelay.enter();
}

void OnlineCountUpGameScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    rules()->sendLEDCommand();
}

void OnlineCountUpGameScene::onExit()
{
    Layer::onExit();
    mRelay.exit();
    OnlineCountUpGameLogic::detachSceneDelegate(this);
    OnlineCountUpGameLogic::detachOnlineDelegate(this);
}

// --- what the rules object shows --------------------------------------------------------------------

void OnlineCountUpGameScene::updateScreen(int index)
{
    log("<%s>updateScreen", mTag);
    const Player* player = playerAt(index);
    Node* root = sceneRoot();
    if (!player || !root)
        return;
    const std::string total = std::to_string(std::abs(player->total_Score));
    setText(root, L::kPlayerTotalScore, total);
    if (Node* c = card(index))
    {
        setText(c, L::Card::kPlayerName, player->name);
        setText(c, L::Card::kPlayerTotalScore, std::to_string(player->total_Score));
    }
    log("<%s>set round title", mTag);
    game_screen::showRoundRows(root, L::kRoundTitleRows, L::kRoundScoreRows, L::kRowCount, *player, mTag);
}

void OnlineCountUpGameScene::updateResultScreen(int index)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    const Player* player = playerAt(index);
    Node* root = sceneRoot();
    if (!player || !root)
        return;
    OnlineCountUpGameLogic* match = rules();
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
        unschedule(&OnlineCountUpGameScene::BullAnimationEnd);
        scheduleOnce(&OnlineCountUpGameScene::BullAnimationEnd, kEffectSeconds);
    }
}

void OnlineCountUpGameScene::setDartTextColor(ui::Text* text, const std::string& dart)
{
    game_screen::colourDartText(text, dart);
}

void OnlineCountUpGameScene::updatePlayerRule(int) {}

void OnlineCountUpGameScene::updateRoundScreen()
{
    OnlineCountUpGameLogic* match = rules();
    setText(sceneRoot(), L::kRoundCount, game_screen::roundCount(match->getNowRound(), match->getTotalRound()));
}

void OnlineCountUpGameScene::updateTargetScreen()
{
    OnlineCountUpGameLogic* match = rules();
    const char* target = count_up_screen::targetText(match->getCountUpType(), match->getNowRound());
    if (!target)
        return;
    char text[48];
    std::snprintf(text, sizeof text, mTargetFormat, target);
    setText(sceneRoot(), L::kTargetText, text);
}

void OnlineCountUpGameScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    online_match_screen::showTurn(sceneRoot(), card(mLastPlayerIndex), card(index), rules()->isOwnTurn());
    mLastPlayerIndex = index;
}

void OnlineCountUpGameScene::runChangeRoundAnimation(std::string title)
{
    log("<%s> runChangeAnimation: %s", mTag, title.c_str());
    game_screen::showBanner(panel3(), L::kRoundAnimation, game_screen::roundBannerText(title));
    count_up_screen::scaleTarget(targetView(), 0);
    updateTargetScreen();
    unschedule(&OnlineCountUpGameScene::roundAnimationEnd);
    scheduleOnce(&OnlineCountUpGameScene::roundAnimationEnd, kBannerSeconds);
}

void OnlineCountUpGameScene::runChangePlayerAnimation(int index)
{
    game_screen::showBanner(panel3(), L::kChangePlayerAnimation, game_screen::playerBannerText(playerAt(index)));
    unschedule(&OnlineCountUpGameScene::changePlayerAnimationEnd);
    scheduleOnce(&OnlineCountUpGameScene::changePlayerAnimationEnd, kBannerSeconds);
    game_screen::removeSprite(mBullSprite);
}

void OnlineCountUpGameScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    count_up_screen::scaleTarget(targetView(), 1.0f);
    // The banner names whoever throws now: at the start the opponent may have begun already.
    runChangePlayerAnimation(relayThrowerIndex());
}

void OnlineCountUpGameScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
    // The turn's countdown begins once the thrower has been announced.
    StartReciprocal();
}

void OnlineCountUpGameScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mBullSprite);
}

void OnlineCountUpGameScene::showMissionView()
{
    Node* root = sceneRoot();
    const Player* player = playerAt(rules()->getNowDartPlayerIndex());
    if (!root || !player)
        return;
    count_up_screen::showMission(this, ui::findNode<Node>(root, L::kPanelMission),
                                 ui::findNode<Node>(root, L::kImageMission), player->nowScore);
}

void OnlineCountUpGameScene::showErrorMsg(std::string text)
{
    game_screen::showBoardError(this, std::move(text),
                                [] { OnlineCountUpGameLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void OnlineCountUpGameScene::endGame()
{
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    StopReciprocal();
    game_screen::showGameEnd(this, mGameEndSprite);
    unschedule(&OnlineCountUpGameScene::goEndGameScence);
    scheduleOnce(&OnlineCountUpGameScene::goEndGameScence, kResultsDelay);
}

void OnlineCountUpGameScene::goEndGameScence(float)
{
    mRelay.leaveFinishedMatch();
}

void OnlineCountUpGameScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    scheduleOnce(&OnlineCountUpGameScene::restartgame, 0);
}

void OnlineCountUpGameScene::restartgame(float)
{
    Director::getInstance()->replaceScene(
        TransitionFade::create(kRestartFadeSeconds, OnlineCountUpGameScene::createScene()));
}

void OnlineCountUpGameScene::showCardEffect(float) {}

void OnlineCountUpGameScene::BtnCallback(Ref*, ui::Widget::TouchEventType) {}

// --- the relay ------------------------------------------------------------------------------------

void OnlineCountUpGameScene::addRoom(std::string json)
{
    mRelay.addRoom(json);
}

void OnlineCountUpGameScene::BattleDataListener(std::string json)
{
    mRelay.BattleDataListener(json);
}

void OnlineCountUpGameScene::remoteExitGame()
{
    mRelay.remoteExitGame();
}

void OnlineCountUpGameScene::scutCallback(int, std::string) {}

void OnlineCountUpGameScene::onConnectedToRTCRoom()
{
    mRelay.onConnectedToRTCRoom();
}

void OnlineCountUpGameScene::StartReciprocal()
{
    mRelay.StartReciprocal();
}

void OnlineCountUpGameScene::StopReciprocal()
{
    mRelay.StopReciprocal();
}

void OnlineCountUpGameScene::startGame(float)
{
    mRelay.startGame();
}

void OnlineCountUpGameScene::dartTimer(float)
{
    mRelay.dartTimer();
}

int OnlineCountUpGameScene::relayThrowerIndex()
{
    return rules()->getNowDartPlayerIndex();
}

bool OnlineCountUpGameScene::relayOpponentThrowing()
{
    return rules()->isOpponentTurn();
}

void OnlineCountUpGameScene::relayApply(GameData& data)
{
    rules()->getOnlineData(&data);
}

void OnlineCountUpGameScene::relayEndOwnTurn()
{
    rules()->sendChangePlayer();
}

void OnlineCountUpGameScene::relayStart()
{
    rules()->startMatch();
    runChangeRoundAnimation("Game Start");
    // Relayed darts count before this device's start check passes: the opponent may be throwing already.
    const int thrower = relayThrowerIndex();
    changePlayer(thrower);
    updateScreen(thrower);
    updateRoundScreen();
}

void OnlineCountUpGameScene::relayDiscardRules()
{
    OnlineCountUpGameLogic::removeAllData();
}

Scene* OnlineCountUpGameScene::relayResultsScene()
{
    return OnlineEndGameScene::createScene(online_results::kModeCountUp,
                                           online_results::countUpGameType(rules()->getCountUpType()));
}
