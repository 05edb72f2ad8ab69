// The 01 rules object: one dart, the end of a turn, a round and the game, the restarts, board events,
// awards, dart sounds, guiding lights and checkout hints.
#include "games/zero_one/GameOneLogic.h"
#include "games/Award.h"
#include "games/DartCues.h"

#include "board/BluetoothJni.h"
#include "board/LEDDelegate.h"
#include "core/BoardEvent.h"
#include "core/Context.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{

// Keeps the state of an 01 game and turns board events into scores, turns and an end. Darts from
// the board or the test channel reach calculateScore, which stores each one in the current
// player's turn and treats it as a finish, a bust or an ordinary dart. changePlayer opens the next
// turn and, after the last player, the next round; finished turns are stored round by round.
// dart_count is the next dart, and a value above 3 closes the turn. gameOver stops play until init
// or a restart. Both delegates must be set before play, since results go out through them.
constexpr int kSweepFrameTime = 3;
constexpr float kEndDelaySeconds = 3.0f;
// The most a turn of three darts can score: above it no checkout is possible.
constexpr int kHintLimit = 180;
constexpr int kTestTextChars = 9;

// The points of one dart for the award ladder: voided and unthrown darts are worth nothing.
int dartPoints(int area, int number, MyUtility::Bull_Eye rule)
{
    if (area < 0)
        return 0;
    // Area is the multiplier here: area 3 with number 20 gives 60. A dart stored as 0, 0 by the
    // double-in rule also passes through and gives 0.
    if (area <= 3)
        return area * number;
    if (area == 4 || area == 5)
        return MyUtility::getBullEyeScore(area, rule);
    return 0;
}

// A bull counts as a bull only when it is worth something under the rule (never under "No Bull").
bool isCountedBull(int area, int number, MyUtility::Bull_Eye rule)
{
    return (area == 4 || area == 5) && dartPoints(area, number, rule) > 0;
}

// The one award of a turn: the first rung of the ladder that fits.
Award turnAward(const Score& turn, MyUtility::Bull_Eye rule)
{
    const auto darts = turn.darts();
    int points = 0;
    bool allBulls = true;
    bool allInner = true;
    for (const auto& [area, number] : darts)
    {
        points += dartPoints(area, number, rule);
        allBulls = allBulls && isCountedBull(area, number, rule);
        allInner = allInner && area == 4;
    }
    // Three counting bulls are judged before the points, so they earn a bull award whatever they
    // add up to. One bull that is worth nothing under the rule, or one dart elsewhere, sends the
    // turn to the points ladder.
    if (allBulls)
        return allInner ? Award::InTheBlack : Award::HatTrick;
    return pointsAward(points, turn);
}

// Whether a bull dart counts as a double for the out rules: both bulls under "50/50", the inner one
// under "25/50", none without a bull rule.
bool bullFinishes(int bullEye, int area)
{
    // BULL_25_25 and NO_BULL both fall through to false, so under those rules a bull cannot end a
    // game that asks for a double.
    if (bullEye == MyUtility::BULL_50_50)
        return area == 4 || area == 5;
    if (bullEye == MyUtility::BULL_25_50)
        return area == 4;
    return false;
}

// Whether a dart that leaves exactly 0 ends the game under the player's out and bull rules.
bool finishesGame(int outOption, int bullEye, int area)
{
    // With 40 left, double 20 (area 2) finishes under each out rule. With 20 left, a single 20
    // (area 1) finishes just in the default case, and calculateScore treats it as a bust under the
    // other two.
    switch (outOption)
    {
    case MyUtility::DOUBLE_OUT:
        return area == 2 || bullFinishes(bullEye, area);
    case MyUtility::MASTER_OUT:
        return area == 2 || area == 3 || bullFinishes(bullEye, area);
    default:
        return true;
    }
}

