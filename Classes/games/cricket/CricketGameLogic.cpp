// The Cricket rules object: marking and scoring a dart, awards, the win check and spoilers, turns, rounds
// and the end, the turn backup, board events, dart sounds and board lights.
#include "games/cricket/CricketGameLogic.h"
#include "games/Award.h"
#include "games/DartCues.h"

#include "board/LEDDelegate.h"
#include "core/BoardEvent.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{

// Runs a game of Cricket from the first dart to the end. Board events and test text both lead to
// filterScore, which turns a dart into marks on a target; calculateScoreTest stores the marks, and
// calculateScore updates points, tells the screen, checks for a win and moves dart_count on.
// dart_count is 1 to 3 while darts are expected and 4 when the turn is full, until changePlayer
// opens the next turn. The per-player lists share one index with Context::mPlayerList, except
// cantThrowList, which holds player indexes. A snapshot taken at each turn's start lets
// reThrowDart undo the turn.
constexpr int kClosedMarks = 3;
constexpr int kTestTextChars = 15;
const char* const kCloseSound = "audio/cricket_area_close.mp3";

using dart_cues::playEffect;

int targetValue(int number)
{
    return number == 25 ? 25 : number;
}

// The one award of a turn's three stored darts: the first row that fits. `marks` is the sum of the
// turn record's marks.
Award turnAward(const Score& turn, int marks)
{
    const int areas[3] = {turn.first_area, turn.second_area, turn.third_area};
    const int scores[3] = {turn.first_score, turn.second_score, turn.third_score};
    auto all = [](const int(&v)[3], auto pred) { return pred(v[0]) && pred(v[1]) && pred(v[2]); };
    const bool sameScore = scores[0] == scores[1] && scores[1] == scores[2];
    const bool differentScores = scores[0] != scores[1] && scores[1] != scores[2] && scores[0] != scores[2];
    if (all(areas, [](int a) { return a == 3; }))
    {
        if (all(scores, [](int s) { return s == 20; }))
            return Award::Ton80;
        if (sameScore)
            return Award::InABed;
        // Three different triples also need nine counted marks, because a dart on a dead target
        // keeps its area but adds no marks: (3, 20), (3, 19), (3, 0) have different scores but
        // only six marks, so no award.
        if (differentScores && marks == 9)
            return Award::WhiteHorse;
        return Award::None;
    }
    const bool allTwo = all(areas, [](int a) { return a == 2; });
    // Three double bulls also have equal scores, so this test must come before the InABed test
    // below.
    if (allTwo && all(scores, [](int s) { return s == 25; }))
        return Award::InTheBlack;
    if (allTwo && sameScore)
        return Award::InABed;
    if (all(areas, [](int a) { return a >= 1; }) && !allTwo && all(scores, [](int s) { return s == 25; }))
        return Award::HatTrick;
    return Award::None;
}

int markSum(const Round_item* item)
{
    if (item == nullptr)
        return 0;
    return marksOf(*item);
}

} // namespace

// --- lifetime -------------------------------------------------------------------------------------

CricketGameLogic::CricketGameLogic() = default;

CricketGameLogic::~CricketGameLogic() = default;

// --- starting -------------------------------------------------------------------------------------

void CricketGameLogic::init(CricketGameType type, int count)
{
    engine::log("<%s> init type:%d count:%d", tag, static_cast<int>(type), count);
    // Only players that are in the list can take part.
    count = std::clamp(count, 0, static_cast<int>(Context::mPlayerList.size()));
    setPlayerCount(count);
    areaList.assign(static_cast<size_t>(count), OpenArea());
    gameType = type;
    errorState = false;
    gameOver = false;
    winner = -1;
    // Has to come last: the snapshot must hold the new lists, so that taking back the very first
    // turn restores a fresh game.
    BackupValue();
}

