// The 01 screen: building it from the layouts, the delegate operations the rules object calls, the
// banners, effects, checkout route, board error box, the end of the game and the restart.
#include "games/zero_one/GameOneScene.h"
#include "games/GameScreenParts.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "games/zero_one/GameOneControllLayer.h"
#include "games/zero_one/GameOneLogic.h"
#include "layouts/01GameSceneLayout.h"
#include "layouts/LayerPlayer1Layout.h"
#include "setup/EndGameScene.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace engine;
namespace L = layouts::ZeroOneGameScene;
// Every card layout names a card's parts alike.
namespace Card = layouts::LayerPlayer1;

namespace
{
constexpr float kTotalScoreFontSize = 273;
constexpr float kCardShineInterval = 8.0f;
constexpr float kBannerSeconds = 1.0f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kResultsDelay = 2.0f;
constexpr float kRestartFadeSeconds = 0.4f;
const Vec2 kHintPlace(0, 880);
const Color4B kOutline(0, 0, 0, 255);

constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";

// Where a finished game goes: the one place to switch once the results screen exists.
Scene* createResultsScene()
{
    return EndGameScene::createScene(GameType::TYPE_01);
}

Player* playerAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return nullptr;
    return &Context::mPlayerList[static_cast<size_t>(index)];
}

// Runs an animation of the cache once on the sprite; a missing one leaves the sprite still.
void animateOnce(Node* sprite, const char* key)
{
    if (Animation* animation = AnimationCache::getInstance()->getAnimation(key))
        sprite->runAction(Animate::create(animation));
}

void setText(Node* root, const char* path, const std::string& text)
{
    if (auto* label = root ? ui::findNode<ui::Text>(root, path) : nullptr)
        label->setString(text);
}

std::string dartOf(const Score& turn, int dart, int player)
{
    GameOneLogic* rules = GameOneLogic::getInstance();
    switch (dart)
    {
    case 1:
        return rules->SocreChangeText(player, turn.first_area, turn.first_score);
    case 2:
        return rules->SocreChangeText(player, turn.second_area, turn.second_score);
    case 3:
        return rules->SocreChangeText(player, turn.third_area, turn.third_score);
    default:
        return {};
    }
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

Scene* GameOneScene::createScene()
{
    Scene* scene = Scene::create();
    if (GameOneScene* layer = create())
        scene->addChild(layer);
    return scene;
}

GameOneScene* GameOneScene::create()
{
    return createRef<GameOneScene>();
}

GameOneScene::~GameOneScene()
{
    GameOneLogic::detachSceneDelegate(this);
}

bool GameOneScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);

    GameOneLogic* rules = GameOneLogic::getInstance();
    // From here on the board's messages reach the rules object.
    rules->bingCCBluetooth();

    mCtrlLayer = GameOneControllLayer::create();
    if (!mCtrlLayer)
        return false;
    mCtrlLayer->registerBtnListener();
    addChild(mCtrlLayer);

    rules->setSceneDelegate(this);
    rules->setCtrlDelegate(mCtrlLayer);

    setText(root, L::kTextGameName, std::to_string(rules->getStandarScore()));
    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);

    game_screen::addPlayerCards(ui::findNode<Node>(root, L::kPanelPlayer),
                                static_cast<int>(Context::mPlayerList.size()));

    const int count = std::min(rules->getPlayerCount(), static_cast<int>(Context::mPlayerList.size()));
    for (int i = 0; i < count; ++i)
    {
        const Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        Node* c = card(i);
        setText(c, Card::kPlayerName, player.name);
        setText(c, Card::kPlayerTotalScore, std::to_string(player.total_Score));
        mCardBackgrounds.emplace_back(c ? ui::findNode<ui::ImageView>(c, Card::kImageBg) : nullptr);
        mCardEffects.emplace_back(Sprite::create());
        if (c)
            setPlayerIcon(c, i);
    }
    return true;
}

Node* GameOneScene::sceneRoot() const
{
    return getChildByName(L::kRoot);
}

Node* GameOneScene::panel3() const
{
    Node* root = sceneRoot();
    return root ? ui::findNode<Node>(root, L::kPanel3) : nullptr;
}

