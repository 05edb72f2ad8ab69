// The count-up rules object against a recording screen and control bar: the round targets of the three
// games, totals rebuilt from the turns (with HALF IT's halving), awards, bull counts, dart sounds, call
// orders of turns and rounds, the end, board lights and light scripts, board errors, test darts, the
// re-throw and the restarts.
#include "games/count_up/CountUpGameLogic.h"

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/CCBluetooth.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/RulesFixture.h"
#include "support/RulesTimeline.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace
{

using host::Host;
using V = std::vector<std::string>;

using Timeline = darts_test::RulesTimeline;

// Turns each screen call into a line of text such as "scene.updateScreen(0)". It writes into the
// same timeline as the control bar, the board and the sounds, so a test can check the order of
// calls across all of them and not just per object.
class FakeScene : public darts_test::RecordingScene<CountUpSceneDelegate>
{
public:
    using RecordingScene::RecordingScene;

    void updateScreen(int player) override { add("updateScreen", player); }
    void updateResultScreen(int player) override { add("updateResultScreen", player); }
    void updatePlayerRule(int player) override { add("updatePlayerRule", player); }
    void updateRoundScreen() override { log_.add("scene.updateRoundScreen"); }
    void updateTargetScreen() override { log_.add("scene.updateTargetScreen"); }
    void resetScreen() override { log_.add("scene.resetScreen"); }
    void changePlayer(int player) override { add("changePlayer", player); }
    void runChangeRoundAnimation(std::string title) override
    {
        log_.add("scene.runChangeRoundAnimation(" + title + ")");
    }
    void runChangePlayerAnimation(int player) override { add("runChangePlayerAnimation", player); }
    void endGame() override { log_.add("scene.endGame"); }
    void showErrorMsg(std::string text) override { log_.add("scene.showErrorMsg(" + text + ")"); }
    void showMissionView() override { log_.add("scene.showMissionView"); }
};

using FakeCtrl = darts_test::RecordingCtrl<CountUpCtrlDelegate>;

class CountUpTest : public darts_test::RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // The rules object is reached through a static instance that would otherwise carry over
        // from an earlier test. It is removed again in TearDown, before the shared fixture is
        // taken down.
        CountUpGameLogic::removeAllData();
    }
    void TearDown() override
    {
        CountUpGameLogic::removeAllData();
        Context::mPlayerList.clear();
        RulesTest::TearDown();
    }

public:
    // Fills the player list, starts the game as the player choice and the screen do, and forgets what
    // the set-up itself sent.
    void start(CountUpType type, int players = 1, int bull = MyUtility::BULL_50_50)
    {
        // The order below matters. The player list must stand before init sets up its totals, and
        // the previous rules object must go before getInstance, so that start can be called
        // repeatedly in one test without state leaking from case to case. bingCCBluetooth makes
        // the new object the board's receiver, and the log is reset last.
        std::vector<Player> list;
        for (int i = 0; i < players; ++i)
        {
            Player player;
            player.name = "P" + std::to_string(i);
            player.bullEye = bull;
            list.push_back(player);
        }
        Context::setPlayerOrder(list);
        CountUpGameLogic::removeAllData();
        logic_ = CountUpGameLogic::getInstance();
        logic_->init(players, type);
        logic_->bingCCBluetooth();
        logic_->setSceneDelegate(&scene_);
        logic_->setCtrlDelegate(&ctrl_);
        log_.reset();
    }
    // Single-player games: ends turns until that round is reached.
    void toRound(int round)
    {
        // With one player each change ends a round. In HALF IT the skipped turns count as misses
        // and halve the total, so round 3 is reached with 40 cut to 20 and then 10. A finished
        // game ignores changes, so a round beyond the one after the limit would keep this loop
        // running forever.
        while (logic_->getNowRound() < round)
            logic_->changePlayer();
        log_.reset();
    }

    // Gives a reference into the live list, so it shows the current totals. start() replaces the
    // list, so a reference must not be kept across it.
    static Player& player(int i) { return Context::mPlayerList[static_cast<size_t>(i)]; }
    // Flattens a turn to three pairs of area and score, so it can be compared in one go. S15 as
    // the first dart followed by two misses reads 1, 15, 0, 0, 0, 0; a dart not thrown yet has
    // area -99, which keeps it apart from a miss with area 0.
    static std::vector<int> turn(const Score& s)
    {
        return {s.first_area, s.first_score, s.second_area, s.second_score, s.third_area, s.third_score};
    }
    // Counts exact matches of the whole line, arguments included, so "scene.updateScreen(0)" does
    // not count an update for player 1.
    static int count(const V& calls, const std::string& call)
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Must be declared before the two fakes: members are initialised in this order, and both take
    // a reference to the timeline.
    Timeline log_;
    FakeScene scene_{log_};
    FakeCtrl ctrl_{log_};
    // Not owned here. removeAllData discards the object it points to, so it is stale from then
    // until the next start(). It is public because the lambdas in NothingChangesAFinishedGame
    // reach it through a CountUpTest reference, which the derived test class could not do with a
    // protected member.
    CountUpGameLogic* logic_ = nullptr;
};

// --- start ----------------------------------------------------------------------------------------

TEST_F(CountUpTest, EachGameStartsWithItsTotalAndRounds)
{
    struct Case
    {
        CountUpType type;
        int start;
        int rounds;
    };
    for (const Case& c : {Case{HALF_IT, 40, 9}, Case{CRICKET_COUNT_UP, 0, 8}, Case{COUNT_UP, 0, 8}})
    {
        SCOPED_TRACE(c.type);
        start(c.type, 2);
        EXPECT_EQ(logic_->getCountUpType(), c.type);
        EXPECT_EQ(logic_->getStandarScore(), c.start);
        EXPECT_EQ(logic_->getTotalRound(), c.rounds);
        EXPECT_EQ(logic_->getPlayerCount(), 2);
        EXPECT_EQ(logic_->getNowRound(), 1);
        // The dart count is the number of the next dart, so an untouched turn reads 1 and a full
        // one 4.
        EXPECT_EQ(logic_->getDartCount(), 1);
        EXPECT_EQ(logic_->getNowDartPlayerIndex(), 0);
        // Both players are checked, since the starting total is written to each entry of the
        // player list and not just to the one who throws first.
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(player(i).total_Score, c.start);
            EXPECT_EQ(player(i).standardScore, c.start);
        }
    }
}

