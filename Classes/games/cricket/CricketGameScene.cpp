// The Cricket screen: building it from the layouts, the delegate operations the rules object calls, the
// turn list, the darts and their effects, the banners, the board error box, the end and the restart.
#include "games/cricket/CricketGameScene.h"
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
#include "engine/Label.h"
#include "engine/Log.h"
#include "games/cricket/CricketBoardParts.h"
#include "games/cricket/CricketGameControllLayer.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketScoreLayer.h"
#include "layouts/CricketGameSceneLayout.h"
#include "layouts/LayerPlayer1Layout.h"
#include "results/EndGameScene.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

using namespace engine;
using game_screen::playerAt;
using game_screen::setText;
namespace L = layouts::CricketGameScene;
// Every card layout names a card's parts alike.
namespace Card = layouts::LayerPlayer1;

namespace
{
// Marks per round: every dart's marks above 0, over the turns played; none for a player without a turn.
std::optional<float> marksPerRound(const std::vector<Round_item>& turns)
{
    // Leaving here keeps the division below from running on zero turns, and the empty result stays
    // distinct from a player who threw and scored 0.
    if (turns.empty())
        return std::nullopt;
    int marks = 0;
    for (const Round_item& turn : turns)
        marks += marksOf(turn);
    // Both sides are made float before dividing, as whole numbers would drop the fraction: turns
    // of 3, 1, not thrown and of 0, 2, 1 give 4 + 3 = 7 marks over 2 turns, so 3.5 and not 3.
    return static_cast<float>(marks) / static_cast<float>(turns.size());
}
const Vec2 kBoardPlace(0, 220);
const Color4B kOutline(0, 0, 0, 255);
// Loaded while the screen is up; "audio/wingamedemo.mp3" stays for the results screen.
constexpr const char* kOwnSounds[] = {"audio/crickek1.mp3", "audio/crickekx2.mp3", "audio/crickekx3.mp3",
                                      "audio/5count3_3sound.mp3"};

constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";

// Handed to showTurnRecords to choose the picture for a dart's marks. A dart not thrown is stored
// as -1 and falls to the default, so it gets a null pointer instead of a path.
const char* smallPicture(int marks)
{
    switch (marks)
    {
    case 0:
        return "Res/cricket/cricket_small_0count.png";
    case 1:
        return "Res/cricket/cricket_small_1count.png";
    case 2:
        return "Res/cricket/cricket_small_2count.png";
    case 3:
        return "Res/cricket/cricket_small_3count.png";
    default:
        return nullptr;
    }
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

CricketGameScene::CricketGameScene() : CardGameScreen({L::kRoot, L::kPanel3, L::kPanelPlayer}) {}

// Reads the rules object as it stands, so it has to run while that object still holds the finished
// game.
GameOutcome CricketGameScene::gameOutcome()
{
    CricketGameLogic* rules = CricketGameLogic::getInstance();
    GameOutcome outcome;
    outcome.match = rules->IsMatch();
    outcome.winner = rules->getWinner();
    // One entry is pushed per player, even an empty one, so that a position in marksPerRound is
    // the same player index as in Context::mPlayerList.
    for (size_t slot = 0; slot < Context::mPlayerList.size(); ++slot)
        outcome.marksPerRound.push_back(marksPerRound(rules->getPlayerRoundList(static_cast<int>(slot))));
    // Called after this screen has given way, so it captures nothing of it. The rules are reset
    // first because init reads the turns and marks from them while the new screen is built.
    outcome.again = []() -> Scene*
    {
        CricketGameLogic::getInstance()->reStartGame();
        return createScene();
    };
    return outcome;
}

bool CricketGameScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    CricketGameLogic* rules = CricketGameLogic::getInstance();
    // The scores stay playable without the bar.
    game_screen::openScreen(this, root, rules, mCtrlLayer, game_screen::Bar::optional);

    // create returns null when no board layout loads for this number of players. The screen opens
    // all the same, which is why the methods that forward to mScoreLayer test it first.
    mScoreLayer = CricketScoreLayer::create();
    if (mScoreLayer)
    {
        mScoreLayer->setPosition(kBoardPlace);
        if (Node* view = ui::findNode<Node>(root, L::kPanelScoreView))
            view->addChild(mScoreLayer);
    }

    game_screen::showPlayerCards(ui::findNode<Node>(root, L::kPanelPlayer), rules->getPlayerCount(), mCardBgList,
                                 mCardEffectList);
    const bool cutThroat = rules->getGameType() == CRICKET_CUT_THROAT;
    setText(root, L::kGameName, cutThroat ? "CUT" : "STANDARD");
    setText(root, L::kGame, cutThroat ? "THROAT" : "CRICKET");
    // Both calls draw through the scene root, so they come after the root is in place. Player 0
    // starts; changePlayer finds mNowPlayerIndex still at -1 here, as no card has been raised yet.
    updateRoundListScreen(0);
    changePlayer(0);
    return true;
}

// Writes name and total together, where updataAllPlayerInfo touches the total alone. An index
// without a player is passed over.
void CricketGameScene::writeCard(int index)
{
    if (const Player* player = playerAt(index))
        game_screen::showCardTotal(card(index), player->name, player->total_Score);
}

// Starts the opening chain of banners: "Game Start" stays for kBannerSeconds, then
// roundAnimationEnd replaces it with the thrower's banner, which changePlayerAnimationEnd takes
// away.
void CricketGameScene::onEnter()
{
    Layer::onEnter();
    runChangeRoundAnimation("Game Start");
    SoundEngine* sound = SoundEngine::getInstance();
    sound->preloadEffect("audio/wingamedemo.mp3");
    for (const char* path : kOwnSounds)
        sound->preloadEffect(path);
    schedule(&CricketGameScene::showCardEffect, kCardShineInterval);
}

void CricketGameScene::onExit()
{
    log("<%s> onExit", mTag);
    Layer::onExit();
    for (const char* path : kOwnSounds)
        SoundEngine::getInstance()->unloadEffect(path);
    // The rules object outlives the screen and calls it through the delegate, so the screen has to
    // take itself off. A restart builds the next screen before this one leaves; passing this tells
    // the rules which of the two is going.
    CricketGameLogic::detachSceneDelegate(this);
}

// --- cards, turns, darts, rounds ------------------------------------------------------------------

void CricketGameScene::updateRoundListScreen(int index)
{
    // Every player's card is written again, whatever the index; the index only picks whose turns
    // fill the rows.
    log("<%s>updateScreen", mTag);
    for (int i = 0; i < static_cast<int>(Context::mPlayerList.size()); ++i)
        writeCard(i);
    Node* root = sceneRoot();
    if (!root)
        return;
    log("<%s>set round title", mTag);
    // With fewer than five turns the first rows fill up in order; after that the rows scroll.
    cricket_board::showTurnRecords(root, L::kRoundTitleRows, L::kRoundScoreRows, L::kAreas, L::kRowCount,
                                   CricketGameLogic::getInstance()->getPlayerRoundList(index), smallPicture);
}

void CricketGameScene::updateResultScreen(int index)
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    CricketGameLogic* rules = CricketGameLogic::getInstance();
    // The texts come from the rules object's current turn and not from the index, which is there
    // only for the delegate's signature. The darts have to be stored or cleared there before this
    // redraw is asked for.
    const Score turn = rules->getNowScore();
    const std::string texts[3] = {rules->SocreChangeText(turn.first_area, turn.first_score),
                                  rules->SocreChangeText(turn.second_area, turn.second_score),
                                  rules->SocreChangeText(turn.third_area, turn.third_score)};
    (void)index;
    showDartTexts({L::kFirstDart, L::kSecondDart, L::kThirdDart}, texts, mDartEffectSprite, kEffectSeconds);
}