// The hint table of an out rule under a bull rule; only "50/50" and "25/50" have tables.
const char* hintTable(MyUtility::Out_Option out, MyUtility::Bull_Eye bull)
{
    // Rows follow the values of Out_Option and columns those of Bull_Eye, so the order here must
    // change together with the enums.
    static const char* const tables[3][2] = {
        {"Hint/open_out_hint_50_50.json", "Hint/open_out_hint_25_50.json"},
        {"Hint/double_out_hint_50_50.json", "Hint/double_out_hint_25_50.json"},
        {"Hint/master_out_hint_50_50.json", "Hint/master_out_hint_25_50.json"},
    };
    const int outIndex = static_cast<int>(out);
    const int bullIndex = static_cast<int>(bull);
    // A rule outside the table gives null, which getGameHint turns into a hint without a route.
    if (outIndex < 0 || outIndex > 2 || bullIndex < 0 || bullIndex > 1)
        return nullptr;
    return tables[outIndex][bullIndex];
}

// A route dart as the screen can show it.
bool isRouteDart(int area, int value)
{
    if (area >= 1 && area <= 3)
        return value >= 1 && value <= 20;
    // Either bull area is accepted with either value, since the worth of a bull depends on the
    // bull rule.
    if (area == 4 || area == 5)
        return value == 25 || value == 50;
    return false;
}

// The value for a dart outside 1 to 3 is negative, so dartPoints and isCountedBull treat it as not
// thrown.
int dartArea(const Score& turn, int dart)
{
    switch (dart)
    {
    case 1:
        return turn.first_area;
    case 2:
        return turn.second_area;
    case 3:
        return turn.third_area;
    default:
        return -99;
    }
}

int dartNumber(const Score& turn, int dart)
{
    switch (dart)
    {
    case 1:
        return turn.first_score;
    case 2:
        return turn.second_score;
    case 3:
        return turn.third_score;
    default:
        return 0;
    }
}

using dart_cues::playEffect;

} // namespace

// --- the one object -------------------------------------------------------------------------------

GameOneLogic::GameOneLogic() = default;

GameOneLogic::~GameOneLogic() = default;

// --- setting up -----------------------------------------------------------------------------------

void GameOneLogic::init(int count, int score)
{
    // This also moves play back to the first player and round 1. The score must be one setDefRound
    // knows for the round limit to change; otherwise the old limit stays.
    setPlayerCount(count);
    setStandardScore(score);
    setDefRound(score);
    errorState = false;
    gameOver = false;
}

void GameOneLogic::setPlayerCount(int n)
{
    playerCount = n;
    nowPlayer = 0;
    nowRound = 1;
}

void GameOneLogic::setStandardScore(int s)
{
    standardScore = s;
    // Goes through the whole player list, not just the first playerCount entries.
    for (Player& player : Context::mPlayerList)
    {
        player.setStandardScore(s);
        player.resetGlory();
        player.doubleInDone = false;
    }
    // Has to match the flag just cleared for the first player, because changePlayer takes this
    // snapshot for later turns but not for the opening one.
    doubleInAtTurnStart = false;
}

void GameOneLogic::setDefRound(int s)
{
    // A score that is not listed leaves totalRound as it was; reStartGame relies on this to supply
    // its own default.
    switch (s)
    {
    case 301:
        totalRound = 10;
        break;
    case 501:
        totalRound = 15;
        break;
    case 901:
    case 1101:
    case 1501:
        totalRound = 20;
        break;
    default:
        break;
    }
}

void GameOneLogic::setTotalRound(int n)
{
    totalRound = n;
    // Unlike setDefRound, this redraws at once and so needs the scene delegate in place.
    sceneDelegate->updateRoundScreen();
}

int GameOneLogic::getTotalRound()
{
    return totalRound;
}

int GameOneLogic::getNowRound()
{
    return nowRound;
}

int GameOneLogic::getPlayerCount()
{
    return playerCount;
}

int GameOneLogic::getStandarScore()
{
    return standardScore;
}

int GameOneLogic::getDartCount()
{
    return dart_count;
}

void GameOneLogic::bingCCBluetooth()
{
    // A new 01 screen after the results screen binds again: the earlier link is let go.
    bluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}

bool GameOneLogic::getConnectState()
{
    // The state query is static and needs no object, so the missing link is checked here and
    // reported as not connected.
    if (!bluetooth)
        return false;
    return bluetooth_plugin::CCBluetooth::getBLeConnectState();
}

void GameOneLogic::setIsMatch(bool match)
{
    isMatch = match;
}