// --- which darts count ----------------------------------------------------------------------------

TEST_F(CountUpTest, OnlyTheRoundsTargetCounts)
{
    struct Case
    {
        CountUpType type;
        int round;
        const char* dart;
        int points;
    };
    // The default bull rule makes both bulls worth 50. In HALF IT round 3 takes any double and
    // round 6 any triple, yet the double bull does not count as a double: DB scores 0 in round 3.
    // Round 8 of the cricket game accepts 15 to 20 and the bull, so S7 scores nothing.
    const Case cases[] = {
        {COUNT_UP, 1, "T7", 21},
        {COUNT_UP, 5, "SB", 50},
        {COUNT_UP, 8, "D1", 2},
        {CRICKET_COUNT_UP, 1, "T20", 60},
        {CRICKET_COUNT_UP, 1, "S19", 0},
        {CRICKET_COUNT_UP, 2, "O19", 19},
        {CRICKET_COUNT_UP, 2, "S20", 0},
        {CRICKET_COUNT_UP, 3, "D18", 36},
        {CRICKET_COUNT_UP, 4, "S17", 17},
        {CRICKET_COUNT_UP, 5, "T16", 48},
        {CRICKET_COUNT_UP, 6, "S15", 15},
        {CRICKET_COUNT_UP, 6, "DB", 0},
        {CRICKET_COUNT_UP, 7, "DB", 50},
        {CRICKET_COUNT_UP, 7, "SB", 50},
        {CRICKET_COUNT_UP, 7, "T20", 0},
        {CRICKET_COUNT_UP, 8, "T15", 45},
        {CRICKET_COUNT_UP, 8, "S20", 20},
        {CRICKET_COUNT_UP, 8, "SB", 50},
        {CRICKET_COUNT_UP, 8, "S7", 0},
        {HALF_IT, 1, "T15", 45},
        {HALF_IT, 1, "S20", 0},
        {HALF_IT, 2, "D16", 32},
        {HALF_IT, 3, "D5", 10},
        {HALF_IT, 3, "S16", 0},
        {HALF_IT, 3, "DB", 0},
        {HALF_IT, 3, "T5", 0},
        {HALF_IT, 4, "S17", 17},
        {HALF_IT, 5, "O18", 18},
        {HALF_IT, 6, "T2", 6},
        {HALF_IT, 6, "D2", 0},
        {HALF_IT, 7, "S19", 19},
        {HALF_IT, 8, "T20", 60},
        {HALF_IT, 9, "SB", 50},
        {HALF_IT, 9, "DB", 50},
        {HALF_IT, 9, "S20", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " round " + std::to_string(c.round) + " " + c.dart);
        start(c.type);
        toRound(c.round);
        // Measured as a gain because HALF IT has already halved the total on the way to the later
        // rounds. A single off-target dart leaves the total alone, as halving takes three misses,
        // so 0 points holds there as well.
        const int before = player(0).total_Score;
        dart(c.dart);
        EXPECT_EQ(player(0).total_Score - before, c.points);
        // Shows how the dart was stored, not just what it earned: an off-target dart loses its
        // area and number, while the two darts still to come keep -99.
        const std::vector<int> stored = turn(player(0).nowScore);
        if (c.points == 0)
        {
            EXPECT_EQ(stored, (std::vector<int>{0, 0, -99, 0, -99, 0})) << "an off-target dart is a miss";
        }
        else
        {
            EXPECT_GT(stored[0], 0);
        }
    }
}

// --- totals ---------------------------------------------------------------------------------------

TEST_F(CountUpTest, HalfItHalvesATurnThatMissesItsTarget)
{
    start(HALF_IT);
    struct Step
    {
        // Fewer than three darts means that the change comes early and fills the rest of the turn
        // with misses.
        V darts;
        int total; // after the turn was ended
    };
    // Each total builds on the one before. Round 3 adds 10 for D5 to 10, round 4 adds 17 to reach
    // 37, and 37 halved gives 18. T2 then makes 24, the empty turn 12, and S20 makes 32. One hit
    // in a turn is enough to prevent the halving.
    const Step steps[] = {
        {{"S1", "S2", "S3"}, 20}, // round 1: three misses
        {{"S1", "S2", "S3"}, 10}, // round 2
        {{"D5", "S1", "S1"}, 20}, // round 3: any double
        {{"S17", "S1", "S1"}, 37},
        {{"S1", "S1", "S1"}, 18}, // an odd total rounds down
        {{"T2"}, 24},             // round 6: one triple, then the change
        {{}, 12},                 // round 7: a change without a dart is three misses
        {{"S20"}, 32},            // round 8
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE("round " + std::to_string(logic_->getNowRound()));
        darts(step.darts);
        // After three misses the total was already halved by the third dart, so the change must
        // leave it alone. After an empty turn it is the change itself that halves.
        change();
        EXPECT_EQ(player(0).total_Score, step.total);
    }
    // The saved turns rebuild the same total.
    EXPECT_EQ(player(0).roundScores.size(), 8u);
}

