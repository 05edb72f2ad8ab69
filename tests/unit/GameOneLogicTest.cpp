// The 01 rules object against a recording screen and control bar: darts through the board bridge,
// finishing and bust rules, double in, call orders, turns, rounds and the end, the restarts, board
// errors and test darts, awards, dart sounds and the board lights it sends.
#include "games/zero_one/GameOneLogic.h"
#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/CCBluetooth.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/MyUtility.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/RulesFixture.h"
#include "support/RulesTimeline.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{

using host::Host;

using Timeline = darts_test::RulesTimeline;

// Turns a checkout route into compact text so that it can be compared inside a log line. A triple
// 20 followed by a double 20 becomes "T20 D20", and an empty route becomes an empty string. Bulls
// are written without their value, because the area alone tells the two apart.
std::string routeText(const std::vector<Hint>& route)
{
    std::string text;
    for (const Hint& dart : route)
    {
        if (!text.empty())
            text += " ";
        switch (dart.area)
        {
        case 1:
            text += "S" + std::to_string(dart.value);
            break;
        case 2:
            text += "D" + std::to_string(dart.value);
            break;
        case 3:
            text += "T" + std::to_string(dart.value);
            break;
        case 4:
            text += "DB";
            break;
        case 5:
            text += "SB";
            break;
        default:
            // An unexpected area shows up as a question mark in the log, so the comparison fails
            // visibly instead of dropping the dart.
            text += "?";
        }
    }
    return text;
}

// Stands in for the 01 screen. Its calls go into the same log that the control bar, the board and
// the sounds write to, which is what lets the tests check the order across all four. It draws
// nothing and calls nothing back.
class FakeScene : public darts_test::RecordingScene<GameOneSceneDelegate>
{
public:
    using RecordingScene::RecordingScene;

    void updateScreen(int player) override { add("updateScreen", player); }
    void updateResultScreen(int player) override { add("updateResultScreen", player); }
    void updatePlayerRule(int player) override { add("updatePlayerRule", player); }
    void updateRoundScreen() override { log_.add("scene.updateRoundScreen"); }
    void resetScreen() override { log_.add("scene.resetScreen"); }
    void changePlayer(int player) override { add("changePlayer", player); }
    void runChangeRoundAnimation(std::string title) override
    {
        log_.add("scene.runChangeRoundAnimation(" + title + ")");
    }
    void runChangePlayerAnimation(int player) override { add("runChangePlayerAnimation", player); }
    void endGame() override { log_.add("scene.endGame"); }
    void showErrorMsg(std::string text) override
    {
        // The text itself is kept apart from the log because it comes from the dictionary;
        // call-order checks then do not depend on the wording.
        errors.push_back(text);
        log_.add("scene.showErrorMsg");
    }
    void endGameDelay(float seconds) override
    {
        char text[48];
        // One decimal is fixed here, so a delay of 3.0f appears as "scene.endGameDelay(3.0)" in
        // the expected lists.
        std::snprintf(text, sizeof text, "scene.endGameDelay(%.1f)", seconds);
        log_.add(text);
    }
    void showBustAnimation(bool show) override { add("showBustAnimation", show ? 1 : 0); }
    void showHint(MyUtility::Bull_Eye rule, GameOneHint* hint) override
    {
        // A missing hint and one that is not to be shown both become "hidden", so the tests cannot
        // tell these two apart. The number in front of the route is the bull rule, not the player.
        const std::string route = hint != nullptr && hint->IsShow() ? routeText(hint->getValue()) : "hidden";
        lastHint = route;
        log_.add("scene.showHint(" + std::to_string(static_cast<int>(rule)) + ", " + route + ")");
    }

    std::vector<std::string> errors;
    std::string lastHint;
};

using FakeCtrl = darts_test::RecordingCtrl<GameOneCtrlDelegate>;

// The per-player rules of a game under test.
struct Rules
{
    // The defaults make an empty pair of braces a complete player: open in, open out, both bulls
    // worth 50.
    int in = MyUtility::OPEN_IN;
    int out = MyUtility::OPEN_OUT;
    int bull = MyUtility::BULL_50_50;
};

// Fixture for the 01 rules. A test calls start, throws darts or changes the player, then reads the
// shared log, the rules object and Context::mPlayerList. The rules object is a singleton that
// outlives a test unless it is removed, hence the clean-up on both sides. The helpers below are
// public because the tables of lambdas reach them through a GameOneTest reference.
class GameOneTest : public darts_test::RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // A rules object left over from other tests would bring its game state and its delegates
        // with it.
        GameOneLogic::removeAllData();
    }
    void TearDown() override
    {
        // Runs before scene_ and ctrl_ are destroyed, so the rules object goes first and cannot
        // keep pointers to dead fakes.
        GameOneLogic::removeAllData();
        Context::mPlayerList.clear();
        RulesTest::TearDown();
    }

public:
    // Fills the player list, starts the game as the setup screens and the 01 screen do, and forgets
    // what the set-up itself sent.
    void start(int score, std::vector<Rules> rules = {Rules{}})
    {
        // One player is created per entry in rules, named P0, P1 and so on; the index is also the
        // player number in the expected calls.
        std::vector<Player> players;
        for (size_t i = 0; i < rules.size(); ++i)
        {
            Player player;
            player.name = "P" + std::to_string(i);
            player.inOption = rules[i].in;
            player.outOption = rules[i].out;
            player.bullEye = rules[i].bull;
            players.push_back(player);
        }
        Context::setPlayerOrder(players);
        // Dropping the old object first allows a test to call start several times, once per table
        // row, without carrying anything over.
        GameOneLogic::removeAllData();
        logic_ = GameOneLogic::getInstance();
        // The player list has to be in place by now, since init receives its size and the starting
        // score.
        logic_->init(static_cast<int>(players.size()), score);
        logic_->bingCCBluetooth();
        logic_->setSceneDelegate(&scene_);
        logic_->setCtrlDelegate(&ctrl_);
        // Must stay last: the calls above may log, and the exact lists in the tests begin with the
        // first action after start.
        log_.reset();
    }

    // Returns a reference into the shared list. Ask again after start, which sets the list up
    // anew.
    static Player& player(int i) { return Context::mPlayerList[static_cast<size_t>(i)]; }
    // Flattens a turn into three pairs of area and score. The tests rely on these pairs: -99, 0
    // for a dart not yet thrown, -1, 1 for a busted turn, and 0, 0 for a missing dart in a saved
    // turn.
    static std::vector<int> turn(const Score& s)
    {
        return {s.first_area, s.first_score, s.second_area, s.second_score, s.third_area, s.third_score};
    }

    // Must be declared before scene_ and ctrl_, which take a reference to it while they are being
    // constructed.
    Timeline log_;
    FakeScene scene_{log_};
    FakeCtrl ctrl_{log_};
    // Not owned by the fixture. It dangles once removeAllData has run, so tests that remove the
    // object must not use it until the next start.
    GameOneLogic* logic_ = nullptr;
};

using V = std::vector<std::string>;

// --- darts and the finishing rules ----------------------------------------------------------------