Node* GameOneScene::card(int player) const
{
    Node* root = sceneRoot();
    return game_screen::playerCard(root ? root->getChildByName(L::kPanelPlayer) : nullptr, player);
}

void GameOneScene::setPlayerIcon(Node* c, int index)
{
    const Player* player = playerAt(index);
    if (player)
        game_screen::showPlayerIcon(ui::findNode<ui::ImageView>(c, Card::kImageIcon), *player, index);
}

void GameOneScene::onEnter()
{
    Layer::onEnter();
    runChangeRoundAnimation("Game Start");
    changePlayer(0);
    updateScreen(0);
    updatePlayerRule(0);
    updateRoundScreen();
    schedule(&GameOneScene::showCardEffect, kCardShineInterval);
    MyResources::loadBustAnimation();
}

void GameOneScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    log("<%s> onEnterTransitionDidFinish", mTag);
    GameOneLogic::getInstance()->sendLEDCommand();
}

void GameOneScene::onExit()
{
    Layer::onExit();
    GameOneLogic::detachSceneDelegate(this);
}

// --- scores, darts, rules, rounds -------------------------------------------------------------------

void GameOneScene::updateScreen(int index)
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
        setText(c, Card::kPlayerName, player->name);
        setText(c, Card::kPlayerTotalScore, total);
    }

    log("<%s>set round title", mTag);
    std::vector<Score> turns = player->roundScores;
    turns.push_back(player->nowScore);
    const int n = static_cast<int>(turns.size());
    // With fewer than five turns the first rows fill up in order; after that the rows scroll.
    const int first = std::max(0, n - L::kRowCount);
    const auto rule = static_cast<MyUtility::Bull_Eye>(player->bullEye);
    for (int k = 0; k < L::kRowCount && first + k < n; ++k)
    {
        const int j = first + k;
        const Score& turn = turns[static_cast<size_t>(j)];
        if (auto* label = dynamic_cast<ui::Text*>(ui::lookupNode(root, L::kRoundTitleRows[k])))
            label->setString("R" + std::to_string(j + 1));
        auto* scoreText = dynamic_cast<ui::Text*>(ui::lookupNode(root, L::kRoundScoreRows[k]));
        if (!scoreText)
            continue;
        if (turn.first_area == -99 && turn.second_area == -99 && turn.third_area == -99)
        {
            scoreText->setString("");
            continue;
        }
        int sum = 0;
        getThrowScore(sum, turn.first_area, turn.first_score, rule);
        getThrowScore(sum, turn.second_area, turn.second_score, rule);
        getThrowScore(sum, turn.third_area, turn.third_score, rule);
        log("<%s>round score: %d", mTag, sum);
        scoreText->setString(sum >= 0 ? std::to_string(sum) : std::string("BUST"));
    }
}

void GameOneScene::getThrowScore(int& sum, int area, int number, MyUtility::Bull_Eye rule)
{
    switch (area)
    {
    case 1:
    case 2:
    case 3:
        sum += area * number;
        break;
    case 4:
        if (rule == MyUtility::BULL_50_50 || rule == MyUtility::BULL_25_50)
            sum += 50;
        else if (rule == MyUtility::BULL_25_25)
            sum += 25;
        break;
    case 5:
        if (rule == MyUtility::BULL_50_50)
            sum += 50;
        else if (rule == MyUtility::BULL_25_50 || rule == MyUtility::BULL_25_25)
            sum += 25;
        break;
    case -1:
        sum = -1;
        break;
    default:
        break;
    }
}

void GameOneScene::updateResultScreen(int index)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    const Player* player = playerAt(index);
    Node* root = sceneRoot();
    if (!player || !root)
        return;
    const char* paths[] = {L::kFirstDart, L::kSecondDart, L::kThirdDart};
    std::string texts[3];
    for (int dart = 1; dart <= 3; ++dart)
    {
        texts[dart - 1] = dartOf(player->nowScore, dart, index);
        if (auto* text = ui::findNode<ui::Text>(root, paths[dart - 1]))
        {
            text->setString(texts[dart - 1]);
            setDartTextColor(text, texts[dart - 1]);
        }
    }
    const int last = GameOneLogic::getInstance()->getDartCount();
    const std::string lastText = last >= 1 && last <= 3 ? texts[last - 1] : std::string();

    game_screen::removeSprite(mEffectSprite);
    mEffectSprite = game_screen::showDartEffect(this, lastText);
    if (mEffectSprite)
    {
        unschedule(&GameOneScene::BullAnimationEnd);
        scheduleOnce(&GameOneScene::BullAnimationEnd, kEffectSeconds);
    }
}

