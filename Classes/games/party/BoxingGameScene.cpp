// The BOXING screen: building it, the cards, the delegate operations the rules object calls, banners,
// the bull effect, the board error box, the end of the game and the restart.
#include "games/party/BoxingGameScene.h"

#include "audio/SoundEngine.h"
#include "core/MyResources.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"
#include "games/PartyAnimations.h"
#include "games/party/BoxingGameControllLayer.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingRoleSprite.h"
#include "games/party/PartyOutcomes.h"
#include "layouts/BoxingGameSceneLayout.h"
#include "results/EndBoxingGameScene.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <cstdio>

using namespace engine;
namespace L = layouts::BoxingGameScene;

namespace
{
// Shows the game that BoxingGameLogic runs: one card per boxer, the text of the dart, the round
// and the banners. The rules object calls in to report hits, turns and the end; the screen reads
// the current values back from it and, one second after the last hit, reports that the animations
// are over. Nearly every delayed step is unscheduled before it is scheduled again, so a repeated
// call restarts its wait. Round banner, thrower banner and hit numbers follow one another through
// these timers.
constexpr float kAttackEndSeconds = 1.0f;
constexpr float kBullSeconds = 2.0f;
constexpr float kRestartDelay = 0.1f;
constexpr float kBullScale = 3.0f;
const Vec2 kBullPlace(1627, 841);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGold(255, 210, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kOutline(0, 0, 0, 255);
constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";
constexpr float kBannerFontSize = 70;

// Card places in the player panel by the number of boxers (1 to 4).
const std::vector<std::vector<Vec2>> kCardPlaces = {
    {{960, 297.5f}},
    {{672, 297.5f}, {1248, 297.5f}},
    {{384, 297.5f}, {960, 297.5f}, {1536, 297.5f}},
    {{345.6f, 297.5f}, {755.2f, 297.5f}, {1164.8f, 297.5f}, {1574.4f, 297.5f}},
};

} // namespace

// --- building the screen --------------------------------------------------------------------------

BoxingGameScene::BoxingGameScene() = default;

BoxingGameScene::~BoxingGameScene() = default;

bool BoxingGameScene::init()
{
    if (!Layer::init())
        return false;
    // Loaded before any card is made, so that the boxing animations are there when the cards
    // start.
    MyResources::loadBoxingDefAnimation();
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    if (!root)
        return false;
    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    if (!game_screen::openScreen(this, root, rules, mCtrlLayer))
        return false;

    mRolePanel = ui::findNode<Node>(root, L::kPanelPlayer);
    if (!mRolePanel)
    {
        log("<%s> mRolePanel == nullptr", mClassTag);
        return true;
    }
    const int count = rules->getPlayerCount();
    // There are card places for one to four boxers; with any other number the screen still opens,
    // but without cards.
    if (count < 1 || count > static_cast<int>(kCardPlaces.size()))
        return true;
    for (int i = 0; i < count; ++i)
    {
        BoxingRoleSprite* sprite = BoxingRoleSprite::createNode(rules->getPlayerRole(i)->getRoleType());
        if (!sprite)
            continue;
        sprite->setTag(i);
        sprite->setInfoViewBg(i);
        sprite->initSprite();
        // The row is chosen by the number of boxers and the column by the index: with three
        // boxers, the second card takes row 2, column 1, which is (960, 297.5).
        sprite->setPosition(kCardPlaces[static_cast<size_t>(count - 1)][static_cast<size_t>(i)]);
        mRolePanel->addChild(sprite);
        mRoleSpriteList.emplace_back(sprite);
    }
    return true;
}

Node* BoxingGameScene::viewPanel() const
{
    Node* root = getChildByName(L::kRoot);
    return root ? ui::findNode<Node>(root, L::kViewPanel) : nullptr;
}

// Gives null for an index without a card, so callers can pass on an index from the rules and
// simply skip the animation.
BoxingRoleSprite* BoxingGameScene::card(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= mRoleSpriteList.size())
        return nullptr;
    return mRoleSpriteList[static_cast<size_t>(index)].get();
}