TEST_F(GameOneTest, ADartThatLeavesZeroFinishesOnlyWhenItFitsTheOutAndBullRules)
{
    using U = MyUtility;
    struct Case
    {
        int out;
        int bull;
        const char* dart;
        int value; // the start score: exactly what the dart is worth
        bool wins;
    };
    // Since the start score equals the value of the dart, the throw leaves exactly zero and the
    // rule alone decides. Under double out with 50/50 both bulls finish from 50; with 25/50 the
    // inner one does from 50 and the outer one fails from 25; with 25/25 neither does. Master out
    // also accepts triples.
    const Case cases[] = {
        {U::OPEN_OUT, U::BULL_50_50, "S20", 20, true},    {U::OPEN_OUT, U::BULL_25_50, "SB", 25, true},
        {U::OPEN_OUT, U::BULL_25_25, "DB", 25, true},     {U::DOUBLE_OUT, U::BULL_50_50, "D20", 40, true},
        {U::DOUBLE_OUT, U::BULL_50_50, "S20", 20, false}, {U::DOUBLE_OUT, U::BULL_50_50, "T20", 60, false},
        {U::DOUBLE_OUT, U::BULL_50_50, "DB", 50, true},   {U::DOUBLE_OUT, U::BULL_50_50, "SB", 50, true},
        {U::DOUBLE_OUT, U::BULL_25_50, "DB", 50, true},   {U::DOUBLE_OUT, U::BULL_25_50, "SB", 25, false},
        {U::DOUBLE_OUT, U::NO_BULL, "D16", 32, true},     {U::DOUBLE_OUT, U::BULL_25_25, "DB", 25, false},
        {U::DOUBLE_OUT, U::BULL_25_25, "SB", 25, false},  {U::MASTER_OUT, U::BULL_50_50, "T20", 60, true},
        {U::MASTER_OUT, U::BULL_50_50, "D20", 40, true},  {U::MASTER_OUT, U::BULL_50_50, "O20", 20, false},
        {U::MASTER_OUT, U::BULL_50_50, "SB", 50, true},   {U::MASTER_OUT, U::BULL_25_50, "DB", 50, true},
        {U::MASTER_OUT, U::BULL_25_50, "SB", 25, false},  {U::MASTER_OUT, U::NO_BULL, "T19", 57, true},
        {U::MASTER_OUT, U::BULL_25_25, "DB", 25, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.dart) + " out " + std::to_string(c.out) + " bull " + std::to_string(c.bull));
        start(c.value, {{U::OPEN_IN, c.out, c.bull}});
        dart(c.dart);
        EXPECT_EQ(logic_->IsGameOver(), c.wins);
        EXPECT_EQ(player(0).total_Score, c.wins ? 0 : c.value);
        // The counter gives the number of the next dart, starting at 1. A winning first dart moves
        // it to 2, while 5 marks a turn closed by a bust.
        EXPECT_EQ(logic_->getDartCount(), c.wins ? 2 : 5);
    }
}

TEST_F(GameOneTest, TwoDartFinishAndTheBullUnderNoBull)
{
    start(40, {{MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::BULL_50_50}});
    // The outer single 20 leaves 20, which double 10 takes to zero.
    darts({"O20", "D10"});
    EXPECT_TRUE(logic_->IsGameOver());

    start(32, {{MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::NO_BULL}});
    // Both bulls use up a dart without scoring, so the D16 below is the third dart of the same
    // turn and must still be able to finish.
    darts({"DB", "SB"});
    EXPECT_EQ(player(0).total_Score, 32) << "a bull scores nothing under No Bull";
    dart("D16");
    EXPECT_TRUE(logic_->IsGameOver());
}

TEST_F(GameOneTest, BustsVoidTheTurnAndRestoreTheScore)
{
    using U = MyUtility;
    struct Case
    {
        const char* what;
        int out;
        int start;
        V darts;
        bool bust;
        int remaining;
    };
    // In the second row 50 falls to 30 and 10, then 60 is too much and all 50 points return. A
    // remainder of one is a bust under double or master out, as neither a double nor a triple can
    // score 1; under open out play goes on.
    const Case cases[] = {
        {"overshoot", U::DOUBLE_OUT, 40, {"T20"}, true, 40},
        {"overshoot on the third dart", U::OPEN_OUT, 50, {"S20", "S20", "T20"}, true, 50},
        {"zero on a single under double out", U::DOUBLE_OUT, 40, {"S20", "S10", "S10"}, true, 40},
        {"zero on a triple under double out", U::DOUBLE_OUT, 60, {"T20"}, true, 60},
        {"one left under double out", U::DOUBLE_OUT, 2, {"S1"}, true, 2},
        {"one left under master out", U::MASTER_OUT, 21, {"S20"}, true, 21},
        {"one left under open out goes on", U::OPEN_OUT, 2, {"S1"}, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        start(c.start, {{U::OPEN_IN, c.out, U::BULL_50_50}});
        darts(c.darts);
        EXPECT_EQ(player(0).total_Score, c.remaining);
        EXPECT_FALSE(logic_->IsGameOver());
        if (c.bust)
        {
            // All three slots are overwritten, including the darts that were never thrown.
            EXPECT_EQ(turn(player(0).nowScore), (std::vector<int>{-1, 1, -1, 1, -1, 1}));
            EXPECT_EQ(logic_->getDartCount(), 5);
            const V calls = log_.take();
            // Only the presence of these calls is checked here, as the kinds of bust send them in
            // different orders. CallOrderOfOneDart pins down each order.
            EXPECT_NE(std::find(calls.begin(), calls.end(), "ctrl.showChangePlayerBtn"), calls.end());
            EXPECT_NE(std::find(calls.begin(), calls.end(), "scene.showBustAnimation(1)"), calls.end());
            // The turn is over: another dart changes nothing.
            dart("S1");
            EXPECT_EQ(player(0).total_Score, c.remaining);
            EXPECT_TRUE(log_.take().empty());
        }
    }
}

TEST_F(GameOneTest, DoubleInOpensOnADoubleOrTheInnerBullUnder25_50)
{
    using U = MyUtility;
    struct Case
    {
        int bull;
        const char* dart;
        bool opens;
        int points;
    };
    // Points are the amount taken off 501. Only 25/50 lets the inner bull open, while with 50/50
    // neither bull does, although both may finish a double-out game there.
    const Case cases[] = {
        {U::BULL_50_50, "S20", false, 0}, {U::BULL_50_50, "T20", false, 0}, {U::BULL_50_50, "DB", false, 0},
        {U::BULL_50_50, "SB", false, 0},  {U::BULL_50_50, "D5", true, 10},  {U::BULL_25_50, "DB", true, 50},
        {U::BULL_25_50, "SB", false, 0},  {U::BULL_25_25, "DB", false, 0},  {U::NO_BULL, "D20", true, 40},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.dart) + " bull " + std::to_string(c.bull));
        start(501, {{U::DOUBLE_IN, U::OPEN_OUT, c.bull}});
        dart(c.dart);
        EXPECT_EQ(player(0).doubleInDone, c.opens);
        EXPECT_EQ(player(0).total_Score, 501 - c.points);
        if (!c.opens)
        {
            // The slot holds area 0 and not -99, so the dart counts as thrown.
            EXPECT_EQ(player(0).nowScore.first_area, 0) << "a dart that does not open is kept as a miss";
        }
    }

    // Once open, every dart counts, in later turns too.
    start(501, {{U::DOUBLE_IN, U::OPEN_OUT, U::BULL_50_50}});
    // The first S20 comes before the opening and scores nothing; D5 opens and counts 10, then S20
    // counts 20: 501 - 30 = 471.
    darts({"S20", "D5", "S20"});
    EXPECT_EQ(player(0).total_Score, 471);
    change();
    dart("T20");
    EXPECT_EQ(player(0).total_Score, 411);
}