bool GameOneLogic::IsMatch()
{
    return isMatch;
}

bool GameOneLogic::IsGameOver()
{
    return gameOver;
}

void GameOneLogic::clearErrorState()
{
    errorState = false;
}

// Gives null for an index outside the list. The pointer leads into Context::mPlayerList, so it
// must not be kept while players are added or removed.
Player* GameOneLogic::playerAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return nullptr;
    return &Context::mPlayerList[static_cast<size_t>(index)];
}

Player* GameOneLogic::currentPlayer()
{
    return playerAt(nowPlayer);
}

// --- playing --------------------------------------------------------------------------------------

void GameOneLogic::calculateScore(int area, int number)
{
    engine::log("<%s> calculateScore area:%d Score:%d", tag, area, number);
    if (gameOver)
        return;
    // dart_count is 4 after a third dart and 5 after a bust, so further darts are refused until
    // changePlayer or reThrowDart sets it back to 1.
    if (nowRound > totalRound || dart_count > 3)
        return;
    if (!MyUtility::isBoardDart(area, number))
    {
        engine::log("<%s> not a dart of the board: area:%d Score:%d", tag, area, number);
        return;
    }
    Player* player = currentPlayer();
    if (player == nullptr)
        return;
    const int p = nowPlayer;

    // Stored first and overwritten below if the player has not opened yet. A dart is known to be
    // valid by now, so the slot is 1 to 3.
    player->nowScore.setDart(dart_count, area, number);

    if (player->inOption == MyUtility::DOUBLE_IN && !player->doubleInDone)
    {
        // The opening dart itself keeps its points. A single 20 before opening is rewritten as 0,
        // 0: the remainder stays the same, but the dart is used up.
        if (area == 2 || (area == 4 && player->bullEye == MyUtility::BULL_25_50))
        {
            player->doubleInDone = true;
        }
        else
        {
            // Until the player opens, a dart is kept as one that did not count.
            player->nowScore.setDart(dart_count, 0, 0);
            if (dart_count == 1 || dart_count == 3)
                engine::log("<%s> not DOUBLE_IN", tag);
        }
    }

    // Works from the stored turn, so it must follow both writes above; total_Score then includes
    // this dart.
    player->calculateScore();
    const int remaining = player->total_Score;
    dartScored();
    engine::log("<%s> Player: %d", tag, p);
    engine::log("<%s> Player Score: %d", tag, remaining);
    engine::log("<%s> dart_count:%d", tag, dart_count);

    // Under these rules the smallest finish is double 1, worth 2, so a remainder of 1 can no
    // longer be played out.
    const bool needsDouble = player->outOption == MyUtility::DOUBLE_OUT || player->outOption == MyUtility::MASTER_OUT;
    // Uses the area as thrown, so the same zero can win or bust: 40 left and double 20 wins under
    // double out, 20 left and single 20 does not.
    if (remaining == 0 && finishesGame(player->outOption, player->bullEye, area))
    {
        engine::log("<%s> Player%d Win Game", tag, p);
        // The sweep is started while nowPlayer is still the winner, whose colour it uses.
        sendDartendScript();
        // The finishing dart is shown like every other dart until the results open; it is shown before
        // the end stores the turn and clears the darts of the round.
        sceneDelegate->updateResultScreen(p);
        endGameDelay(kEndDelaySeconds);
        sceneDelegate->updateScreen(p);
    }
    else if (remaining <= 0 || (remaining == 1 && needsDouble))
    {
        // Below zero, zero without the finishing dart the out rule asks for, or 1 where nothing can finish.
        bust(*player, number, remaining < 0 ? Bust::Below : remaining == 0 ? Bust::NoFinish : Bust::OnOne);
    }
    else
    {
        // The third dart does not change the player by itself; it shows the award and the button,
        // and the turn waits for a change event or the button.
        if (dart_count == 3)
        {
            showScoreAnimation(*player);
            ctrlDelegate->showChangePlayerBtn();
        }
        // Reads the dart from slot dart_count, so it must stay ahead of the increment below. A
        // dart voided by the double-in rule therefore sounds as its stored 0, 0.
        playAudio();
        sceneDelegate->updateScreen(p);
        sceneDelegate->updateResultScreen(p);
        // Prepares the guiding lights for the new remainder without sending them; the next line
        // starts the short effect for the number hit.
        filterLedUseScore(remaining);
        sendOneDartLedScript(number);
    }

    ++dart_count;
    // dart_count is now the dart to come. After the first dart it is 2, so a route of up to two
    // darts can be shown; after the third dart or a bust it is above 3 and the hint is hidden.
    if (player->total_Score <= kHintLimit)
        showHintFor(p, dart_count);
}

