// The count-up rules object: the round targets, one dart, the totals, the end of a turn, a round and the
// game, the restarts, board events, awards, dart sounds and board lights.
#include "games/count_up/CountUpGameLogic.h"
#include "games/Award.h"
#include "games/DartCues.h"

#include "board/BluetoothJni.h"
#include "board/LEDDelegate.h"
#include "core/BoardEvent.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Log.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace
{

constexpr int kHalfItRounds = 9;
// init shows this as the standard score and calculateScore starts each HALF IT total from it; the
// two uses must agree.
constexpr int kHalfItStart = 40;
constexpr int kBull = 50;

// Whether a dart counts in that round of CRICKET COUNT UP: 20 down to 15, the bull, then any of them.
bool cricketCountUpTarget(int round, int number)
{
    // The target falls by one each round: round 1 gives 21 - 1 = 20, round 6 gives 21 - 6 = 15.
    if (round >= 1 && round <= 6)
        return number == 21 - round;
    if (round == 7)
        return number == kBull;
    if (round == 8)
        return number == kBull || (number >= 15 && number <= 20);
    return false;
}

// Whether a dart counts in that round of HALF IT.
bool halfItTarget(int round, int area, int number)
{
    switch (round)
    {
    case 1:
        return number == 15;
    case 2:
        return number == 16;
    // This round and round 6 look at the area alone, so any number passes; the other rounds test
    // the number and ignore the area.
    case 3:
        return area == 2;
    case 4:
        return number == 17;
    case 5:
        return number == 18;
    case 6:
        return area == 3;
    case 7:
        return number == 19;
    case 8:
        return number == 20;
    case 9:
        return number == kBull;
    default:
        return false;
    }
}

bool allZero(const Score& turn)
{
    // A dart not yet thrown carries the area -99 that changePlayer looks for, so an unfinished
    // turn is not all zero and is not halved early.
    return turn.first_area == 0 && turn.first_score == 0 && turn.second_area == 0 && turn.second_score == 0 &&
           turn.third_area == 0 && turn.third_score == 0;
}

// The one award of a turn: the first row of the ladder that fits. Three inner bulls are three in the
// black by their areas alone; any other three bulls must all score to be a hat trick.
Award turnAward(Player& player, const Score& turn)
{
    const auto darts = turn.darts();
    int sum = 0;
    bool allInner = true;
    bool allScoringBulls = true;
    for (const auto& [area, number] : darts)
    {
        const int value = player.calculate(area, number);
        sum += value;
        allInner = allInner && area == 4;
        allScoringBulls = allScoringBulls && (area == 4 || area == 5) && value > 0;
    }
    // Tested before the scoring bulls, since three inner bulls that score would fit both rows.
    // Areas 4, 5, 5 with a value each fall through to the hat trick.
    if (allInner)
        return Award::InTheBlack;
    if (allScoringBulls)
        return Award::HatTrick;
    return pointsAward(sum, turn);
}

using dart_cues::playEffect;

} // namespace

// --- the one object -------------------------------------------------------------------------------

CountUpGameLogic::CountUpGameLogic() = default;

CountUpGameLogic::~CountUpGameLogic() = default;

// --- setting up -----------------------------------------------------------------------------------

void CountUpGameLogic::init(int count, CountUpType type)
{
    engine::log("<%s> init count:%d type:%d", mTag, count, static_cast<int>(type));
    mCountUpType = type;
    mErrorState = false;
    mGameOver = false;
    mPlayerCount = count;
    mNowPlayerIndex = 0;
    nowRound = 1;
    dart_count = 1;
    mStandarScore = 0;
    // Only HALF IT fixes its round limit here; the other types leave mTotalRound as it stands, for
    // setTotalRound to change.
    if (type == HALF_IT)
    {
        mTotalRound = kHalfItRounds;
        mStandarScore = kHalfItStart;
    }
    for (Player& player : Context::mPlayerList)
    {
        // A total is rebuilt from the turns, so none may be left from an earlier game.
        player.resetNowScore();
        player.roundScores.clear();
        player.setStandardScore(mStandarScore);
        player.resetGlory();
        player.sBullCount = 0;
        player.dBullCount = 0;
    }
    // Taken last, so that a rethrow in the very first turn restores players that are already
    // reset.
    takeBackup();
}

