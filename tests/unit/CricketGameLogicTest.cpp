// The Cricket rules object against a recording screen and control bar: darts through the board bridge,
// marking on open, closed and dead targets, standard and cut-throat points, the win check and spoilers,
// awards, turns, rounds and the end, the turn backup, board errors, test darts, dart texts and lights.
#include "games/cricket/CricketGameLogic.h"

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/RulesFixture.h"
#include "support/RulesTimeline.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using host::Host;
using V = std::vector<std::string>;

using Timeline = darts_test::RulesTimeline;

// Writes each call as text into the shared timeline, so tests can compare names, arguments and
// order with sounds, board output and control bar calls. Only the number of endings and the error
// texts are also kept apart from the timeline.
class FakeScene : public darts_test::RecordingScene<CricketGameSceneDelegate>
{
public:
    using RecordingScene::RecordingScene;

    void updateRoundListScreen(int player) override { add("updateRoundListScreen", player); }
    void updateResultScreen(int player) override { add("updateResultScreen", player); }
    void updateScoreScreen(int number) override { add("updateScoreScreen", number); }
    void updateRoundScreen() override { log_.add("scene.updateRoundScreen"); }
    void updataAllScoreArea() override { log_.add("scene.updataAllScoreArea"); }
    void updataAllPlayerInfo() override { log_.add("scene.updataAllPlayerInfo"); }
    void updataSpoiler() override { log_.add("scene.updataSpoiler"); }
    void closeScoreArea(int number) override { add("closeScoreArea", number); }
    void resetScreen() override { log_.add("scene.resetScreen"); }
    void changePlayer(int player) override { add("changePlayer", player); }
    void runChangeRoundAnimation(std::string text) override { log_.add("scene.runChangeRoundAnimation(" + text + ")"); }
    void runChangePlayerAnimation(int player) override { add("runChangePlayerAnimation", player); }
    void endGame() override
    {
        // Counted besides the log entry, because tests empty the log with take() and still need to
        // know that the end came exactly once.
        ++ends;
        log_.add("scene.endGame");
    }
    void showErrorMsg(std::string text) override
    {
        // start() does not clear this list, so its size counts the errors of the whole test.
        errors.push_back(text);
        log_.add("scene.showErrorMsg");
    }

    int ends = 0;
    V errors;
};

class FakeCtrl : public darts_test::RecordingCtrlBase<CricketGameCtrlDelegate>
{
public:
    using RecordingCtrlBase::RecordingCtrlBase;

    void changePlayer_callback() override { timeline().add("ctrl.changePlayer_callback"); }
};

class CricketTest : public darts_test::RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // The rules object is reached through a static getInstance(), so state left by an earlier
        // test would otherwise carry over into this one.
        CricketGameLogic::removeAllData();
    }
    void TearDown() override
    {
        // Runs while scene_ and ctrl_ still exist: they are fixture members and are destroyed only
        // after TearDown.
        CricketGameLogic::removeAllData();
        Context::mPlayerList.clear();
        RulesTest::TearDown();
    }

    // Fills the player list and starts the game as the setup screens and the Cricket screen do.
    void start(CricketGameType type, int players)
    {
        std::vector<Player> list;
        for (int i = 0; i < players; ++i)
        {
            Player player;
            player.name = "P" + std::to_string(i);
            list.push_back(player);
        }
        // The player list must be in place before init, since the rules work on
        // Context::mPlayerList and the player count passed below has to match it.
        Context::setPlayerOrder(list);
        CricketGameLogic::removeAllData();
        logic_ = CricketGameLogic::getInstance();
        logic_->init(type, players);
        logic_->bingCCBluetooth();
        // The recorders are attached after init, and the log is reset last, so a test sees only
        // the calls its own steps cause.
        logic_->setSceneDelegate(&scene_);
        logic_->setCtrlDelegate(&ctrl_);
        // Tests call start() several times, often in a loop over cases, while the recorders live
        // for the whole test; without this, one case's ending or videos would count in the next.
        scene_.ends = 0;
        ctrl_.videos.clear();
        log_.reset();
    }

    // Returns the live entry, so tests can set totals as well as read them. The index is not
    // checked and start() must have filled the list.
    static Player& player(int i) { return Context::mPlayerList[static_cast<size_t>(i)]; }
    int& marks(int player, int number)
    {
        // A reference into the rules object's own table: assigning to marks(0, 20) changes the
        // game directly, with no dart, sound, score or win check.
        return logic_->getAreaList()[static_cast<size_t>(player)].getAreaCount(number);
    }
    // The player closed the target in earlier turns, in that closing place.
    void closed(int player, int number, int count, int place)
    {
        // Both values are set because a closed target has a mark count and a closing place: 1 for
        // the first player to close it, 2 for the next. giveAll and marks set the count alone.
        marks(player, number) = count;
        logic_->getAreaList()[static_cast<size_t>(player)].getIndex(number) = place;
    }
    // Gives the player `count` marks on every target, as if thrown in earlier turns.
    void giveAll(int player, int count)
    {
        for (int target : OpenArea::kTargets)
            marks(player, target) = count;
    }
    static std::vector<int> turn(const Score& s)
    {
        // Flattens the turn into three pairs of marks and target. A dart not yet thrown reads -99,
        // 0, and a miss reads 0, 0.
        return {s.first_area, s.first_score, s.second_area, s.second_score, s.third_area, s.third_score};
    }
    // The three mark counts of one turn record. -1 stands for a dart not yet thrown; the change of
    // player turns what is left of them into 0.
    static std::vector<int> record(const Round_item& r) { return {r.first_count, r.second_count, r.third_count}; }
    bool has(const V& calls, const std::string& call)
    {
        // Matches the whole text of a call, arguments included, and ignores its position and how
        // often it occurs.
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Must stay declared before scene_ and ctrl_, which are constructed with it; members are
    // initialised in declaration order.
    Timeline log_;
    FakeScene scene_{log_};
    FakeCtrl ctrl_{log_};
    // Set by start() and null before it. After removeAllData a test has to fetch the object again
    // through getInstance().
    CricketGameLogic* logic_ = nullptr;
};