void BoxingGameScene::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect("audio/wingamedemo.mp3");
    SoundEngine::getInstance()->preloadEffect("audio/failboxing.mp3");
    // Uses the round banner for the opening too; when it ends, roundAnimationEnd goes on to the
    // first thrower's banner.
    runChangeRoundAnimation("Game Start");
    updateRoundScreen();
    setRoleHitNumber();
}

// --- hits and heals -------------------------------------------------------------------------------

void BoxingGameScene::callRoleAttack(int index)
{
    log("<%s> callRoleAttack", mClassTag);
    log("<%s> playerindex = %d", mClassTag, index);
}

void BoxingGameScene::scheduleAttackEnd()
{
    // One dart can hit several boxers, and each hit comes here. Dropping the earlier timer turns a
    // bull that hits three rivals into a single roleAttackEnd, 1 s after the last hit.
    unschedule(&BoxingGameScene::roleAttackEnd);
    scheduleOnce(&BoxingGameScene::roleAttackEnd, kAttackEndSeconds);
}

void BoxingGameScene::callRoleTake(int index, int damage)
{
    log("<%s> callRoleTake index:%d", mClassTag, index);
    if (BoxingRoleSprite* sprite = card(index))
        sprite->runTakeAnimation(damage);
    scheduleAttackEnd();
}

void BoxingGameScene::callRoleAddBlood(int index)
{
    if (BoxingRoleSprite* sprite = card(index))
        sprite->runAddBloodAnimation();
    scheduleAttackEnd();
}

void BoxingGameScene::roleAttackEnd(float)
{
    BoxingGameLogic::getInstance()->roleAttackEnd();
}

// Needed after a re-throw: the rules have put the old blood back, so every card has to show its
// bar and its loop anew.
void BoxingGameScene::reInitRole()
{
    for (const auto& sprite : mRoleSpriteList)
    {
        sprite->BloodBarChange();
        sprite->runDefaultAnimation();
    }
}

void BoxingGameScene::setRoleHitNumber()
{
    for (const auto& sprite : mRoleSpriteList)
        sprite->setHitNumber();
}

// --- dart text, round -----------------------------------------------------------------------------

void BoxingGameScene::updateResultScreen()
{
    log("<%s> updateResultScreen", mClassTag);
    // The text belongs to the dart at the current dart number, so the rules must call this before
    // they raise that number; later it would read "---".
    const std::string text = BoxingGameLogic::getInstance()->getNowDartInfotoString();
    log("<%s> >> %s", mClassTag, text.c_str());
    Node* root = getChildByName(L::kRoot);
    if (auto* info = root ? ui::findNode<ui::Text>(root, L::kDartInfo) : nullptr)
    {
        info->setString(text);
        setDartTextColor(info, text);
    }
    // Any other dart leaves a bull effect that is still running to its own timer.
    if (text != "S-B" && text != "D-B")
        return;
    const bool outer = text == "S-B";
    // A second bull within 2 s replaces the first one's sprite and, through the timer below, gets
    // its full time.
    game_screen::removeSprite(mBullSprite);
    if (Sprite* bull = Sprite::createWithSpriteFrameName(outer ? "sbull0001.png" : "dbull0001.png"))
    {
        bull->setName("Bull");
        bull->setPosition(kBullPlace);
        bull->setScale(kBullScale);
        addChild(bull);
        mBullSprite = bull;
        party::animateOnce(bull, outer ? "sbull" : "dbull");
    }
    unschedule(&BoxingGameScene::BullAnimationEnd);
    scheduleOnce(&BoxingGameScene::BullAnimationEnd, kBullSeconds);
}

void BoxingGameScene::setDartTextColor(ui::Text* text, const std::string& s)
{
    if (!text)
        return;
    auto has = [&s](const char* part) { return s.find(part) != std::string::npos; };
    // The bulls are tested first because "D-B" also contains "D-" and would turn green otherwise.
    // "D-20" becomes green, "T-20" red, and "S-20" or "---" white.
    if (has("S-B"))
        text->setTextColor(kGold);
    else if (has("D-B"))
        text->setTextColor(kRed);
    else if (has("D-"))
        text->setTextColor(kGreen);
    else if (has("T-"))
        text->setTextColor(kRed);
    else
        text->setTextColor(kWhite);
}

void BoxingGameScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mBullSprite);
}