void GameOneScene::setDartTextColor(ui::Text* text, std::string s)
{
    game_screen::colourDartText(text, s);
}

void GameOneScene::updatePlayerRule(int index)
{
    const Player* player = playerAt(index);
    Node* root = sceneRoot();
    if (!player || !root)
        return;
    auto show = [root](const char* panelPath, const char* textPath, bool shown, const char* text)
    {
        if (Node* panel = ui::findNode<Node>(root, panelPath))
            panel->setVisible(shown);
        if (shown)
            setText(root, textPath, text);
    };
    switch (player->inOption)
    {
    case 0:
        show(L::kPanelIn, L::kInRule, false, "");
        break;
    case 1:
        show(L::kPanelIn, L::kInRule, true, "Double In");
        break;
    default:
        break;
    }
    switch (player->outOption)
    {
    case 0:
        show(L::kPanelOut, L::kOutRule, false, "");
        break;
    case 1:
        show(L::kPanelOut, L::kOutRule, true, "Double Out");
        break;
    case 2:
        show(L::kPanelOut, L::kOutRule, true, "Master Out");
        break;
    default:
        break;
    }
    switch (player->bullEye)
    {
    case 0:
        show(L::kPanelBull, L::kBullRule, false, "");
        break;
    case 1:
        show(L::kPanelBull, L::kBullRule, true, "25/50");
        break;
    case 2:
        show(L::kPanelBull, L::kBullRule, true, "No Bull");
        break;
    case 3:
        show(L::kPanelBull, L::kBullRule, true, "25/25");
        break;
    default:
        break;
    }
}

void GameOneScene::updateRoundScreen()
{
    Node* root = sceneRoot();
    if (!root)
        return;
    GameOneLogic* rules = GameOneLogic::getInstance();
    char text[48];
    std::snprintf(text, sizeof text, "回合 %d", rules->getNowRound());
    setText(root, L::kRoundTitleText, text);
    setText(root, L::kRoundCount, game_screen::roundCount(rules->getNowRound(), rules->getTotalRound()));
}

// --- the player in turn ---------------------------------------------------------------------------

void GameOneScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    if (mFocusIndex != -1)
        game_screen::lowerCard(card(mFocusIndex), mFocusPosition);
    if (Node* raised = card(index))
        mFocusPosition = game_screen::raiseCard(raised);
    if (Node* root = sceneRoot())
        game_screen::showPlayerBackground(ui::findNode<ui::ImageView>(root, L::kBg), "game_bg%d.jpg", index);
    mFocusIndex = index;
}

// --- banners --------------------------------------------------------------------------------------

void GameOneScene::showBanner(const char* name, Node* text)
{
    game_screen::showBanner(panel3(), name, text);
}

void GameOneScene::runChangeRoundAnimation(std::string title)
{
    log("<%s> runChangeAnimation: %s", mTag, title.c_str());
    Label* text = Label::createWithTTF(title, kBannerFont, 70);
    if (text)
        text->enableOutline(kOutline, 3);
    showBanner(L::kRoundAnimation, text);
    // Each banner has its own second: a newer one is not cut short by the older one's end.
    unschedule(&GameOneScene::roundAnimationEnd);
    scheduleOnce(&GameOneScene::roundAnimationEnd, kBannerSeconds);
}

void GameOneScene::runChangePlayerAnimation(int index)
{
    const Player* player = playerAt(index);
    const std::string title = (player ? player->name : std::string()) + " THROW";
    ui::Text* text = ui::Text::create(title, "", 70);
    if (text)
        text->enableOutline(kOutline, 5);
    showBanner(L::kChangePlayerAnimation, text);
    unschedule(&GameOneScene::changePlayerAnimationEnd);
    scheduleOnce(&GameOneScene::changePlayerAnimationEnd, kBannerSeconds);
    // The next player's announcement ends the last dart's effect.
    game_screen::removeSprite(mEffectSprite);
}

void GameOneScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    runChangePlayerAnimation(0);
}

void GameOneScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
}

// --- effects --------------------------------------------------------------------------------------

void GameOneScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mEffectSprite);
}

void GameOneScene::showCardEffect(float)
{
    game_screen::shineCards(mCardBackgrounds, mCardEffects);
}

void GameOneScene::showBustAnimation(bool show)
{
    if (!show)
    {
        game_screen::removeSprite(mBustSprite);
        return;
    }
    SoundEngine::getInstance()->playEffect("audio/bust.mp3");
    game_screen::removeSprite(mBustSprite);
    Sprite* bust = Sprite::createWithSpriteFrameName("burst_0001.png");
    if (!bust)
        return;
    const Size visible = Director::getInstance()->getVisibleSize();
    bust->setName("Bust");
    bust->setPosition(visible.width / 2, visible.height / 2);
    bust->setScale(3.33f);
    addChild(bust);
    mBustSprite = bust;
    animateOnce(bust, "bust");
}

// --- checkout route -------------------------------------------------------------------------------

void GameOneScene::showHint(MyUtility::Bull_Eye rule, GameOneHint* hint)
{
    Node* panel = panel3();
    if (!panel)
        return;
    Node* shown = panel->getChildByName(L::kHint);
    const std::vector<Hint> route = hint ? hint->getValue() : std::vector<Hint>();
    const int n = static_cast<int>(route.size());
    if (!hint || !hint->IsShow() || n < 1 || n > 3)
    {
        log("<%s> not showHint~~~", mTag);
        if (shown)
            shown->setVisible(false);
        return;
    }
    if (shown)
        panel->removeChild(shown, true);
    char layout[32];
    std::snprintf(layout, sizeof layout, "LayerHint%d.csb", n);
    Node* node = ui::LayoutLoader::load(layout);
    ui::Helper::doLayout(node);
    node->setPosition(kHintPlace);
    node->setName(L::kHint);
    panel->addChild(node);
    log("<%s> showHint~~~", mTag);
    for (int k = 0; k < 3; ++k)
    {
        auto* text = node->getChildByTag<ui::Text>(k);
        log("<%s> size~~~ %d", mTag, n);
        if (!text || k >= n)
            continue;
        text->setVisible(true);
        const std::string dart = getHintText(rule, route[static_cast<size_t>(k)]);
        text->setString(dart);
        log("<%s> str~~~ %s", mTag, dart.c_str());
        setDartTextColor(text, dart);
    }
}

std::string GameOneScene::getHintText(MyUtility::Bull_Eye rule, Hint hint)
{
    const char* letter = "";
    switch (hint.area)
    {
    case 0:
        return "-";
    case 1:
        letter = "S";
        break;
    case 2:
        letter = "D";
        break;
    case 3:
        letter = "T";
        break;
    case 4:
        return rule == MyUtility::BULL_50_50 ? "BULL" : rule == MyUtility::BULL_25_50 ? "D-B" : "-";
    case 5:
        return rule == MyUtility::BULL_50_50 ? "BULL" : rule == MyUtility::BULL_25_50 ? "S-B" : "-";
    default:
        if (hint.area < 0)
            return {};
        break;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s-%d", letter, hint.value);
    return text;
}

// --- board error ----------------------------------------------------------------------------------

void GameOneScene::showErrorMsg(std::string text)
{
    game_screen::showBoardError(this, std::move(text), [] { GameOneLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void GameOneScene::endGameDelay(float)
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    scheduleOnce(&GameOneScene::goEndGameScence, kResultsDelay);
}

void GameOneScene::goEndGameScence(float)
{
    endGame();
}

void GameOneScene::gameEndAnimationEnd()
{
    endGame();
}

void GameOneScene::endGame()
{
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    unschedule(&GameOneScene::goEndGameScence);
    Director::getInstance()->replaceScene(createResultsScene());
}

void GameOneScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&GameOneScene::goEndGameScence);
    scheduleOnce(&GameOneScene::restartgame, 0);
}

void GameOneScene::restartgame(float)
{
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, GameOneScene::createScene()));
}

void GameOneScene::BtnCallback(Ref*, ui::Widget::TouchEventType) {}