// Keeps the game type, the player count and the round limit. It calls no delegate, so the screen
// is refreshed separately by reStartInGaming.
void CountUpGameLogic::reStartGame()
{
    engine::log("<%s> --reStartGame--", mTag);
    dart_count = 1;
    mNowPlayerIndex = 0;
    nowRound = 1;
    mErrorState = false;
    mGameOver = false;
    Context::resetAllPlayerSocre();
    for (Player& player : Context::mPlayerList)
    {
        player.setStandardScore(mStandarScore);
        player.resetGlory();
        // The results screen adds the bull counts to the statistics: the game before must not count twice.
        player.sBullCount = 0;
        player.dBullCount = 0;
    }
    takeBackup();
}

void CountUpGameLogic::reStartInGaming()
{
    engine::log("<%s> --reStartInGaming--", mTag);
    reStartGame();
    sceneDelegate->resetScreen();
}

void CountUpGameLogic::setTotalRound(int n)
{
    if (mGameOver)
    {
        engine::log("<%s> setTotalRound: the game is over", mTag);
        return;
    }
    mTotalRound = n;
    sceneDelegate->updateRoundScreen();
}

int CountUpGameLogic::getTotalRound()
{
    return mTotalRound;
}

int CountUpGameLogic::getNowRound()
{
    return nowRound;
}

CountUpType CountUpGameLogic::getCountUpType()
{
    return mCountUpType;
}

int CountUpGameLogic::getPlayerCount()
{
    return mPlayerCount;
}

int CountUpGameLogic::getStandarScore()
{
    return mStandarScore;
}

int CountUpGameLogic::getDartCount()
{
    return dart_count;
}

int CountUpGameLogic::getNowDartPlayerIndex()
{
    return mNowPlayerIndex;
}

bool CountUpGameLogic::IsGameOver()
{
    return mGameOver;
}

void CountUpGameLogic::clearErrorState()
{
    mErrorState = false;
}