// --- exact call orders ----------------------------------------------------------------------------

TEST_F(GameOneTest, CallOrderOfOneDart)
{
    using U = MyUtility;
    struct Case
    {
        const char* what;
        int start;
        int out;
        // Darts thrown first to reach the situation; their own calls are discarded before the dart
        // under test.
        V before;
        const char* dart;
        V calls;
    };
    // Two board frames are the blink of a number and ten are the sweep for a bull or a win. The
    // hint is updated once the remaining score is low enough, so the throw from 501 has no
    // showHint while 100 - 60 = 40 shows D20. On a third dart it is hidden, because the turn is
    // over. The three busts differ in order, and the one that leaves a single point sends no board
    // script at all.
    const Case cases[] = {
        {"a dart above 180",
         501,
         U::OPEN_OUT,
         {},
         "O20",
         {"sound audio/1Dart_2_1.mp3", "scene.updateScreen(0)", "scene.updateResultScreen(0)", "board script x2",
          "ctrl.runLedScript(0.9)"}},
        {"a dart that leaves a checkout",
         100,
         U::DOUBLE_OUT,
         {},
         "T20",
         {"sound audio/t20.mp3", "scene.updateScreen(0)", "scene.updateResultScreen(0)", "board script x2",
          "ctrl.runLedScript(0.9)", "scene.showHint(0, D20)"}},
        {"a third dart with an award",
         501,
         U::OPEN_OUT,
         {"T20", "T20"},
         "T20",
         {"ctrl.runScoreAnimation(video/Ton_80.mp4)", "ctrl.showChangePlayerBtn", "sound audio/t20.mp3",
          "scene.updateScreen(0)", "scene.updateResultScreen(0)", "board script x2", "ctrl.runLedScript(0.9)"}},
        {"a third dart below 180",
         200,
         U::OPEN_OUT,
         {"O1", "O1"},
         "DB",
         {"ctrl.showChangePlayerBtn", "sound audio/D_BULL1_OK.mp3", "scene.updateScreen(0)",
          "scene.updateResultScreen(0)", "board script x10", "ctrl.runLedScript(0.9)", "scene.showHint(0, hidden)"}},
        {"a bust by overshooting",
         40,
         U::DOUBLE_OUT,
         {},
         "T20",
         {"scene.updateResultScreen(0)", "ctrl.showChangePlayerBtn", "scene.showBustAnimation(1)",
          "scene.updateScreen(0)", "board script x2", "ctrl.runLedScript(0.9)", "scene.showHint(0, hidden)"}},
        {"a bust on zero with the wrong dart",
         20,
         U::DOUBLE_OUT,
         {},
         "S20",
         {"scene.showBustAnimation(1)", "scene.updateResultScreen(0)", "ctrl.showChangePlayerBtn", "board script x2",
          "ctrl.runLedScript(0.9)", "scene.updateScreen(0)", "scene.showHint(0, hidden)"}},
        {"a bust on one left",
         3,
         U::DOUBLE_OUT,
         {},
         "S2",
         {"scene.showBustAnimation(1)", "scene.updateResultScreen(0)", "ctrl.showChangePlayerBtn",
          "scene.updateScreen(0)", "scene.showHint(0, hidden)"}},
        {"the finishing dart",
         40,
         U::DOUBLE_OUT,
         {},
         "D20",
         {"board script x10", "sound audio/finisheddart.mp3", "scene.updateResultScreen(0)", "scene.endGameDelay(3.0)",
          "scene.updateScreen(0)", "scene.showHint(0, hidden)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        start(c.start, {{U::OPEN_IN, c.out, U::BULL_50_50}});
        darts(c.before);
        log_.take();
        dart(c.dart);
        // Compares the whole list, so an extra call, a missing call or a swapped pair fails.
        EXPECT_EQ(log_.take(), c.calls);
    }
}

TEST_F(GameOneTest, CallOrderOfAChangeOfPlayerAndOfANewRound)
{
    // The second player gets a different bull rule, so the first argument of showHint proves that
    // the rule of the new player is used.
    start(501, {{}, {MyUtility::OPEN_IN, MyUtility::OPEN_OUT, MyUtility::BULL_25_50}});
    dart("O20");
    log_.take();
    // Player 1 is still to throw in round 1, so no round call may appear in this list.
    change();
    EXPECT_EQ(log_.take(), (V{"scene.runChangePlayerAnimation(1)", "sound audio/changeplayer.mp3",
                              "scene.changePlayer(1)", "ctrl.resetChangePlayerBtn", "scene.updateScreen(1)",
                              "scene.updateResultScreen(1)", "scene.updatePlayerRule(1)", "scene.showBustAnimation(0)",
                              "board lights", "scene.showHint(1, hidden)"}));

    // Passing on from the last player ends the round. The round calls come before the ones that
    // set up the next player.
    change();
    EXPECT_EQ(log_.take(), (V{"scene.updateRoundScreen", "scene.runChangeRoundAnimation(Round 2)",
                              "sound audio/changeplayer.mp3", "scene.changePlayer(0)", "ctrl.resetChangePlayerBtn",
                              "scene.updateScreen(0)", "scene.updateResultScreen(0)", "scene.updatePlayerRule(0)",
                              "scene.showBustAnimation(0)", "board lights", "scene.showHint(0, hidden)"}));
    EXPECT_EQ(logic_->getNowRound(), 2);
    // The round was saved: the first player's turn of one dart, with misses for the two not thrown.
    EXPECT_EQ(turn(player(0).roundScores.at(0)), (std::vector<int>{1, 20, 0, 0, 0, 0}));
    // Player 1 threw nothing, yet an entry is saved, so each player has one turn per round played.
    EXPECT_EQ(player(1).roundScores.size(), 1u);
}

TEST_F(GameOneTest, TheFinalRoundIsAnnouncedAndTheRoundAfterItEndsTheGame)
{
    start(501);
    logic_->setTotalRound(2);
    // Changing the limit redraws the round display straight away, even in the middle of a round.
    EXPECT_EQ(log_.take(), (V{"scene.updateRoundScreen"}));
    // With one player, each change ends a round, so this one enters round 2 of 2, the final round.
    change();
    V calls = log_.take();
    // front and at would be invalid on an empty list, hence the ASSERT.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "sound audio/finalround.mp3");
    EXPECT_EQ(calls.at(1), "scene.updateRoundScreen");

    change();
    EXPECT_EQ(log_.take(), (V{"scene.endGameDelay(3.0)"})) << "nothing of the next turn happens";
    EXPECT_TRUE(logic_->IsGameOver());
    EXPECT_EQ(player(0).roundScores.size(), 2u);
}

TEST_F(GameOneTest, RoundLimitsByStartScore)
{
    // The default limit grows with the start score: 10 rounds for 301, 15 for 501 and 20 for the
    // scores from 701 up.
    const std::pair<int, int> limits[] = {{301, 10}, {501, 15}, {701, 20}, {901, 20}, {1101, 20}, {1501, 20}};
    for (const auto& [score, rounds] : limits)
    {
        start(score);
        EXPECT_EQ(logic_->getTotalRound(), rounds) << score;
        EXPECT_EQ(logic_->getStandarScore(), score);
        EXPECT_EQ(player(0).total_Score, score);
    }
}

TEST_F(GameOneTest, AGameEndsWhenTheLastTurnOfTheLastRoundIsEnded)
{
    start(301, {{}, {}});
    // Two players and ten rounds make 20 turns. The ASSERT inside the loop catches an end that
    // comes one turn early.
    for (int turnNumber = 1; turnNumber <= 20; ++turnNumber)
    {
        ASSERT_FALSE(logic_->IsGameOver()) << turnNumber;
        dart("O1");
        change();
    }
    EXPECT_TRUE(logic_->IsGameOver());
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_EQ(player(i).roundScores.size(), 10u);
        EXPECT_EQ(turn(player(i).roundScores.back()), (std::vector<int>{1, 1, 0, 0, 0, 0}));
        // One point in each of ten rounds: 301 - 10 = 291.
        EXPECT_EQ(player(i).total_Score, 291);
    }
    // Darts after the limit are ignored.
    dart("T20");
    EXPECT_EQ(player(0).total_Score, 291);
}

TEST_F(GameOneTest, NoRoundLimit)
{
    start(301);
    // INT_MAX serves as "no limit". Thirty rounds go well past the ten that 301 has by default,
    // and the counter then stands at 31.
    logic_->setTotalRound(INT_MAX);
    for (int i = 0; i < 30; ++i)
        change();
    EXPECT_FALSE(logic_->IsGameOver());
    EXPECT_EQ(logic_->getNowRound(), 31);
}

// --- the end is reached once ----------------------------------------------------------------------

// Regression: the end of the game used to be undone by anything that changed the player (the change
// button, the automatic change, the option menu) or re-threw a dart, which let darts count again and,
// in a one-player game, ended the game a second time with an extra saved turn.
TEST_F(GameOneTest, NothingChangesTheGameAfterItsEnd)
{
    struct WayIn
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they act on the
        // fixture passed to them.
        void (*end)(GameOneTest&);
    };
    // The two ways to end a game: a dart that reaches zero, and the change of player after the
    // last allowed round. Each calls start itself, so each combination begins with a new game.
    const WayIn ends[] = {
        {"a finishing dart",
         [](GameOneTest& t)
         {
             t.start(40, {{MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::BULL_50_50}, {}});
             t.dart("D20");
         }},
        {"the round limit",
         [](GameOneTest& t)
         {
             t.start(501, {{}});
             t.logic_->setTotalRound(1);
             t.dart("T20");
             t.change();
         }},
    };
    struct After
    {
        const char* what;
        void (*act)(GameOneTest&);
    };
    // These cover input from the board, from the menus and the control bar, from the text channel
    // and from timers. They enter the rules object by different methods, so each entry needs its
    // own check for a finished game.
    const After afters[] = {
        {"a board dart", [](GameOneTest& t) { t.dart("T20"); }},
        {"the board's change button", [](GameOneTest& t) { t.change(); }},
        {"the change button or the automatic change", [](GameOneTest& t) { t.logic_->changePlayer(); }},
        {"the option menu's reset dart", [](GameOneTest& t) { t.logic_->reThrowDart(); }},
        {"a test dart", [](GameOneTest& t) { Host::instance().sendTestText("3%20"); }},
        {"a second end", [](GameOneTest& t) { t.logic_->endGameDelay(3.0f); }},
        {"an immediate end", [](GameOneTest& t) { t.logic_->endGame(); }},
        {"the light restore timer", [](GameOneTest& t) { t.logic_->sendLEDCommand(); }},
    };
    for (const WayIn& end : ends)
    {
        for (const After& after : afters)
        {
            SCOPED_TRACE(std::string(end.what) + ", then " + after.what);
            end.end(*this);
            ASSERT_TRUE(logic_->IsGameOver());
            // Taking the calls here also empties the log, so that anything found later was caused
            // by the action under test.
            const V endCalls = log_.take();
            EXPECT_EQ(std::count(endCalls.begin(), endCalls.end(), "scene.endGameDelay(3.0)"), 1);
            // A full copy of the players, not a reference, so that later changes to the live list
            // show up in the comparison.
            const std::vector<Player> before = Context::mPlayerList;
            const int round = logic_->getNowRound();
            const int dartCount = logic_->getDartCount();

            // Done twice on purpose: the first call might quietly reopen the game, and the damage
            // would then show with the second.
            after.act(*this);
            after.act(*this);

            EXPECT_TRUE(logic_->IsGameOver());
            EXPECT_TRUE(log_.take().empty()) << "no screen, bar, board or sound call";
            EXPECT_EQ(logic_->getNowRound(), round);
            EXPECT_EQ(logic_->getDartCount(), dartCount);
            for (size_t i = 0; i < before.size(); ++i)
            {
                EXPECT_EQ(Context::mPlayerList[i].total_Score, before[i].total_Score);
                EXPECT_EQ(Context::mPlayerList[i].roundScores.size(), before[i].roundScores.size());
                EXPECT_EQ(turn(Context::mPlayerList[i].nowScore), turn(before[i].nowScore));
            }
        }
    }
}

