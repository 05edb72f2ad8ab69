// The BEYOND TOP screen: building it from the layouts, the delegate operations the rules object calls, the
// banners, effects and overlay, the board error box, the end of the game and the restart.
#include "games/party/BeyondTopScene.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "core/Player.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"
#include "games/party/BeyondTopGameControllLayer.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/PartyOutcomes.h"
#include "layouts/BeyondTopGameSceneLayout.h"
#include "layouts/LayerPlayer1Layout.h"
#include "results/EndBeyondTopGameScene.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/LoadingBar.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace engine;
using game_screen::setText;
namespace L = layouts::BeyondTopGameScene;
// Every card layout names a card's parts alike.
namespace Card = layouts::LayerPlayer1;

namespace
{
// Time for the target display to shrink away or grow back around a player banner; a round banner
// hides it at once instead.
constexpr float kTargetSeconds = 0.1f;
constexpr float kOverlaySeconds = 0.2f;
// The clear or miss picture drops from ten times its size to twice its size within
// kOverlaySeconds.
constexpr float kOverlayStartScale = 10.0f;
constexpr float kOverlayScale = 2.0f;
// On the 0 to 255 scale, 102 is 40 percent, so the screen stays visible through the black overlay.
constexpr uint8_t kOverlayOpacity = 102;
const Color4B kOutline(0, 0, 0, 255);
const Size kStarViewSize(222, 37);
const Vec2 kStarViewPlace(330, 217);
constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";
constexpr const char* kStarsOff = "Res/beyondtop/Beyounttop_star_disable.png";
constexpr const char* kStarsOn = "Res/beyondtop/Beyounttop_star.png";
constexpr const char* kClearPicture = "Res/beyondtop/BeyountTop_clear.png";
constexpr const char* kMissPicture = "Res/beyondtop/BeyountTop_failure.png";
constexpr const char* kClearSound = "audio/BeyountTop_claer.mp3";
constexpr const char* kMissSound = "audio/BeyountTop_failure.mp3";

// Turns an index into a role without the std::out_of_range that getPlayerRole throws: an index
// outside 0 to count - 1, such as the -1 of mFocusedPlayer before the first turn, gives nullptr.
// The pointer leads into the rules object's own list, so use it at once and don't keep it.
BeyondTopRole* roleAt(int index)
{
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    if (index < 0 || index >= rules->getPlayerCount())
        return nullptr;
    return &rules->getPlayerRole(index);
}

// The lives bar of a card: the unlit stars with the lit ones over them, filled from the left.
void addLivesBar(Node* card)
{
    ui::Layout* view = ui::Layout::create();
    // showLives finds the view and the bar again through these two names; no pointer to them is
    // kept.
    view->setName(BeyondTopScene::kStarView);
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->setContentSize(kStarViewSize);
    view->setPosition(kStarViewPlace);
    view->setBackGroundImage(kStarsOff);
    view->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    // The bar starts full, which fits a new game; showLives lowers it later.
    ui::LoadingBar* bar = ui::LoadingBar::create(kStarsOn, 100);
    bar->setName(BeyondTopScene::kStarBar);
    bar->setDirection(ui::LoadingBar::Direction::LEFT);
    // A child's position counts from the corner of its parent, so half the view's size, (111,
    // 18.5), centres the lit stars over the unlit ones.
    bar->setPosition(Vec2(kStarViewSize.width / 2, kStarViewSize.height / 2));
    view->addChild(bar);
    card->addChild(view);
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

BeyondTopScene::BeyondTopScene() : CardGameScreen({L::kRoot, L::kPanel3, L::kPanelPlayer}) {}

// Builds the screen from the current state of the rules object, so the game has to be set up
// before the screen is created. A false from the layer or from openScreen stops the building
// before any card exists.
bool BeyondTopScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    if (!game_screen::openScreen(this, root, rules, mCtrlLayer))
        return false;

    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);
    // Hidden until the first player banner has ended.
    if (Node* target = targetView())
        target->setScale(0);