void CricketGameLogic::setPlayerCount(int n)
{
    playerCount = n;
    nowPlayer = 0;
    nowRound = 0;
    nowScoreList.clear();
    roundList.clear();
    cantThrowList.clear();
    innerBullList.clear();
    int guests = 0;
    for (int i = 0; i < n; ++i)
    {
        Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        player.total_Score = 0;
        // Two plain guests become Guest1 and Guest2. The new name no longer equals "Guest", so a
        // restart with the same list does not number them again.
        if (player.isAnonymous && !player.isMaster && player.name == "Guest")
        {
            char name[32];
            std::snprintf(name, sizeof name, "%s%d", player.name.c_str(), ++guests);
            player.name = name;
        }
        nowScoreList.emplace_back();
        roundList.emplace_back();
        // Despite its name, the list holds the players who may still throw. In cut-throat
        // checkWinGame reorders it by points, so a position in it is not a player index.
        cantThrowList.push_back(i);
        innerBullList.push_back({false, false, false});
    }
    // The first thrower's first turn is open from the start.
    if (!roundList.empty())
        roundList[0].emplace_back();
    resetPlayerNowScore();
}

void CricketGameLogic::resetPlayerNowScore()
{
    for (int i = 0; i < playerCount; ++i)
    {
        Context::mPlayerList[static_cast<size_t>(i)].nowScore = Score();
        nowScoreList[static_cast<size_t>(i)] = Score();
        innerBullList[static_cast<size_t>(i)] = {false, false, false};
    }
}

void CricketGameLogic::reStartGame()
{
    // init does not touch dart_count, so it must be set back here; a leftover 4 would make
    // filterScore drop the darts of the new game.
    dart_count = 1;
    nowPlayer = 0;
    nowRound = 0;
    errorState = false;
    gameOver = false;
    winner = -1;
    Context::resetAllPlayerSocre();
    for (Player& player : Context::mPlayerList)
    {
        player.resetGlory();
        // The bull counts belong to one game, like the award counters: the results screen adds them to
        // the stored statistics, so a restarted game must not carry the last game's bulls.
        player.sBullCount = 0;
        player.dBullCount = 0;
    }
    roundList.clear();
    areaList.clear();
    nowScoreList.clear();
    init(gameType, playerCount);
}

void CricketGameLogic::setIsMatch(bool match)
{
    isMatch = match;
}

bool CricketGameLogic::IsMatch()
{
    return isMatch;
}

std::vector<Round_item>& CricketGameLogic::getPlayerRoundList(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= roundList.size())
    {
        // The shared empty list is cleared on each call, so whatever a caller added to it earlier
        // does not show up later.
        static std::vector<Round_item> none;
        none.clear();
        return none;
    }
    return roundList[static_cast<size_t>(index)];
}

// --- binding --------------------------------------------------------------------------------------

void CricketGameLogic::bingCCBluetooth()
{
    bluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}

bool CricketGameLogic::getConnectState()
{
    // The link state is static and can be true without this object's help, so the object must also
    // have bound its own receiver.
    return bluetooth != nullptr && bluetooth_plugin::CCBluetooth::getBLeConnectState();
}

// --- board events ---------------------------------------------------------------------------------

void CricketGameLogic::onTest(const char* text)
{
    // Past the round limit a test dart counts no more than a board dart would.
    if (text == nullptr || dart_count > 3 || gameOver || nowRound >= total_Round)
        return;
    // The decoder cuts the text in place: it works on a copy, never on the caller's text.
    char buffer[kTestTextChars + 1] = {};
    // Copies at most 15 characters into a zeroed buffer of 16, so the text stays terminated even
    // when it is cut.
    std::strncpy(buffer, text, kTestTextChars);
    const std::vector<int> numbers = MyUtility::decodeScore_test(buffer);
    if (numbers.size() < 2 || errorState)
        return;
    // The test channel takes any text: only what the board itself could report is a dart.
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", tag, numbers[0], numbers[1]);
        return;
    }
    filterScore(numbers[0], numbers[1]);
}

