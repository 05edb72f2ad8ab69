// The online Cricket screen: building it from the layout, what the rules object shows, the banners and
// effects, and the relay's side of the screen.
#include "online/matches/OnlineCricketGameScene.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "games/GameScreenParts.h"
#include "games/cricket/CricketBoardParts.h"
#include "layouts/OnlineCricketGameSceneLayout.h"
#include "online/client/GameData.h"
#include "online/client/OnlineCenter.h"
#include "online/matches/OnlineCricketGameControllLayer.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketScoreLayer.h"
#include "online/matches/OnlineMatchScreenParts.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <cstdio>

using namespace engine;
namespace L = layouts::OnlineCricketGameScene;

namespace
{
constexpr float kBannerSeconds = 1.0f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kResultsDelay = 2.0f;
constexpr float kRestartFadeSeconds = 0.4f;
// The start check runs 5 s after entering and is repeated twice, 5 s apart.
constexpr float kRetrySeconds = 5.0f;
constexpr int kRoomMode = 1;
constexpr float kBannerTextSize = 70;
constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";
// Loaded while the screen is up; "audio/wingamedemo.mp3" stays loaded.
constexpr const char* kOwnSounds[] = {"audio/crickek1.mp3", "audio/crickekx2.mp3", "audio/crickekx3.mp3",
                                      "audio/5count3_3sound.mp3"};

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

OnlineCricketGameLogic* rules()
{
    return OnlineCricketGameLogic::getInstance();
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

Scene* OnlineCricketGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (OnlineCricketGameScene* layer = create())
        scene->addChild(layer);
    return scene;
}

OnlineCricketGameScene* OnlineCricketGameScene::create()
{
    return createRef<OnlineCricketGameScene>();
}

OnlineCricketGameScene::OnlineCricketGameScene() : mRelay(*this, {"OnlineCricketGameScene", kRetrySeconds, kRoomMode})
{
}

OnlineCricketGameScene::~OnlineCricketGameScene()
{
    OnlineCricketGameLogic::detachSceneDelegate(this);
    OnlineCricketGameLogic::detachOnlineDelegate(this);
}

bool OnlineCricketGameScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    if (!root)
        return false;
    addChild(root);

    OnlineCricketGameLogic* match = rules();
    // From here on the board's messages reach the rules object.
    match->bingCCBluetooth();

    mCtrlLayer = OnlineCricketGameControllLayer::create();
    if (!mCtrlLayer)
        return false;
    mCtrlLayer->registerBtnListener();
    addChild(mCtrlLayer);

    match->setSceneDelegate(this);
    match->setCtrlDelegate(mCtrlLayer);
    match->setOnlineDelegate(this);

    mScoreLayer = OnlineCricketScoreLayer::create();
    if (!mScoreLayer)
        return false;
    mScoreLayer->setPosition(Vec2(0, 0));
    if (Node* holder = ui::findNode<Node>(root, L::kPanelScoreView))
        holder->addChild(mScoreLayer);

    Node* cards[2] = {card(0), card(1)};
    Node* readyCards[2] = {readyCard(0), readyCard(1)};
    online_match_screen::showPlayers(cards, readyCards, match->getPlayerCount());
    for (int i = 0; i < match->getPlayerCount() && i < 2; ++i)
        if (const Player* player = playerAt(i))
            log("<%s> Player_name%d :%s", mTag, i, player->name.c_str());
    return true;
}

Node* OnlineCricketGameScene::sceneRoot() const
{
    return getChildByName(L::kRoot);
}

Node* OnlineCricketGameScene::panel3() const
{
    Node* root = sceneRoot();
    return root ? root->getChildByName(L::kPanel3) : nullptr;
}

Node* OnlineCricketGameScene::card(int player) const
{
    Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? ui::lookupNode(root, L::kPlayerCards[player]) : nullptr;
}

Node* OnlineCricketGameScene::readyCard(int player) const
{
    Node* root = sceneRoot();
    return root && player >= 0 && player < 2 ? ui::lookupNode(root, L::kReadyCards[player]) : nullptr;
}

void OnlineCricketGameScene::onEnter()
{
    Layer::onEnter();
    SoundEngine* sound = SoundEngine::getInstance();
    sound->preloadEffect("audio/wingamedemo.mp3");
    for (const char* path : kOwnSounds)
        sound->preloadEffect(path);
    mRelay.enter();
}

void OnlineCricketGameScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    log("<%s> onEnterTransitionDidFinish", mTag);
    rules()->sendLEDCommand();
}

void OnlineCricketGameScene::onExit()
{
    log("<%s> onExit", mTag);
    Layer::onExit();
    for (const char* path : kOwnSounds)
        SoundEngine::getInstance()->unloadEffect(path);
    mRelay.exit();
    OnlineCricketGameLogic::detachSceneDelegate(this);
    OnlineCricketGameLogic::detachOnlineDelegate(this);
}

// --- what the rules object shows --------------------------------------------------------------------

const char* OnlineCricketGameScene::recordPicture(int marks)
{
    switch (marks)
    {
    case 0:
        return "Res/online/cricket/cricket_small_0count.png";
    case 1:
    case 5:
        return "Res/online/cricket/cricket_small_1count.png";
    case 2:
    case 4:
        return "Res/online/cricket/cricket_small_2count.png";
    case 3:
        return "Res/online/cricket/cricket_small_3count.png";
    default:
        return nullptr;
    }
}

void OnlineCricketGameScene::updateRoundListScreen(int index)
{
    log("<%s>updateScreen", mTag);
    for (int i = 0; i < static_cast<int>(Context::mPlayerList.size()); ++i)
        setText(card(i), L::Card::kPlayerTotalScore,
                std::to_string(Context::mPlayerList[static_cast<size_t>(i)].total_Score));
    log("<%s>set round title", mTag);
    cricket_board::showTurnRecords(sceneRoot(), L::kRoundTitleRows, L::kRoundScoreRows, L::kAreas, L::kRowCount,
                                   rules()->getPlayerRoundList(index), recordPicture);
}

void OnlineCricketGameScene::updateResultScreen(int)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    Node* root = sceneRoot();
    if (!root)
        return;
    OnlineCricketGameLogic* match = rules();
    const Score turn = match->getNowScore();
    const std::string texts[3] = {match->SocreChangeText(turn.first_area, turn.first_score),
                                  match->SocreChangeText(turn.second_area, turn.second_score),
                                  match->SocreChangeText(turn.third_area, turn.third_score)};
    const char* const paths[] = {L::kFirstDart, L::kSecondDart, L::kThirdDart};
    game_screen::showTurnDarts(root, paths, texts);
    const int last = match->getDartCount();
    const std::string lastText = last >= 1 && last <= 3 ? texts[last - 1] : std::string();
    game_screen::removeSprite(mBullSprite);
    mBullSprite = game_screen::showDartEffect(this, lastText);
    if (mBullSprite)
    {
        unschedule(&OnlineCricketGameScene::BullAnimationEnd);
        scheduleOnce(&OnlineCricketGameScene::BullAnimationEnd, kEffectSeconds);
    }
}

void OnlineCricketGameScene::setDartTextColor(ui::Text* text, const std::string& dart)
{
    game_screen::colourDartText(text, dart);
}

void OnlineCricketGameScene::updateScoreScreen(int number)
{
    if (mScoreLayer)
        mScoreLayer->updataScoreArea(number);
}

void OnlineCricketGameScene::updateRoundScreen()
{
    OnlineCricketGameLogic* match = rules();
    setText(sceneRoot(), L::kRoundCount, game_screen::roundCount(match->getNowRound(), match->getTotalRound()));
}

void OnlineCricketGameScene::updataAllScoreArea()
{
    if (mScoreLayer)
        mScoreLayer->updataAllScoreArea();
    rules()->sendLEDCommand();
}

void OnlineCricketGameScene::updataAllPlayerInfo()
{
    for (int i = 0; i < static_cast<int>(Context::mPlayerList.size()); ++i)
        setText(card(i), L::Card::kPlayerTotalScore,
                std::to_string(Context::mPlayerList[static_cast<size_t>(i)].total_Score));
}

void OnlineCricketGameScene::updataSpoiler()
{
    if (mScoreLayer)
        mScoreLayer->updataSpoiler();
}

void OnlineCricketGameScene::closeScoreArea(int number)
{
    if (mScoreLayer)
        mScoreLayer->closeScoreArea(number);
}

void OnlineCricketGameScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    game_screen::removeSprite(mBullSprite);
    online_match_screen::showTurn(sceneRoot(), card(mLastPlayerIndex), card(index), rules()->isOwnTurn());
    mLastPlayerIndex = index;
}