    game_screen::addCards(ui::findNode<Node>(root, L::kPanelPlayer), static_cast<int>(Context::mPlayerList.size()),
                          rules->getPlayerCount(), mCardBgList, mCardEffectList,
                          [rules](int i, Node* c)
                          {
                              const BeyondTopRole& role = rules->getPlayerRole(i);
                              game_screen::showCardTotal(c, role.getRoleName(), role.getPoint());
                              addLivesBar(c);
                              // The icon helper takes a Player, so a temporary one is filled with
                              // the name and master flag of the role.
                              Player player;
                              player.name = role.getRoleName();
                              player.isMaster = role.getMaster();
                              game_screen::showPlayerIcon(ui::findNode<ui::ImageView>(c, Card::kImageIcon), player, i);
                          });
    // Raises the first card. mFocusedPlayer is still -1 here, so no earlier card has its lives
    // redrawn. This has to come before the opening banner ends, because roundAnimationEnd
    // announces mFocusedPlayer.
    changePlayer(0);
    updateScreen(0);
    updateRoundScreen();
    return true;
}

// Null when the screen has no root or the layout has no such node; callers check before using it.
Node* BeyondTopScene::targetView() const
{
    Node* root = sceneRoot();
    return root ? ui::findNode<Node>(root, L::kTargetView) : nullptr;
}

void BeyondTopScene::onEnter()
{
    Layer::onEnter();
    // Starts the opening chain: this banner, then the first player's banner, then the target with
    // its number.
    runChangeRoundAnimation("Game Start");
    SoundEngine* sound = SoundEngine::getInstance();
    sound->preloadEffect("audio/wingamedemo.mp3");
    sound->preloadEffect(kClearSound);
    sound->preloadEffect(kMissSound);
    schedule(&BeyondTopScene::showCardEffect, kCardShineInterval);
}

// --- totals, darts, rounds ------------------------------------------------------------------------

void BeyondTopScene::updateScreen(int index)
{
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    Node* root = sceneRoot();
    const BeyondTopRole* role = roleAt(index);
    if (!root || !role)
        return;
    setText(root, L::kPlayerTotalScore, std::to_string(rules->getNowTotalScore()));
    game_screen::showCardTotal(card(index), role->getRoleName(), role->getPoint());

    // The five slots cover rounds 1 to 5 until round 5, then the current round and the four before it.
    // After the last round the slots stay on the rounds played.
    const std::vector<std::string> results = role->getRoundInfoList();
    // The change past the last round can leave the counter at 11 of 10; the smaller value keeps
    // the rows on round 10.
    const int round = std::min(rules->getNowRound(), rules->getTotalRound());
    // With five rows, round 3 gives max(1, -1) = 1 and shows R1 to R5, while round 7 gives 3 and
    // shows R3 to R7.
    const int first = std::max(1, round - (L::kRowCount - 1));
    for (int slot = 0; slot < L::kRowCount; ++slot)
    {
        const int shown = first + slot;
        if (auto* heading = dynamic_cast<ui::Text*>(ui::lookupNode(root, L::kRoundTitleRows[slot])))
            heading->setString("R" + std::to_string(shown));
        auto* result = dynamic_cast<ui::Text*>(ui::lookupNode(root, L::kRoundScoreRows[slot]));
        if (!result)
            continue;
        // Entry n - 1 of the list belongs to round n. In round 7, a player whose turn is not yet
        // judged has six entries, so R7 stays blank. The size check also keeps the rows empty for
        // rounds after a player is out.
        const bool played = shown <= round && static_cast<size_t>(shown) <= results.size();
        result->setString(played ? results[static_cast<size_t>(shown - 1)] : std::string());
    }
}

// The index is not needed, since the dart texts belong to the current turn, whoever throws it.
void BeyondTopScene::updateResultScreen(int)
{
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    std::string texts[3];
    // The rules object counts darts from 1, the array from 0.
    for (int dart = 1; dart <= 3; ++dart)
        texts[dart - 1] = rules->getNowDartInfotoString(dart);
    showDartTexts({L::kFirstDart, L::kSecondDart, L::kThirdDart}, texts, mHitEffect, kEffectSeconds);
}

