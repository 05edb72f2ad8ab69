// The count-up screen: building it from the layouts, the delegate operations the rules object calls, the
// round target, the banners, effects, HALF IT's mission view, the board error box, the end of the game
// and the restart.
#include "games/count_up/CountUpGameScene.h"
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "games/count_up/CountUpGameControllLayer.h"
#include "games/count_up/CountUpGameLogic.h"
#include "games/count_up/CountUpScreenParts.h"
#include "layouts/CountUpGameSceneLayout.h"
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
namespace L = layouts::CountUpGameScene;
// Every card layout names a card's parts alike.
namespace Card = layouts::LayerPlayer1;

namespace
{

// The points of one dart as the round rows show them: a bull by the player's bull rule.
int dartPoints(int area, int number, int bullEye)
{
    // The area doubles as the multiplier: a dart stored as (3, 20) gives 60.
    if (area >= 1 && area <= 3)
        return area * number;
    if (area == 4 || area == 5)
        return MyUtility::getBullEyeScore(area, static_cast<MyUtility::Bull_Eye>(bullEye));
    // Any other area counts nothing, so a miss (0, 0) and an entry still at -99 both add 0 to a
    // row's sum.
    return 0;
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

CountUpGameScene::CountUpGameScene() : CardGameScreen({L::kRoot, L::kPanel3, L::kPanelPlayer}) {}

// Static, with a lambda that captures nothing, so the outcome does not depend on this screen still
// existing. reStartGame makes no screen call; again therefore resets the rules first and then
// builds a new scene, whose init reads the kind, the player count and the round from them.
GameOutcome CountUpGameScene::gameOutcome()
{
    GameOutcome outcome;
    outcome.again = []() -> Scene*
    {
        CountUpGameLogic::getInstance()->reStartGame();
        return createScene();
    };
    return outcome;
}

// Draws the state the rules object already holds, so the game must be set up or restarted before a
// scene is created. A failure of the layer or of openScreen ends the build with false.
bool CountUpGameScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    CountUpGameLogic* rules = CountUpGameLogic::getInstance();
    if (!game_screen::openScreen(this, root, rules, mCtrlLayer))
        return false;

    Node* target = targetView();
    auto* title = ui::findNode<ui::Layout>(root, L::kGameTitle);
    switch (rules->getCountUpType())
    {
    case COUNT_UP:
        // COUNT UP has no target text; hiding the view keeps the scaling done around the round
        // banners from showing it.
        if (target)
            target->setVisible(false);
        break;
    case CRICKET_COUNT_UP:
        if (title)
            title->setBackGroundImage("Res/countUp/Cricket_CountUp_tittle.png");
        // Starts at zero size rather than hidden: roundAnimationEnd grows it to full size when the
        // opening banner ends.
        if (target)
            target->setScale(0);
        break;
    case HALF_IT:
        if (title)
            title->setBackGroundImage("Res/01/01game_01_numbergame.png");
        if (Node* half = ui::findNode<Node>(root, L::kPanelHalfIt))
            half->setVisible(true);
        if (target)
            target->setScale(0);
        break;
    }
    if (auto* total = ui::findNode<ui::Text>(root, L::kPlayerTotalScore))
        total->setFontSize(kTotalScoreFontSize);

    // The cards come before changePlayer(0), which moves the raised card; the two lists passed
    // here are the ones showCardEffect later shines.
    game_screen::showPlayerCards(ui::findNode<Node>(root, L::kPanelPlayer), rules->getPlayerCount(), mCardBgList,
                                 mCardEffectList);
    changePlayer(0);
    updateScreen(0);
    updateRoundScreen();
    return true;
}

// Null without a root or without the target node, so callers must allow for it.
Node* CountUpGameScene::targetView() const
{
    Node* root = sceneRoot();
    return root ? ui::findNode<Node>(root, L::kTargetView) : nullptr;
}

// Starts the opening chain: the "Game Start" banner, after kBannerSeconds roundAnimationEnd with
// the banner of player 0, and after the same time again changePlayerAnimationEnd, which clears
// that one.
void CountUpGameScene::onEnter()
{
    Layer::onEnter();
    runChangeRoundAnimation("Game Start");
    SoundEngine::getInstance()->preloadEffect("audio/wingamedemo.mp3");
    schedule(&CountUpGameScene::showCardEffect, kCardShineInterval);
}

// --- totals, darts, rounds ------------------------------------------------------------------------

void CountUpGameScene::updateScreen(int index)
{
    log("<%s>updateScreen player:%d", mTag, index);
    const Player* player = showPlayerTotals(index, L::kPlayerTotalScore);
    if (!player)
        return;
    Node* root = sceneRoot();

    log("<%s>set round title", mTag);
    // Works on a copy: the current turn is appended as the last row without entering the player's
    // saved turns.
    std::vector<Score> turns = player->roundScores;
    turns.push_back(player->nowScore);
    const int n = static_cast<int>(turns.size());
    // With fewer than five turns the first rows fill up in order; after that the rows scroll.
    const int first = std::max(0, n - L::kRowCount);
    // With seven turns and five rows, first is 2 and the rows show R3 to R7.
    for (int k = 0; k < L::kRowCount && first + k < n; ++k)
    {
        const int j = first + k;
        const Score& turn = turns[static_cast<size_t>(j)];
        if (auto* label = dynamic_cast<ui::Text*>(ui::lookupNode(root, L::kRoundTitleRows[k])))
            label->setString("R" + std::to_string(j + 1));
        auto* scoreText = dynamic_cast<ui::Text*>(ui::lookupNode(root, L::kRoundScoreRows[k]));
        if (!scoreText)
            continue;
        // A turn without a dart gets a blank, since a 0 would read as three misses. One dart taken
        // is enough to show a sum.
        if (turn.first_area == -99 && turn.second_area == -99 && turn.third_area == -99)
        {
            scoreText->setString("");
            continue;
        }
        // A triple 20, a single 5 and a miss give 60 + 5 + 0 = 65.
        const int sum = dartPoints(turn.first_area, turn.first_score, player->bullEye) +
                        dartPoints(turn.second_area, turn.second_score, player->bullEye) +
                        dartPoints(turn.third_area, turn.third_score, player->bullEye);
        log("<%s>round score: %d", mTag, sum);
        scoreText->setString(std::to_string(sum));
    }
}

void CountUpGameScene::updateResultScreen(int index)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    showPlayerDartTexts(index, {L::kFirstDart, L::kSecondDart, L::kThirdDart}, mDartEffectSprite);
}