void CricketGameLogic::onDataResult(unsigned char* data, int length)
{
    const BoardEvent event = BoardEvent::read(data, length);
    // A change event passes even while errorState is set, whereas a dart is dropped until
    // clearErrorState or a new start resets the flag. changePlayer itself checks for the end of
    // the game.
    if (event.kind == BoardEvent::Change && nowRound < total_Round)
    {
        changePlayer();
    }
    else if (event.kind == BoardEvent::Dart && nowRound < total_Round && dart_count <= 3 && !errorState && !gameOver)
    {
        filterScore(event.area, event.number);
    }
    else if (event.kind == BoardEvent::Error && dart_count <= 3 && !gameOver)
    {
        errorState = true;
        sceneDelegate->showErrorMsg(MyUtility::getErrorMsg(event.errorCode));
    }
}

void CricketGameLogic::onConnectionStateResult(bool connected)
{
    ctrlDelegate->onConnectionState(connected);
    if (connected)
        sendConnectScript();
}

// --- one dart -------------------------------------------------------------------------------------

void CricketGameLogic::filterScore(int kind, int number)
{
    if (dart_count > 3 || gameOver || playerAt(nowPlayer) == nullptr)
        return;
    // Translates the board's kinds into marks and a target: (3, 20) gives three marks on 20, (4,
    // 50) two marks on 25 as an inner bull, (5, 50) one mark on 25. Any other dart, such as a
    // triple 14, goes on as (0, 0), a miss that still uses up one of the three darts.
    if (number >= 15 && number <= 20 && kind >= 1 && kind <= 3)
        calculateScoreTest(kind, number, false);
    else if (number == 50 && kind == 4)
        calculateScoreTest(2, 25, true);
    else if (number == 50 && kind == 5)
        calculateScoreTest(1, 25, false);
    else
        calculateScoreTest(0, 0, false);
}

int CricketGameLogic::closedCount(int number)
{
    int closed = 0;
    // Spoilers count here too: checkWinGame gives them three marks on each target, so a target can
    // die without them.
    for (OpenArea& area : areaList)
        if (area.getAreaCount(number) >= kClosedMarks)
            ++closed;
    return closed;
}

void CricketGameLogic::calculateScoreTest(int a, int s, bool innerBull)
{
    const int p = nowPlayer;
    // A miss leaves the marks and lights alone and skips targetDartMarked, but still goes through
    // calculateScore, which is what moves dart_count on.
    if (s == 0)
    {
        setRoundItem(0);
        recoveryNowScore(0, 0, false);
        sceneDelegate->updateScoreScreen(0);
        calculateScore(0, 0);
        return;
    }

    OpenArea& mine = areaList[static_cast<size_t>(p)];
    // c and k describe the board before this dart; both must be read before setAreaCount changes
    // the marks.
    const int c = mine.getAreaCount(s);
    const int k = closedCount(s);
    // With one player a closed target stays alive, otherwise nobody could score on it.
    if (k == playerCount && playerCount > 1)
    {
        // Closed by everyone: the dart is dead.
        recoveryNowScore(a, 0, false);
        setRoundItem(0);
        sceneDelegate->closeScoreArea(s);
        targetDartMarked();
        calculateScore(a, s);
        return;
    }

    const int n = c + a;
    // In cut-throat the marks that close the target earn no points, so they are taken off: with c
    // = 2 a triple has base 1 and scores 2 marks. With c = 0 a single gives 1 - 3 = -2, which does
    // no harm, since calculateScore adds points only above three marks. In standard play the
    // points come from the stored counts, so base stays 0.
    const int base = (gameType == CRICKET_CUT_THROAT && c <= kClosedMarks) ? kClosedMarks - c : 0;
    sendOneDartLedScript(s, c >= kClosedMarks);
    // True when this player has not closed the target and all the others have.
    const bool lastCloser = mine.getIndex(s) == -1 && k == playerCount - 1 && playerCount > 1;
    if (lastCloser)
    {
        if (n <= 2)
        {
            setRoundItem(a);
            recoveryNowScore(a, s, innerBull);
            mine.setAreaCount(s, n);
            sceneDelegate->updateScoreScreen(s);
        }
        else
        {
            // The target dies with this dart: it counts only the marks it needed.
            const int needed = n == kClosedMarks ? a : kClosedMarks - c;
            setRoundItem(needed);
            recoveryNowScore(needed, s, innerBull);
            mine.setAreaCount(s, kClosedMarks);
            playEffect(kCloseSound);
            sceneDelegate->closeScoreArea(s);
        }
    }
    else
    {
        // Records the closing order. k was counted before this dart, so the first player to close
        // gets 1 and the next 2. The getIndex test keeps later darts from overwriting it.
        if (n >= kClosedMarks && mine.getIndex(s) == -1)
            mine.getIndex(s) = k + 1;
        setRoundItem(a);
        recoveryNowScore(a, s, innerBull);
        mine.setAreaCount(s, n);
        sceneDelegate->updateScoreScreen(s);
    }
    targetDartMarked();
    calculateScore(a - base, s);
}