TEST_F(GameOneTest, TheEndCountsTheAwardsOfItsRoundOnce)
{
    start(180, {{MyUtility::OPEN_IN, MyUtility::OPEN_OUT, MyUtility::BULL_50_50}});
    // Three triple 20s take 180 to exactly zero, so the winning turn also earns Ton80. The award
    // has to be counted by the end itself, since no change of player follows.
    darts({"T20", "T20", "T20"});
    ASSERT_TRUE(logic_->IsGameOver());
    // Neither a late change of player nor a second end may save the turn or count the award again.
    logic_->changePlayer();
    logic_->endGameDelay(3.0f);
    EXPECT_EQ(player(0).glory.Ton80, 1);
    EXPECT_EQ(player(0).roundScores.size(), 1u);
}

TEST_F(GameOneTest, TheControlBarCanAskWhetherTheGameIsOver)
{
    start(40, {{MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::BULL_50_50}});
    EXPECT_FALSE(logic_->IsGameOver());
    dart("D20");
    EXPECT_TRUE(logic_->IsGameOver());
    // The restart is what makes the flag false again; no other call in this test does.
    logic_->reStartInGaming();
    EXPECT_FALSE(logic_->IsGameOver());
}

// --- the three restarts ---------------------------------------------------------------------------

TEST_F(GameOneTest, ReThrowDartTakesBackTheTurn)
{
    start(100, {{MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::BULL_50_50}});
    // The first T20 leaves 40 and the second overshoots, so the turn is closed when it is taken
    // back.
    darts({"T20", "T20"});
    ASSERT_EQ(logic_->getDartCount(), 5) << "busted";
    log_.take();
    logic_->reThrowDart();
    // The hint is worked out again from the restored 100, and 60 + 40 gives T20 D20. The bust
    // display and the change button are reset in the same step.
    EXPECT_EQ(log_.take(), (V{"scene.showHint(0, T20 D20)", "scene.updateScreen(0)", "scene.updateResultScreen(0)",
                              "scene.showBustAnimation(0)", "ctrl.resetChangePlayerBtn", "board lights"}));
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(player(0).total_Score, 100);
    // Back to not thrown, which differs from the bust marks -1, 1 that stood here before.
    EXPECT_EQ(turn(player(0).nowScore), (std::vector<int>{-99, 0, -99, 0, -99, 0}));
    dart("D20");
    EXPECT_EQ(player(0).total_Score, 60);
}