void BoxingGameScene::updateRoundScreen()
{
    log("<%s> updateRoundScreen", mClassTag);
    Node* root = getChildByName(L::kRoot);
    if (auto* round = root ? ui::findNode<ui::Text>(root, L::kRoundCountText) : nullptr)
        round->setString(std::to_string(BoxingGameLogic::getInstance()->getNowRound()));
}

// --- banners and the thrower ----------------------------------------------------------------------

void BoxingGameScene::runChangeRoundAnimation(std::string text)
{
    log("<%s> runChangeRoundAnimation: %s", mClassTag, text.c_str());
    Label* label = Label::createWithTTF(text, kBannerFont, kBannerFontSize);
    game_screen::showBanner(viewPanel(), L::kRoundAnimation, label);
    unschedule(&BoxingGameScene::roundAnimationEnd);
    scheduleOnce(&BoxingGameScene::roundAnimationEnd, kBannerSeconds);
}

void BoxingGameScene::roundAnimationEnd(float)
{
    if (Node* panel = viewPanel())
        panel->removeChildByName(L::kRoundAnimation, true);
    // Asks the rules for the thrower now instead of when the banner began, so the name fits the
    // turn at this moment.
    runChangePlayerAnimation(BoxingGameLogic::getInstance()->getPlayerIndex());
    // The numbers drawn for a new round reach the cards here, once the round banner has gone.
    setRoleHitNumber();
}

void BoxingGameScene::runChangePlayerAnimation(int index)
{
    const BoxingRole* role = BoxingGameLogic::getInstance()->getPlayerRole(index);
    ui::Text* text = ui::Text::create((role ? role->getRoleName() : std::string()) + " THROW", "", kBannerFontSize);
    if (text)
        text->enableOutline(kOutline, 5);
    game_screen::showBanner(viewPanel(), L::kChangePlayerAnimation, text);
    unschedule(&BoxingGameScene::changePlayerAnimationEnd);
    scheduleOnce(&BoxingGameScene::changePlayerAnimationEnd, kBannerSeconds);
    // Moves the ready mark along with the banner. This covers the start of the game, where no
    // changePlayer call comes from the rules.
    changePlayer(index);
    // The next thrower's banner ends the last bull's effect.
    game_screen::removeSprite(mBullSprite);
}

void BoxingGameScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = viewPanel())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
}

void BoxingGameScene::changePlayer(int index)
{
    log("<%s> changePlayer", mClassTag);
    // The old card is cleared before the new one is marked, so a repeated call with the same index
    // still leaves that card ready.
    if (BoxingRoleSprite* before = card(mNowPlayer))
    {
        before->setReady(false);
        before->runDefaultAnimation();
    }
    if (BoxingRoleSprite* now = card(index))
    {
        now->setReady(true);
        now->runDefaultAnimation();
    }
    mNowPlayer = index;
}

// --- board error ----------------------------------------------------------------------------------

void BoxingGameScene::showErrorMsg(std::string text)
{
    // The rules ignore darts while their error state is set; this callback is what lets them count
    // again.
    game_screen::showBoardError(this, std::move(text), [] { BoxingGameLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void BoxingGameScene::endGame()
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    // Does not restart a wait that is already running, so a second call cannot put off the results
    // screen.
    if (!isScheduled(&BoxingGameScene::goEndGameScence))
        scheduleOnce(&BoxingGameScene::goEndGameScence, kResultsDelay);
}

void BoxingGameScene::goEndGameScence(float)
{
    // The outcome is gathered only now, after the delay, which is why the rules leave a decided
    // game untouched in the meantime.
    Director::getInstance()->replaceScene(
        EndBoxingGameScene::createScene(party_outcome::boxing(&BoxingGameScene::createScene)));
}

void BoxingGameScene::resetScreen()
{
    log("<%s> resetScreen", mClassTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&BoxingGameScene::goEndGameScence);
    // The rules object outlives this screen and already holds the new game, so a late report about
    // an old dart must not reach it.
    unschedule(&BoxingGameScene::roleAttackEnd);
    scheduleOnce(&BoxingGameScene::restartgame, kRestartDelay);
}

void BoxingGameScene::restartgame(float)
{
    // The new screen is built from the same rules object, which must already be reset by then;
    // reStartInGaming sees to that before it calls resetScreen.
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, BoxingGameScene::createScene()));
}