void CricketGameLogic::recoveryNowScore(int area, int score, bool innerBull)
{
    Score& turn = nowScoreList[static_cast<size_t>(nowPlayer)];
    // dart_count picks the slot, so this must run before calculateScore raises it. A value outside
    // 1 to 3 leaves before the inner bull index dart_count - 1 is formed.
    switch (dart_count)
    {
    case 1:
        turn.first_area = area;
        turn.first_score = score;
        break;
    case 2:
        turn.second_area = area;
        turn.second_score = score;
        break;
    case 3:
        turn.third_area = area;
        turn.third_score = score;
        break;
    default:
        return;
    }
    innerBullList[static_cast<size_t>(nowPlayer)][static_cast<size_t>(dart_count - 1)] = innerBull && score == 25;
    playDartAudio(area, score);
}

void CricketGameLogic::setRoundItem(int marks)
{
    // No record exists for a turn that was not opened; the marks are then dropped quietly.
    Round_item* item = turnRecord(nowPlayer, nowRound);
    if (item == nullptr)
        return;
    switch (dart_count)
    {
    case 1:
        item->first_count = marks;
        break;
    case 2:
        item->second_count = marks;
        break;
    case 3:
        item->third_count = marks;
        break;
    default:
        break;
    }
}

void CricketGameLogic::playDartAudio(int area, int score)
{
    // A dart on a dead target arrives with score 0 and therefore sounds like a miss, whatever its
    // area.
    if (score == 0 || area == 0)
    {
        playEffect("audio/miss.mp3");
        return;
    }
    switch (area)
    {
    case 1:
        playEffect("audio/crickek1.mp3");
        break;
    case 2:
        playEffect("audio/crickekx2.mp3");
        break;
    case 3:
    {
        // Triples of 15 to 20 give products 45 to 60 in steps of 3, so triple 17 gives 51 and
        // index (51 - 45) / 3 = 2, the third sound.
        const int product = area * score;
        static const char* const triples[] = {"audio/t15.mp3", "audio/t16.mp3", "audio/t17.mp3",
                                              "audio/t18.mp3", "audio/t19.mp3", "audio/t20.mp3"};
        if (product < 45)
            playEffect("audio/crickekx3.mp3");
        else if (product <= 60 && product % 3 == 0)
            playEffect(triples[(product - 45) / 3]);
        break;
    }
    default:
        break;
    }
}