void OnlineCricketGameScene::showBanner(const char* name, Node* text)
{
    game_screen::showBanner(panel3(), name, text);
}

void OnlineCricketGameScene::runChangeRoundAnimation(std::string text)
{
    log("<%s> runChangeAnimation: %s", mTag, text.c_str());
    updateRoundScreen();
    showBanner(L::kRoundAnimation, Label::createWithTTF(text, kBannerFont, kBannerTextSize));
    unschedule(&OnlineCricketGameScene::roundAnimationEnd);
    scheduleOnce(&OnlineCricketGameScene::roundAnimationEnd, kBannerSeconds);
}

void OnlineCricketGameScene::runChangePlayerAnimation(int index)
{
    showBanner(L::kChangePlayerAnimation, game_screen::playerBannerText(playerAt(index)));
    unschedule(&OnlineCricketGameScene::changePlayerAnimationEnd);
    scheduleOnce(&OnlineCricketGameScene::changePlayerAnimationEnd, kBannerSeconds);
}

void OnlineCricketGameScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    // The banner names whoever throws now: at the start the opponent may have begun already.
    runChangePlayerAnimation(relayThrowerIndex());
}

void OnlineCricketGameScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
    // The turn's countdown begins once the thrower has been announced.
    StartReciprocal();
}

void OnlineCricketGameScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mBullSprite);
}

void OnlineCricketGameScene::showCardEffect(float) {}

void OnlineCricketGameScene::showErrorMsg(std::string text)
{
    game_screen::showBoardError(this, std::move(text),
                                [] { OnlineCricketGameLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void OnlineCricketGameScene::endGame()
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    unschedule(&OnlineCricketGameScene::goEndGameScence);
    scheduleOnce(&OnlineCricketGameScene::goEndGameScence, kResultsDelay);
}

void OnlineCricketGameScene::goEndGameScence(float)
{
    log("<%s> goEndGameScence", mTag);
    mRelay.leaveFinishedMatch();
}

void OnlineCricketGameScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    unschedule(&OnlineCricketGameScene::goEndGameScence);
    scheduleOnce(&OnlineCricketGameScene::restartgame, 0);
}

void OnlineCricketGameScene::restartgame(float)
{
    Director::getInstance()->replaceScene(
        TransitionFade::create(kRestartFadeSeconds, OnlineCricketGameScene::createScene()));
}

// --- the relay ------------------------------------------------------------------------------------

void OnlineCricketGameScene::addRoom(std::string json)
{
    mRelay.addRoom(json);
}

void OnlineCricketGameScene::BattleDataListener(std::string json)
{
    log("BattleDataListener:%s", json.c_str());
    mRelay.BattleDataListener(json);
}

void OnlineCricketGameScene::remoteExitGame()
{
    mRelay.remoteExitGame();
}

void OnlineCricketGameScene::scutCallback(int, std::string) {}

void OnlineCricketGameScene::onConnectedToRTCRoom()
{
    mRelay.onConnectedToRTCRoom();
}

void OnlineCricketGameScene::StartReciprocal()
{
    mRelay.StartReciprocal();
}

void OnlineCricketGameScene::StopReciprocal()
{
    mRelay.StopReciprocal();
}

void OnlineCricketGameScene::startGame(float)
{
    mRelay.startGame();
}

void OnlineCricketGameScene::dartTimer(float)
{
    mRelay.dartTimer();
}

int OnlineCricketGameScene::relayThrowerIndex()
{
    return rules()->getNowDartPlayerIndex();
}

bool OnlineCricketGameScene::relayOpponentThrowing()
{
    return rules()->isOpponentTurn();
}

void OnlineCricketGameScene::relayApply(GameData& data)
{
    rules()->getOnlineData(&data);
}

void OnlineCricketGameScene::relayEndOwnTurn()
{
    rules()->sendChangePlayer();
}

void OnlineCricketGameScene::relayStart()
{
    rules()->startMatch();
    runChangeRoundAnimation("Game Start");
    // Relayed darts count before this device's start check passes: the opponent may be throwing already.
    const int thrower = relayThrowerIndex();
    updateRoundListScreen(thrower);
    changePlayer(thrower);
}

void OnlineCricketGameScene::relayDiscardRules()
{
    OnlineCricketGameLogic::removeAllData();
}

Scene* OnlineCricketGameScene::relayResultsScene()
{
    return OnlineEndGameScene::createScene(online_results::kModeCricket, online_results::kTypeCricket);
}