// Takes back the turn of a player who went too far. Examples of the causes: 32 left and treble 20
// gives -28, which is Below; 20 left and a single 20 under double out is NoFinish; 3 left and a
// single 2 under double out is OnOne. The caller still adds one to dart_count afterwards.
void GameOneLogic::bust(Player& player, int number, Bust cause)
{
    // The three ways to bust have always shown their steps in orders of their own; each keeps its order.
    const int p = nowPlayer;
    if (cause == Bust::Below)
        engine::log("<%s> player.total_Score < 0", tag);
    engine::log("<%s> Player%d bon~~~", tag, p);
    if (cause != Bust::Below)
        sceneDelegate->showBustAnimation(true);
    // The thrown darts are shown before overScore changes the turn.
    sceneDelegate->updateResultScreen(p);
    player.overScore();
    // Closes the turn even if the bust came with the first or second dart.
    dart_count = 4;
    if (cause != Bust::NoFinish)
        ctrlDelegate->showChangePlayerBtn();
    if (cause == Bust::Below)
        sceneDelegate->showBustAnimation(true);
    // Rebuilds total_Score after overScore. The score display and the guiding lights below read
    // it, so they have to come later.
    player.calculateScore();
    if (cause == Bust::NoFinish)
    {
        ctrlDelegate->showChangePlayerBtn();
        filterLedUseScore(player.total_Score);
        sendOneDartLedScript(number);
    }
    sceneDelegate->updateScreen(p);
    if (cause == Bust::Below)
    {
        filterLedUseScore(player.total_Score);
        sendOneDartLedScript(number);
    }
}

void GameOneLogic::changePlayer()
{
    // Once the game is over no button, timer or menu may start another turn: the round was saved and
    // the results are on their way.
    if (gameOver)
    {
        engine::log("<%s> changePlayer: the game is over", tag);
        return;
    }
    // Called while nowPlayer still points at the player whose turn ends.
    if (Player* ending = currentPlayer())
        turnEnding(*ending);
    // The turn just played is not stored here. It stays in the player's nowScore until the round
    // is complete and savePlayerGloryNowRound stores it for everyone.
    ++nowPlayer;
    dart_count = 1;
    turnEnded();
    // With three players nowPlayer goes 0, 1, 2; the next step gives 3, which returns to 0 and
    // starts a new round.
    if (nowPlayer < playerCount)
    {
        sceneDelegate->runChangePlayerAnimation(nowPlayer);
    }
    else
    {
        nowPlayer = 0;
        changeRound();
        // changeRound has already begun the end of the game, so no new turn, sound or light may
        // follow.
        if (nowRound > totalRound)
            return;
        sceneDelegate->updateRoundScreen();
        char title[32];
        std::snprintf(title, sizeof title, "Round %d", nowRound);
        sceneDelegate->runChangeRoundAnimation(title);
    }
    playEffect("audio/changeplayer.mp3");

    // Remembers whether the player had opened before this turn, so that reThrowDart can undo an
    // opening made during it.
    if (Player* next = currentPlayer())
        doubleInAtTurnStart = next->doubleInDone;
    sceneDelegate->changePlayer(nowPlayer);
    ctrlDelegate->resetChangePlayerBtn();
    sceneDelegate->updateScreen(nowPlayer);
    sceneDelegate->updateResultScreen(nowPlayer);
    sceneDelegate->updatePlayerRule(nowPlayer);
    sceneDelegate->showBustAnimation(false);
    // Comes after nowPlayer has moved on, because colour and guiding lights are taken from the
    // current player.
    sendLEDCommand();
    showHintFor(nowPlayer, 1);
}