void CricketGameLogic::calculateScore(int m, int s)
{
    if (nowRound >= total_Round)
        return;
    const int p = nowPlayer;
    // The awards are shown before checkWinGame, because a win ends the game and empties the turn's
    // darts that the awards are read from.
    if (dart_count == 3)
    {
        showScoreAnimation();
        ctrlDelegate->changePlayer_callback();
    }

    OpenArea& mine = areaList[static_cast<size_t>(p)];
    if (gameType == CRICKET_STANDARD)
    {
        // The total is rebuilt from the marks each time rather than added to: five marks on 20
        // give (5 - 3) * 20 = 40. This makes a repeated call harmless.
        int total = 0;
        for (int target : OpenArea::kTargets)
        {
            const int count = mine.getAreaCount(target);
            if (count > kClosedMarks)
                total += (count - kClosedMarks) * targetValue(target);
        }
        Context::mPlayerList[static_cast<size_t>(p)].total_Score = total;
    }
    else if (s != 0 && mine.getAreaCount(s) > kClosedMarks)
    {
        // In cut-throat the points go to opponents who have not closed the target: two surplus
        // marks on 20 add 40 to each of them.
        for (int q : cantThrowList)
        {
            if (q != p && areaList[static_cast<size_t>(q)].getAreaCount(s) <= 2)
                Context::mPlayerList[static_cast<size_t>(q)].total_Score += m * s;
        }
    }

    dartScored();
    sceneDelegate->updateRoundListScreen(p);
    sceneDelegate->updateResultScreen(p);
    checkWinGame();
    // Counts the dart last, since the steps above still use its slot number. After the third dart
    // the value 4 blocks further darts.
    ++dart_count;
}

void CricketGameLogic::showScoreAnimation()
{
    const int marks = markSum(turnRecord(nowPlayer, nowRound));
    if (const char* video = awardVideo(turnAward(nowScoreList[static_cast<size_t>(nowPlayer)], marks)))
        ctrlDelegate->runScoreAnimation(video);
    // Independent of the award above, so one turn can ask for both: three triple 20s on a live
    // target make nine marks and also bring the combo display. A triple, a double and a miss just
    // reach the limit of 5.
    if (marks >= 5)
        ctrlDelegate->runScoreAnimation("3combo");
}

bool CricketGameLogic::hasClosedAll(int player)
{
    OpenArea& area = areaList[static_cast<size_t>(player)];
    for (int target : OpenArea::kTargets)
        if (area.getAreaCount(target) < kClosedMarks)
            return false;
    return true;
}

void CricketGameLogic::checkWinGame()
{
    if (gameOver)
        return;
    const int p = nowPlayer;
    if (gameType == CRICKET_STANDARD)
    {
        // Only the thrower is tested, because a dart in standard play changes only the thrower's
        // marks and total. Having closed everything is not enough while another player has more
        // points; equal points are.
        if (!hasClosedAll(p))
            return;
        const int mine = Context::mPlayerList[static_cast<size_t>(p)].total_Score;
        for (int q = 0; q < playerCount; ++q)
            if (q != p && Context::mPlayerList[static_cast<size_t>(q)].total_Score > mine)
                return;
        winGame(p);
        return;
    }

    const size_t n = cantThrowList.size();
    if (n == 0)
        return;
    std::vector<int> scores;
    std::vector<bool> closed;
    for (int q : cantThrowList)
    {
        scores.push_back(Context::mPlayerList[static_cast<size_t>(q)].total_Score);
        closed.push_back(hasClosedAll(q));
    }
    // This exact exchange order decides which of two equal totals comes first.
    for (size_t i = 0; i < n; ++i)
    {
        // The inner loop starts at 0 on purpose and the result is ascending: 3, 1, 2 becomes 1, 3,
        // 2 and then 1, 2, 3. The player with the fewest points ends up first, and the three lists
        // must be exchanged together to stay matched.
        for (size_t j = 0; j < n; ++j)
        {
            if (scores[i] < scores[j])
            {
                std::swap(scores[i], scores[j]);
                std::swap(cantThrowList[i], cantThrowList[j]);
                // Elements of a vector of bool are proxies, not bool references, so the value is
                // copied into a real bool for the exchange.
                const bool held = closed[i];
                closed[i] = closed[j];
                closed[j] = held;
            }
        }
    }
    if (closed[0])
    {
        winGame(cantThrowList[0]);
        return;
    }
    // A player who has closed everything takes no more points and totals do not fall, so the last
    // in the list can no longer get below the one before. With only two left that one is also the
    // first, and the win check above has already covered it.
    if (n >= 3 && closed[n - 2])
    {
        const int spoiler = cantThrowList[n - 1];
        engine::log("<%s> player %d can no longer win and stops throwing", tag, spoiler);
        // Exactly three marks make the spoiler count as closed in closedCount without leaving any
        // surplus, and keep further points away.
        for (int target : OpenArea::kTargets)
            areaList[static_cast<size_t>(spoiler)].setAreaCount(target, kClosedMarks);
        // The list was just sorted, so its last entry is the spoiler.
        cantThrowList.pop_back();
        sceneDelegate->updataSpoiler();
        sceneDelegate->updataAllScoreArea();
        playEffect(kCloseSound);
    }
}