void CountUpGameLogic::bingCCBluetooth()
{
    // A new screen after the results screen binds again: the earlier link is let go.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}

bool CountUpGameLogic::getConnectState()
{
    if (!mBluetooth)
        return false;
    return bluetooth_plugin::CCBluetooth::getBLeConnectState();
}

Player* CountUpGameLogic::playerAt(int index)
{
    // Callers must handle null: while changePlayer moves on, the index can briefly lie past the
    // last player. The pointer aims into the shared list, so do not keep it across a change of
    // that list, such as the restore in reThrowDart.
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return nullptr;
    return &Context::mPlayerList[static_cast<size_t>(index)];
}

Player* CountUpGameLogic::currentPlayer()
{
    return playerAt(mNowPlayerIndex);
}

// Copies the whole player list at the start of a game and after each change of player, so
// reThrowDart undoes the current turn and nothing before it.
void CountUpGameLogic::takeBackup()
{
    mBackupPlayerList = Context::mPlayerList;
}

// --- playing --------------------------------------------------------------------------------------

void CountUpGameLogic::filterScore(int area, int number)
{
    bool counts = true;
    if (mCountUpType == CRICKET_COUNT_UP)
        counts = cricketCountUpTarget(nowRound, number);
    else if (mCountUpType == HALF_IT)
        counts = halfItTarget(nowRound, area, number);
    // A dart off the target is still a thrown dart: it is passed on as 0, 0, uses up one of the
    // three and, in HALF IT, can help to halve the total.
    if (!counts)
    {
        area = 0;
        number = 0;
    }
    calculateScore(area, number);
}

void CountUpGameLogic::calculateScore(int area, int number)
{
    engine::log("<%s> calculateScore area:%d Score:%d", mTag, area, number);
    if (mGameOver || nowRound > mTotalRound)
        return;
    Player* player = currentPlayer();
    if (player == nullptr)
        return;
    engine::log("<%s> Player: %d", mTag, mNowPlayerIndex);
    engine::log("<%s> Player Score: %d", mTag, player->total_Score);
    engine::log("<%s> dart_count:%d", mTag, dart_count);
    // dart_count is the number of the dart now arriving, from 1 to 3. After the third it becomes
    // 4, and further darts are not stored until changePlayer or reThrowDart sets it back to 1.
    if (dart_count >= 1 && dart_count <= 3)
        player->nowScore.setDart(dart_count, area, number);
    // The total is rebuilt from the stored darts instead of being added to, so the new dart must
    // be stored first.
    calculateScore(*player);
    dartScored();
    if (dart_count == 3)
    {
        showScoreAnimation(*player);
        ctrlDelegate->showChangePlayerBtn();
    }
    if (dart_count <= 3)
    {
        playAudio();
        sceneDelegate->updateScreen(mNowPlayerIndex);
        sceneDelegate->updateResultScreen(mNowPlayerIndex);
        // This is the number after filterScore, so a dart off the target arrives here as 0.
        sendOneDartLedScript(number);
    }
    // Advanced last, because the test for the third dart and playAudio both need the number of the
    // dart just thrown.
    ++dart_count;
}

void CountUpGameLogic::calculateScore(Player& player)
{
    const bool halfIt = mCountUpType == HALF_IT;
    int total = halfIt ? kHalfItStart : 0;
    auto addTurn = [&](const Score& turn)
    {
        for (const auto& [area, number] : turn.darts())
            total += player.calculate(area, number);
        // Integer division drops the half point: 40 plus a turn of 45 is 85, and a following turn
        // of three zeros leaves 42.
        if (halfIt && allZero(turn))
            total /= 2;
    };
    // Saved turns go first and the turn in play last, since halving depends on order: from 40, a
    // turn of 45 and then a miss gives 42, but a miss and then 45 gives 65.
    for (const Score& turn : player.roundScores)
        addTurn(turn);
    addTurn(player.nowScore);
    player.total_Score = total;
}

void CountUpGameLogic::showScoreAnimation(Player& player)
{
    const Score& turn = player.nowScore;
    engine::log("<%s> showScoreAnimation", mTag);
    engine::log("<%s> first_area:%d first_score:%d", mTag, turn.first_area, turn.first_score);
    engine::log("<%s> second_area:%d second_score:%d", mTag, turn.second_area, turn.second_score);
    engine::log("<%s> third_area:%d third_score:%d", mTag, turn.third_area, turn.third_score);
    const Award award = turnAward(player, turn);
    const char* video = awardVideo(award);
    // Three inner bulls that score nothing under the player's bull rule keep their counter, not a video.
    if (award == Award::InTheBlack && player.calculate(4, kBull) <= 0)
        video = nullptr;
    if (video != nullptr)
    {
        ctrlDelegate->runScoreAnimation(video);
    }
    else if (award == Award::None && mCountUpType == HALF_IT)
    {
        // Reached only when the turn earned no award. Three inner bulls whose video was suppressed
        // show neither the video nor this view.
        sceneDelegate->showMissionView();
    }
}

// Runs once a round for all players, from changeRound, and reads the turn still held in nowScore.
// The bull counters take only bulls that score under the player's rule.
void CountUpGameLogic::savePlayerGloryNowRound()
{
    for (int i = 0; i < mPlayerCount; ++i)
    {
        Player* player = playerAt(i);
        if (player == nullptr)
            break;
        for (const auto& [area, number] : player->nowScore.darts())
        {
            if ((area != 4 && area != 5) || player->calculate(area, number) <= 0)
                continue;
            if (area == 4)
                player->addDBullCount();
            else
                player->addSBullCount();
        }
        // Counted from the award itself, so three inner bulls worth nothing still add to the glory
        // although no video was played.
        countAward(player->glory, turnAward(*player, player->nowScore));
    }
}

void CountUpGameLogic::playAudio()
{
    const Player* player = currentPlayer();
    if (player == nullptr)
        return;
    // Reads the dart as stored, after the target filter, so it must run before dart_count moves
    // on.
    const auto [area, number] = player->nowScore.dart(dart_count);
    dart_cues::playDartSound(area, number, player->bullEye == MyUtility::NO_BULL);
}

void CountUpGameLogic::changePlayer()
{
    // Once the last round is over no button, timer or menu may start another turn: the round was saved
    // and the results are on their way.
    if (mGameOver || nowRound > mTotalRound)
    {
        engine::log("<%s> changePlayer: the game is over", mTag);
        return;
    }
    engine::log("<%s> Change player", mTag);
    if (mCountUpType == HALF_IT)
    {
        if (Player* player = currentPlayer())
        {
            Score& turn = player->nowScore;
            for (int dart = 1; dart <= 3; ++dart)
            {
                // Darts not thrown become misses, so that ending a turn early can still halve the
                // total: one miss and two unthrown darts turn into three zeros. Left at -99 they
                // would keep allZero false.
                if (turn.dart(dart).first == -99)
                    turn.setDart(dart, 0, 0);
            }
            // The total has to be worked out again now, as filling in the zeros may have halved
            // it.
            calculateScore(*player);
        }
        sceneDelegate->updateScreen(mNowPlayerIndex);
    }
    ++mNowPlayerIndex;
    dart_count = 1;
    engine::log("<%s> --resetDartCount--", mTag);
    // The index has already moved on here; after the last player it equals mPlayerCount until it
    // is set back to 0 below.
    turnEnded();
    if (mNowPlayerIndex < mPlayerCount)
    {
        sceneDelegate->runChangePlayerAnimation(mNowPlayerIndex);
    }
    else
    {
        mNowPlayerIndex = 0;
        // May end the game, which is why mGameOver is tested again afterwards before anything of a
        // new turn is shown.
        changeRound();
        if (!mGameOver)
        {
            sceneDelegate->updateRoundScreen();
            char title[32];
            std::snprintf(title, sizeof title, "Round %d", nowRound);
            sceneDelegate->runChangeRoundAnimation(title);
        }
    }
    // Must follow changeRound: a backup taken earlier would lack the round just saved, and a
    // rethrow in the new turn would lose it.
    takeBackup();
    if (!mGameOver)
    {
        playEffect("audio/changeplayer.mp3");
        sceneDelegate->changePlayer(mNowPlayerIndex);
        ctrlDelegate->resetChangePlayerBtn();
        sceneDelegate->updateScreen(mNowPlayerIndex);
        sceneDelegate->updateResultScreen(mNowPlayerIndex);
        sceneDelegate->updatePlayerRule(mNowPlayerIndex);
    }
    sendLEDCommand();
}

void CountUpGameLogic::changeRound()
{
    engine::log("<%s> changeRound", mTag);
    ++nowRound;
    engine::log("<%s> nowRound:%d", mTag, nowRound);
    // Awards and bulls are counted before the turn is saved, because they are read from nowScore.
    savePlayerGloryNowRound();
    engine::log("<%s> --savePlayerRoundScore--", mTag);
    Context::savePlayerNowScore();
    // nowRound has already been raised: with a limit of 8, finishing round 8 makes it 9 and ends
    // the game. It stays above the limit, which the guards in changePlayer and calculateScore also
    // test.
    if (nowRound > mTotalRound)
    {
        mGameOver = true;
        sceneDelegate->endGame();
        return;
    }
    sendLEDCommand();
    // Announced on moving into the last round, so a game with a limit of one round does not play
    // it.
    if (nowRound == mTotalRound)
        playEffect("audio/finalround.mp3");
}

void CountUpGameLogic::reThrowDart()
{
    if (mGameOver)
    {
        engine::log("<%s> reThrowDart: the game is over", mTag);
        return;
    }
    dart_count = 1;
    // Restores every player, but the index and the round need no restoring, as the backup dates
    // from the start of this same turn.
    Context::mPlayerList = mBackupPlayerList;
    engine::log("<%s> --reThrowDart--:%d", mTag, static_cast<int>(Context::mPlayerList.size()));
    sceneDelegate->updateScreen(mNowPlayerIndex);
    sceneDelegate->updateResultScreen(mNowPlayerIndex);
    ctrlDelegate->resetChangePlayerBtn();
    sendLEDCommand();
}

std::string CountUpGameLogic::SocreChangeText(int /*player*/, int area, int number)
{
    // The rule of the player now throwing decides, whatever player is passed in: without a bull,
    // areas 4 and 5 show as a dash.
    const Player* thrower = currentPlayer();
    if (thrower != nullptr && thrower->bullEye == MyUtility::NO_BULL && (area == 4 || area == 5))
        return "-";
    return MyUtility::SocreChangeText(area, number);
}

// --- board events ---------------------------------------------------------------------------------

void CountUpGameLogic::onTest(const char* text)
{
    if (text == nullptr)
        return;
    engine::log("======>%s", text);
    // The decoder writes into the text it splits.
    std::string copy(text);
    const std::vector<int> numbers = MyUtility::decodeScore_test(copy.data());
    // A dart needs both an area and a number. The error state blocks test darts just as it blocks
    // darts from the board.
    if (numbers.size() < 2 || mErrorState || mGameOver)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", mTag, numbers[0], numbers[1]);
        return;
    }
    filterScore(numbers[0], numbers[1]);
}