void GameOneLogic::changeRound()
{
    // Each round is stored once: by the call below when another round follows, or by endGameDelay
    // when this was the last. With a limit of 10, leaving round 10 gives 11 and ends the game.
    ++nowRound;
    if (nowRound > totalRound)
    {
        endGameDelay(kEndDelaySeconds);
        return;
    }
    savePlayerGloryNowRound();
    if (nowRound == totalRound)
        playEffect("audio/finalround.mp3");
}

void GameOneLogic::reThrowDart()
{
    if (gameOver)
    {
        engine::log("<%s> reThrowDart: the game is over", tag);
        return;
    }
    // Also reopens a turn that was closed by a third dart or a bust.
    dart_count = 1;
    Player* player = currentPlayer();
    if (player == nullptr)
        return;
    // The darts are cleared before the total is rebuilt, and the hint and screens below then read
    // the score the turn began with.
    player->resetNowScore();
    player->calculateScore();
    // An opening made in the turn that is taken back is taken back with it.
    player->doubleInDone = doubleInAtTurnStart;
    showHintFor(nowPlayer, 1);
    sceneDelegate->updateScreen(nowPlayer);
    sceneDelegate->updateResultScreen(nowPlayer);
    sceneDelegate->showBustAnimation(false);
    ctrlDelegate->resetChangePlayerBtn();
    sendLEDCommand();
}

void GameOneLogic::reStartInGaming()
{
    // The state is reset before the screen redraws from it. The round limit is left alone, so one
    // chosen with setTotalRound survives this restart.
    resetGameState();
    sceneDelegate->resetScreen();
}

void GameOneLogic::reStartGame()
{
    // The default for a start score that setDefRound does not list; a listed one replaces it on
    // the next line.
    totalRound = 20;
    setDefRound(standardScore);
    // A new 01 screen follows; there is nothing to redraw.
    resetGameState();
}

void GameOneLogic::resetGameState()
{
    dart_count = 1;
    nowPlayer = 0;
    nowRound = 1;
    errorState = false;
    gameOver = false;
    Context::resetAllPlayerSocre();
    for (Player& player : Context::mPlayerList)
    {
        player.setStandardScore(standardScore);
        player.resetGlory();
        player.doubleInDone = false;
        player.sBullCount = 0;
        player.dBullCount = 0;
    }
    // The first turn starts without changePlayer, so its snapshot is cleared here along with the
    // players' flags.
    doubleInAtTurnStart = false;
}

void GameOneLogic::endGameDelay(float seconds)
{
    // The end is reached once: a second way in would save the round and write the results again.
    if (gameOver)
        return;
    // Set before the calls below, so anything they trigger already sees a finished game and cannot
    // end it again.
    gameOver = true;
    savePlayerGloryNowRound();
    turnEnded();
    sceneDelegate->endGameDelay(seconds);
}

void GameOneLogic::endGame()
{
    // Shares the flag with endGameDelay: whichever runs first stores the round, and the other does
    // nothing.
    if (gameOver)
        return;
    gameOver = true;
    savePlayerGloryNowRound();
    sceneDelegate->endGame();
}

void GameOneLogic::savePlayerRoundScore()
{
    Context::savePlayerNowScore();
}

std::string GameOneLogic::SocreChangeText(int player, int area, int number)
{
    // An unknown player index is no error; the dart then gets its plain text without regard to a
    // bull rule.
    const Player* shown = playerAt(player);
    if (shown != nullptr && shown->bullEye == MyUtility::NO_BULL && (area == 4 || area == 5))
        return "-";
    return MyUtility::SocreChangeText(area, number);
}

// --- board events ---------------------------------------------------------------------------------

void GameOneLogic::onTest(const char* text)
{
    if (text == nullptr)
        return;
    // The test channel carries at most nine characters of "kind%number".
    char buffer[kTestTextChars + 1] = {};
    // The buffer is one longer than the copy and starts out as zeros, so the text stays terminated
    // even when strncpy fills all nine places.
    std::strncpy(buffer, text, kTestTextChars);
    const std::vector<int> numbers = MyUtility::decodeScore_test(buffer);
    if (numbers.size() < 2)
        return;
    // The same conditions that hold back a dart event from the board in onDataResult.
    if (errorState || gameOver)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", tag, numbers[0], numbers[1]);
        return;
    }
    calculateScore(numbers[0], numbers[1]);
}