void BeyondTopScene::updateRoundScreen()
{
    Node* root = sceneRoot();
    if (!root)
        return;
    BeyondTopGameLogic* rules = BeyondTopGameLogic::getInstance();
    char text[48];
    std::snprintf(text, sizeof text, "Round %d", rules->getNowRound());
    setText(root, L::kRoundTitleText, text);
    setText(root, L::kRoundCount, game_screen::roundCount(rules->getNowRound(), rules->getTotalRound()));
}

// --- the player in turn ---------------------------------------------------------------------------

void BeyondTopScene::showLives(int index)
{
    const BeyondTopRole* role = roleAt(index);
    Node* c = card(index);
    Node* view = c ? c->getChildByName(kStarView) : nullptr;
    auto* bar = view ? view->getChildByName<ui::LoadingBar>(kStarBar) : nullptr;
    // A total of zero would divide by zero below, so the bar is then left as it is.
    if (!role || !bar || role->getRoleTotalBlood() <= 0)
        return;
    // The casts come before the division: 4 of 6 lives gives 66.7 percent, where whole numbers
    // would give 0.
    bar->setPercent(static_cast<float>(role->getRoleBlood()) / static_cast<float>(role->getRoleTotalBlood()) * 100);
}

void BeyondTopScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    // Kept before the call below, which moves mFocusedPlayer on to the new index.
    const int lowered = mFocusedPlayer;
    moveRaisedCard(mFocusedPlayer, mFocusedPos, index);
    // The stars of a player are redrawn when the card is lowered, not when the miss is judged. A
    // turn taken back before the change therefore has no bar to restore.
    if (lowered != -1)
        showLives(lowered);
    removeTurnOverlay();
}

// Only the overlay has to go here; the lives bar has not yet changed for the turn.
void BeyondTopScene::reInitRole()
{
    removeTurnOverlay();
}

void BeyondTopScene::removeTurnOverlay()
{
    if (Node* root = sceneRoot())
        root->removeChildByName(kTurnOverlay, true);
}

// --- banners and the overlay ----------------------------------------------------------------------

void BeyondTopScene::runChangeRoundAnimation(std::string text)
{
    log("<%s> runChangeRoundAnimation: %s", mTag, text.c_str());
    Label* label = Label::createWithTTF(text, kBannerFont, 70);
    // If the font cannot be loaded there is no label to outline, but the timer below is still set,
    // so the player banner follows.
    if (label)
        label->enableOutline(kOutline, 3);
    game_screen::showBanner(panel3(), L::kRoundAnimation, label);
    if (Node* target = targetView())
    {
        // A scaling still running would overwrite the zero set next and bring the target back
        // under the banner.
        target->stopAllActions();
        target->setScale(0);
    }
    // Each banner has its own second: a newer one is not cut short by the older one's end.
    unschedule(&BeyondTopScene::roundAnimationEnd);
    scheduleOnce(&BeyondTopScene::roundAnimationEnd, kBannerSeconds);
}

void BeyondTopScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    // The player is read when the banner ends, not when it starts, so a change made in between is
    // announced correctly.
    runChangePlayerAnimation(mFocusedPlayer);
}

void BeyondTopScene::runChangePlayerAnimation(int index)
{
    const BeyondTopRole* role = roleAt(index);
    // With no role for the index the banner reads just " THROW".
    ui::Text* text = ui::Text::create((role ? role->getRoleName() : std::string()) + " THROW", "", 70);
    if (text)
        text->enableOutline(kOutline, 5);
    game_screen::showBanner(panel3(), L::kChangePlayerAnimation, text);
    if (Node* target = targetView())
    {
        target->stopAllActions();
        target->runAction(ScaleTo::create(kTargetSeconds, 0));
    }
    // The next player's announcement ends the last dart's effect.
    game_screen::removeSprite(mHitEffect);
    // Dropping the pending end first gives a newer player banner its full time.
    unschedule(&BeyondTopScene::changePlayerAnimationEnd);
    scheduleOnce(&BeyondTopScene::changePlayerAnimationEnd, kBannerSeconds);
}