// --- filtering and marking ------------------------------------------------------------------------

TEST_F(CricketTest, EachBoardDartIsStoredAsMarksAndTargetWithItsSound)
{
    const struct
    {
        const char* dart;
        std::vector<int> stored;
        int target; // the target that gains the marks; 0 for none
        const char* sound;
    } cases[] = {
        {"T20", {3, 20}, 20, "audio/t20.mp3"},       {"T15", {3, 15}, 15, "audio/t15.mp3"},
        {"D16", {2, 16}, 16, "audio/crickekx2.mp3"}, {"S17", {1, 17}, 17, "audio/crickek1.mp3"},
        {"O18", {1, 18}, 18, "audio/crickek1.mp3"},  {"DB", {2, 25}, 25, "audio/crickekx2.mp3"},
        {"SB", {1, 25}, 25, "audio/crickek1.mp3"},   {"T14", {0, 0}, 0, "audio/miss.mp3"},
        {"S1", {0, 0}, 0, "audio/miss.mp3"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dart);
        start(CRICKET_STANDARD, 2);
        dart(c.dart);
        // Only the first pair is filled after one dart: T20 gives 3, 20, -99, 0, -99, 0, while T14
        // gives 0, 0 in front, as 14 is not a target.
        const std::vector<int> expected = {c.stored[0], c.stored[1], -99, 0, -99, 0};
        EXPECT_EQ(turn(logic_->getNowScore()), expected);
        EXPECT_EQ(record(logic_->getPlayerRoundList(0)[0]), (std::vector<int>{c.stored[0], -1, -1}));
        if (c.target != 0)
        {
            EXPECT_EQ(marks(0, c.target), c.stored[0]);
        }
        const V calls = log_.take();
        EXPECT_TRUE(has(calls, std::string("sound ") + c.sound));
        // A miss is reported to the screen too, with target 0.
        EXPECT_TRUE(has(calls, "scene.updateScoreScreen(" + std::to_string(c.target) + ")"));
        // The dart count is the number of the dart to be thrown next, so it is 1 at the start of a
        // turn and 2 after one dart.
        EXPECT_EQ(logic_->getDartCount(), 2);
    }
}

