// The BEYOND TOP rules object against a recording screen and control bar: the target chain, clears,
// misses and points, the dead skipped and the round wrap, both ends and that nothing changes a finished
// game, re-throw, award videos, dart sounds, board lights as the host decodes them, board errors, test
// darts, the life bonus and the restarts.
#include "games/party/BeyondTopGameLogic.h"

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/RulesFixture.h"
#include "support/RulesTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using host::Host;
using V = std::vector<std::string>;
using Timeline = darts_test::RulesTimeline;

// Plays the rules object through simulated board darts and change presses, and checks both its
// state and the calls it makes. The screen and bar fakes write into one shared timeline together
// with the board and sound calls, so the order across all of them can be compared. A test calls
// start() for a fresh game with an empty log, throws with dart() or darts(), passes the turn with
// change() and reads the log with take(), which also empties it. The rules object is a
// process-wide instance, so its data is removed around each test.
class FakeScene : public darts_test::RecordingScene<BeyondTopGameSceneDelegate>
{
public:
    using RecordingScene::RecordingScene;

    // Calls with a number are logged in the form "scene.updateScreen(0)". The expected lists below
    // spell out that exact text, so a renamed entry breaks them.
    void updateScreen(int player) override { add("updateScreen", player); }
    void updateResultScreen(int player) override { add("updateResultScreen", player); }
    void updateRoundScreen() override { log_.add("scene.updateRoundScreen"); }
    void resetScreen() override { log_.add("scene.resetScreen"); }
    void reInitRole() override { log_.add("scene.reInitRole"); }
    void changePlayer(int player) override { add("changePlayer", player); }
    void runChangeRoundAnimation(std::string text) override { log_.add("scene.runChangeRoundAnimation(" + text + ")"); }
    void runChangePlayerAnimation(int player) override { add("runChangePlayerAnimation", player); }
    void runShowClearorMissAnimation(int result) override { add("runShowClearorMissAnimation", result); }
    void endGame() override { log_.add("scene.endGame"); }
    void showErrorMsg(std::string text) override { log_.add("scene.showErrorMsg(" + text + ")"); }
};

using FakeCtrl = darts_test::RecordingCtrl<BeyondTopGameCtrlDelegate>;

class BeyondTopTest : public darts_test::RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        BeyondTopGameLogic::removeAllData();
    }
    void TearDown() override
    {
        // This runs while the screen and bar fakes still exist, because the fixture's members are
        // destroyed only after TearDown.
        BeyondTopGameLogic::removeAllData();
        Context::mPlayerList.clear();
        RulesTest::TearDown();
    }

public:
    // Fills the player list, starts the game as the player choice and the screen do, and forgets what
    // the set-up itself sent.
    void start(int players = 2)
    {
        std::vector<Player> list;
        for (int i = 0; i < players; ++i)
        {
            Player player;
            player.name = "P" + std::to_string(i);
            list.push_back(player);
        }
        // The players have to be in place before init(), which builds the roles from them.
        Context::setPlayerOrder(list);
        BeyondTopGameLogic::removeAllData();
        // Fetched anew after the removal, as a test may call start() many times and must not go on
        // with a pointer from the game before.
        logic_ = BeyondTopGameLogic::getInstance();
        logic_->init();
        logic_->bingCCBluetooth();
        logic_->setSceneDelegate(&scene_);
        logic_->setCtrlDelegate(&ctrl_);
        // Has to come last: init() already sends the board its lights, and the tests expect to see
        // only what their own actions cause.
        log_.reset();
    }

    // Hands out a reference, so a test can take lives from a role in the running game.
    BeyondTopRole& role(int i) { return logic_->getPlayerRole(i); }
    // Compares whole entries, so the number in the brackets has to match too.
    static int count(const V& calls, const std::string& call)
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // The log must be declared before the two fakes: members are built in this order, and both
    // fakes are given the log when they are built.
    Timeline log_;
    FakeScene scene_{log_};
    FakeCtrl ctrl_{log_};
    BeyondTopGameLogic* logic_ = nullptr;
};

// --- start ----------------------------------------------------------------------------------------