// --- turns, rounds and the end --------------------------------------------------------------------

bool CricketGameLogic::isThrowing(int player)
{
    return std::find(cantThrowList.begin(), cantThrowList.end(), player) != cantThrowList.end();
}

void CricketGameLogic::changePlayer()
{
    // After the end (and before any game) there is no turn to hand on: a late change button or a
    // pending automatic change must not open or touch turn records past the last round.
    if (gameOver || playerCount == 0 || cantThrowList.empty())
        return;
    if (Round_item* item = turnRecord(nowPlayer, nowRound))
    {
        // -1 marks a dart that was not thrown; a turn ended early counts those darts as 0 marks.
        for (int* mark : {&item->first_count, &item->second_count, &item->third_count})
            if (*mark == -1)
                *mark = 0;
    }

    bool wrapped = false;
    auto advance = [&]
    {
        ++nowPlayer;
        if (nowPlayer >= playerCount)
        {
            nowPlayer = 0;
            wrapped = true;
        }
    };
    advance();
    dart_count = 1;
    turnEnded();
    // Ends because the list of throwers is not empty. Skipping can itself complete the round: if
    // player 2 of 0 to 2 is a spoiler, the turn after player 1 goes past 2 to player 0 and sets
    // wrapped.
    while (!isThrowing(nowPlayer))
        advance();

    if (wrapped)
    {
        changeRound();
        if (nowRound < total_Round)
        {
            char text[32];
            std::snprintf(text, sizeof text, "Round %d", getNowRound());
            sceneDelegate->runChangeRoundAnimation(text);
        }
    }
    else
    {
        sceneDelegate->runChangePlayerAnimation(nowPlayer);
    }

    // Must follow changeRound: a player still throwing gets one record per round, so the new
    // record lands at index nowRound, where turnRecord looks for it.
    if (nowRound < total_Round)
        roundList[static_cast<size_t>(nowPlayer)].emplace_back();
    // Taken after the new record is opened, so reThrowDart restores an open but empty turn.
    BackupValue();
    if (nowRound < total_Round)
    {
        playEffect("audio/changeplayer.mp3");
        sceneDelegate->changePlayer(nowPlayer);
        sceneDelegate->updateRoundListScreen(nowPlayer);
        sceneDelegate->updateResultScreen(nowPlayer);
        ctrlDelegate->resetChangePlayerBtn();
        sendLEDCommand();
    }
}

void CricketGameLogic::changeRound()
{
    ++nowRound;
    // nowRound has already been raised, so the darts still held belong to the round before it.
    savePlayerGloryNowRound(nowRound - 1);
    savePlayerRoundScore();
    if (nowRound >= total_Round)
        endGame();
    // True when the round now starting is the last one: with 20 rounds, at nowRound 19.
    if (nowRound + 1 == total_Round)
        playEffect("audio/finalround.mp3");
}

void CricketGameLogic::endGame()
{
    // The end is reached once: a second evaluation would store the round again.
    if (gameOver)
        return;
    // Set before the screen is told, since getWinner reports a winner only once this flag is true.
    gameOver = true;
    turnEnded();
    engine::log("<%s> game over in round %d", tag, nowRound + 1);
    // The awards and bulls are counted from the turn's darts, so this must come before
    // savePlayerRoundScore empties them.
    savePlayerGloryNowRound(nowRound);
    savePlayerRoundScore();
    sceneDelegate->endGame();
}