void CountUpGameLogic::onDataResult(unsigned char* data, int length)
{
    engine::log("<%s> onDataResult", mTag);
    const BoardEvent event = BoardEvent::read(data, length);
    if (mGameOver || nowRound > mTotalRound)
        return;
    if (event.kind == BoardEvent::Change)
    {
        // Accepted even in the error state, unlike a dart.
        changePlayer();
    }
    else if (event.kind == BoardEvent::Dart && !mErrorState)
    {
        filterScore(event.area, event.number);
    }
    else if (event.kind == BoardEvent::Error && dart_count <= 3)
    {
        // Darts are ignored from here until clearErrorState, a restart or init. Errors that arrive
        // after the third dart are skipped by the test above.
        mErrorState = true;
        sceneDelegate->showErrorMsg(MyUtility::getErrorMsg(event.errorCode));
    }
}

void CountUpGameLogic::onConnectionStateResult(bool connected)
{
    ctrlDelegate->onConnectionState(connected);
    if (connected)
        sendConnectScript();
}

// --- lights ---------------------------------------------------------------------------------------

void CountUpGameLogic::sendLEDCommand()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    const LEDColor color = LEDDelegate::getPlayerColor(mNowPlayerIndex);
    led->setAllLEDColor(color.r, color.g, color.b);
    // Starts from the full ring in the player's colour; the two target games then adjust it to the
    // round, and the result is sent once at the end if a link is bound.
    led->setAllLEDEnable(true);
    if (mCountUpType == CRICKET_COUNT_UP || mCountUpType == HALF_IT)
        sendLedUseScoreCommand();
    if (mBluetooth)
        bluetooth_plugin::CCBluetooth::sendLights();
}