TEST_F(CountUpTest, HalfItHalvesOnTheThirdMissAndAtZeroStaysZero)
{
    start(HALF_IT);
    darts({"S1", "S1"});
    EXPECT_EQ(player(0).total_Score, 40) << "two misses do not halve yet";
    dart("S1");
    EXPECT_EQ(player(0).total_Score, 20) << "the third miss halves at once";
    change();
    EXPECT_EQ(player(0).total_Score, 20) << "the change does not halve again";

    // Six empty turns take 20 through 10, 5, 2 and 1 to 0, because the halves round down, and the
    // last of them already halves 0.
    for (int round = 2; round <= 7; ++round)
        change();
    EXPECT_EQ(player(0).total_Score, 0);
    change();
    EXPECT_EQ(player(0).total_Score, 0);
}

TEST_F(CountUpTest, HalfItEndsAnEarlyTurnWithMissesForThePlayerLeaving)
{
    start(HALF_IT, 2);
    dart("S15");
    // Drops the calls made by the dart, so that the list taken below begins with the change.
    log_.take();
    change();
    EXPECT_EQ(player(0).total_Score, 55) << "a dart on the target keeps the total";
    // The two darts not thrown became misses, 0 instead of -99. The turn can still be read after
    // the change because player 1 has yet to throw in this round; turns are cleared when the next
    // round begins.
    EXPECT_EQ(turn(player(0).nowScore), (std::vector<int>{1, 15, 0, 0, 0, 0}));
    const V calls = log_.take();
    ASSERT_FALSE(calls.empty());
    // The leaving player's screen is refreshed before anything about the next player is shown,
    // because filling in the misses may have halved the total.
    EXPECT_EQ(calls.front(), "scene.updateScreen(0)");

    change();
    EXPECT_EQ(player(1).total_Score, 20) << "a change without a dart halves";
}

TEST_F(CountUpTest, AScoringDartOfNoValueDoesNotHalve)
{
    start(HALF_IT, 1, MyUtility::NO_BULL);
    toRound(9);
    const int before = player(0).total_Score;
    dart("DB");
    change();
    EXPECT_EQ(player(0).total_Score, before);
}

TEST_F(CountUpTest, CountUpCountsEveryDartAndBullsByTheBullRule)
{
    struct Case
    {
        int bull;
        V darts;
        int total;
    };
    // The rule decides the value of each bull. T20, S1 and DB make 60 + 1 + 50 = 111 at 50/50; SB
    // and DB make 25 + 50 = 75 at 25/50 and 25 + 25 = 50 at 25/25.
    const Case cases[] = {
        {MyUtility::BULL_50_50, {"T20", "S1", "DB"}, 111}, {MyUtility::BULL_50_50, {"SB"}, 50},
        {MyUtility::BULL_25_50, {"SB", "DB"}, 75},         {MyUtility::NO_BULL, {"SB", "DB"}, 0},
        {MyUtility::BULL_25_25, {"SB", "DB"}, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bull);
        start(COUNT_UP, 1, c.bull);
        darts(c.darts);
        EXPECT_EQ(player(0).total_Score, c.total);
    }
}

TEST_F(CountUpTest, AFourthDartIsIgnoredAndTheChangeMovesOn)
{
    start(COUNT_UP, 2);
    darts({"S1", "S2", "S3"});
    log_.take();
    dart("T20");
    EXPECT_EQ(player(0).total_Score, 6);
    EXPECT_TRUE(log_.take().empty()) << "no sound, light or screen update";
    // The ignored dart still moves the counter, from 4 to 5. Code that tests for a full turn must
    // therefore not expect the count to stop at 4.
    EXPECT_EQ(logic_->getDartCount(), 5);
    change();
    EXPECT_EQ(logic_->getNowDartPlayerIndex(), 1);
    EXPECT_EQ(logic_->getDartCount(), 1);
}

// --- awards and bulls -----------------------------------------------------------------------------

TEST_F(CountUpTest, EachTurnEarnsAtMostOneAward)
{
    struct Case
    {
        V darts;
        const char* video; // "" for none
        // A pointer to member names the counter that this turn should raise, so one loop can check
        // all kinds of award. Null means that no counter may change.
        int Glory::*counter;
        int bull = MyUtility::BULL_50_50;
    };
    // Rows near the limits fix the rules. T20, S20, S20 makes exactly 100 and earns nothing, while
    // 110, 121 and 150 are low tons and 171 and 177 high ones. Three equal triples or doubles form
    // a bed, three equal singles do not, and three T20 count as 180 rather than as a bed. Without
    // bull scoring, three double bulls still raise a counter but play no video.
    const Case cases[] = {
        {{"DB", "DB", "DB"}, "video/In_The_Black.mp4", &Glory::TITB},
        {{"DB", "SB", "DB"}, "video/Hat_Trick.mp4", &Glory::HT},
        {{"SB", "SB", "SB"}, "video/Hat_Trick.mp4", &Glory::HT},
        {{"T20", "T20", "T20"}, "video/Ton_80.mp4", &Glory::Ton80},
        {{"T5", "T5", "T5"}, "video/In_A_Bed.mp4", &Glory::TIAB},
        {{"D5", "D5", "D5"}, "video/In_A_Bed.mp4", &Glory::TIAB},
        {{"T20", "T20", "S1"}, "video/Low_Ton.mp4", &Glory::LowTon},
        {{"T20", "T10", "S20"}, "video/Low_Ton.mp4", &Glory::LowTon},
        {{"T20", "T20", "D15"}, "video/Low_Ton.mp4", &Glory::LowTon},
        {{"T20", "T20", "T17"}, "video/High_Ton.mp4", &Glory::HighTon},
        {{"T20", "T20", "T19"}, "video/High_Ton.mp4", &Glory::HighTon},
        {{"T20", "S20", "S20"}, "", nullptr},
        {{"S5", "S5", "S5"}, "", nullptr},
        {{"DB", "DB", "DB"}, "", &Glory::TITB, MyUtility::NO_BULL},
        {{"DB", "SB", "DB"}, "", nullptr, MyUtility::NO_BULL},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.darts[0] + " " + c.darts[1] + " " + c.darts[2] + " bull " + std::to_string(c.bull));
        start(COUNT_UP, 1, c.bull);
        darts(c.darts);
        const V calls = log_.take();
        const std::string video = std::string("ctrl.runScoreAnimation(") + c.video + ")";
        // A row without a video looks for an animation call with an empty name and expects none.
        EXPECT_EQ(count(calls, video), *c.video != '\0' ? 1 : 0);
        EXPECT_EQ(count(calls, "scene.showMissionView"), 0) << "only HALF IT";
        EXPECT_EQ(count(calls, "ctrl.showChangePlayerBtn"), 1);
        EXPECT_EQ(player(0).glory.TITB + player(0).glory.HT + player(0).glory.Ton80, 0) << "counted at round end";
        // With a single player this change also ends the round, which is when the counters are
        // raised.
        change();
        const Glory& g = player(0).glory;
        // The sum over the counters shows that no second award was given, for example a low ton on
        // top of a hat trick worth 150. The check below then shows that the right one was raised.
        EXPECT_EQ(g.HT + g.TITB + g.Ton80 + g.TIAB + g.LowTon + g.HighTon + g.WH, c.counter != nullptr ? 1 : 0);
        if (c.counter != nullptr)
        {
            EXPECT_EQ(g.*c.counter, 1);
        }
    }
}