void CricketGameLogic::winGame(int player)
{
    // The closer wins even on points equal to another's; the results rank by this, not by points alone.
    winner = player;
    engine::log("<%s> player %d wins", tag, player);
    endGame();
}

void CricketGameLogic::savePlayerGloryNowRound(int round)
{
    for (int i = 0; i < playerCount; ++i)
    {
        Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        const Score& turn = nowScoreList[static_cast<size_t>(i)];
        countAward(player.glory, turnAward(turn, markSum(turnRecord(i, round))));
        const int areas[3] = {turn.first_area, turn.second_area, turn.third_area};
        const int scores[3] = {turn.first_score, turn.second_score, turn.third_score};
        for (size_t d = 0; d < 3; ++d)
        {
            if (areas[d] < 1 || scores[d] != 25)
                continue;
            // An inner bull cut down to one mark is stored as (1, 25); its flag still makes it a
            // double bull. Darts on a dead bull have score 0 and were skipped above.
            if (areas[d] * 25 == 50 || innerBullList[static_cast<size_t>(i)][d])
                player.addDBullCount();
            else
                player.addSBullCount();
        }
    }
}

void CricketGameLogic::savePlayerRoundScore()
{
    Context::savePlayerNowScore();
    resetPlayerNowScore();
}

void CricketGameLogic::BackupValue()
{
    // Holds the lists that a turn changes. nowPlayer and nowRound are left out because taking back
    // darts stays within the same turn. A new list that darts can change has to be added both here
    // and in reThrowDart.
    backup.nowScoreList = nowScoreList;
    backup.areaList = areaList;
    backup.roundList = roundList;
    backup.players = Context::mPlayerList;
    backup.cantThrowList = cantThrowList;
    backup.innerBullList = innerBullList;
}

void CricketGameLogic::reThrowDart()
{
    if (gameOver || playerCount == 0)
        return;
    nowScoreList = backup.nowScoreList;
    areaList = backup.areaList;
    roundList = backup.roundList;
    // Puts back the whole player entries, so points that opponents took in a cut-throat turn are
    // undone as well.
    Context::mPlayerList = backup.players;
    cantThrowList = backup.cantThrowList;
    innerBullList = backup.innerBullList;
    dart_count = 1;
    // Refreshes totals and screen through the normal path without a real dart. dart_count is 1
    // beforehand so that no award or change button is triggered, and is set back afterwards
    // because the call raises it to 2.
    calculateScore(0, 0);
    dart_count = 1;
    sceneDelegate->updateRoundListScreen(nowPlayer);
    sceneDelegate->updateResultScreen(nowPlayer);
    sceneDelegate->updataAllPlayerInfo();
    sceneDelegate->updataAllScoreArea();
    if (gameType == CRICKET_CUT_THROAT)
        sceneDelegate->updataSpoiler();
    ctrlDelegate->resetChangePlayerBtn();
}

void CricketGameLogic::reStartInGaming()
{
    reStartGame();
    sceneDelegate->resetScreen();
}

void CricketGameLogic::setTotalRound(int rounds)
{
    total_Round = rounds;
    sceneDelegate->updateRoundScreen();
}

void CricketGameLogic::clearErrorState()
{
    errorState = false;
}

// --- queries --------------------------------------------------------------------------------------

CricketGameType CricketGameLogic::getGameType()
{
    return gameType;
}

int CricketGameLogic::getNowRound()
{
    return nowRound + 1;
}

int CricketGameLogic::getTotalRound()
{
    return total_Round;
}

int CricketGameLogic::getPlayerCount()
{
    return playerCount;
}

int CricketGameLogic::getDartCount()
{
    return dart_count;
}

int CricketGameLogic::getNowPlayer()
{
    return nowPlayer;
}

bool CricketGameLogic::IsGameOver()
{
    return gameOver;
}

int CricketGameLogic::getWinner()
{
    return gameOver ? winner : -1;
}

Score CricketGameLogic::getNowScore()
{
    return getPlayerNowScore(nowPlayer);
}