// Regression: taking back a turn in which a double-in player opened left the player open from the second
// round on, so the re-thrown turn counted without a double.
TEST_F(GameOneTest, ReThrowDartTakesBackAnOpeningMadeInTheTurn)
{
    const Rules doubleIn{MyUtility::DOUBLE_IN, MyUtility::OPEN_OUT, MyUtility::BULL_50_50};
    start(501, {doubleIn});
    // Moves on to round 2 before the opening, so that an earlier saved turn exists in which the
    // player had not opened.
    change();
    ASSERT_EQ(logic_->getNowRound(), 2);
    dart("D20");
    ASSERT_TRUE(player(0).doubleInDone);
    logic_->reThrowDart();
    EXPECT_FALSE(player(0).doubleInDone);
    // The player is closed again, so a single scores nothing and 501 stays.
    dart("S20");
    EXPECT_EQ(player(0).total_Score, 501);

    // An opening of an earlier turn stays.
    start(501, {doubleIn});
    dart("D20");
    change();
    dart("S20");
    logic_->reThrowDart();
    EXPECT_TRUE(player(0).doubleInDone);
    dart("S20");
    // D20 leaves 461 and the first S20 makes it 441. Taking that turn back returns to 461, and the
    // new S20 leads to 441 again; a turn not taken back would show 421.
    EXPECT_EQ(player(0).total_Score, 441);
}

TEST_F(GameOneTest, RestartInGameKeepsTheRoundLimitAndRedrawsTheScreen)
{
    start(501, {{}, {}});
    logic_->setTotalRound(8);
    // This turn scores 160 and holds one bull of each kind. Finishing the round below makes the
    // HighTon award and both bull counters non-zero, so the zeros expected later mean something.
    darts({"DB", "T20", "SB"});
    change();
    change();
    // Leaves an unfinished turn behind, which the restart has to clear as well.
    dart("T20");
    log_.take();
    logic_->reStartInGaming();
    // One call is enough: redrawing everything is left to the screen, and no separate update calls
    // may follow.
    EXPECT_EQ(log_.take(), (V{"scene.resetScreen"}));
    EXPECT_EQ(logic_->getTotalRound(), 8);
    EXPECT_EQ(logic_->getNowRound(), 1);
    EXPECT_EQ(logic_->getDartCount(), 1);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(player(i).total_Score, 501);
        EXPECT_TRUE(player(i).roundScores.empty());
        EXPECT_EQ(turn(player(i).nowScore), (std::vector<int>{-99, 0, -99, 0, -99, 0}));
        EXPECT_EQ(player(i).glory.HighTon, 0);
        EXPECT_EQ(player(i).getDBullCount() + player(i).getSBullCount(), 0);
    }
    dart("S20");
    EXPECT_EQ(player(0).total_Score, 481);
}

TEST_F(GameOneTest, RestartFromTheResultsScreenStartsAfreshWithTheDefaultLimit)
{
    start(501, {{}, {}});
    logic_->setTotalRound(8);
    darts({"DB", "DB", "DB"});
    change();
    // The second change ends the round, which is when bulls and awards are added to the totals.
    change();
    ASSERT_EQ(player(0).getDBullCount(), 3);
    // The game is already in round 2, so with a limit of 1 it ends as soon as this round does.
    logic_->setTotalRound(1);
    change();
    change();
    ASSERT_TRUE(logic_->IsGameOver());
    log_.take();

    logic_->reStartGame();
    EXPECT_TRUE(log_.take().empty()) << "a new 01 screen follows; the rules object draws nothing";
    EXPECT_FALSE(logic_->IsGameOver());
    // The limits of 8 and 1 set above are forgotten and the default for 501 returns, unlike with
    // reStartInGaming, which keeps a chosen limit.
    EXPECT_EQ(logic_->getTotalRound(), 15);
    EXPECT_EQ(player(0).getDBullCount(), 0);
    EXPECT_EQ(player(0).glory.TITB, 0);
    EXPECT_EQ(player(0).total_Score, 501);
    dart("S20");
    EXPECT_EQ(player(0).total_Score, 481);
}

// --- board events ---------------------------------------------------------------------------------

TEST_F(GameOneTest, ABoardErrorBlocksDartsAndTheChangeButtonUntilConfirmed)
{
    start(501, {{}, {}});
    ASSERT_TRUE(host().sendBoardError());
    ASSERT_EQ(scene_.errors, (std::vector<std::string>{Language::getStringByKey("error_board")}));
    // Both sides of the comparison above come from the dictionary, so a missing text could match
    // itself; this line rules that out.
    EXPECT_FALSE(scene_.errors.front().empty());
    log_.take();

    // The three kinds of input blocked by the error state. None may leave a trace in the log or in
    // the score.
    dart("T20");
    change();
    host().sendTestText("3%20");
    EXPECT_TRUE(log_.take().empty());
    EXPECT_EQ(player(0).total_Score, 501);

    // The box's OK clears the error: darts and the change button count again.
    logic_->clearErrorState();
    dart("T20");
    EXPECT_EQ(player(0).total_Score, 441);
    change();
    // The first dart of the new turn is due, so the change button was obeyed.
    EXPECT_EQ(logic_->getDartCount(), 1);
}

TEST_F(GameOneTest, ABoardErrorAfterTheTurnOrTheGameIsOverIsIgnored)
{
    start(40, {{MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::BULL_50_50}});
    dart("T20"); // bust: the turn is over
    host().sendBoardError();
    EXPECT_TRUE(scene_.errors.empty());
    change();
    // In an error state the change would have been ignored and the counter would still be 5.
    EXPECT_EQ(logic_->getDartCount(), 1) << "the change button still works: no error state was set";

    dart("D20");
    ASSERT_TRUE(logic_->IsGameOver());
    host().sendBoardError();
    EXPECT_TRUE(scene_.errors.empty());
}