void CricketGameScene::setDartTextColor(ui::Text* text, const std::string& s)
{
    game_screen::colourDartText(text, s);
}

void CricketGameScene::updateScoreScreen(int number)
{
    if (mScoreLayer)
        mScoreLayer->updataScoreArea(number);
}

void CricketGameScene::updateRoundScreen()
{
    Node* root = sceneRoot();
    if (!root)
        return;
    // Title and counter are read from the rules object at this moment, so the round has to be
    // advanced before the call.
    CricketGameLogic* rules = CricketGameLogic::getInstance();
    char text[48];
    std::snprintf(text, sizeof text, "Round %d", rules->getNowRound());
    setText(root, L::kRoundTitleText, text);
    setText(root, L::kRoundCount, game_screen::roundCount(rules->getNowRound(), rules->getTotalRound()));
}

void CricketGameScene::updataAllScoreArea()
{
    if (mScoreLayer)
        mScoreLayer->updataAllScoreArea();
    CricketGameLogic::getInstance()->sendLEDCommand();
}

void CricketGameScene::updataAllPlayerInfo()
{
    for (int i = 0; i < static_cast<int>(Context::mPlayerList.size()); ++i)
        if (const Player* player = playerAt(i))
            setText(card(i), Card::kPlayerTotalScore, std::to_string(player->total_Score));
}