Score CricketGameLogic::getPlayerNowScore(int player)
{
    if (player < 0 || player >= static_cast<int>(nowScoreList.size()))
        return Score();
    return nowScoreList[static_cast<size_t>(player)];
}

std::vector<OpenArea>& CricketGameLogic::getAreaList()
{
    return areaList;
}

std::vector<int>& CricketGameLogic::getCantThrowList()
{
    return cantThrowList;
}

std::string CricketGameLogic::SocreChangeText(int area, int score)
{
    if (area == -99)
        return "---";
    if (score == 25 && area == 1)
        return "S-B";
    if (score == 25 && area == 2)
        return "D-B";
    if (score >= 15 && score <= 20 && area >= 1 && area <= 3)
    {
        static const char* const kinds[] = {"S", "D", "T"};
        char text[16];
        std::snprintf(text, sizeof text, "%s-%d", kinds[area - 1], score);
        return text;
    }
    // Kinds 4 and 5 with 50 are the board's own form of the bull; stored darts use (2, 25) and (1,
    // 25) above. A miss or a dart on a dead target has score 0 and ends as "-".
    if (score == 50 && area == 4)
        return "D-B";
    if (score == 50 && area == 5)
        return "S-B";
    return "-";
}

Round_item* CricketGameLogic::turnRecord(int player, int round)
{
    if (player < 0 || static_cast<size_t>(player) >= roundList.size() || round < 0)
        return nullptr;
    std::vector<Round_item>& turns = roundList[static_cast<size_t>(player)];
    // Happens for a player who has not yet had a turn in this round and for a spoiler in later
    // rounds. The pointer returned below is good only until that player's next record is added.
    if (static_cast<size_t>(round) >= turns.size())
        return nullptr;
    return &turns[static_cast<size_t>(round)];
}

Player* CricketGameLogic::playerAt(int index)
{
    // Both limits are tested because the player list belongs to Context and its size is not tied
    // to playerCount.
    if (index < 0 || index >= playerCount || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return nullptr;
    return &Context::mPlayerList[static_cast<size_t>(index)];
}

// --- lights ---------------------------------------------------------------------------------------

void CricketGameLogic::sendLEDCommand()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    led->setAllLEDColor(1, 1, 1);
    led->setAllLEDEnable(false);
    for (int target = 20; target >= 15; --target)
    {
        // A target stays lit until all players have closed it; with one player it stays lit
        // throughout. Those the current player has closed then get the player's colour.
        const bool open = playerCount == 1 || (playerCount > 1 && closedCount(target) < playerCount);
        if (!open)
            continue;
        led->setOneLEDEnable(target - 1, 1);
        if (playerAt(nowPlayer) != nullptr &&
            areaList[static_cast<size_t>(nowPlayer)].getAreaCount(target) >= kClosedMarks)
        {
            const LEDColor color = LEDDelegate::getPlayerColor(nowPlayer);
            led->setOneLEDColor(target - 1, color.r, color.g, color.b);
        }
    }
    // The link holds no state: the command reaches the board whether or not this object bound one.
    bluetooth_plugin::CCBluetooth::sendLights();
}

void CricketGameLogic::sendScript()
{
    bluetooth_plugin::CCBluetooth::sendLightScript();
}

void CricketGameLogic::sendOneDartLedScript(int number, bool closedBefore)
{
    LEDDelegate* led = LEDDelegate::getInstance();
    if (number >= 15 && number <= 20)
    {
        led->setOneLEDLightScript(number);
    }
    else if (number == 25)
    {
        const LEDColor color = closedBefore ? LEDDelegate::getPlayerColor(nowPlayer) : LEDDelegate::kWhite;
        led->setAllLEDColor(color.r, color.g, color.b);
        led->setBullLightScript();
    }
    else
    {
        // A number without a light script leaves here, so no script is started for it.
        return;
    }
    runLightScript(dart_cues::kDartScriptSeconds);
}

void CricketGameLogic::sendConnectScript()
{
    dart_cues::setConnectLightScript(false);
    runLightScript(dart_cues::kConnectScriptSeconds);
}