TEST_F(GameOneTest, MessagesThatMatchNoPatternAreIgnored)
{
    start(501);
    // The first message is too short for any known pattern and the second is empty; neither may
    // reach the screen as a dart or an error.
    host().sendBoardMessage({0x06, 0x02, 0x00});
    host().sendBoardMessage({});
    EXPECT_TRUE(log_.take().empty());
}

TEST_F(GameOneTest, TestDartsOnlyCountWhenTheBoardCouldThrowThem)
{
    struct Case
    {
        const char* text;
        // What the dart takes off 501, or -1 when the text must leave the game as it was.
        int points; // -1: ignored
    };
    // A text needs an area from 1 to 5 and a number that this area can hold: 1 to 20 for the
    // singles, doubles and triples, 50 for the bulls. That is why 4%25 is refused although some
    // bull rules count 25 points. A text with a single number is refused too.
    const Case cases[] = {
        {"3%20", 60},
        {"1%7", 7},
        {"4%50", 50},
        {"5%50", 50},
        {"2%20xxxxxxxx", 40}, // only the first nine characters
                              // are read
        {"7%20", -1},         // no such area
        {"99%0", -1},         // the change button is not a test dart
        {"3%99", -1},
        {"3%0", -1},
        {"4%25", -1},
        {"0%5", -1},
        {"-1%1", -1},
        {"20", -1},
        {"abc", -1},
        {"", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        start(501);
        ASSERT_TRUE(host().sendTestText(c.text));
        if (c.points < 0)
        {
            EXPECT_EQ(player(0).total_Score, 501);
            // Still waiting for the first dart: a refused text must not use one up as a miss
            // would.
            EXPECT_EQ(logic_->getDartCount(), 1);
            EXPECT_TRUE(log_.take().empty());
        }
        else
        {
            EXPECT_EQ(player(0).total_Score, 501 - c.points);
        }
    }
}

TEST_F(GameOneTest, TheBoardLinkIsReportedAndGreetedWithTheConnectSweep)
{
    start(501);
    host().setBoardConnected(true);
    // The report to the control bar comes first, then the ten-frame greeting. The bar also gets
    // the running time of the script, 3.0 seconds.
    EXPECT_EQ(log_.take(), (V{"ctrl.onConnectionState(1)", "board script x10", "ctrl.runLedScript(3.0)"}));
    ASSERT_EQ(host().lastScript().size(), 10u);
    for (const host::LightFrame& frame : host().lastScript())
    {
        EXPECT_EQ(frame.duration, 3);
        int lit = 0;
        for (const host::BoardLight& light : frame.lights)
        {
            if (light.on)
            {
                ++lit;
                EXPECT_EQ(light.describe(), "white");
            }
        }
        // Two lights per frame over ten frames is the same shape as the finish sweep, but in white
        // and not in a player's colour.
        EXPECT_EQ(lit, 2);
    }
    EXPECT_TRUE(logic_->getConnectState());

    host().setBoardConnected(false);
    // Losing the link only reports the state; no lights are sent to a board that is gone.
    EXPECT_EQ(log_.take(), (V{"ctrl.onConnectionState(0)"}));
    EXPECT_FALSE(logic_->getConnectState());
}

TEST_F(GameOneTest, TheConnectionStateIsFalseBeforeTheRulesObjectIsBound)
{
    // No rules object exists at this point, so nobody receives the event. Binding has to ask for
    // the current state afterwards instead of waiting for the next change.
    host().setBoardConnected(true);
    EXPECT_FALSE(GameOneLogic::getInstance()->getConnectState());
    GameOneLogic::getInstance()->bingCCBluetooth();
    EXPECT_TRUE(GameOneLogic::getInstance()->getConnectState());
}

TEST_F(GameOneTest, ADiscardedRulesObjectIsNoLongerTheBoardReceiver)
{
    start(501);
    ASSERT_EQ(bluetooth_plugin::currentDelegate(), logic_);
    // From here on logic_ points to a deleted object and is only used again after the next start.
    GameOneLogic::removeAllData();
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), nullptr);
    dart("T20"); // dropped by the bridge, reaches nobody

    // A receiver that took over (the results screen) keeps the board when the rules object goes.
    struct Other : bluetooth_plugin::CCBluetoothDelegate
    {
    } other;
    start(501);
    // Constructing this object registers other as the receiver in place of the rules object.
    bluetooth_plugin::CCBluetooth takeOver(&other);
    GameOneLogic::removeAllData();
    // Removal may clear the registration only if the rules object still holds it; clearing it
    // blindly would cut off the new receiver.
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), &other);
    // other lives on this test's stack, so the bridge must let go of it before the function
    // returns.
    setDelegateJni(nullptr);
}

TEST_F(GameOneTest, AScreenAndBarThatLeftAreNeverCalled)
{
    start(501, {{}, {}});
    FakeScene otherScene{log_};
    // The detach compares pointers. A screen that leaves late must not unhook the one that has
    // already replaced it.
    GameOneLogic::detachSceneDelegate(&otherScene); // not the one set: nothing changes
    dart("S20");
    EXPECT_FALSE(log_.take().empty());

    GameOneLogic::detachSceneDelegate(&scene_);
    GameOneLogic::detachCtrlDelegate(&ctrl_);
    // From here to the restart the test walks through the actions that would normally call the
    // screen or the bar: darts, a change of player, an error and its clearing, the link report, a
    // taken-back turn, a new limit, the end and a restart. A single unguarded delegate pointer
    // would crash or leave a line in the log.
    darts({"T20", "T20"});
    change();
    host().sendBoardError();
    logic_->clearErrorState();
    host().setBoardConnected(true);
    logic_->reThrowDart();
    logic_->setTotalRound(1);
    change();
    change();
    logic_->reStartInGaming();
    expectOnlyBoardAndSound(log_.take());

    // Detaching when no rules object exists makes none.
    GameOneLogic::removeAllData();
    GameOneLogic::detachSceneDelegate(&scene_);
    GameOneLogic::detachCtrlDelegate(&ctrl_);
}

TEST_F(GameOneTest, DartTextsShowNoBullAsAMiss)
{
    start(501, {{}, {MyUtility::OPEN_IN, MyUtility::OPEN_OUT, MyUtility::NO_BULL}});
    // The arguments are player, area and number. The text depends on the player's own bull rule,
    // so the same dart reads differently for players 0 and 1.
    EXPECT_EQ(logic_->SocreChangeText(0, 4, 50), "D-B");
    EXPECT_EQ(logic_->SocreChangeText(0, 5, 50), "S-B");
    EXPECT_EQ(logic_->SocreChangeText(1, 4, 50), "-");
    EXPECT_EQ(logic_->SocreChangeText(1, 5, 50), "-");
    EXPECT_EQ(logic_->SocreChangeText(1, 3, 20), "T-20");
    EXPECT_EQ(logic_->SocreChangeText(1, -99, 0), "---");
}

// --- awards, sounds and lights --------------------------------------------------------------------