void CricketGameScene::updataSpoiler()
{
    if (mScoreLayer)
        mScoreLayer->updataSpoiler();
}

void CricketGameScene::closeScoreArea(int number)
{
    if (mScoreLayer)
        mScoreLayer->closeScoreArea(number);
}

// --- the player in turn ---------------------------------------------------------------------------

void CricketGameScene::changePlayer(int index)
{
    log("<%s> changePlayer", mTag);
    // The effect belongs to a dart of the player who leaves, so it is taken off before the cards
    // move and does not linger over the next turn.
    game_screen::removeSprite(mDartEffectSprite);
    moveRaisedCard(mNowPlayerIndex, mNowPlayerPos, index);
    if (Node* root = sceneRoot())
        game_screen::showPlayerBackground(ui::findNode<ui::ImageView>(root, L::kBg), "game_bg%d.jpg", index);
}

// --- banners --------------------------------------------------------------------------------------

void CricketGameScene::runChangeRoundAnimation(std::string text)
{
    log("<%s> runChangeAnimation: %s", mTag, text.c_str());
    // The title and counter are brought up to date along with the banner, so that a caller
    // starting a new round needs no separate call for them.
    updateRoundScreen();
    Label* label = Label::createWithTTF(text, kBannerFont, 70);
    showBanner(L::kRoundAnimation, label);
    // Each banner has its own second: a newer one is not cut short by the older one's end.
    unschedule(&CricketGameScene::roundAnimationEnd);
    scheduleOnce(&CricketGameScene::roundAnimationEnd, kBannerSeconds);
}

void CricketGameScene::runChangePlayerAnimation(int index)
{
    const Player* player = playerAt(index);
    char title[96];
    // A name too long for the 96 bytes is cut and the string still ends properly, at the cost of
    // the word THROW. Without a player at the index the title is just " THROW".
    std::snprintf(title, sizeof title, "%s THROW", player ? player->name.c_str() : "");
    ui::Text* text = ui::Text::create(title, "", 70);
    if (text)
        text->enableOutline(kOutline, 5);
    showBanner(L::kChangePlayerAnimation, text);
    unschedule(&CricketGameScene::changePlayerAnimationEnd);
    scheduleOnce(&CricketGameScene::changePlayerAnimationEnd, kBannerSeconds);
}

void CricketGameScene::roundAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kRoundAnimation, true);
    // The highlighted player throws first in the new round (a spoiler at the head of the list does not).
    runChangePlayerAnimation(mNowPlayerIndex);
}

void CricketGameScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = panel3())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
}

// --- effects --------------------------------------------------------------------------------------

void CricketGameScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mDartEffectSprite);
}

void CricketGameScene::showCardEffect(float)
{
    game_screen::shineCards(mCardBgList, mCardEffectList);
}

// --- board error ----------------------------------------------------------------------------------

void CricketGameScene::showErrorMsg(std::string text)
{
    // The callback goes through the single rules object and holds nothing of this screen, so it
    // does not depend on the screen's lifetime.
    game_screen::showBoardError(this, std::move(text), [] { CricketGameLogic::getInstance()->clearErrorState(); });
}

// --- the end and the restart ----------------------------------------------------------------------

void CricketGameScene::endGame()
{
    // The change button has nothing left to hand on.
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::showGameEnd(this, mGameEndSprite);
    // Taking off a pending timer first means that a second call starts the delay again rather than
    // opening the results twice.
    unschedule(&CricketGameScene::goEndGameScence);
    scheduleOnce(&CricketGameScene::goEndGameScence, kResultsDelay);
}

void CricketGameScene::goEndGameScence(float)
{
    // The outcome is read only here, after the delay, so the finished game has to stay untouched
    // in the rules object until now. resetScreen cancels this timer for that reason.
    const bool cutThroat = CricketGameLogic::getInstance()->getGameType() == CRICKET_CUT_THROAT;
    Director::getInstance()->replaceScene(
        EndGameScene::createScene(cutThroat ? GameType::TYPE_CUT_THROAT : GameType::TYPE_CRICKET, gameOutcome()));
}

void CricketGameScene::resetScreen()
{
    log("<%s> resetPlayerScreen", mTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&CricketGameScene::goEndGameScence);
    // A delay of 0 leaves the change of scene to the scheduler, so the screen is not replaced
    // while the rules object is still inside its call to it.
    scheduleOnce(&CricketGameScene::restartgame, 0);
}

void CricketGameScene::restartgame(float)
{
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, CricketGameScene::createScene()));
}