void GameOneLogic::onDataResult(unsigned char* data, int length)
{
    const BoardEvent event = BoardEvent::read(data, length);
    // In the error state neither a change nor a dart is taken. clearErrorState, init or a restart
    // lifts it.
    if (event.kind == BoardEvent::Change && !errorState && !gameOver)
    {
        changePlayer();
    }
    else if (event.kind == BoardEvent::Dart && !errorState && !gameOver)
    {
        calculateScore(event.area, event.number);
    }
    else if (event.kind == BoardEvent::Error && dart_count <= 3 && !gameOver)
    {
        errorState = true;
        sceneDelegate->showErrorMsg(MyUtility::getErrorMsg(event.errorCode));
    }
}

void GameOneLogic::onConnectionStateResult(bool connected)
{
    ctrlDelegate->onConnectionState(connected);
    // Sent on connecting alone, after the indicator has been updated; on a loss there is no board
    // to light.
    if (connected)
        sendConnectScript();
}

// --- awards ---------------------------------------------------------------------------------------

void GameOneLogic::showScoreAnimation(Player& player)
{
    // An award without a video gives null and is passed over silently. countTurn still tallies it
    // at the end of the round.
    const char* video = awardVideo(turnAward(player.nowScore, static_cast<MyUtility::Bull_Eye>(player.bullEye)));
    if (video != nullptr)
        ctrlDelegate->runScoreAnimation(video);
}

void GameOneLogic::savePlayerGloryNowRound()
{
    for (int i = 0; i < playerCount; ++i)
    {
        Player* player = playerAt(i);
        // Stops at the end of the list if playerCount is larger than the number of players held.
        if (player == nullptr)
            break;
        storeTurn(*player);
    }
}

void GameOneLogic::storeTurn(Player& player)
{
    // Counting reads the darts in nowScore, so it has to come before the turn is saved.
    countTurn(player);
    player.saveNowScore();
}

void GameOneLogic::countTurn(Player& player)
{
    const Score& turn = player.nowScore;
    const auto bull = static_cast<MyUtility::Bull_Eye>(player.bullEye);
    engine::log("<%s> first_area:%d first_score:%d", tag, turn.first_area, turn.first_score);
    engine::log("<%s> second_area:%d second_score:%d", tag, turn.second_area, turn.second_score);
    engine::log("<%s> third_area:%d third_score:%d", tag, turn.third_area, turn.third_score);
    for (int dart = 1; dart <= 3; ++dart)
    {
        const int area = dartArea(turn, dart);
        // Under NO_BULL a bull is worth nothing and is left out of both counts. Unthrown darts
        // carry a negative area and drop out here too.
        if (!isCountedBull(area, dartNumber(turn, dart), bull))
            continue;
        if (area == 4)
            player.addDBullCount();
        else
            player.addSBullCount();
    }
    // Uses the same ladder as showScoreAnimation, so the tally and the video follow one rule.
    countAward(player.glory, turnAward(turn, bull));
}

// --- sounds ---------------------------------------------------------------------------------------

void GameOneLogic::playAudio()
{
    const Player* player = currentPlayer();
    if (player == nullptr)
        return;
    const int area = dartArea(player->nowScore, dart_count);
    const int number = dartNumber(player->nowScore, dart_count);
    dart_cues::playDartSound(area, number, player->bullEye == MyUtility::NO_BULL);
}

// --- lights ---------------------------------------------------------------------------------------

void GameOneLogic::setPlayerColor()
{
    const LEDColor color = LEDDelegate::getPlayerColor(nowPlayer);
    LEDDelegate::getInstance()->setAllLEDColor(color.r, color.g, color.b);
}