void CountUpGameScene::setDartTextColor(ui::Text* text, const std::string& s)
{
    game_screen::colourDartText(text, s);
}

// Does nothing, like the delegate's default; updateScreen reads the player's bull rule afresh
// whenever it sums the rows.
void CountUpGameScene::updatePlayerRule(int) {}

void CountUpGameScene::updateRoundScreen()
{
    Node* root = sceneRoot();
    if (!root)
        return;
    CountUpGameLogic* rules = CountUpGameLogic::getInstance();
    char text[48];
    std::snprintf(text, sizeof text, "Round %d", rules->getNowRound());
    setText(root, L::kRoundTitleText, text);
    setText(root, L::kRoundCount, game_screen::roundCount(rules->getNowRound(), rules->getTotalRound()));
}

// When the round has no target text, as in COUNT UP, the label keeps what it showed. In round 3 of
// HALF IT it becomes "THROW AT DOUBLES".
void CountUpGameScene::updateTargetScreen()
{
    CountUpGameLogic* rules = CountUpGameLogic::getInstance();
    const char* target = count_up_screen::targetText(rules->getCountUpType(), rules->getNowRound());
    if (!target)
        return;
    char text[48];
    std::snprintf(text, sizeof text, mThrowAtFormat, target);
    setText(sceneRoot(), L::kTargetText, text);
}