// Player 0 closes 20 with a T20, player 1 answers with one mark, and a second T20 brings player 0
// to 6 marks. The 3 marks past the third are worth 3 x 20 = 60. Player 1 then needs only 2 more
// marks, so its T20 is cut from 3 to 2 and the target dies.
TEST_F(CricketTest, TheLastCloserKeepsOnlyTheMarksItNeededAndTheTargetDies)
{
    start(CRICKET_STANDARD, 2);
    dart("T20");
    EXPECT_EQ(logic_->getAreaList()[0].getIndex(20), 1);
    change();
    dart("S20");
    change();
    dart("T20");
    EXPECT_EQ(marks(0, 20), 6);
    EXPECT_EQ(player(0).total_Score, 60) << "points only while the opponent is open";
    change();

    log_.take();
    dart("T20");
    EXPECT_EQ(turn(logic_->getNowScore())[0], 2);
    EXPECT_EQ(turn(logic_->getNowScore())[1], 20);
    // Index 1 is the record of round two; player 1's S20 is in the record of round one.
    EXPECT_EQ(logic_->getPlayerRoundList(1)[1].first_count, 2);
    EXPECT_EQ(marks(1, 20), 3);
    EXPECT_EQ(logic_->getAreaList()[1].getIndex(20), -1) << "the last closer gets no closing place";
    const V calls = log_.take();
    EXPECT_TRUE(has(calls, "sound audio/cricket_area_close.mp3"));
    EXPECT_TRUE(has(calls, "scene.closeScoreArea(20)"));
    EXPECT_FALSE(has(calls, "scene.updateScoreScreen(20)"));
    EXPECT_EQ(player(1).total_Score, 0);

    // From now on 20 is dead for both: stored as (marks, 0), the miss sound, nothing counted.
    dart("T20");
    // On a dead target the turn keeps the 3 marks thrown but target 0, while the turn record gets
    // 0. The pair 3, 0 is what later tells this dart from a plain miss, 0, 0.
    EXPECT_EQ(turn(logic_->getNowScore())[2], 3);
    EXPECT_EQ(turn(logic_->getNowScore())[3], 0);
    EXPECT_EQ(logic_->getPlayerRoundList(1)[1].second_count, 0);
    EXPECT_EQ(marks(1, 20), 3);
    const V dead = log_.take();
    EXPECT_TRUE(has(dead, "sound audio/miss.mp3"));
    EXPECT_TRUE(has(dead, "scene.closeScoreArea(20)"));
    EXPECT_FALSE(has(dead, "board script x2")) << "a dead target does not blink";
    EXPECT_EQ(player(0).total_Score, 60);
}

// With no opponent a target never dies: the first T20 closes 20, the second scores 60, and the DB
// puts 2 marks on the bull without points. In the last turn the bull goes from 2 to 4 marks, so
// one mark scores 25 and the closing of everything wins.
TEST_F(CricketTest, ASinglePlayerCountsEveryMarkAndWinsByClosingEverything)
{
    start(CRICKET_STANDARD, 1);
    darts({"T20", "T20", "DB"});
    EXPECT_EQ(marks(0, 20), 6);
    EXPECT_EQ(player(0).total_Score, 60);
    change();
    // giveAll overwrites every count, so the 6 marks on 20 and the 2 on the bull are put back
    // right after it.
    giveAll(0, 3);
    marks(0, 20) = 6;
    marks(0, 25) = 2;
    dart("DB");
    EXPECT_EQ(player(0).total_Score, 60 + 25);
    EXPECT_EQ(scene_.ends, 1);

    start(CRICKET_CUT_THROAT, 1);
    giveAll(0, 3);
    // The T15 has two marks more than needed. In cut-throat such points go to opponents, and here
    // there are none.
    marks(0, 15) = 2;
    dart("T15");
    EXPECT_EQ(player(0).total_Score, 0) << "cut-throat alone scores nothing";
    EXPECT_EQ(scene_.ends, 1);
}

// Points go to each opponent who has not closed the target. Player 2 has closed 19, so only player
// 1 receives 3 x 19 = 57, and the thrower's own total stays 0.
TEST_F(CricketTest, CutThroatGivesPointsToOpponentsStillOpen)
{
    start(CRICKET_CUT_THROAT, 3);
    closed(0, 19, 3, 1);
    closed(2, 19, 3, 2);
    dart("T19");
    EXPECT_EQ(marks(0, 19), 6);
    EXPECT_EQ(player(0).total_Score, 0);
    EXPECT_EQ(player(1).total_Score, 57);
    EXPECT_EQ(player(2).total_Score, 0);

    // A dart that closes with marks to spare gives only the marks beyond the third.
    start(CRICKET_CUT_THROAT, 2);
    // One mark plus three makes four, so one mark lies beyond the third and the opponent gets 1 x
    // 18 = 18.
    marks(0, 18) = 1;
    dart("T18");
    EXPECT_EQ(player(1).total_Score, 18);
    dart("S14");
    EXPECT_EQ(player(1).total_Score, 18) << "a miss gives nobody anything";
}

// --- winning and spoilers -------------------------------------------------------------------------