void GameOneLogic::filterLedUseScore(int remaining)
{
    const Player* player = currentPlayer();
    if (player == nullptr)
        return;
    LEDDelegate* led = LEDDelegate::getInstance();
    // The colour is set for all lights even when the remainder is out of range; the rest of the
    // method decides which of them are on.
    setPlayerColor();
    // 60, treble 20, is the highest score of one dart. Above it the on and off states are left as
    // they are.
    if (remaining < 0 || remaining > 60)
        return;

    const bool doubleOut = player->outOption == MyUtility::DOUBLE_OUT;
    if (remaining == 25 || remaining == 50)
    {
        // Only the bull finishes here: the whole board tells the thrower to aim at it.
        auto allOn = [led](bool white)
        {
            if (white)
                led->setAllLEDColor(1, 1, 1);
            led->setAllLEDEnable(true);
        };
        // White marks a remainder that a bull can clear, otherwise the board keeps the player's
        // colour. At 25 under BULL_25_50, for example, it is white unless the player needs a
        // double; under BULL_25_25 a remainder of 50 turns the board off.
        switch (player->bullEye)
        {
        case MyUtility::NO_BULL:
            led->setAllLEDEnable(false);
            break;
        case MyUtility::BULL_50_50:
            allOn(remaining == 50 && !doubleOut);
            break;
        case MyUtility::BULL_25_50:
            allOn(remaining == 50 || !doubleOut);
            break;
        case MyUtility::BULL_25_25:
            if (remaining == 25)
                allOn(true);
            else
                led->setAllLEDEnable(false);
            break;
        default:
            break;
        }
        // The loop below covers the numbers 1 to 20 and would replace the board-wide setting just
        // made.
        return;
    }

    bool any = false;
    for (int number = 1; number <= 20; ++number)
    {
        const int quotient = remaining / number;
        // The quotient is the multiplier needed. With 12 left, 12, 6 and 4 light up under open
        // out, just 6 under double out, and 6 and 4 under master out.
        bool on = remaining % number == 0 && quotient <= 3;
        if (player->outOption == MyUtility::DOUBLE_OUT)
            on = on && quotient == 2;
        else if (player->outOption == MyUtility::MASTER_OUT)
            on = on && (quotient == 2 || quotient == 3);
        // Lights are indexed from 0, the board's numbers from 1.
        led->setOneLEDEnable(number - 1, on ? 1 : 0);
        any = any || on;
    }
    // No single dart finishes from here, as with 59 left, so the board is lit as a whole instead
    // of staying dark.
    if (!any)
        led->setAllLEDEnable(true);
}

void GameOneLogic::sendLEDCommand()
{
    // After the end the board keeps the finishing sweep: no steady frame follows it.
    if (gameOver)
        return;
    // Needed because filterLedUseScore leaves the on states alone above 60; without it the
    // previous player's pattern would remain.
    LEDDelegate::getInstance()->setAllLEDEnable(true);
    if (const Player* player = currentPlayer())
        filterLedUseScore(player->total_Score);
    sendLedUseScoreCommand();
}

void GameOneLogic::sendLedUseScoreCommand()
{
    bluetooth_plugin::CCBluetooth::sendLights();
}

void GameOneLogic::sendScript()
{
    bluetooth_plugin::CCBluetooth::sendLightScript();
}

void GameOneLogic::sendOneDartLedScript(int number)
{
    LEDDelegate* led = LEDDelegate::getInstance();
    // Takes the number as thrown, so a dart voided by the double-in rule still gets its effect. A
    // bull gets none under NO_BULL, and numbers outside both ranges start no script.
    if (number >= 1 && number <= 20)
    {
        led->setOneLEDLightScript(number);
    }
    else if (number >= 25 && number <= 50)
    {
        const Player* player = currentPlayer();
        if (player == nullptr || player->bullEye == MyUtility::NO_BULL)
            return;
        led->setBullLightScript();
    }
    else
    {
        return;
    }
    runLightScript(dart_cues::kDartScriptSeconds);
}

void GameOneLogic::sendDartendScript()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    // Sets the thrower's colour before the sweep is built and sent.
    setPlayerColor();
    led->setPairSweepScript(kSweepFrameTime);
    sendScript();
    playEffect("audio/finisheddart.mp3");
}

void GameOneLogic::sendConnectScript()
{
    dart_cues::setConnectLightScript(false);
    runLightScript(dart_cues::kConnectScriptSeconds);
}

// --- checkout hints -------------------------------------------------------------------------------