// --- the player in turn ---------------------------------------------------------------------------

void CountUpGameScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    moveRaisedCard(mNowPlayerIndex, mNowPlayerPos, index);
    if (Node* root = sceneRoot())
        game_screen::showPlayerBackground(ui::findNode<ui::ImageView>(root, L::kBg), "Res/countUp/game_bg%d.jpg",
                                          index);
}

// --- banners --------------------------------------------------------------------------------------

void CountUpGameScene::runChangeRoundAnimation(std::string title)
{
    // The target text is taken from the rules object's current round, so the rules must have moved
    // to the new round before they ask for this banner. The text changes as the view starts to
    // shrink and is seen at full size once roundAnimationEnd grows it back.
    log("<%s> runChangeAnimation: %s", mTag, title.c_str());
    showBanner(L::kRoundAnimation, game_screen::roundBannerText(title));
    count_up_screen::scaleTarget(targetView(), 0);
    updateTargetScreen();
    // Each banner has its own second: a newer one is not cut short by the older one's end.
    unschedule(&CountUpGameScene::roundAnimationEnd);
    scheduleOnce(&CountUpGameScene::roundAnimationEnd, kBannerSeconds);
}

void CountUpGameScene::runChangePlayerAnimation(int index)
{
    showBanner(L::kChangePlayerAnimation, game_screen::playerBannerText(playerAt(index)));
    unschedule(&CountUpGameScene::changePlayerAnimationEnd);
    scheduleOnce(&CountUpGameScene::changePlayerAnimationEnd, kBannerSeconds);
    // The next player's announcement ends the last dart's effect.
    game_screen::removeSprite(mDartEffectSprite);
}

// The end of a round banner leads straight to the announcement of player 0, who opens the round,
// so the rules need no separate call for that one.
void CountUpGameScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    count_up_screen::scaleTarget(targetView(), 1.0f);
    runChangePlayerAnimation(0);
}

void CountUpGameScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
}

// --- effects --------------------------------------------------------------------------------------

void CountUpGameScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mDartEffectSprite);
}

void CountUpGameScene::showCardEffect(float)
{
    game_screen::shineCards(mCardBgList, mCardEffectList);
}

// Reads the thrower's index and nowScore at the moment of the call, so the rules must ask before
// they clear the turn or pass to the next player.
void CountUpGameScene::showMissionView()
{
    Node* root = sceneRoot();
    if (!root)
        return;
    CountUpGameLogic* rules = CountUpGameLogic::getInstance();
    const Player* player = playerAt(rules->getNowDartPlayerIndex());
    if (!player)
        return;
    count_up_screen::showMission(this, ui::findNode<Node>(root, L::kPanelMission),
                                 ui::findNode<Node>(root, L::kImageMission), player->nowScore);
}

// --- board error ----------------------------------------------------------------------------------

void CountUpGameScene::showErrorMsg(std::string text)
{
    game_screen::showBoardError(this, std::move(text), [] { CountUpGameLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void CountUpGameScene::endGame()
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    // The end view stays up for kResultsDelay before the results replace this screen; a restart
    // within that time cancels the timer in resetScreen.
    scheduleOnce(&CountUpGameScene::goEndGameScence, kResultsDelay);
}

void CountUpGameScene::goEndGameScence(float)
{
    Director::getInstance()->replaceScene(EndGameScene::createScene(GameType::TYPE_COUNT_UP, gameOutcome()));
}

void CountUpGameScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&CountUpGameScene::goEndGameScence);
    // The zero delay leaves the replacement to the scheduler, so the scene is not swapped inside
    // the rules object's own call to resetScreen.
    scheduleOnce(&CountUpGameScene::restartgame, 0);
}

// Does not reset the rules itself: that has to be done before resetScreen is called, and the new
// scene then draws the fresh state.
void CountUpGameScene::restartgame(float)
{
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, CountUpGameScene::createScene()));
}
