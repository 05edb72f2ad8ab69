// The 01 screen: building it from the layouts, the delegate operations the rules object calls, the
// banners, effects, checkout route, board error box, the end of the game and the restart.
#include "games/zero_one/GameOneScene.h"
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"
#include "games/zero_one/GameOneScreenParts.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "games/zero_one/GameOneControllLayer.h"
#include "games/zero_one/GameOneLogic.h"
#include "layouts/01GameSceneLayout.h"
#include "layouts/LayerPlayer1Layout.h"
#include "results/EndGameScene.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace engine;
using game_screen::playerAt;
using game_screen::setText;
namespace L = layouts::ZeroOneGameScene;
// Every card layout names a card's parts alike.
namespace Card = layouts::LayerPlayer1;

namespace
{

// Where a finished game goes: the one place to switch once the results screen exists.
Scene* createResultsScene()
{
    return EndGameScene::createScene(GameType::TYPE_01, GameOneScene::gameOutcome());
}

} // namespace

// --- building the screen --------------------------------------------------------------------------

GameOneScene::GameOneScene() : CardGameScreen({L::kRoot, L::kPanel3, L::kPanelPlayer}) {}

// Gathers what the results screen needs. The match flag is read now, from the game just finished,
// while the restart is a function that runs only when it is called.
GameOutcome GameOneScene::gameOutcome()
{
    GameOutcome outcome;
    outcome.match = GameOneLogic::getInstance()->IsMatch();
    // Captures nothing, so it stays valid after this screen has been replaced.
    outcome.again = []() -> Scene*
    {
        // The rules go back to the start before the new screen is built, because init takes the
        // start score and player count from them and onEnter draws the first player's score.
        // reStartGame makes no screen call, so the new scene has to be made here.
        GameOneLogic::getInstance()->reStartGame();
        return createScene();
    };
    return outcome;
}

// Builds the screen from the rules object's current settings, so player count and start score must
// be set beforehand. A false result means the base layer or openScreen failed, and the score text
// and cards were not set up.
bool GameOneScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    GameOneLogic* rules = GameOneLogic::getInstance();
    if (!game_screen::openScreen(this, root, rules, mCtrlLayer))
        return false;

    setText(root, L::kTextGameName, std::to_string(rules->getStandarScore()));
    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);

    // The two card lists passed here are the ones showCardEffect uses on every tick, so this has
    // to come before onEnter starts that timer.
    game_screen::showPlayerCards(ui::findNode<Node>(root, L::kPanelPlayer), rules->getPlayerCount(), mCardBackgrounds,
                                 mCardEffects);
    return true;
}

// Shows the starting state with player 0 in turn. The "Game Start" banner also sets off the first
// announcement: when its time is up, roundAnimationEnd brings up player 0's banner.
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
    // The lights are sent once the transition is over rather than in onEnter; after a restart that
    // means after the fade.
    GameOneLogic::getInstance()->sendLEDCommand();
}

// --- scores, darts, rules, rounds -------------------------------------------------------------------

void GameOneScene::updateScreen(int index)
{
    log("<%s>updateScreen", mTag);
    // Null means there is no such player to show; the round rows then keep their old content.
    const Player* player = showPlayerTotals(index, L::kPlayerTotalScore);
    if (!player)
        return;
    Node* root = sceneRoot();

    log("<%s>set round title", mTag);
    game_screen::showRoundRows(root, L::kRoundTitleRows, L::kRoundScoreRows, L::kRowCount, *player, mTag);
}

// Adds the dart's points to sum instead of replacing it, so a caller can total a turn dart by
// dart. The bull rule is passed along because it bears on what a bull counts.
void GameOneScene::getThrowScore(int& sum, int area, int number, MyUtility::Bull_Eye rule)
{
    game_screen::addDartPoints(sum, area, number, rule);
}

void GameOneScene::updateResultScreen(int index)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    // The effect sprite is shared: runChangePlayerAnimation and BullAnimationEnd both take it away
    // again.
    showPlayerDartTexts(index, {L::kFirstDart, L::kSecondDart, L::kThirdDart}, mEffectSprite);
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
    game_screen::showPlayerRules(
        root, {L::kPanelIn, L::kInRule, L::kPanelOut, L::kOutRule, L::kPanelBull, L::kBullRule}, *player, "No Bull");
}