int counter(const Glory& g, const std::string& name)
{
    if (name == "HT")
        return g.HT;
    if (name == "TITB")
        return g.TITB;
    if (name == "Ton80")
        return g.Ton80;
    if (name == "TIAB")
        return g.TIAB;
    if (name == "LowTon")
        return g.LowTon;
    if (name == "HighTon")
        return g.HighTon;
    // An unknown name gives -1, which matches neither the expected 0 nor 1, so a misspelt award
    // fails the test.
    return -1;
}

TEST_F(GameOneTest, TheAwardLadderGivesOneAwardPerTurn)
{
    using U = MyUtility;
    struct Case
    {
        V darts;
        int bull;
        const char* award; // "" none
        const char* video;
        int dBulls;
        int sBulls;
    };
    // The order of precedence shows in the rows that fit more than one award: three T20 give Ton80
    // and not TIAB, and three inner bulls give TITB and not HT. By points, 100 earns nothing, 101
    // to 150 is a LowTon, and 151 already a HighTon. Three singles of one number are no TIAB.
    // Under No Bull the bulls earn nothing and are not counted.
    const Case cases[] = {
        {{"T20", "T20", "T20"}, U::BULL_50_50, "Ton80", "video/Ton_80.mp4", 0, 0},
        {{"T19", "T19", "T19"}, U::BULL_50_50, "TIAB", "video/In_A_Bed.mp4", 0, 0},
        {{"D20", "D20", "D20"}, U::BULL_50_50, "TIAB", "video/In_A_Bed.mp4", 0, 0},
        {{"S1", "O1", "S1"}, U::BULL_50_50, "", "", 0, 0},
        {{"O20", "T20", "S20"}, U::BULL_50_50, "", "", 0, 0},
        {{"T20", "T7", "S20"}, U::BULL_50_50, "LowTon", "video/Low_Ton.mp4", 0, 0},
        {{"T20", "T20", "D15"}, U::BULL_50_50, "LowTon", "video/Low_Ton.mp4", 0, 0},
        {{"T20", "T19", "D17"}, U::BULL_50_50, "HighTon", "video/High_Ton.mp4", 0, 0},
        {{"T20", "T20", "T19"}, U::BULL_50_50, "HighTon", "video/High_Ton.mp4", 0, 0},
        {{"DB", "DB", "DB"}, U::BULL_50_50, "TITB", "video/In_The_Black.mp4", 3, 0},
        {{"DB", "SB", "DB"}, U::BULL_50_50, "HT", "video/Hat_Trick.mp4", 2, 1},
        {{"SB", "SB", "SB"}, U::BULL_50_50, "HT", "video/Hat_Trick.mp4", 0, 3},
        {{"SB", "SB", "SB"}, U::BULL_25_50, "HT", "video/Hat_Trick.mp4", 0, 3},
        {{"DB", "DB", "DB"}, U::BULL_25_25, "TITB", "video/In_The_Black.mp4", 3, 0},
        {{"DB", "DB", "DB"}, U::NO_BULL, "", "", 0, 0},
        {{"DB", "T20", "SB"}, U::BULL_50_50, "HighTon", "video/High_Ton.mp4", 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.darts[0] + " " + c.darts[1] + " " + c.darts[2] + " bull " + std::to_string(c.bull));
        // A start of 1501 is far beyond any single turn, so no row can bust or finish.
        start(1501, {{U::OPEN_IN, U::OPEN_OUT, c.bull}});
        ctrl_.videos.clear();
        darts(c.darts);
        // The video runs with the third dart, before the change of player, so it is checked here
        // and not after the counters.
        EXPECT_EQ(ctrl_.videos,
                  std::string(c.video).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.video});
        change(); // the round ends: the turn is counted
        const Glory& g = player(0).glory;
        // Checks the awards not expected as well, so that a turn counted under two names is
        // noticed.
        for (const char* name : {"HT", "TITB", "Ton80", "TIAB", "LowTon", "HighTon"})
            EXPECT_EQ(counter(g, name), std::string(c.award) == name ? 1 : 0) << name;
        EXPECT_EQ(player(0).getDBullCount(), c.dBulls);
        EXPECT_EQ(player(0).getSBullCount(), c.sBulls);
    }
}

TEST_F(GameOneTest, AwardsAndBullsAreCountedAtTheEndOfTheRound)
{
    // A bust turn counts nothing, bulls included.
    start(150, {{}});
    // 150 falls to 50 after two bulls, and the T20 then overshoots and voids the turn with its
    // bulls.
    darts({"DB", "DB", "T20"});
    change();
    EXPECT_EQ(player(0).getDBullCount(), 0);
    EXPECT_EQ(player(0).glory.HighTon, 0);

    // A turn ended after two darts has no video, but its award counts when the round ends.
    start(501, {{}, {}});
    ctrl_.videos.clear();
    // 120 points lie in the LowTon range, but the video is tied to the third dart, which is never
    // thrown.
    darts({"T20", "T20"});
    change();
    EXPECT_TRUE(ctrl_.videos.empty());
    EXPECT_EQ(player(0).glory.LowTon, 0) << "not before the round is over";
    // Player 1 finishes the round here, and only now is the turn of player 0 added up.
    change();
    EXPECT_EQ(player(0).glory.LowTon, 1);
}

TEST_F(GameOneTest, EachDartPlaysItsSound)
{
    using U = MyUtility;
    struct Case
    {
        Rules rules;
        const char* dart;
        const char* sound;
    };
    const Rules open{};
    const Rules noBull{U::OPEN_IN, U::OPEN_OUT, U::NO_BULL};
    const Rules doubleIn{U::DOUBLE_IN, U::OPEN_OUT, U::BULL_50_50};
    // Triples from 15 to 20 have sounds of their own and lower ones share one. A dart without
    // effect, such as a bull under No Bull or a triple before the double in, plays the miss sound
    // in place of its own.
    const Case cases[] = {
        {open, "S20", "audio/1Dart_2_1.mp3"}, {open, "O3", "audio/1Dart_2_1.mp3"},
        {open, "D20", "audio/2Dart.mp3"},     {open, "T1", "audio/3Dart.mp3"},
        {open, "T14", "audio/3Dart.mp3"},     {open, "T15", "audio/t15.mp3"},
        {open, "T16", "audio/t16.mp3"},       {open, "T17", "audio/t17.mp3"},
        {open, "T18", "audio/t18.mp3"},       {open, "T19", "audio/t19.mp3"},
        {open, "T20", "audio/t20.mp3"},       {open, "DB", "audio/D_BULL1_OK.mp3"},
        {open, "SB", "audio/s_bull.mp3"},     {noBull, "DB", "audio/miss.mp3"},
        {noBull, "SB", "audio/miss.mp3"},     {doubleIn, "T20", "audio/miss.mp3"},
        {doubleIn, "D20", "audio/2Dart.mp3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        start(1501, {c.rules});
        // Empties the list of sounds played so far, so that just the dart below is counted.
        engine::SoundEngine::getInstance()->takePlays();
        dart(c.dart);
        const auto plays = engine::SoundEngine::getInstance()->takePlays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].path, c.sound);
    }
}