void GameOneLogic::showHintFor(int playerIndex, int dart)
{
    const Player* player = playerAt(playerIndex);
    if (player == nullptr)
        return;
    const auto bull = static_cast<MyUtility::Bull_Eye>(player->bullEye);
    std::unique_ptr<GameOneHint> hint =
        getGameHint(static_cast<MyUtility::Out_Option>(player->outOption), bull, player->total_Score, dart);
    // The hint is passed even when it has no route, so an earlier one can be taken off the screen.
    // It is destroyed when this method returns, so the receiver must not keep the pointer.
    sceneDelegate->showHint(bull, hint.get());
}

std::unique_ptr<GameOneHint> GameOneLogic::getGameHint(MyUtility::Out_Option out, MyUtility::Bull_Eye bull,
                                                       int remaining, int dart)
{
    engine::log("<%s> getGameHint score:%d count:%d", tag, remaining, dart);
    std::vector<Hint> route;
    // The table is read and parsed anew for each hint; a rule without a table skips this and
    // leaves the route empty.
    if (const char* table = hintTable(out, bull))
        route = getHintUseDef(engine::FileUtils::getInstance()->getStringFromFile(table), remaining);

    // Taken before the route is moved into the hint, after which its size can no longer be relied
    // on.
    const size_t darts = route.size();
    auto hint = std::make_unique<GameOneHint>(std::move(route));
    bool show = false;
    if (darts > 0)
    {
        // A route is shown if it fits the darts left in the turn. A two-dart route appears before
        // darts 1 and 2 but not before dart 3; a dart number above 3 shows nothing.
        switch (dart)
        {
        case 1:
            show = darts <= 3;
            break;
        case 2:
            show = darts <= 2;
            break;
        case 3:
            show = darts <= 1;
            break;
        default:
            break;
        }
    }
    hint->setIsShow(show);
    engine::log("<%s> getGameHint end", tag);
    return hint;
}

std::vector<Hint> GameOneLogic::getHintUseDef(std::string json, int remaining)
{
    std::vector<Hint> route;
    rapidjson::Document document;
    // Iterative: a table nested a million deep must not overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    // Empty text is a parse error for RapidJSON too, so it ends here with an empty route.
    if (document.HasParseError())
    {
        engine::log("<%s> GetParseError%s", tag, rapidjson::GetParseError_En(document.GetParseError()));
        return route;
    }
    if (!document.IsObject())
    {
        engine::log("<%s> hint table is not an object", tag);
        return route;
    }
    // The table is keyed by the remainder as decimal text, so 170 left looks up "170". A remainder
    // without an entry has no route, which is not logged as an error.
    const std::string key = std::to_string(remaining);
    const auto member = document.FindMember(key.c_str());
    if (member == document.MemberEnd())
        return route;
    const rapidjson::Value& entry = member->value;
    if (!entry.IsObject())
    {
        engine::log("<%s> hint %d is not an object", tag, remaining);
        return route;
    }
    const auto number = entry.FindMember("number");
    // The entry's number is used for the log alone; the length of the route comes from the list of
    // darts.
    if (number != entry.MemberEnd() && number->value.IsInt())
        engine::log("<%s> hint number:%d", tag, number->value.GetInt());
    const auto darts = entry.FindMember("hint");
    if (darts == entry.MemberEnd() || !darts->value.IsArray())
    {
        engine::log("<%s> hint %d has no list of darts", tag, remaining);
        return route;
    }
    for (const rapidjson::Value& dart : darts->value.GetArray())
    {
        // An element that is not an object is skipped, while an object with missing or impossible
        // values discards the whole route below.
        if (!dart.IsObject())
            continue;
        const auto area = dart.FindMember("area");
        const auto value = dart.FindMember("value");
        // A table that cannot be shown as it stands gives no route at all rather than part of one.
        if (area == dart.MemberEnd() || value == dart.MemberEnd() || !area->value.IsInt() || !value->value.IsInt() ||
            !isRouteDart(area->value.GetInt(), value->value.GetInt()))
        {
            engine::log("<%s> hint %d holds a dart that is not on the board", tag, remaining);
            return {};
        }
        // Added in the order of the table, which becomes the throwing order on screen.
        route.emplace_back(area->value.GetInt(), value->value.GetInt());
    }
    return route;
}
