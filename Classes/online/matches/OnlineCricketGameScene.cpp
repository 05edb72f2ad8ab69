// The online Cricket screen: what only it shows (the marks board, the turn records and the players'
// points), its sounds, its round banner and its end.
#include "online/matches/OnlineCricketGameScene.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "engine/Label.h"
#include "games/cricket/CricketBoardParts.h"
#include "layouts/OnlineCricketGameSceneLayout.h"
#include "online/matches/OnlineCricketScoreLayer.h"
#include "online/results/OnlineEndGameScene.h"
#include "online/results/OnlineResultRecord.h"

#include <utility>

using namespace engine;
namespace L = layouts::OnlineCricketGameScene;

namespace
{
constexpr float kBannerTextSize = 70;
constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";
// Loaded while the screen is up; "audio/wingamedemo.mp3" stays loaded.
constexpr const char* kOwnSounds[] = {"audio/crickek1.mp3", "audio/crickekx2.mp3", "audio/crickekx3.mp3",
                                      "audio/5count3_3sound.mp3"};

// Compared with the count-up screen, the game is not hidden before the start, arrivals are logged,
// and effects end at the change of turn.
const OnlineMatchScreenValues kValues = {
    // The start check runs 5 s after entering and is repeated twice, 5 s apart.
    .relay = {.tag = "OnlineCricketGameScene", .retrySeconds = 5.0f, .roomMode = 1},
    .file = L::kFile,
    .hidesGameUntilStart = false,
    .logsArrivals = true,
    .effectEndsAtChange = true,
};
} // namespace

// --- building the screen --------------------------------------------------------------------------

OnlineCricketGameScene::OnlineCricketGameScene() : OnlineMatchScreen(kValues) {}

// The base init comes first, and nothing is logged when it fails. The names are written for at
// most two players, and an index without a player is skipped.
bool OnlineCricketGameScene::init()
{
    if (!OnlineMatchScreen::init())
        return false;
    for (int i = 0; i < rules()->getPlayerCount() && i < 2; ++i)
        if (const Player* player = online_match_screen::playerAt(i))
            log("<%s> Player_name%d :%s", mTag, i, player->name.c_str());
    return true;
}

// The marks layer is the one part this screen cannot do without: if it cannot be created, the
// build reports failure.
bool OnlineCricketGameScene::buildOwnParts(Node* root)
{
    mScoreLayer = OnlineCricketScoreLayer::create();
    if (!mScoreLayer)
        return false;
    mScoreLayer->setPosition(Vec2(0, 0));
    if (Node* holder = ui::findNode<Node>(root, L::kPanelScoreView))
        holder->addChild(mScoreLayer);
    return true;
}

// Counterpart of leaving: both walk kOwnSounds, so a sound added to that array is loaded and
// unloaded without further changes. The win sound is loaded outside the array because it must
// survive leaving.
void OnlineCricketGameScene::entering()
{
    SoundEngine* sound = SoundEngine::getInstance();
    sound->preloadEffect("audio/wingamedemo.mp3");
    for (const char* path : kOwnSounds)
        sound->preloadEffect(path);
}

void OnlineCricketGameScene::leaving()
{
    log("<%s> onExit", mTag);
    for (const char* path : kOwnSounds)
        SoundEngine::getInstance()->unloadEffect(path);
}

// --- what the rules object shows --------------------------------------------------------------------

const char* OnlineCricketGameScene::recordPicture(int marks)
{
    // Values 5 and 1 share the one-mark picture, and 4 and 2 share the two-mark picture. A value
    // outside 0 to 5 has no picture, while 0 has one of its own, so a thrown dart without marks
    // differs from a dart not thrown.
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

// The totals of all players are refreshed, not just that of index, because in a cut-throat match a
// dart can add points to the other player. The records below them are those of index alone.
void OnlineCricketGameScene::updateRoundListScreen(int index)
{
    log("<%s>updateScreen", mTag);
    updataAllPlayerInfo();
    log("<%s>set round title", mTag);
    cricket_board::showTurnRecords(sceneRoot(), L::kRoundTitleRows, L::kRoundScoreRows, L::kAreas, L::kRowCount,
                                   rules()->getPlayerRoundList(index), recordPicture);
}

void OnlineCricketGameScene::setDartTextColor(ui::Text* text, const std::string& dart)
{
    game_screen::colourDartText(text, dart);
}

// The layer exists only after buildOwnParts, so a call from the rules object before that is
// dropped. The other calls that forward to the layer follow the same rule.
void OnlineCricketGameScene::updateScoreScreen(int number)
{
    if (mScoreLayer)
        mScoreLayer->updataScoreArea(number);
}

// The board's lights are sent along with the full redraw, so they follow the same marks as the
// screen, and they are sent even when there is no marks layer.
void OnlineCricketGameScene::updataAllScoreArea()
{
    if (mScoreLayer)
        mScoreLayer->updataAllScoreArea();
    rules()->sendLEDCommand();
}

void OnlineCricketGameScene::updataAllPlayerInfo()
{
    // Each player's place in the list is also the number of the card that shows the total.
    for (int i = 0; i < static_cast<int>(Context::mPlayerList.size()); ++i)
        online_match_screen::setText(card(i), L::Card::kPlayerTotalScore,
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

Node* OnlineCricketGameScene::roundBannerText(const std::string& title)
{
    return Label::createWithTTF(title, kBannerFont, kBannerTextSize);
}

// The round counter changes while the banner is up, so both announce the new round together.
void OnlineCricketGameScene::roundBannerShown()
{
    updateRoundScreen();
}

// Drawing the records also writes every player's total, so the cards show their points from the
// start without a separate call.
void OnlineCricketGameScene::showStart(int thrower)
{
    updateRoundListScreen(thrower);
    changePlayer(thrower);
}

// --- the end and the restart ----------------------------------------------------------------------

void OnlineCricketGameScene::endGame()
{
    showGameEndThenFinish(false);
}

void OnlineCricketGameScene::finishMatch()
{
    log("<%s> goEndGameScence", mTag);
    OnlineMatchScreen::finishMatch();
}

// The move to the results may still be scheduled when the restart comes. It is cancelled before
// the screen is reset; otherwise it would fire during the new match and leave it.
void OnlineCricketGameScene::resetScreen()
{
    // A restart after the end stays on the match.
    unschedule(&OnlineCricketGameScene::goEndGameScence);
    OnlineMatchScreen::resetScreen();
}

// Reads the rules object and the player list, so it must run before either is cleared. The turns
// are added in list order, which makes turns[0] those of player 0. An mprRound of 0 means that six
// targets were never closed by both players.
online_results::MatchOutcome OnlineCricketGameScene::matchOutcome()
{
    // The results rank the winner first and count the marks per round of these turns.
    OnlineCricketGameLogic* match = rules();
    online_results::MatchOutcome outcome;
    outcome.winner = match->getWinner();
    outcome.mprRound = match->getMPRRound();
    for (int index = 0; index < static_cast<int>(Context::mPlayerList.size()); ++index)
        outcome.turns.push_back(match->getPlayerRoundList(index));
    return outcome;
}

Scene* OnlineCricketGameScene::relayResultsScene()
{
    return OnlineEndGameScene::createScene(online_results::kModeCricket, online_results::kTypeCricket, matchOutcome());
}