TEST_F(CountUpTest, HalfItShowsTheMissionViewForATurnWithoutAward)
{
    start(HALF_IT);
    darts({"S15", "S15"});
    log_.take();
    dart("S15");
    // The view and the change button come with the third dart, even before its sound and its score
    // update. 45 points in singles earn no award, which is what lets the mission view appear.
    EXPECT_EQ(log_.take(),
              (V{"scene.showMissionView", "ctrl.showChangePlayerBtn", "sound audio/1Dart_2_1.mp3",
                 "scene.updateScreen(0)", "scene.updateResultScreen(0)", "board script x2", "ctrl.runLedScript(0.9)"}));
    change();
    darts({"T16", "T16", "T16"}); // round 2: 144
    // These triples earn an award, and the mission view is left out for such a turn.
    EXPECT_EQ(count(log_.take(), "scene.showMissionView"), 0);
}

TEST_F(CountUpTest, AwardsAndBullsAreCountedAtTheRoundsEndForEveryPlayer)
{
    start(COUNT_UP, 2);
    darts({"T20", "T20"}); // a turn ended early earns its counter without a video
    change();
    // 50 + 50 + 1 = 101, just enough for the low ton checked below; exactly 100 earns none.
    // Nothing is counted yet, since the round ends with player 1's change.
    darts({"DB", "SB", "S1"});
    EXPECT_EQ(player(1).dBullCount + player(1).sBullCount, 0);
    change();
    EXPECT_EQ(player(0).glory.LowTon, 1);
    EXPECT_EQ(player(1).dBullCount, 1);
    EXPECT_EQ(player(1).sBullCount, 1);
    EXPECT_EQ(player(1).glory.LowTon, 1);

    start(COUNT_UP, 1, MyUtility::NO_BULL);
    // Both darts are bulls by area but worth 0 under this rule, so the counters go by the score.
    darts({"DB", "SB"});
    change();
    EXPECT_EQ(player(0).dBullCount + player(0).sBullCount, 0) << "a bull that scores nothing is not counted";
}

// --- sounds ---------------------------------------------------------------------------------------

TEST_F(CountUpTest, EachDartPlaysItsSound)
{
    struct Case
    {
        CountUpType type;
        int bull;
        const char* dart;
        const char* sound;
    };
    // Singles share one sound, as do doubles, while T15, T18 and T20 have files of their own and
    // T14 takes the common triple sound. A dart that brings nothing plays the miss sound, whether
    // the bull rule or the round's target is the reason: T19 misses the 20 of cricket round 1, T20
    // the 15 of HALF IT round 1.
    const Case cases[] = {
        {COUNT_UP, MyUtility::BULL_50_50, "S3", "audio/1Dart_2_1.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "O3", "audio/1Dart_2_1.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "D3", "audio/2Dart.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "T14", "audio/3Dart.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "T15", "audio/t15.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "T18", "audio/t18.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "T20", "audio/t20.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "DB", "audio/D_BULL1_OK.mp3"},
        {COUNT_UP, MyUtility::BULL_50_50, "SB", "audio/s_bull.mp3"},
        {COUNT_UP, MyUtility::NO_BULL, "DB", "audio/miss.mp3"},
        {COUNT_UP, MyUtility::NO_BULL, "SB", "audio/miss.mp3"},
        {CRICKET_COUNT_UP, MyUtility::BULL_50_50, "T19", "audio/miss.mp3"},
        {HALF_IT, MyUtility::BULL_50_50, "T20", "audio/miss.mp3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        start(c.type, 1, c.bull);
        dart(c.dart);
        const auto plays = engine::SoundEngine::getInstance()->takePlays();
        // One dart must give exactly one sound, so a hit may not play a second, more general sound
        // besides its own.
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].path, c.sound);
        EXPECT_FALSE(plays[0].loop);
    }
}

// --- turns, rounds and the end --------------------------------------------------------------------