void CountUpGameLogic::sendLedUseScoreCommand()
{
    const Player* player = currentPlayer();
    engine::log("<%s> --sendLedUseScoreCommand-- %d", mTag, player != nullptr ? player->total_Score : 0);
    LEDDelegate* led = LEDDelegate::getInstance();
    if (mCountUpType == CRICKET_COUNT_UP)
    {
        if (nowRound >= 1 && nowRound <= 6)
        {
            // Lights are indexed by number minus one: round 1 aims at 20 and gives index 19, round
            // 6 aims at 15 and gives 14.
            led->setOneLEDEnable(20 - nowRound);
        }
        else if (nowRound == 7)
        {
            led->setAllLEDEnable(true);
        }
        else if (nowRound == 8)
        {
            // The ring is cleared first so that only 15 to 20, indexes 14 to 19, stay lit.
            led->setAllLEDEnable(false);
            for (int number = 15; number <= 20; ++number)
                led->setOneLEDEnable(number - 1, 1);
        }
        return;
    }
    // HALF IT: the number of the round alone, the whole ring for "any double" and "any triple", and
    // every light white for the bull.
    static constexpr int kHalfItNumbers[] = {15, 16, 0, 17, 18, 0, 19, 20};
    if (nowRound >= 1 && nowRound <= 8)
    {
        const int number = kHalfItNumbers[nowRound - 1];
        // A 0 in the table marks rounds 3 and 6, which have no number of their own. The ring is
        // not cleared before this loop, unlike in the cricket round above.
        if (number == 0)
        {
            for (int n = 15; n <= 20; ++n)
                led->setOneLEDEnable(n - 1, 1);
        }
        else
        {
            led->setOneLEDEnable(number - 1);
        }
    }
    else if (nowRound == 9)
    {
        // Replaces the player's colour that sendLEDCommand set just before.
        led->setAllLEDColor(1, 1, 1);
        led->setAllLEDEnable(true);
    }
}

void CountUpGameLogic::sendScript()
{
    if (!mBluetooth)
        return;
    bluetooth_plugin::CCBluetooth::sendLightScript();
}

void CountUpGameLogic::sendOneDartLedScript(int number)
{
    // Run only when a script was set for this number; otherwise the lights stay as they are.
    if (dart_cues::setDartLightScript(number))
        runLightScript(dart_cues::kDartScriptSeconds);
}

void CountUpGameLogic::sendConnectScript()
{
    // The script has to be set before it is run.
    dart_cues::setConnectLightScript(false);
    runLightScript(dart_cues::kConnectScriptSeconds);
}