void GameOneScene::updateRoundScreen()
{
    Node* root = sceneRoot();
    if (!root)
        return;
    GameOneLogic* rules = GameOneLogic::getInstance();
    // Room to spare: the two Chinese characters take 6 bytes in UTF-8, the space 1, the longest
    // int 11 and the terminator 1, 19 in all. A longer label must still fit in 48.
    char text[48];
    std::snprintf(text, sizeof text, "回合 %d", rules->getNowRound());
    setText(root, L::kRoundTitleText, text);
    // The total can be the largest int, which stands for no limit, so the text comes from the
    // helper and not from printing both numbers here.
    setText(root, L::kRoundCount, game_screen::roundCount(rules->getNowRound(), rules->getTotalRound()));
}

// --- the player in turn ---------------------------------------------------------------------------

void GameOneScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    // The focus index and position are members because the card raised by one call has to be found
    // again by the next.
    moveRaisedCard(mFocusIndex, mFocusPosition, index);
    if (Node* root = sceneRoot())
        game_screen::showPlayerBackground(ui::findNode<ui::ImageView>(root, L::kBg), "game_bg%d.jpg", index);
}

// --- banners --------------------------------------------------------------------------------------

void GameOneScene::runChangeRoundAnimation(std::string title)
{
    // Starts a chain of two banners: this one stays for kBannerSeconds, then roundAnimationEnd
    // removes it and announces the first player.
    log("<%s> runChangeAnimation: %s", mTag, title.c_str());
    showBanner(L::kRoundAnimation, game_screen::roundBannerText(title));
    // Each banner has its own second: a newer one is not cut short by the older one's end.
    unschedule(&GameOneScene::roundAnimationEnd);
    scheduleOnce(&GameOneScene::roundAnimationEnd, kBannerSeconds);
}

void GameOneScene::runChangePlayerAnimation(int index)
{
    showBanner(L::kChangePlayerAnimation, game_screen::playerBannerText(playerAt(index)));
    // A pending end is cancelled first, so quick changes of player give the newest banner its full
    // time.
    unschedule(&GameOneScene::changePlayerAnimationEnd);
    scheduleOnce(&GameOneScene::changePlayerAnimationEnd, kBannerSeconds);
    // The next player's announcement ends the last dart's effect.
    game_screen::removeSprite(mEffectSprite);
}

void GameOneScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    // Always index 0, since a round opens with the first player. The announcement runs even when
    // the panel was not found.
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
    // The sprite is kept in a member so that a later call with show false can reach the one put up
    // earlier.
    game_screen::showBust(this, mBustSprite, show);
}

// --- checkout route -------------------------------------------------------------------------------

void GameOneScene::showHint(MyUtility::Bull_Eye rule, GameOneHint* hint)
{
    // The hint is a plain pointer and carries no ownership. getGameHint hands routes out as
    // unique_ptr, so do not keep this one beyond the call.
    game_screen::showHintLayer(panel3(), rule, hint, mTag);
}

std::string GameOneScene::getHintText(MyUtility::Bull_Eye rule, Hint hint)
{
    return game_screen::hintText(rule, hint);
}

// --- board error ----------------------------------------------------------------------------------

void GameOneScene::showErrorMsg(std::string text)
{
    // The callback looks the rules object up when it runs and holds no pointer to this screen.
    game_screen::showBoardError(this, std::move(text), [] { GameOneLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void GameOneScene::endGameDelay(float)
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    // The results come after kResultsDelay at the latest; gameEndAnimationEnd can lead there
    // sooner. The method's own float argument is ignored.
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
    // When the animation's end comes first, the timer is still pending and would replace the scene
    // a second time.
    unschedule(&GameOneScene::goEndGameScence);
    // The outcome is read from the rules at this moment, so they must still hold the finished
    // game.
    Director::getInstance()->replaceScene(createResultsScene());
}

void GameOneScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&GameOneScene::goEndGameScence);
    // A delay of 0 puts the change off to the next scheduler tick. The rules call that asked for
    // the restart has returned by then, so the new screen reads fully reset values.
    scheduleOnce(&GameOneScene::restartgame, 0);
}

void GameOneScene::restartgame(float)
{
    // The new scene draws its state on entering, during the fade, and sends the board lights once
    // the fade is done.
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, GameOneScene::createScene()));
}

void GameOneScene::BtnCallback(Ref*, ui::Widget::TouchEventType) {}