TEST_F(CountUpTest, CallOrderOfADartAChangeOfPlayerAndANewRound)
{
    start(CRICKET_COUNT_UP, 2);
    dart("S20");
    // The sound comes first, then the two score displays, then the light script with its two
    // frames. The bar is told about the script after the board has it.
    EXPECT_EQ(log_.take(), (V{"sound audio/1Dart_2_1.mp3", "scene.updateScreen(0)", "scene.updateResultScreen(0)",
                              "board script x2", "ctrl.runLedScript(0.9)"}));
    dart("S1"); // off target: a miss, no light script
    EXPECT_EQ(log_.take(), (V{"sound audio/miss.mp3", "scene.updateScreen(0)", "scene.updateResultScreen(0)"}));

    change();
    // Player 1 still has to throw in this round, so no round call appears. The steady lights come
    // last, when the new thrower is already set.
    EXPECT_EQ(log_.take(), (V{"scene.runChangePlayerAnimation(1)", "sound audio/changeplayer.mp3",
                              "scene.changePlayer(1)", "ctrl.resetChangePlayerBtn", "scene.updateScreen(1)",
                              "scene.updateResultScreen(1)", "scene.updatePlayerRule(1)", "board lights"}));
    change();
    // The second change of a two-player game closes the round. The round animation takes the place
    // of the player animation, and the board lights are sent twice, once before the round screen
    // is updated and once after player 0 is in place.
    EXPECT_EQ(log_.take(),
              (V{"board lights", "scene.updateRoundScreen", "scene.runChangeRoundAnimation(Round 2)",
                 "sound audio/changeplayer.mp3", "scene.changePlayer(0)", "ctrl.resetChangePlayerBtn",
                 "scene.updateScreen(0)", "scene.updateResultScreen(0)", "scene.updatePlayerRule(0)", "board lights"}));
    EXPECT_EQ(logic_->getNowRound(), 2);
    // Every player's turn was saved at once, darts not thrown as misses.
    EXPECT_EQ(turn(player(0).roundScores.at(0)), (std::vector<int>{1, 20, 0, 0, 0, 0}));
    // Player 1 never threw, so the turn is saved as three misses.
    EXPECT_EQ(turn(player(1).roundScores.at(0)), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // The new round opens with an empty turn for player 0, while the total of 20 carries over.
    EXPECT_EQ(turn(player(0).nowScore), (std::vector<int>{-99, 0, -99, 0, -99, 0}));
    EXPECT_EQ(player(0).total_Score, 20);
}

TEST_F(CountUpTest, TheFinalRoundIsAnnouncedAndTheRoundAfterItEndsTheGame)
{
    struct Case
    {
        CountUpType type;
        int rounds;
    };
    for (const Case& c : {Case{COUNT_UP, 8}, Case{CRICKET_COUNT_UP, 8}, Case{HALF_IT, 9}})
    {
        SCOPED_TRACE(c.type);
        start(c.type, 2);
        int finals = 0;
        for (int round = 1; round < c.rounds; ++round)
        {
            change();
            change();
            finals += count(log_.take(), "sound audio/finalround.mp3");
            // finals adds up over the whole loop, so this demands silence in the early rounds and
            // a single announcement on entering the last one. With 8 rounds it sounds when round 7
            // ends.
            EXPECT_EQ(finals, round + 1 == c.rounds ? 1 : 0);
        }
        ASSERT_EQ(logic_->getNowRound(), c.rounds);
        change();
        // Thrown by player 1, the last to throw in the final round. In HALF IT round 9 wants the
        // bull, so T20 is a miss there; in the other two games it scores.
        dart("T20");
        log_.take();
        change();
        // HALF IT first shows the leaving player's total with the turn's misses.
        const V end = c.type == HALF_IT ? V{"scene.updateScreen(1)", "scene.endGame", "board lights"}
                                        : V{"scene.endGame", "board lights"};
        EXPECT_EQ(log_.take(), end);
        EXPECT_TRUE(logic_->IsGameOver());
        // The round number runs one past the limit when the game ends, so code that indexes by
        // round must not take it for a playable one.
        EXPECT_EQ(logic_->getNowRound(), c.rounds + 1);
        EXPECT_EQ(player(1).roundScores.size(), static_cast<size_t>(c.rounds));
    }
}

TEST_F(CountUpTest, CountUpCanChangeItsLimitAndWithoutOneNeverEnds)
{
    start(COUNT_UP);
    logic_->setTotalRound(10);
    EXPECT_EQ(log_.take(), (V{"scene.updateRoundScreen"}));
    EXPECT_EQ(logic_->getTotalRound(), 10);

    // INT_MAX stands for a game without a limit. Forty changes by one player lead to round 41, far
    // beyond the usual 8, without a final round or an end.
    logic_->setTotalRound(INT_MAX);
    for (int round = 1; round <= 40; ++round)
        change();
    const V calls = log_.take();
    EXPECT_EQ(count(calls, "scene.endGame"), 0);
    EXPECT_EQ(count(calls, "sound audio/finalround.mp3"), 0);
    EXPECT_EQ(logic_->getNowRound(), 41);
}

TEST_F(CountUpTest, NothingChangesAFinishedGame)
{
    struct After
    {
        const char* what;
        // A plain function pointer, so the lambdas below may not capture anything and get the test
        // as their argument instead.
        void (*act)(CountUpTest&);
    };
    const After afters[] = {
        {"a board dart", [](CountUpTest& t) { t.dart("T20"); }},
        {"the board's change button", [](CountUpTest& t) { t.change(); }},
        {"the bar's change or its automatic change", [](CountUpTest& t) { t.logic_->changePlayer(); }},
        {"the option menu's re-throw", [](CountUpTest& t) { t.logic_->reThrowDart(); }},
        {"a test dart", [](CountUpTest& t) { Host::instance().sendTestText("3%20"); }},
        {"a board error", [](CountUpTest& t) { Host::instance().sendBoardError(); }},
        {"a longer round limit", [](CountUpTest& t) { t.logic_->setTotalRound(20); }},
    };
    for (CountUpType type : {HALF_IT, CRICKET_COUNT_UP, COUNT_UP})
    {
        for (const After& after : afters)
        {
            SCOPED_TRACE(std::to_string(type) + ": " + after.what);
            start(type, 2);
            const int rounds = logic_->getTotalRound();
            // Two players need two changes per round, so this closes each round without a dart and
            // ends the game.
            for (int i = 0; i < 2 * rounds; ++i)
                change();
            ASSERT_TRUE(logic_->IsGameOver());
            log_.take();
            // A copy by value, taken after the end, so later changes to the live list cannot alter
            // what it is compared with.
            const std::vector<Player> before = Context::mPlayerList;

            // Done twice, so that a first call which quietly moved some state would show in the
            // second.
            after.act(*this);
            after.act(*this);

            EXPECT_TRUE(log_.take().empty()) << "no screen, bar, board or sound call";
            EXPECT_TRUE(logic_->IsGameOver());
            EXPECT_EQ(logic_->getNowRound(), rounds + 1);
            EXPECT_EQ(logic_->getTotalRound(), rounds);
            for (size_t i = 0; i < before.size(); ++i)
            {
                EXPECT_EQ(Context::mPlayerList[i].total_Score, before[i].total_Score);
                EXPECT_EQ(Context::mPlayerList[i].roundScores.size(), before[i].roundScores.size());
                EXPECT_EQ(turn(Context::mPlayerList[i].nowScore), turn(before[i].nowScore));
                EXPECT_EQ(Context::mPlayerList[i].glory.LowTon, before[i].glory.LowTon);
            }
        }
    }
}

// --- re-throw and restarts ------------------------------------------------------------------------

TEST_F(CountUpTest, ReThrowRestoresTheTurnAsItBegan)
{
    start(HALF_IT, 2);
    dart("T15");
    change();
    // Player 0 kept 40 + 45 = 85 from round 1. That is the total at the start of this turn and so
    // the value the re-throw must bring back.
    change(); // round 2; player 0 has 85
    dart("S16");
    dart("S1");
    log_.take();
    // S16 had raised the total to 101. The re-throw undoes the score, the stored darts and the
    // dart count, but leaves round and player as they are, so no round or player animation appears
    // in the calls.
    logic_->reThrowDart();
    EXPECT_EQ(log_.take(),
              (V{"scene.updateScreen(0)", "scene.updateResultScreen(0)", "ctrl.resetChangePlayerBtn", "board lights"}));
    EXPECT_EQ(player(0).total_Score, 85);
    EXPECT_EQ(turn(player(0).nowScore), (std::vector<int>{-99, 0, -99, 0, -99, 0}));
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(logic_->getNowRound(), 2);
    EXPECT_EQ(logic_->getNowDartPlayerIndex(), 0);
    darts({"S1", "S1", "S1"});
    // Three misses halve the restored 85 to 42, rounded down.
    EXPECT_EQ(player(0).total_Score, 42) << "the turn is thrown again from its start";
}

TEST_F(CountUpTest, RestartsBeginAtRoundOneWithTheSameGameAndLimit)
{
    start(COUNT_UP, 2);
    logic_->setTotalRound(15);
    darts({"DB", "T20", "T20"});
    change();
    // Completes the round, so that the bull of player 0 has been counted before the restart. The
    // zero checked below is then a real reset.
    change();
    dart("S5");
    logic_->reStartGame();
    EXPECT_EQ(logic_->getNowRound(), 1);
    EXPECT_EQ(logic_->getTotalRound(), 15);
    EXPECT_EQ(logic_->getCountUpType(), COUNT_UP);
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(logic_->getNowDartPlayerIndex(), 0);
    EXPECT_EQ(player(0).total_Score, 0);
    EXPECT_TRUE(player(0).roundScores.empty());
    EXPECT_EQ(player(0).glory.HighTon, 0);
    EXPECT_EQ(player(0).dBullCount, 0) << "the results screen counts the bulls of this game only";

    start(HALF_IT);
    // One player, so nine changes use up the nine rounds of HALF IT. The restart has to work from
    // a finished game too, in which other actions are ignored.
    for (int i = 0; i < 9; ++i)
        change();
    ASSERT_TRUE(logic_->IsGameOver());
    logic_->reStartGame();
    EXPECT_FALSE(logic_->IsGameOver());
    EXPECT_EQ(player(0).total_Score, 40);
    EXPECT_EQ(logic_->getTotalRound(), 9);
    log_.take();
    logic_->reStartInGaming();
    // A restart during play asks the screen for one reset and sends nothing else: no round
    // animation, sound or light.
    EXPECT_EQ(log_.take(), (V{"scene.resetScreen"}));
    darts({"S1", "S1", "S1"});
    EXPECT_EQ(player(0).total_Score, 20) << "the backup was renewed";
    // The re-throw goes back to the copy taken at the start of the turn. Getting 40 shows that the
    // restart replaced this copy; otherwise a total from the earlier game would return.
    logic_->reThrowDart();
    EXPECT_EQ(player(0).total_Score, 40);
}

// --- board errors and test darts ------------------------------------------------------------------

TEST_F(CountUpTest, ABoardErrorBlocksDartsButNotTheChange)
{
    start(COUNT_UP, 2);
    dart("S5");
    log_.take();
    host().sendBoardError();
    const V calls = log_.take();
    ASSERT_EQ(calls.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the wording of the message open.
    EXPECT_EQ(calls[0].rfind("scene.showErrorMsg(", 0), 0u);
    dart("T20");
    host().sendTestText("3%20");
    EXPECT_EQ(player(0).total_Score, 5);
    change();
    EXPECT_EQ(logic_->getNowDartPlayerIndex(), 1) << "the change is still taken";
    // The error state belongs to the game and not to the turn: it outlasts the change of player,
    // and darts stay blocked until clearErrorState is called.
    dart("T20");
    EXPECT_EQ(player(1).total_Score, 0);
    logic_->clearErrorState();
    dart("T20");
    EXPECT_EQ(player(1).total_Score, 60);

    // Together with the T20 these fill player 1's turn. There is nothing left in it that an error
    // could spoil, so no message is shown.
    darts({"S1", "S1"});
    log_.take();
    host().sendBoardError();
    EXPECT_TRUE(log_.take().empty()) << "an error after the third dart is ignored";
    dart("S1");
    EXPECT_TRUE(log_.take().empty());
}

TEST_F(CountUpTest, TestDartsCountOnlyWhenTheBoardCouldThrowThem)
{
    struct Case
    {
        const char* text;
        int points; // -1: ignored
    };
    // The text is an area and a number around a percent sign: 3%20 is triple 20. Areas 4 and 5 are
    // the bulls and accept just 50, so 4%25 is refused, and so is a triple of 0 or 99. Text
    // without the sign or with an unknown area is dropped.
    const Case cases[] = {
        {"3%20", 60}, {"1%7", 7},   {"4%50", 50}, {"5%50", 50}, {"7%20", -1}, {"99%0", -1}, {"3%99", -1},
        {"3%0", -1},  {"4%25", -1}, {"0%5", -1},  {"-1%1", -1}, {"20", -1},   {"abc", -1},  {"", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        start(COUNT_UP);
        // True even for unusable texts, since the host has delivered them; the rules object is
        // what rejects them.
        ASSERT_TRUE(host().sendTestText(c.text));
        if (c.points < 0)
        {
            // A count still at 1 tells an ignored text from a miss, which would have used up a
            // dart and moved it to 2.
            EXPECT_EQ(logic_->getDartCount(), 1);
            EXPECT_TRUE(log_.take().empty());
        }
        else
        {
            EXPECT_EQ(player(0).total_Score, c.points);
        }
    }
    start(CRICKET_COUNT_UP);
    host().sendTestText("3%19");
    EXPECT_EQ(turn(player(0).nowScore)[0], 0) << "test darts are filtered like board darts";
}

// --- lights ---------------------------------------------------------------------------------------

TEST_F(CountUpTest, TheSteadyLightsMarkTheRoundsTarget)
{
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    struct Case
    {
        CountUpType type;
        int round;
        std::set<int> lit;
        const char* colour;
    };
    // Rounds open to any double or any triple light the whole board, since each number can be hit.
    // The bull has no number of its own, so its rounds also light all twenty, red in the cricket
    // game but white in HALF IT.
    const Case cases[] = {
        {COUNT_UP, 1, all, "red"},          {COUNT_UP, 5, all, "red"},
        {CRICKET_COUNT_UP, 1, {20}, "red"}, {CRICKET_COUNT_UP, 2, {19}, "red"},
        {CRICKET_COUNT_UP, 3, {18}, "red"}, {CRICKET_COUNT_UP, 4, {17}, "red"},
        {CRICKET_COUNT_UP, 5, {16}, "red"}, {CRICKET_COUNT_UP, 6, {15}, "red"},
        {CRICKET_COUNT_UP, 7, all, "red"},  {CRICKET_COUNT_UP, 8, {15, 16, 17, 18, 19, 20}, "red"},
        {HALF_IT, 1, {15}, "red"},          {HALF_IT, 2, {16}, "red"},
        {HALF_IT, 3, all, "red"},           {HALF_IT, 4, {17}, "red"},
        {HALF_IT, 5, {18}, "red"},          {HALF_IT, 6, all, "red"},
        {HALF_IT, 7, {19}, "red"},          {HALF_IT, 8, {20}, "red"},
        {HALF_IT, 9, all, "white"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " round " + std::to_string(c.round));
        start(c.type);
        toRound(c.round);
        dart("T13"); // a light script in between must not change the steady frame
        // Clears what start, the changes and the dart have sent, so that the single command
        // counted below is the steady frame. One command covers all twenty numbers.
        host().clearBoardCommands();
        logic_->sendLEDCommand();
        ASSERT_EQ(host().boardCommands().size(), 1u);
        EXPECT_EQ(host().boardCommands().front().kind, host::BoardCommand::Kind::LightCommand);
        for (int number = 1; number <= 20; ++number)
        {
            // Lights are indexed from 0, so number 20 is found at index 19.
            const host::BoardLight& light = host().lights()[static_cast<size_t>(number - 1)];
            const bool on = c.lit.count(number) != 0;
            EXPECT_EQ(light.on, on) << number;
            // The colour is compared for lit numbers alone; for a dark one being off is enough.
            if (on)
            {
                EXPECT_EQ(light.describe(), c.colour) << number;
            }
        }
    }
}

TEST_F(CountUpTest, TheSteadyLightsTakeTheThrowersColour)
{
    // Indexed by the player's place in the throwing order. The frame is requested anew for each
    // player, and all twenty lights must take the colour, since plain count-up lights the whole
    // board.
    const char* colours[] = {"red", "blue", "magenta", "green"};
    start(COUNT_UP, 4);
    for (int slot = 0; slot < 4; ++slot)
    {
        SCOPED_TRACE(slot);
        logic_->sendLEDCommand();
        for (const host::BoardLight& light : host().lights())
            EXPECT_EQ(light.describe(), colours[slot]);
        change();
    }
}

TEST_F(CountUpTest, ADartBlinksItsNumberOrSweepsForTheBull)
{
    start(COUNT_UP);
    dart("T20");
    ASSERT_EQ(host().lastScript().size(), 2u);
    // The blink is an off frame followed by an on frame, both looked up at index 19 for number 20.
    // Each dart's script replaces the last one, so the ten bull frames below stand alone, with the
    // shorter duration of 2.
    EXPECT_FALSE(host().lastScript()[0].lights[19].on);
    EXPECT_TRUE(host().lastScript()[1].lights[19].on);
    EXPECT_EQ(host().lastScript()[0].duration, 8);
    log_.take();
    dart("SB");
    EXPECT_EQ(count(log_.take(), "board script x10"), 1);
    EXPECT_EQ(host().lastScript().front().duration, 2);
}

TEST_F(CountUpTest, NothingIsSentWithoutABoardLink)
{
    // Set up by hand instead of with start(), because start() binds the board link and this test
    // needs a rules object without one. The list must still hold as many players as init is told.
    std::vector<Player> list(1);
    Context::setPlayerOrder(list);
    CountUpGameLogic* logic = CountUpGameLogic::getInstance();
    logic->init(1, COUNT_UP);
    logic->sendLEDCommand();
    // Called directly, as no event from the host can arrive without a registration. The report is
    // ignored as well: the state stays unconnected and no greeting goes out.
    logic->onConnectionStateResult(true);
    EXPECT_TRUE(host().boardCommands().empty());
    EXPECT_FALSE(logic->getConnectState());
}

TEST_F(CountUpTest, TheBoardLinkIsReportedAndGreetedWithTheWhiteSweep)
{
    start(HALF_IT);
    host().setBoardConnected(true);
    // The bar learns of the connection before the greeting script is sent. Losing the link,
    // further down, is reported without any script.
    EXPECT_EQ(log_.take(), (V{"ctrl.onConnectionState(1)", "board script x10", "ctrl.runLedScript(3.0)"}));
    // Indices from 0, so {0, 17} means the numbers 1 and 18. The pairs are neighbours on a
    // dartboard and run clockwise from 1 and 18 through 4 and 13 up to 5 and 20, so ten frames
    // light each number exactly once.
    const int pairs[10][2] = {{0, 17}, {3, 12}, {5, 9}, {14, 1}, {16, 2}, {18, 6}, {15, 7}, {10, 13}, {8, 11}, {4, 19}};
    ASSERT_EQ(host().lastScript().size(), 10u);
    for (size_t f = 0; f < 10; ++f)
    {
        const host::LightFrame& frame = host().lastScript()[f];
        EXPECT_EQ(frame.duration, 3);
        for (int i = 0; i < 20; ++i)
        {
            const bool on = i == pairs[f][0] || i == pairs[f][1];
            EXPECT_EQ(frame.lights[static_cast<size_t>(i)].on, on) << f << " " << i;
            if (on)
            {
                EXPECT_EQ(frame.lights[static_cast<size_t>(i)].describe(), "white");
            }
        }
    }
    EXPECT_TRUE(logic_->getConnectState());
    host().setBoardConnected(false);
    EXPECT_EQ(log_.take(), (V{"ctrl.onConnectionState(0)"}));
    EXPECT_FALSE(logic_->getConnectState());
}

// --- the object's life ----------------------------------------------------------------------------

TEST_F(CountUpTest, ADiscardedRulesObjectIsNoLongerTheBoardReceiver)
{
    start(COUNT_UP);
    ASSERT_EQ(bluetooth_plugin::currentDelegate(), logic_);
    CountUpGameLogic::removeAllData();
    // The rules object was the registered receiver, so discarding it must empty the registration,
    // or the next dart would go to a dead object.
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), nullptr);
    dart("T20");
    // getInstance builds a fresh object here. It is not bound to the board, and the dart sent
    // before has left no trace in it.
    EXPECT_EQ(CountUpGameLogic::getInstance()->getNowRound(), 1);
    EXPECT_EQ(CountUpGameLogic::getInstance()->getDartCount(), 1);
}

TEST_F(CountUpTest, AScreenAndBarThatLeftAreNeverCalled)
{
    start(HALF_IT, 2);
    FakeScene other{log_};
    CountUpGameLogic::detachSceneDelegate(&other); // not the one set: nothing changes
    dart("S15");
    // Calls still arrive because scene_ stays attached: detaching compares the pointer with the
    // one set. This lets a screen that closes late leave the registration of its successor alone.
    EXPECT_FALSE(log_.take().empty());

    CountUpGameLogic::detachSceneDelegate(&scene_);
    CountUpGameLogic::detachCtrlDelegate(&ctrl_);
    // From here on the test goes through turns, an error, a connection, a re-throw, a new limit
    // and a restart, which would all call the screen or the bar if they were attached. The board
    // and the sounds must keep working without them.
    darts({"S1", "S1"});
    change();
    host().sendBoardError();
    logic_->clearErrorState();
    host().setBoardConnected(true);
    logic_->reThrowDart();
    logic_->setTotalRound(1);
    change();
    logic_->reStartInGaming();
    expectOnlyBoardAndSound(log_.take());

    CountUpGameLogic::removeAllData();
    CountUpGameLogic::detachSceneDelegate(&scene_); // makes no rules object
    CountUpGameLogic::detachCtrlDelegate(&ctrl_);
}

TEST_F(CountUpTest, DartTextsFollowTheThrowersBullRule)
{
    struct Case
    {
        int bull;
        int area;
        int number;
        const char* text;
    };
    // Under NO_BULL both bulls read as a plain miss, "-", while numbers keep their text. A dart
    // not thrown yet, area -99, shows three dashes, so the screen can tell it from a miss.
    const Case cases[] = {
        {MyUtility::BULL_50_50, 1, 20, "S-20"}, {MyUtility::BULL_50_50, 2, 7, "D-7"},
        {MyUtility::BULL_50_50, 3, 15, "T-15"}, {MyUtility::BULL_50_50, 4, 50, "D-B"},
        {MyUtility::BULL_50_50, 5, 50, "S-B"},  {MyUtility::BULL_50_50, 0, 0, "-"},
        {MyUtility::BULL_50_50, -99, 0, "---"}, {MyUtility::NO_BULL, 4, 50, "-"},
        {MyUtility::NO_BULL, 5, 50, "-"},       {MyUtility::NO_BULL, 3, 20, "T-20"},
    };
    for (const Case& c : cases)
    {
        start(COUNT_UP, 1, c.bull);
        EXPECT_EQ(logic_->SocreChangeText(3, c.area, c.number), c.text);
    }
}

} // namespace