void BeyondTopScene::changePlayerAnimationEnd(float)
{
    if (Node* target = targetView())
    {
        target->stopAllActions();
        target->runAction(ScaleTo::create(kTargetSeconds, 1.0f));
    }
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
    char text[32];
    // The target is read at the end of the banner, so the display grows back with the number that
    // holds for the coming turn.
    std::snprintf(text, sizeof text, mTargetFormat, BeyondTopGameLogic::getInstance()->getTargetScore());
    setText(sceneRoot(), L::kTargetText, text);
}

void BeyondTopScene::runShowClearorMissAnimation(int result)
{
    Node* root = sceneRoot();
    if (!root)
        return;
    // Clears an overlay still showing, so that two never lie on top of each other under the same
    // name.
    removeTurnOverlay();
    // Any result other than 0 is shown as a miss.
    const bool clear = result == 0;
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    ui::Layout* overlay = ui::Layout::create();
    overlay->setName(kTurnOverlay);
    overlay->setContentSize(visible);
    overlay->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The visible area need not begin at (0, 0), so its origin is added to reach its centre. The
    // picture is placed inside the overlay and needs no origin.
    overlay->setPosition(Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    overlay->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    overlay->setBackGroundColor(Color3B::BLACK);
    overlay->setBackGroundColorOpacity(kOverlayOpacity);
    // A picture that cannot be loaded is left out; the sound and the dimming still tell of the
    // result.
    Sprite* picture = Sprite::create(clear ? kClearPicture : kMissPicture);
    SoundEngine::getInstance()->playEffect(clear ? kClearSound : kMissSound);
    if (picture)
    {
        picture->setPosition(Vec2(visible.width / 2, visible.height / 2));
        picture->setScale(kOverlayStartScale);
        overlay->addChild(picture);
    }
    root->addChild(overlay);
    if (picture)
        picture->runAction(ScaleTo::create(kOverlaySeconds, kOverlayScale));
}

// --- effects and the board error ------------------------------------------------------------------

void BeyondTopScene::BullAnimationEnd(float)
{
    // The next player's banner removes the same sprite, so it may already be gone when this timer
    // fires.
    game_screen::removeSprite(mHitEffect);
}

void BeyondTopScene::showCardEffect(float)
{
    game_screen::shineCards(mCardBgList, mCardEffectList);
}

void BeyondTopScene::showErrorMsg(std::string text)
{
    // The callback captures nothing and fetches the rules object when it runs, so it does not
    // depend on this screen.
    game_screen::showBoardError(this, std::move(text), [] { BeyondTopGameLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void BeyondTopScene::endGame()
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    // Restarts the delay if the end is reported again, so the results open once.
    unschedule(&BeyondTopScene::goEndGameScence);
    scheduleOnce(&BeyondTopScene::goEndGameScence, kResultsDelay);
}

void BeyondTopScene::goEndGameScence(float)
{
    // The outcome is gathered when the delay ends, so the rules object must still hold the
    // finished game then; resetScreen cancels this timer for that reason too.
    Director::getInstance()->replaceScene(
        EndBeyondTopGameScene::createScene(party_outcome::beyondTop(&BeyondTopScene::createScene)));
}

void BeyondTopScene::resetScreen()
{
    log("<%s> resetScreen", mTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&BeyondTopScene::goEndGameScence);
    // A delay of 0 moves the scene change to the scheduler's next pass, so the screen is not
    // replaced in the middle of the rules object's call.
    scheduleOnce(&BeyondTopScene::restartgame, 0);
}

void BeyondTopScene::restartgame(float)
{
    // The new screen reads its names, points and round from the rules object, which has already
    // gone back to the start when it calls resetScreen.
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, BeyondTopScene::createScene()));
}