TEST_F(GameOneTest, ADartBlinksItsNumberOrSweepsForTheBull)
{
    start(501, {{}, {MyUtility::OPEN_IN, MyUtility::OPEN_OUT, MyUtility::NO_BULL}});
    dart("T20");
    const auto& blink = host().lastScript();
    ASSERT_EQ(blink.size(), 2u);
    // Lights are stored from index 0, so index 19 belongs to number 20. It goes dark first and
    // then lights up, which makes the hit visible even if the light was already on.
    EXPECT_FALSE(blink[0].lights[19].on);
    EXPECT_TRUE(blink[1].lights[19].on);
    EXPECT_EQ(blink[0].duration, 8);
    EXPECT_EQ(blink[1].lights[19].describe(), "red");

    dart("DB");
    ASSERT_EQ(host().lastScript().size(), 10u);
    // The sweep for a bull uses duration 2 for its frames; the connect and finish sweeps use 3.
    EXPECT_EQ(host().lastScript().front().duration, 2);

    // Hands over to player 1, who plays with No Bull. The log is then cleared so that only the
    // ignored bull is examined.
    change();
    log_.take();
    dart("DB"); // no bull under "No Bull": no script, no restore
    const V calls = log_.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "board script x10"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ctrl.runLedScript(0.9)"), 0);
}

TEST_F(GameOneTest, TheSteadyLightsShowTheNumbersThatFinish)
{
    using U = MyUtility;
    struct Case
    {
        int out;
        int bull;
        int remaining;
        // The position in the player list, which selects the colour: 0 red, 1 blue, 2 magenta, 3
        // green.
        int slot;
        std::set<int> lit; // empty: all twenty
        const char* colour;
        bool allOff;
    };
    // With 18 left under open out, S18, D9 and T6 finish, so 6, 9 and 18 light up; double out
    // leaves 9, master out 6 and 9. If no single dart finishes, all twenty show the player's
    // colour. White on all twenty means that a bull finishes. The dark rows are bull totals that
    // the player's bull rule does not offer, such as 50 under 25/25.
    const Case cases[] = {
        {U::OPEN_OUT, U::BULL_50_50, 18, 0, {6, 9, 18}, "red", false},
        {U::DOUBLE_OUT, U::BULL_50_50, 18, 0, {9}, "red", false},
        {U::MASTER_OUT, U::BULL_50_50, 18, 0, {6, 9}, "red", false},
        {U::DOUBLE_OUT, U::BULL_50_50, 40, 1, {20}, "blue", false},
        {U::MASTER_OUT, U::BULL_50_50, 60, 2, {20}, "magenta", false},
        {U::OPEN_OUT, U::BULL_50_50, 23, 3, {}, "green", false},
        {U::OPEN_OUT, U::BULL_50_50, 61, 0, {}, "red", false},
        {U::OPEN_OUT, U::BULL_50_50, 501, 1, {}, "blue", false},
        {U::OPEN_OUT, U::BULL_50_50, 25, 0, {}, "red", false},
        {U::OPEN_OUT, U::BULL_50_50, 50, 0, {}, "white", false},
        {U::DOUBLE_OUT, U::BULL_50_50, 50, 0, {}, "red", false},
        {U::OPEN_OUT, U::BULL_25_50, 25, 0, {}, "white", false},
        {U::DOUBLE_OUT, U::BULL_25_50, 25, 0, {}, "red", false},
        {U::DOUBLE_OUT, U::BULL_25_50, 50, 0, {}, "white", false},
        {U::OPEN_OUT, U::BULL_25_25, 25, 0, {}, "white", false},
        {U::OPEN_OUT, U::BULL_25_25, 50, 0, {}, "", true},
        {U::OPEN_OUT, U::NO_BULL, 50, 0, {}, "", true},
        {U::DOUBLE_OUT, U::NO_BULL, 25, 0, {}, "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("remaining " + std::to_string(c.remaining) + " out " + std::to_string(c.out) + " bull " +
                     std::to_string(c.bull) + " slot " + std::to_string(c.slot));
        // One player more than the slot number, all with the same rules, so that the slot under
        // test exists.
        std::vector<Rules> rules(static_cast<size_t>(c.slot + 1), Rules{U::OPEN_IN, c.out, c.bull});
        start(c.remaining, rules);
        // Each change moves on one place, so after slot changes that player is up, still in the
        // first round and with the full score.
        for (int i = 0; i < c.slot; ++i)
            logic_->changePlayer();
        // Removes the commands sent by the changes above, so that the count of one below belongs
        // to the restore alone.
        host().clearBoardCommands();
        logic_->sendLEDCommand(); // the control bar's restore after a light script
        ASSERT_EQ(host().boardCommands().size(), 1u);
        EXPECT_EQ(host().boardCommands().front().kind, host::BoardCommand::Kind::LightCommand);
        for (int number = 1; number <= 20; ++number)
        {
            const host::BoardLight& light = host().lights()[static_cast<size_t>(number - 1)];
            // An empty set stands for all twenty lights unless allOff is given, which is why that
            // flag is tested first.
            const bool on = !c.allOff && (c.lit.empty() || c.lit.count(number) != 0);
            EXPECT_EQ(light.on, on) << number;
            if (on)
            {
                EXPECT_EQ(light.describe(), c.colour) << number;
            }
        }
    }
}

TEST_F(GameOneTest, TheFinishSweepRunsInThePlayersColourAndNoSteadyFrameFollows)
{
    start(40, {{}, {MyUtility::OPEN_IN, MyUtility::DOUBLE_OUT, MyUtility::BULL_50_50}});
    // Passes to the second player, so the sweep has to use blue; with the first player a fixed red
    // would go unnoticed.
    change();
    dart("D20");
    ASSERT_TRUE(logic_->IsGameOver());
    const auto& sweep = host().lastScript();
    ASSERT_EQ(sweep.size(), 10u);
    // The two numbers lit in each frame, in sending order. Each of the twenty numbers occurs
    // exactly once, so the sweep crosses the whole board.
    const std::pair<int, int> pairs[] = {{1, 18}, {4, 13}, {6, 10},  {15, 2}, {17, 3},
                                         {19, 7}, {16, 8}, {11, 14}, {9, 12}, {5, 20}};
    for (size_t f = 0; f < sweep.size(); ++f)
    {
        EXPECT_EQ(sweep[f].duration, 3);
        for (int number = 1; number <= 20; ++number)
        {
            const host::BoardLight& light = sweep[f].lights[static_cast<size_t>(number - 1)];
            const bool on = number == pairs[f].first || number == pairs[f].second;
            EXPECT_EQ(light.on, on) << "frame " << f << " number " << number;
            if (on)
            {
                EXPECT_EQ(light.describe(), "blue");
            }
        }
    }
    // The restore timer of the bar can still fire after the win. The number of commands must not
    // grow, or a steady frame would cut into the finish sweep.
    const size_t sent = host().boardCommands().size();
    logic_->sendLEDCommand();
    EXPECT_EQ(host().boardCommands().size(), sent);
}

} // namespace