TEST_F(BeyondTopTest, AGameStartsEveryPlayerAliveWithSixLivesAgainstThirty)
{
    start(3);
    EXPECT_EQ(logic_->getPlayerCount(), 3);
    EXPECT_EQ(logic_->getTotalRound(), 10);
    EXPECT_EQ(logic_->getNowRound(), 1);
    // The count is the number of the dart to be thrown next, so it is 1 before any throw.
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(logic_->getTargetScore(), 30);
    EXPECT_EQ(logic_->getNowTotalScore(), 0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(role(i).getRoleName(), "P" + std::to_string(i));
        EXPECT_FALSE(role(i).isDeath());
        EXPECT_EQ(role(i).getRoleBlood(), 6);
        EXPECT_EQ(role(i).getRoleTotalBlood(), 6);
        EXPECT_EQ(role(i).getPoint(), 0);
        EXPECT_TRUE(role(i).getRoundInfoList().empty());
    }
    // Darts are numbered from 1 here, and "---" marks one not thrown yet.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(logic_->getNowDartInfotoString(n), "---");
}

TEST_F(BeyondTopTest, ANewRoleIsOutUntilItsLivesAreSet)
{
    BeyondTopRole role;
    // A new role has a total of six but no lives yet, and having none is what counts as out.
    EXPECT_TRUE(role.isDeath());
    EXPECT_EQ(role.getRoleTotalBlood(), 6);
    // Setting the total also fills up the lives, so the role now has two.
    role.setRoleTotalBlood(2);
    EXPECT_FALSE(role.isDeath());
    // Despite its name, setRoleBlood takes lives away: 2 - 1 leaves one, and the second call
    // leaves none. Other tests use it in the same way to weaken or remove a player.
    role.setRoleBlood(1);
    EXPECT_FALSE(role.isDeath());
    role.setRoleBlood(1);
    EXPECT_TRUE(role.isDeath());
    EXPECT_EQ(role.getRoleBlood(), 0);
}

// --- targets and points ---------------------------------------------------------------------------