TEST_F(CricketTest, TheWinNeedsEveryTargetClosedAndTheRightScore)
{
    const struct
    {
        const char* what;
        CricketGameType type;
        int ownPoints;  // the thrower's points on 20 before the last dart (marks above 3)
        int otherTotal; // the opponent's total
        bool wins;
    } cases[] = {
        {"standard ahead", CRICKET_STANDARD, 20, 0, true},   {"standard tie", CRICKET_STANDARD, 0, 0, true},
        {"standard behind", CRICKET_STANDARD, 0, 40, false}, {"cut-throat lowest", CRICKET_CUT_THROAT, 0, 40, true},
        {"cut-throat tie", CRICKET_CUT_THROAT, 0, 0, true},  {"cut-throat highest", CRICKET_CUT_THROAT, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        start(c.type, 2);
        giveAll(0, 3);
        // Turns points into marks: 20 points become 3 + 1 = 4 marks on 20, and 0 points leave the
        // target just closed.
        marks(0, 20) = 3 + c.ownPoints / 20;
        // The bull is left one mark short, so the single bull below is the dart that closes the
        // last target and brings on the win check.
        marks(0, 25) = 2;
        player(1).total_Score = c.otherTotal;
        // The table has no column for the thrower's own total, so this row sets it here: 10
        // against 0 is the higher score, which does not win in cut-throat.
        if (std::string(c.what) == "cut-throat highest")
            player(0).total_Score = 10;
        dart("SB");
        EXPECT_EQ(scene_.ends, c.wins ? 1 : 0);
        EXPECT_EQ(logic_->IsGameOver(), c.wins);
        // The results rank the closer first even on equal points, so the rules must say who it was.
        EXPECT_EQ(logic_->getWinner(), c.wins ? 0 : -1);
        // Run for the rows without a win as well, where the winner is -1 before and after.
        logic_->reStartGame();
        EXPECT_EQ(logic_->getWinner(), -1) << "a restarted game has no winner yet";
    }
}

// Totals are 0, 10, 20 and 30. Player 2 is second highest and has closed everything, so player 3
// drops out. Among the rest player 1 is second highest; once it has closed everything, player 2
// drops as well.
TEST_F(CricketTest, CutThroatDropsTheHighestScorerOnceTheSecondHighestHasClosedEverything)
{
    start(CRICKET_CUT_THROAT, 4);
    const int totals[] = {0, 10, 20, 30};
    for (int i = 0; i < 4; ++i)
        player(i).total_Score = totals[i];
    giveAll(2, 3);
    // S1 hits no target, which shows that the spoiler check follows a dart that changes no marks
    // too.
    dart("S1");
    // Despite its name, the list holds the players who are still in the game. The dropped player
    // also gets 3 marks on each target, so its open targets no longer count as open.
    EXPECT_EQ(logic_->getCantThrowList(), (std::vector<int>{0, 1, 2}));
    for (int target : OpenArea::kTargets)
        EXPECT_EQ(marks(3, target), 3);
    const V calls = log_.take();
    EXPECT_TRUE(has(calls, "scene.updataSpoiler"));
    EXPECT_TRUE(has(calls, "scene.updataAllScoreArea"));
    EXPECT_TRUE(has(calls, "sound audio/cricket_area_close.mp3"));

    // Of the three left, the second highest has not closed: nobody else drops.
    dart("S2");
    // The totals left are 0, 10 and 20, and player 1 with 10 still has open targets.
    EXPECT_EQ(logic_->getCantThrowList().size(), 3u);
    // Once it has, the next highest drops; with two left there is no further spoiler.
    giveAll(1, 3);
    dart("S3");
    EXPECT_EQ(logic_->getCantThrowList(), (std::vector<int>{0, 1}));
    // Turns now go from player 0 to player 1 and straight back to player 0, which completes the
    // round without players 2 and 3.
    change();
    EXPECT_EQ(logic_->getNowPlayer(), 1);
    change();
    EXPECT_EQ(logic_->getNowPlayer(), 0) << "spoilers are skipped, also across the round change";
    EXPECT_EQ(logic_->getNowRound(), 2);
    giveAll(1, 6);
    player(1).total_Score = 90;
    dart("S4");
    EXPECT_EQ(logic_->getCantThrowList().size(), 2u);
    EXPECT_EQ(scene_.ends, 0);
}

// The single bull wins on a 0 to 0 tie. After that a board dart, a test dart, both ways of
// changing player and a re-throw must leave marks, records and totals alone.
TEST_F(CricketTest, TheEndIsReachedOnceAndNothingChangesTheGameAfterIt)
{
    start(CRICKET_STANDARD, 2);
    giveAll(0, 3);
    marks(0, 25) = 2;
    dart("SB");
    ASSERT_EQ(scene_.ends, 1);
    // Taken after the end, since ending the game may itself store the last turn; only later growth
    // would be wrong.
    const size_t saved = player(0).roundScores.size();
    const std::vector<int> marksAfter(logic_->getAreaList()[0].areaCount.begin(),
                                      logic_->getAreaList()[0].areaCount.end());
    log_.take();

    dart("T20");
    ASSERT_TRUE(host().sendTestText("3%20"));
    change();
    logic_->changePlayer();
    logic_->reThrowDart();
    EXPECT_EQ(scene_.ends, 1);
    EXPECT_EQ(player(0).roundScores.size(), saved);
    EXPECT_EQ(logic_->getPlayerRoundList(0).size(), 1u);
    // Player 1 never had a turn, and a player's first turn record is opened only when that turn
    // begins.
    EXPECT_EQ(logic_->getPlayerRoundList(1).size(), 0u);
    EXPECT_EQ(std::vector<int>(logic_->getAreaList()[0].areaCount.begin(), logic_->getAreaList()[0].areaCount.end()),
              marksAfter);
    // An empty timeline covers more than the screen: no sound and no board output may follow
    // either.
    EXPECT_EQ(log_.take(), V{});
}

// The bull goes from 0 to 3 marks with three single bulls, so the third dart both completes a Hat
// Trick and wins. The end must wait until the award and the button have been handled.
TEST_F(CricketTest, AWinningThirdDartStillShowsTheButtonAndItsAwardBeforeTheEnd)
{
    start(CRICKET_STANDARD, 2);
    giveAll(0, 3);
    marks(0, 25) = 0;
    darts({"SB", "SB"});
    log_.take();
    dart("SB");
    const V calls = log_.take();
    // A call that is missing gets the index past the end. Because endGame is asserted to be
    // present, the two comparisons below can hold only if the award and the callback are present
    // as well.
    const auto at = [&](const std::string& call)
    { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    ASSERT_TRUE(has(calls, "scene.endGame"));
    EXPECT_LT(at("ctrl.runScoreAnimation(video/Hat_Trick.mp4)"), at("ctrl.changePlayer_callback"));
    EXPECT_LT(at("ctrl.changePlayer_callback"), at("scene.endGame"));
    EXPECT_EQ(player(0).glory.HT, 1) << "the winning turn's award is counted at the end";
    EXPECT_EQ(player(0).sBullCount, 3);
}

// --- awards ---------------------------------------------------------------------------------------

TEST_F(CricketTest, ThirdDartAwardsAndTheComboWithTheirCounters)
{
    const struct
    {
        V darts;
        bool deadEighteen; // 18 closed by both players beforehand
        V shows;
        // A pointer to member lets each row name the Glory field it expects, and the check below
        // reads it with glory.*c.counter.
        int Glory::*counter; // the counter that goes up at the round change, or null
        int dBulls;
        int sBulls;
    } cases[] = {
        {{"T20", "T20", "T20"}, false, {"video/Ton_80.mp4", "3combo"}, &Glory::Ton80, 0, 0},
        {{"T19", "T19", "T19"}, false, {"video/In_A_Bed.mp4", "3combo"}, &Glory::TIAB, 0, 0},
        {{"T20", "T19", "T18"}, false, {"video/white_horse.mp4", "3combo"}, &Glory::WH, 0, 0},
        {{"T20", "T19", "T18"}, true, {"3combo"}, nullptr, 0, 0},
        {{"DB", "DB", "DB"}, false, {"video/In_The_Black.mp4", "3combo"}, &Glory::TITB, 3, 0},
        {{"D16", "D16", "D16"}, false, {"video/In_A_Bed.mp4", "3combo"}, &Glory::TIAB, 0, 0},
        {{"SB", "DB", "SB"}, false, {"video/Hat_Trick.mp4"}, &Glory::HT, 1, 2},
        {{"T20", "T19", "S18"}, false, {"3combo"}, nullptr, 0, 0},
        {{"S20", "S19", "S18"}, false, {}, nullptr, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.darts[0] + " " + c.darts[1] + " " + c.darts[2] + (c.deadEighteen ? " dead 18" : ""));
        start(CRICKET_STANDARD, 2);
        // With 18 dead, the third dart of T20, T19, T18 counts no marks: the white horse is lost,
        // but the combo is still shown.
        if (c.deadEighteen)
            marks(0, 18) = marks(1, 18) = 3;
        darts(c.darts);
        EXPECT_EQ(ctrl_.videos, c.shows);
        // Counters are booked when the round ends, so both players' turns must be finished before
        // they are read.
        change();
        change();
        const Glory& glory = player(0).glory;
        const int counters[] = {glory.HT, glory.TITB, glory.Ton80, glory.TIAB, glory.WH};
        const int expected = c.counter == nullptr ? 0 : 1;
        // The sum proves that no second counter went up with the expected one; the check below
        // proves it was the right one.
        EXPECT_EQ(counters[0] + counters[1] + counters[2] + counters[3] + counters[4], expected);
        if (c.counter != nullptr)
        {
            EXPECT_EQ(glory.*c.counter, 1);
        }
        EXPECT_EQ(player(0).dBullCount, c.dBulls);
        EXPECT_EQ(player(0).sBullCount, c.sBulls);
    }
}

// The opponent has closed the bull and the thrower has 2 marks, so the DB is cut to one and stored
// as 1, 25, just like a single bull. The bull counters must therefore go by the dart thrown, not
// by the stored pair.
TEST_F(CricketTest, AnInnerBullThatNeedsOneMarkIsStillAnInnerBull)
{
    start(CRICKET_STANDARD, 2);
    marks(1, 25) = 3;
    marks(0, 25) = 2;
    dart("DB");
    EXPECT_EQ(turn(logic_->getNowScore())[0], 1);
    EXPECT_EQ(turn(logic_->getNowScore())[1], 25);
    EXPECT_EQ(marks(0, 25), 3);
    change();
    change();
    EXPECT_EQ(player(0).dBullCount, 1);
    EXPECT_EQ(player(0).sBullCount, 0);
}

// --- turns and rounds -----------------------------------------------------------------------------

TEST_F(CricketTest, ChangingPlayerAndRound)
{
    start(CRICKET_STANDARD, 2);
    dart("S20");
    log_.take();
    change();
    // The two darts not thrown become 0, so a finished record holds no -1.
    EXPECT_EQ(record(logic_->getPlayerRoundList(0)[0]), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(logic_->getNowPlayer(), 1);
    EXPECT_EQ(logic_->getDartCount(), 1);
    // Compared as a whole list, so the order counts and an additional call fails the test.
    EXPECT_EQ(log_.take(), (V{"scene.runChangePlayerAnimation(1)", "sound audio/changeplayer.mp3",
                              "scene.changePlayer(1)", "scene.updateRoundListScreen(1)", "scene.updateResultScreen(1)",
                              "ctrl.resetChangePlayerBtn", "board lights"}));
    change();
    EXPECT_EQ(logic_->getNowRound(), 2);
    EXPECT_EQ(player(0).roundScores.size(), 1u);
    // Player 0's second record is opened as round two begins, while player 1 still has only the
    // one from round one.
    EXPECT_EQ(logic_->getPlayerRoundList(0).size(), 2u);
    EXPECT_EQ(logic_->getPlayerRoundList(1).size(), 1u);
    EXPECT_EQ(turn(logic_->getPlayerNowScore(0)), (std::vector<int>{-99, 0, -99, 0, -99, 0}));
    const V calls = log_.take();
    EXPECT_TRUE(has(calls, "scene.runChangeRoundAnimation(Round 2)"));
    EXPECT_FALSE(has(calls, "sound audio/finalround.mp3"));
}

// With a limit of 2 rounds, the second change opens the last round and plays its sound. Player 0
// passes, player 1 throws T20, and the next change ends the game instead of opening round three.
TEST_F(CricketTest, TheRoundLimitEndsTheGameAfterTheLastTurn)
{
    start(CRICKET_STANDARD, 2);
    logic_->setTotalRound(2);
    EXPECT_EQ(log_.take(), V{"scene.updateRoundScreen"});
    change();
    change();
    EXPECT_TRUE(has(log_.take(), "sound audio/finalround.mp3"));
    change();
    dart("T20");
    log_.take();
    change();
    EXPECT_EQ(scene_.ends, 1);
    EXPECT_EQ(logic_->getWinner(), -1) << "the round limit ends the game without a winner";
    const V calls = log_.take();
    EXPECT_FALSE(has(calls, "sound audio/changeplayer.mp3"));
    EXPECT_FALSE(has(calls, "scene.runChangeRoundAnimation(Round 3)"));
    EXPECT_EQ(logic_->getPlayerRoundList(0).size(), 2u) << "no turn record past the last round";
    EXPECT_EQ(logic_->getPlayerRoundList(1).size(), 2u);
    EXPECT_EQ(logic_->getPlayerRoundList(1)[1].first_count, 3);

    // Late darts, test darts and changes (a pending automatic change included) leave the game alone.
    ASSERT_TRUE(host().sendTestText("3%20"));
    change();
    logic_->changePlayer();
    EXPECT_EQ(logic_->getPlayerRoundList(0).size(), 2u);
    EXPECT_EQ(marks(0, 20), 0);
    EXPECT_EQ(scene_.ends, 1);
    EXPECT_EQ(log_.take(), V{});

    start(CRICKET_STANDARD, 1);
    // With one player each change starts a new round, so the 30 changes pass 30 rounds and stay
    // far below the limit.
    logic_->setTotalRound(INT32_MAX);
    for (int i = 0; i < 30; ++i)
        change();
    EXPECT_FALSE(has(log_.take(), "sound audio/finalround.mp3"));
}

// Player 0's T20 on its closed 20 gives player 1 60 points before player 1's turn starts. The
// re-throw must undo the marks on 20 and 19 but keep those 60, so the backup belongs to the start
// of the current turn.
TEST_F(CricketTest, ReThrowPutsTheTurnBack)
{
    start(CRICKET_CUT_THROAT, 2);
    closed(0, 20, 3, 1);
    dart("T20");
    change();
    darts({"T20", "T19"});
    ASSERT_EQ(player(0).total_Score, 0);
    ASSERT_EQ(marks(1, 20), 3);
    log_.take();
    logic_->reThrowDart();
    EXPECT_EQ(marks(1, 20), 0);
    EXPECT_EQ(marks(1, 19), 0);
    EXPECT_EQ(player(1).total_Score, 60);
    EXPECT_EQ(record(logic_->getPlayerRoundList(1)[0]), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(turn(logic_->getNowScore()), (std::vector<int>{-99, 0, -99, 0, -99, 0}));
    EXPECT_EQ(logic_->getDartCount(), 1);
    // The round list and the result are refreshed twice. The whole list is compared, so dropping
    // one refresh in the rules means changing it here too.
    EXPECT_EQ(log_.take(),
              (V{"scene.updateRoundListScreen(1)", "scene.updateResultScreen(1)", "scene.updateRoundListScreen(1)",
                 "scene.updateResultScreen(1)", "scene.updataAllPlayerInfo", "scene.updataAllScoreArea",
                 "scene.updataSpoiler", "ctrl.resetChangePlayerBtn"}));
    // The full three darts are available again, and each single adds a mark to the restored count
    // of 0.
    darts({"S19", "S19", "S19"});
    EXPECT_EQ(marks(1, 19), 3);
}

TEST_F(CricketTest, RestartKeepsTheLimitAndMatchAndClearsEverythingElse)
{
    start(CRICKET_STANDARD, 2);
    logic_->setIsMatch(true);
    logic_->setTotalRound(10);
    darts({"DB", "DB", "DB"});
    // Both changes are needed so that the round ends and the counters are above zero; otherwise
    // the checks for 0 after the restart would prove nothing.
    change();
    change();
    ASSERT_EQ(player(0).dBullCount, 3);
    logic_->reStartInGaming();
    EXPECT_TRUE(logic_->IsMatch());
    EXPECT_EQ(logic_->getTotalRound(), 10);
    EXPECT_EQ(logic_->getNowRound(), 1);
    EXPECT_EQ(logic_->getNowPlayer(), 0);
    EXPECT_EQ(marks(0, 25), 0);
    EXPECT_EQ(player(0).glory.TITB, 0);
    EXPECT_EQ(player(0).dBullCount, 0);
    EXPECT_TRUE(player(0).roundScores.empty());
    EXPECT_EQ(logic_->getPlayerRoundList(0).size(), 1u);
    EXPECT_TRUE(has(log_.take(), "scene.resetScreen"));
}

// --- board errors and test darts ------------------------------------------------------------------

TEST_F(CricketTest, ABoardErrorBlocksDartsUntilConfirmedButNotTheChange)
{
    // The block set by the error outlasts the change of player: player 1's first S19 is lost too,
    // and darts count again only after clearErrorState().
    start(CRICKET_STANDARD, 2);
    dart("S20");
    ASSERT_TRUE(host().sendBoardError());
    ASSERT_EQ(scene_.errors.size(), 1u);
    dart("S20");
    EXPECT_EQ(marks(0, 20), 1);
    change();
    EXPECT_EQ(logic_->getNowPlayer(), 1);
    dart("S19");
    EXPECT_EQ(marks(1, 19), 0);
    logic_->clearErrorState();
    dart("S19");
    EXPECT_EQ(marks(1, 19), 1);
    darts({"S19", "S19"});
    ASSERT_TRUE(host().sendBoardError());
    EXPECT_EQ(scene_.errors.size(), 1u) << "after the third dart an error is ignored";
    dart("S18");
    EXPECT_EQ(marks(1, 18), 0) << "and so is a fourth dart";
}

// The text is an area, a percent sign and a score. Here the bull is sent with score 50, as in
// 4%50, so 3%25 is refused. A third field is ignored, even one too large for an int.
TEST_F(CricketTest, TestDartsOutsideTheBoardAreIgnored)
{
    const struct
    {
        const char* text;
        int marksOn20;
        int dartCount;
    } cases[] = {
        {"3%20", 3, 2},  {"4%50", 0, 2}, {"99%20", 0, 1},
        {"-1%20", 0, 1}, {"3%25", 0, 1}, {"0%0", 0, 1},
        {"3", 0, 1},     {"", 0, 1},     {"3%20%99999999999999", 3, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        start(CRICKET_STANDARD, 2);
        // The send itself succeeds for a refused text as well; the refusal shows only in the dart
        // count staying at 1.
        ASSERT_TRUE(host().sendTestText(c.text));
        EXPECT_EQ(marks(0, 20), c.marksOn20);
        EXPECT_EQ(logic_->getDartCount(), c.dartCount);
    }
}

TEST_F(CricketTest, DartTexts)
{
    // Covers the bull both as stored, 1 or 2 with 25, and as sent by test darts, 4 or 5 with 50. A
    // dead dart such as 3, 0 reads "-" like a miss, while "---" marks a dart not yet thrown.
    start(CRICKET_STANDARD, 1);
    const struct
    {
        int area;
        int score;
        const char* text;
    } cases[] = {{-99, 0, "---"}, {1, 25, "S-B"}, {2, 25, "D-B"}, {3, 20, "T-20"}, {2, 15, "D-15"}, {1, 17, "S-17"},
                 {4, 50, "D-B"},  {5, 50, "S-B"}, {0, 0, "-"},    {3, 0, "-"},     {3, 14, "-"}};
    for (const auto& c : cases)
        EXPECT_EQ(logic_->SocreChangeText(c.area, c.score), c.text) << c.area << "," << c.score;
}

// --- lights ---------------------------------------------------------------------------------------

TEST_F(CricketTest, TheSteadyFrameLightsOpenNumbersInTheThrowersColour)
{
    start(CRICKET_STANDARD, 2);
    marks(0, 20) = 3;
    marks(0, 19) = marks(1, 19) = 3;
    logic_->sendLEDCommand();
    // The light of number n has index n - 1, so lights[19] is the 20. It is red because the
    // thrower has closed it and the opponent has not; 15 to 18 are white because the thrower has
    // not closed them.
    const host::BoardLights& lights = host().lights();
    EXPECT_EQ(lights[19].describe(), "red");
    EXPECT_EQ(lights[18].describe(), "off") << "closed by everyone";
    for (int n = 15; n <= 18; ++n)
        EXPECT_EQ(lights[static_cast<size_t>(n - 1)].describe(), "white");
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(lights[static_cast<size_t>(n - 1)].describe(), "off");

    // Alone, a player who has closed everything still sees red and not off, since targets stay in
    // play without an opponent.
    start(CRICKET_STANDARD, 1);
    giveAll(0, 3);
    logic_->sendLEDCommand();
    for (int n = 15; n <= 20; ++n)
        EXPECT_EQ(host().lights()[static_cast<size_t>(n - 1)].describe(), "red") << n;

    // Without players, and without a link of its own, the frame still reaches the board, all off.
    CricketGameLogic::removeAllData();
    Context::mPlayerList.clear();
    CricketGameLogic::getInstance()->sendLEDCommand();
    for (const host::BoardLight& light : host().lights())
        EXPECT_FALSE(light.on);
}

// A dart on 20 and one on the bull send different scripts. The bull script takes its colour from
// the thrower's state: white while the bull is open, red once it is closed.
TEST_F(CricketTest, HitScriptsAndTheConnectionSweep)
{
    start(CRICKET_STANDARD, 2);
    dart("S20");
    V calls = log_.take();
    EXPECT_TRUE(has(calls, "board script x2"));
    EXPECT_TRUE(has(calls, "ctrl.runLedScript(0.9)"));
    dart("SB");
    calls = log_.take();
    EXPECT_TRUE(has(calls, "board script x10"));
    EXPECT_EQ(host().lastScript().back().lights[4].describe(), "white");
    change();
    change();
    // Set after two changes, when player 0 is the thrower again, and before the dart, so the
    // script already finds the bull closed.
    marks(0, 25) = 3;
    log_.take();
    dart("SB");
    EXPECT_EQ(host().lastScript().back().lights[4].describe(), "red") << "the thrower had closed the bull";

    log_.take();
    ASSERT_TRUE(host().setBoardConnected(true));
    calls = log_.take();
    // The screen learns of the connection before the sweep starts. Losing the connection only
    // reports the state and sends no script.
    EXPECT_EQ(calls, (V{"ctrl.onConnectionState(1)", "board script x10", "ctrl.runLedScript(3.0)"}));
    EXPECT_EQ(host().lastScript().front().duration, 3);
    ASSERT_TRUE(host().setBoardConnected(false));
    EXPECT_EQ(log_.take(), V{"ctrl.onConnectionState(0)"});
}

// Leaving the screen must not stop the game: marks, sounds and lights go on, and three T20 still
// add up to 9 marks. Only the calls to the two detached recorders cease.
TEST_F(CricketTest, ADetachedScreenIsNoLongerCalled)
{
    start(CRICKET_STANDARD, 2);
    CricketGameLogic::detachSceneDelegate(&scene_);
    CricketGameLogic::detachCtrlDelegate(&ctrl_);
    darts({"T20", "T20", "T20"});
    change();
    ASSERT_TRUE(host().sendBoardError());
    const V calls = log_.take();
    // rfind with position 0 can match only at the start, so this tests for a prefix; calls to the
    // board and sounds are allowed.
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const std::string& call)
                             { return call.rfind("scene.", 0) == 0 || call.rfind("ctrl.", 0) == 0; }));
    EXPECT_TRUE(has(calls, "board lights"));
    EXPECT_EQ(marks(0, 20), 9);

    // Detaching a screen that is not the current one, or with no rules object, changes nothing.
    CricketGameLogic::removeAllData();
    CricketGameLogic::detachSceneDelegate(&scene_);
}

} // namespace