TEST_F(BeyondTopTest, ATurnClearsTheTotalBeforeItOrCostsALife)
{
    struct Case
    {
        const char* what;
        V first;  // player 0's darts against 30
        V second; // player 1's darts against player 0's total
        const char* result0;
        int points0;
        int lives0;
        const char* result1;
        int points1;
        int lives1;
        int nextTarget; // player 0's target in round 2
    };
    // A total equal to the target or above it clears, and each full ten above it is a point. For
    // "59 is worth two", T19 and S2 make 59, which is 29 over 30 and gives 2 points; then T20 and
    // DB make 110, which is 51 over 59 and gives 5. The total of the second player is the target
    // that round 2 begins with.
    const Case cases[] = {
        {"30 exactly is a clear worth nothing", {"T10"}, {"S20", "D5"}, "Clear", 0, 6, "Clear", 0, 6, 30},
        {"29 is a miss", {"T9", "S2"}, {"S20", "S8"}, "Miss", 0, 5, "Miss", 0, 5, 28},
        {"59 is worth two", {"T19", "S2"}, {"T20", "DB"}, "Clear", 2, 6, "Clear", 5, 6, 110},
        {"an empty turn misses and sets the next target to 0", {}, {}, "Miss", 0, 5, "Clear", 0, 6, 0},
        {"a bull is worth 50 inner or outer", {"SB"}, {"DB"}, "Clear", 2, 6, "Clear", 0, 6, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        start();
        darts(c.first);
        // These turns have fewer than three darts, so it is the change that judges them.
        change();
        EXPECT_EQ(logic_->getNowPlayerIndex(), 1);
        darts(c.second);
        change();
        // The list gets one entry for each judged turn, so a single entry also shows that the turn
        // was not judged twice.
        EXPECT_EQ(role(0).getRoundInfoList(), V{c.result0});
        EXPECT_EQ(role(0).getPoint(), c.points0);
        EXPECT_EQ(role(0).getRoleBlood(), c.lives0);
        EXPECT_EQ(role(1).getRoundInfoList(), V{c.result1});
        EXPECT_EQ(role(1).getPoint(), c.points1);
        EXPECT_EQ(role(1).getRoleBlood(), c.lives1);
        EXPECT_EQ(logic_->getNowRound(), 2);
        EXPECT_EQ(logic_->getTargetScore(), c.nextTarget);
    }
}

TEST_F(BeyondTopTest, TwoChangePressesJudgeTheNextPlayersEmptyTurnAgainstThePartialTotal)
{
    start(3);
    dart("S20"); // 20 against 30: a miss when the change comes
    change();
    change(); // player 1: nothing against 20
    EXPECT_EQ(role(0).getRoundInfoList(), V{"Miss"});
    EXPECT_EQ(role(1).getRoundInfoList(), V{"Miss"});
    EXPECT_EQ(role(1).getRoleBlood(), 5);
    EXPECT_EQ(logic_->getNowPlayerIndex(), 2);
    // A missed turn hands on its total as well. Player 1 threw nothing, so player 2 has to reach
    // 0.
    EXPECT_EQ(logic_->getTargetScore(), 0);
    change(); // nothing against nothing clears
    EXPECT_EQ(role(2).getRoundInfoList(), V{"Clear"});
}

TEST_F(BeyondTopTest, TheThirdDartJudgesTheTurnAndOffersTheChange)
{
    start();
    // 60 and 5 make 65. The D2 that follows brings 69, which is 39 over the target of 30 and so
    // worth 3 points.
    darts({"T20", "S5"});
    EXPECT_EQ(logic_->getDartCount(), 3);
    log_.take();
    dart("D2");
    // The whole order is fixed: first the lights and sound of the dart, then the verdict, then the
    // button that offers the change. The 0 in the animation call means a clear; a miss sends 1.
    EXPECT_EQ(log_.take(), (V{
                               "board script x2",
                               "sound audio/2Dart.mp3",
                               "ctrl.runLedScript(0.9)",
                               "scene.runShowClearorMissAnimation(0)",
                               "scene.updateScreen(0)",
                               "ctrl.showChangePlayerBtn",
                               "scene.updateResultScreen(0)",
                               "scene.updateScreen(0)",
                           }));
    EXPECT_EQ(logic_->getNowTotalScore(), 69);
    EXPECT_EQ(role(0).getPoint(), 3);
    EXPECT_EQ(logic_->getNowDartInfotoString(1), "T-20");
    EXPECT_EQ(logic_->getNowDartInfotoString(2), "S-5");
    EXPECT_EQ(logic_->getNowDartInfotoString(3), "D-2");

    dart("T20"); // a fourth dart counts for nothing
    EXPECT_TRUE(log_.take().empty());
    EXPECT_EQ(logic_->getNowTotalScore(), 69);

    // The third dart has judged the turn already, so this change only passes it on, with 69 as the
    // next target.
    change(); // judged already: not again
    EXPECT_EQ(role(0).getRoundInfoList(), V{"Clear"});
    EXPECT_EQ(role(0).getPoint(), 3);
    EXPECT_EQ(logic_->getTargetScore(), 69);
}

TEST_F(BeyondTopTest, AChangeWithinTheRoundAnnouncesTheNextThrower)
{
    start();
    // One point against 30 is a miss, which gives the 1 in the animation call below.
    dart("S1");
    log_.take();
    change();
    // The verdict and first update still belong to player 0; only after them does the turn pass to
    // player 1. The sound comes last.
    EXPECT_EQ(log_.take(), (V{
                               "scene.runShowClearorMissAnimation(1)",
                               "scene.updateScreen(0)",
                               "scene.runChangePlayerAnimation(1)",
                               "scene.changePlayer(1)",
                               "scene.updateScreen(1)",
                               "scene.updateResultScreen(1)",
                               "ctrl.resetChangePlayerBtn",
                               "board lights",
                               "sound audio/changeplayer.mp3",
                           }));
}

// --- the dead are skipped ---------------------------------------------------------------------------

TEST_F(BeyondTopTest, TheOutAreSkippedAndTheWrapBeginsANewRound)
{
    struct Case
    {
        const char* what;
        int out;       // the player who is out
        int from;      // changes start from this player's turn
        int next;      // the player who throws next
        bool newRound; // the change begins a round
    };
    const Case cases[] = {
        {"the last player out: the second wraps to the first", 2, 1, 0, true},
        {"the first player out: the wrap goes on to the second", 0, 2, 1, true},
        {"a middle player out: skipped within the round", 1, 0, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        start(3);
        // Takes all six lives, which puts the player out before any dart is thrown.
        role(c.out).setRoleBlood(6);
        ASSERT_TRUE(role(c.out).isDeath());
        // Passes empty turns until the wanted player is up. These may cost lives, but not enough
        // to put anybody else out.
        while (logic_->getNowPlayerIndex() != c.from)
            logic_->changePlayer();
        const int round = logic_->getNowRound();
        log_.take();
        // Two T20 make 120, which beats both targets that can stand here, 30 at the start or 0
        // after an empty turn.
        dart("T20"); // a clear: nobody else loses a life
        dart("T20");
        // Drops the calls of the darts, so that the counts below see the change alone.
        log_.take();
        change();
        const V calls = log_.take();
        EXPECT_EQ(logic_->getNowPlayerIndex(), c.next);
        EXPECT_EQ(logic_->getNowRound(), round + (c.newRound ? 1 : 0));
        EXPECT_EQ(count(calls, "scene.changePlayer(" + std::to_string(c.next) + ")"), 1);
        const std::string banner = "scene.runChangeRoundAnimation(Round " + std::to_string(round + 1) + ")";
        EXPECT_EQ(count(calls, banner), c.newRound ? 1 : 0);
        // A change that begins a round shows the round banner in place of the next player's
        // animation, never both.
        EXPECT_EQ(count(calls, "scene.runChangePlayerAnimation(" + std::to_string(c.next) + ")"), c.newRound ? 0 : 1);
    }
}

// --- both ends ------------------------------------------------------------------------------------

TEST_F(BeyondTopTest, TheTenthRoundIsAnnouncedAndItsLastChangeEndsTheGameWithoutAChangeSound)
{
    start();
    // An empty first turn misses and sets every later target to 0: every later empty turn clears.
    for (int i = 0; i < 17; ++i)
        change();
    // Two players make two changes a round: 16 changes finish eight rounds, and the 17th ends
    // player 0's turn in round 9.
    EXPECT_EQ(logic_->getNowRound(), 9);
    change(); // player 1 ends round 9
    // Nothing has been taken from the log since the start, so the counts below cover all 18
    // changes: the final-round sound came once in the whole game so far.
    V calls = log_.take();
    EXPECT_EQ(logic_->getNowRound(), 10);
    EXPECT_EQ(count(calls, "sound audio/finalround.mp3"), 1);
    EXPECT_EQ(count(calls, "scene.runChangeRoundAnimation(Round 10)"), 1);
    change();
    EXPECT_FALSE(logic_->IsGameOver());
    log_.take();
    change(); // player 1 ends round 10
    calls = log_.take();
    EXPECT_TRUE(logic_->IsGameOver());
    EXPECT_EQ(count(calls, "scene.endGame"), 1);
    EXPECT_EQ(count(calls, "sound audio/changeplayer.mp3"), 0);
    EXPECT_EQ(count(calls, "scene.updateRoundScreen"), 0);
    // Player 0 lost a life in the very first turn, with 0 against 30. All later turns were 0
    // against 0 and cleared, so both are still alive and it is the round limit that ends the game.
    EXPECT_EQ(role(0).getRoleBlood(), 5);
    EXPECT_EQ(role(1).getRoleBlood(), 6);
}

// Faults guarded: after the end a change cost the survivor a life the results then ranked, scored darts
// on, called endGame again, and with nobody left alive the search for the next thrower never ended.
TEST_F(BeyondTopTest, NothingChangesAFinishedGame)
{
    struct After
    {
        const char* what;
        // A plain function pointer holds only lambdas that capture nothing, so each action is
        // handed the running test as its argument.
        void (*act)(BeyondTopTest&);
    };
    const After afters[] = {
        {"a board dart", [](BeyondTopTest& t) { t.dart("T20"); }},
        {"the board's change button", [](BeyondTopTest& t) { t.change(); }},
        {"the bar's change, its automatic change or the menu's", [](BeyondTopTest& t) { t.logic_->changePlayer(); }},
        {"the option menu's re-throw", [](BeyondTopTest& t) { t.logic_->reThrowDart(); }},
        {"a test dart", [](BeyondTopTest& t) { Host::instance().sendTestText("3%20"); }},
        {"a board error", [](BeyondTopTest& t) { Host::instance().sendBoardError(); }},
    };
    struct End
    {
        const char* what;
        void (*reach)(BeyondTopTest&);
    };
    const End ends[] = {
        {"by elimination on a third dart",
         [](BeyondTopTest& t)
         {
             // One life is left, and 1 + 1 + 1 = 3 against 30 takes it. With a single player still
             // alive the game is over.
             t.role(0).setRoleBlood(5);
             t.darts({"S1", "S1", "S1"});
         }},
        {"by elimination on a change",
         [](BeyondTopTest& t)
         {
             // Here the last life goes with an empty turn, judged by the change instead of the
             // third dart.
             t.role(0).setRoleBlood(5);
             t.change();
         }},
        {"past the last round",
         [](BeyondTopTest& t)
         {
             // Ten rounds of two turns make 20 changes. Only the first turn misses, so nobody is
             // out when the last round ends.
             for (int i = 0; i < 20; ++i)
                 t.change();
         }},
    };
    // Every way of ending is combined with every later action, and each pair gets a game of its
    // own.
    for (const End& end : ends)
    {
        for (const After& after : afters)
        {
            SCOPED_TRACE(std::string(end.what) + ": " + after.what);
            start();
            end.reach(*this);
            ASSERT_TRUE(logic_->IsGameOver());
            const V calls = log_.take();
            EXPECT_EQ(count(calls, "scene.endGame"), 1);
            // A third dart normally offers the change button; one that ends the game must not.
            EXPECT_EQ(count(calls, "ctrl.showChangePlayerBtn"), 0);
            // What the results depend on is noted here, before the action, and compared with the
            // state after it.
            const int round = logic_->getNowRound();
            const int thrower = logic_->getNowPlayerIndex();
            const int target = logic_->getTargetScore();
            std::vector<int> lives;
            std::vector<V> results;
            for (int i = 0; i < 2; ++i)
            {
                lives.push_back(role(i).getRoleBlood());
                results.push_back(role(i).getRoundInfoList());
            }

            // Done twice, as a first press might be ignored and yet leave something behind that
            // lets the second through.
            after.act(*this);
            after.act(*this);

            EXPECT_TRUE(log_.take().empty()) << "no screen, bar, board or sound call";
            EXPECT_TRUE(logic_->IsGameOver());
            EXPECT_EQ(logic_->getNowRound(), round);
            EXPECT_EQ(logic_->getNowPlayerIndex(), thrower);
            EXPECT_EQ(logic_->getTargetScore(), target);
            for (int i = 0; i < 2; ++i)
            {
                EXPECT_EQ(role(i).getRoleBlood(), lives[static_cast<size_t>(i)]);
                EXPECT_EQ(role(i).getRoundInfoList(), results[static_cast<size_t>(i)]);
            }
        }
    }
}

TEST_F(BeyondTopTest, AOnePlayerGameEndsAtItsFirstJudgedTurn)
{
    start(1);
    // An empty turn against 30 is judged a miss. Five lives remain, yet the game ends, as there is
    // no other player left to beat.
    change();
    EXPECT_TRUE(logic_->IsGameOver());
    EXPECT_EQ(count(log_.take(), "scene.endGame"), 1);
    change();
    // Still 5 after the second change: the first miss took one life, and the finished game takes
    // no more.
    EXPECT_EQ(role(0).getRoleBlood(), 5);
}

// --- re-throw and restarts ------------------------------------------------------------------------

TEST_F(BeyondTopTest, ReThrowAfterAThirdDartMissGivesTheLifeBack)
{
    start();
    change(); // player 0 misses: player 1's target is 0
    dart("S5");
    change(); // player 1 clears 5 against 0: player 0's target is 5
    // 1 + 1 + 1 = 3 against 5 misses on the third dart. It is player 0's second miss, so 6 - 2 = 4
    // lives remain.
    darts({"S1", "S1", "S1"});
    ASSERT_EQ(role(0).getRoundInfoList(), (V{"Miss", "Miss"}));
    ASSERT_EQ(role(0).getRoleBlood(), 4);
    log_.take();
    // Undoes the verdict as well as the darts: the life comes back and the last entry leaves the
    // list, while the miss of round 1 stays. The target is still player 1's 5, not the 3 just
    // thrown.
    logic_->reThrowDart();
    EXPECT_EQ(log_.take(), (V{"scene.reInitRole", "scene.updateScreen(0)", "scene.updateResultScreen(0)",
                              "ctrl.resetChangePlayerBtn"}));
    EXPECT_EQ(role(0).getRoleBlood(), 5);
    EXPECT_EQ(role(0).getRoundInfoList(), V{"Miss"});
    EXPECT_EQ(logic_->getTargetScore(), 5);
    EXPECT_EQ(logic_->getNowTotalScore(), 0);
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(logic_->getNowDartInfotoString(1), "---");
    // 5 + 1 + 1 = 7 against 5, so this time the turn clears.
    darts({"S5", "S1", "S1"});
    EXPECT_EQ(role(0).getRoundInfoList(), (V{"Miss", "Clear"})) << "the turn is thrown and judged again";
}

TEST_F(BeyondTopTest, RestartsBeginTheSamePlayersAfresh)
{
    start();
    // Set so that the check below can show that this mark survives a restart while points, lives
    // and results do not.
    role(0).setMaster(true);
    // Leaves something to reset everywhere: 180 against 30 brings points, player 1's empty turn
    // against 180 costs a life, round 2 has begun and the bonus has been given.
    darts({"T20", "T20", "T20"});
    change();
    change();
    logic_->addLifeBonus();
    log_.take();
    logic_->reStartInGaming();
    const V calls = log_.take();
    // The full list shows that a restart sends the lights and resets the screen, and does nothing
    // else that is logged.
    EXPECT_EQ(calls, (V{"board lights", "scene.resetScreen"}));
    EXPECT_EQ(logic_->getNowRound(), 1);
    EXPECT_EQ(logic_->getNowPlayerIndex(), 0);
    EXPECT_EQ(logic_->getTargetScore(), 30);
    EXPECT_FALSE(logic_->IsGameOver());
    EXPECT_TRUE(role(0).getMaster());
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(role(i).getRoleName(), "P" + std::to_string(i));
        EXPECT_EQ(role(i).getRoleBlood(), 6);
        EXPECT_EQ(role(i).getPoint(), 0);
        EXPECT_TRUE(role(i).getRoundInfoList().empty());
    }
    EXPECT_TRUE(logic_->addLifeBonus()) << "the new game gets its own bonus";
}

// Fault guarded: every results screen made for one game added the bonus again.
TEST_F(BeyondTopTest, TheLifeBonusIsGivenOncePerGame)
{
    start();
    darts({"T19", "S2"}); // 59: 2 points
    change();
    change(); // player 1 misses against 59
    EXPECT_TRUE(logic_->addLifeBonus());
    EXPECT_FALSE(logic_->addLifeBonus());
    // Each life left is worth 3 points: player 0 has 2 from the turn and 18 for six lives, player
    // 1 has 15 for five. The refused second call has added nothing.
    EXPECT_EQ(role(0).getPoint(), 2 + 3 * 6);
    EXPECT_EQ(role(1).getPoint(), 3 * 5);
}

// --- awards ---------------------------------------------------------------------------------------

TEST_F(BeyondTopTest, TheThirdDartPicksOneAwardVideo)
{
    struct Case
    {
        V darts;
        const char* video; // nullptr: none
    };
    // The cases fix which award wins. Three T19 make 171, the same as T20, T20, T17, but equal
    // darts come before the total. Three equal singles earn nothing. Among the totals 100 gets no
    // video, 121 and 140 get the low one, 151 and 171 the high one. One outer bull among the three
    // is enough to turn the black award into the hat trick.
    const Case cases[] = {
        {{"SB", "SB", "SB"}, "video/Hat_Trick.mp4"},
        {{"DB", "DB", "DB"}, "video/In_The_Black.mp4"},
        {{"SB", "DB", "SB"}, "video/Hat_Trick.mp4"},
        {{"T20", "T20", "T20"}, "video/Ton_80.mp4"},
        {{"T19", "T19", "T19"}, "video/In_A_Bed.mp4"},
        {{"D5", "D5", "D5"}, "video/In_A_Bed.mp4"},
        {{"S5", "S5", "S5"}, nullptr},
        {{"T20", "T20", "S1"}, "video/Low_Ton.mp4"},
        {{"T20", "T20", "S20"}, "video/Low_Ton.mp4"},
        {{"T20", "T20", "T17"}, "video/High_Ton.mp4"},
        {{"T20", "S20", "S20"}, nullptr},
        {{"SB", "SB", "T17"}, "video/High_Ton.mp4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.darts[0] + " " + c.darts[1] + " " + c.darts[2]);
        start();
        // The videos are kept in a list on the bar fake, so they are cleared here separately from
        // the log.
        ctrl_.videos.clear();
        darts(c.darts);
        // The whole list is compared, so a second video for the same turn would fail as well.
        EXPECT_EQ(ctrl_.videos, c.video ? V{c.video} : V{});
    }
}

TEST_F(BeyondTopTest, EachDartPlaysTheSoundOfItsRing)
{
    // T14 gets the general triple sound, while T15 and T20 have sounds of their own. S7 and O7
    // name two different single areas of the board that sound alike.
    const std::pair<const char*, const char*> cases[] = {
        {"S7", "audio/1Dart_2_1.mp3"},  {"O7", "audio/1Dart_2_1.mp3"}, {"D7", "audio/2Dart.mp3"},
        {"T14", "audio/3Dart.mp3"},     {"T15", "audio/t15.mp3"},      {"T20", "audio/t20.mp3"},
        {"DB", "audio/D_BULL1_OK.mp3"}, {"SB", "audio/s_bull.mp3"},
    };
    for (const auto& [name, sound] : cases)
    {
        SCOPED_TRACE(name);
        // A new game for each dart, so the third dart's verdict and award never mix in.
        start();
        dart(name);
        EXPECT_EQ(count(log_.take(), std::string("sound ") + sound), 1);
    }
}

// --- lights ---------------------------------------------------------------------------------------

TEST_F(BeyondTopTest, TheSteadyLightsTakeTheThrowersColourAndAreSentAtTheStart)
{
    std::vector<Player> list(1);
    Context::setPlayerOrder(list);
    // The game is set up by hand here, without start(), as start() would bind the screen and bar
    // and empty the log.
    BeyondTopGameLogic::getInstance()->init();
    ASSERT_EQ(host().boardCommands().size(), 1u) << "sent before any screen binds";
    EXPECT_EQ(host().boardCommands().front().kind, host::BoardCommand::Kind::LightCommand);

    const char* colours[] = {"red", "blue", "magenta", "green"};
    start(4);
    for (int slot = 0; slot < 4; ++slot)
    {
        SCOPED_TRACE(slot);
        // Every light on the board shows the colour of the player whose turn it is, by place in
        // the order: red for the first, green for the fourth.
        for (const host::BoardLight& light : host().lights())
        {
            EXPECT_TRUE(light.on);
            EXPECT_EQ(light.describe(), colours[slot]);
        }
        // The first player's 120 beats 30, and each later 120 equals the target before it, which
        // still clears.
        dart("T20"); // a clear keeps everybody alive
        dart("T20");
        change();
    }
}

TEST_F(BeyondTopTest, ADartBlinksItsNumberOrSweepsForTheBull)
{
    start();
    dart("T20");
    ASSERT_EQ(host().lastScript().size(), 2u);
    // Lights are counted from 0, so number 20 is at index 19. It is off in the first frame and on
    // in the second, which makes the blink.
    EXPECT_FALSE(host().lastScript()[0].lights[19].on);
    EXPECT_TRUE(host().lastScript()[1].lights[19].on);
    EXPECT_EQ(host().lastScript()[0].duration, 8);
    EXPECT_EQ(count(log_.take(), "ctrl.runLedScript(0.9)"), 1);
    dart("SB");
    // The log was emptied by the check before, so this sees the bull alone: ten frames instead of
    // the two of a number.
    EXPECT_EQ(count(log_.take(), "board script x10"), 1);
    EXPECT_EQ(host().lastScript().front().duration, 2);
}

TEST_F(BeyondTopTest, TheBoardLinkIsReportedAndGreetedWithTheWhiteSweep)
{
    start();
    host().setBoardConnected(true);
    EXPECT_EQ(log_.take(), (V{"ctrl.onConnectionState(1)", "board script x10", "ctrl.runLedScript(3.0)"}));
    // The two lights that each frame turns on, as indexes: {0, 17} are the numbers 1 and 18. Over
    // the ten frames each of the 20 lights comes on exactly once.
    const int pairs[10][2] = {{0, 17}, {3, 12}, {5, 9}, {14, 1}, {16, 2}, {18, 6}, {15, 7}, {10, 13}, {8, 11}, {4, 19}};
    const auto& frames = host().lastScript();
    ASSERT_EQ(frames.size(), 10u);
    for (size_t f = 0; f < frames.size(); ++f)
    {
        SCOPED_TRACE(f);
        EXPECT_EQ(frames[f].duration, 3);
        for (int i = 0; i < 20; ++i)
        {
            // The lights outside the pair are checked too and must be off, so nothing stays lit
            // from the frame before.
            const bool lit = i == pairs[f][0] || i == pairs[f][1];
            EXPECT_EQ(frames[f].lights[static_cast<size_t>(i)].on, lit) << i;
            if (lit)
            {
                EXPECT_EQ(frames[f].lights[static_cast<size_t>(i)].describe(), "white");
            }
        }
    }
    EXPECT_TRUE(logic_->getConnectState());
    host().setBoardConnected(false);
    // Losing the link is only reported to the bar; no light script follows.
    EXPECT_EQ(log_.take(), V{"ctrl.onConnectionState(0)"});
}

// --- board errors and test darts ------------------------------------------------------------------

TEST_F(BeyondTopTest, ABoardErrorHoldsTheDartsButNotTheChangeUntilConfirmed)
{
    start();
    dart("S5");
    log_.take();
    host().sendBoardError();
    const V shown = log_.take();
    ASSERT_EQ(shown.size(), 1u);
    // rfind at position 0 asks whether the call begins this way, so the wording of the message may
    // change freely.
    EXPECT_EQ(shown.front().rfind("scene.showErrorMsg(", 0), 0u);
    dart("T20");
    EXPECT_TRUE(log_.take().empty());
    // The change still judges the turn: the 5 thrown before the error becomes the next target.
    change();
    EXPECT_EQ(logic_->getNowPlayerIndex(), 1) << "the board's change button still passes the turn";
    dart("T20");
    EXPECT_EQ(logic_->getNowTotalScore(), 0) << "the error outlives the change";
    logic_->clearErrorState();
    dart("T20");
    // 60 and not 120: the T20 thrown while the error stood is not made up for afterwards.
    EXPECT_EQ(logic_->getNowTotalScore(), 60);
    // These are the second and third darts, so the turn is judged and an error has nothing left to
    // hold.
    darts({"S1", "S1"});
    log_.take();
    host().sendBoardError();
    EXPECT_TRUE(log_.take().empty()) << "an error after the third dart is ignored";
}

// Fault guarded: a test text with one number was read past its end, and kinds and numbers the board never
// reports were scored.
TEST_F(BeyondTopTest, OnlyTestTextsNamingABoardDartCount)
{
    // A text is a kind, '%' and a number: "3%20" is a triple 20 worth 60, and "4%50" and "5%50"
    // are the bulls worth 50. The rest must score nothing: a part is missing, the kind does not
    // exist, or the number is not on the board for that kind, as in "3%25" or "2%21".
    const std::pair<const char*, int> cases[] = {
        {"3%20", 60}, {"4%50", 50}, {"5%50", 50}, {"1%1", 1},  {"3", 0},    {"", 0},        {"%", 0},
        {"0%5", 0},   {"3%25", 0},  {"6%1", 0},   {"2%21", 0}, {"99%0", 0}, {"-999%72", 0},
    };
    for (const auto& [text, total] : cases)
    {
        SCOPED_TRACE(text);
        start();
        logic_->onTest(text);
        EXPECT_EQ(logic_->getNowTotalScore(), total);
        // The count names the next dart, so it moves to 2 after a dart that counted and stays at 1
        // after a refused text.
        EXPECT_EQ(logic_->getDartCount(), total > 0 ? 2 : 1);
        EXPECT_EQ(logic_->getNowPlayerIndex(), 0);
    }
}

// --- the delegates --------------------------------------------------------------------------------

// Fault guarded: the rules object called into a screen or bar that had gone.
TEST_F(BeyondTopTest, AScreenOrBarThatLeavesIsNoLongerCalled)
{
    start();
    FakeScene other(log_);
    BeyondTopGameLogic::detachSceneDelegate(&other); // not the one set: nothing happens
    // The real screen must still be told about this dart, which shows that detaching a stranger
    // left it in place.
    dart("S1");
    EXPECT_EQ(count(log_.take(), "scene.updateScreen(0)"), 1);
    // A screen or bar passes its own address when it leaves, so one that has been replaced cannot
    // remove its successor.
    BeyondTopGameLogic::detachSceneDelegate(&scene_);
    BeyondTopGameLogic::detachCtrlDelegate(&ctrl_);
    dart("S1");
    change();
    // The log need not be empty, as the board and the sounds can do without a screen; what must
    // not appear is a call to the screen.
    for (const std::string& call : log_.take())
        EXPECT_EQ(call.find("scene."), std::string::npos) << call;
}

} // namespace
