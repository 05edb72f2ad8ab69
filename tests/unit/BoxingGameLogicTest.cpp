// The BOXING rules object against a recording screen and control bar, with the clock fixed: the number
// draw against the C library's generator, hurt and heal by dart, sounds and light scripts, the change
// button, knock-out and round-limit ends (and nothing after them), the change of player and rounds, the
// steady lights, re-throw, restarts, board errors, test darts, awards and an empty role list.
#include "games/party/BoxingGameLogic.h"

#include "audio/SoundEngine.h"
#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "board/LEDDelegate.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "host/Host.h"
#include "support/RulesFixture.h"
#include "support/RulesTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

using host::Host;
using V = std::vector<std::string>;
using Timeline = darts_test::RulesTimeline;

// Every rule that reads the clock sees this one second, so a draw seeded from it can be computed
// again by expectedDraw and compared number by number.
constexpr std::time_t kNow = 1798000000;

// Turns each screen call into one line of text in the shared timeline, so a test can compare a
// whole dart or turn, order included, as a list of strings.
class FakeScene : public darts_test::RecordingScene<BoxingGameSceneDelegate>
{
public:
    using RecordingScene::RecordingScene;

    void callRoleAttack(int index) override { add("callRoleAttack", index); }
    void callRoleTake(int index, int damage) override
    {
        // Built by hand because it carries two values: the boxer's index in the role list, then
        // the blood lost, so "(2,3)" is boxer 2 losing 3.
        log_.add("scene.callRoleTake(" + std::to_string(index) + "," + std::to_string(damage) + ")");
    }
    void callRoleAddBlood(int index) override { add("callRoleAddBlood", index); }
    void reInitRole() override { log_.add("scene.reInitRole"); }
    void updateResultScreen() override
    {
        // The call carries no text, so the dart shown is read back from the rules object at the
        // moment of the call. The recorded line therefore also proves that the dart was stored
        // before the screen was told.
        log_.add("scene.updateResultScreen(" + BoxingGameLogic::getInstance()->getNowDartInfotoString() + ")");
    }
    void updateRoundScreen() override { log_.add("scene.updateRoundScreen"); }
    void runChangeRoundAnimation(std::string text) override { log_.add("scene.runChangeRoundAnimation(" + text + ")"); }
    void runChangePlayerAnimation(int index) override { add("runChangePlayerAnimation", index); }
    void changePlayer(int index) override { add("changePlayer", index); }
    void resetScreen() override { log_.add("scene.resetScreen"); }
    void endGame() override { log_.add("scene.endGame"); }
    void showErrorMsg(std::string text) override { log_.add("scene.showErrorMsg(" + text + ")"); }
};

using FakeCtrl = darts_test::RecordingCtrl<BoxingGameCtrlDelegate>;

// The rules object is reached through a static getInstance, so its state would leak from test to
// test; the fixture clears it both before and after each one.
class BoxingRulesTest : public darts_test::RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // The clock must be fixed before start() runs, since the numbers drawn there depend on the
        // second.
        engine::Clock::setNowSource([] { return kNow; });
        BoxingGameLogic::removeAllData();
    }
    void TearDown() override
    {
        BoxingGameLogic::removeAllData();
        // An empty source takes the fixed clock away again, so that later tests do not inherit
        // this second.
        engine::Clock::setNowSource({});
        RulesTest::TearDown();
    }

    // Puts `count` boxers on the role list (boxer i for player i), starts and binds as the role choice
    // and the screen do, and forgets what the set-up sent.
    void start(int count)
    {
        // Several tests call start() once per case in a loop. Clearing first and fetching the
        // instance again keeps roles, blood and round of one case out of the next.
        BoxingGameLogic::removeAllData();
        logic_ = BoxingGameLogic::getInstance();
        for (int i = 0; i < count; ++i)
            logic_->addRule(static_cast<BoxingRoleType>(i), 100 + i, "P" + std::to_string(i));
        // The roles have to be on the list by now, because the start gives each listed boxer its
        // numbers and its 12 blood.
        logic_->init();
        logic_->bingCCBluetooth();
        logic_->setSceneDelegate(&scene_);
        logic_->setCtrlDelegate(&ctrl_);
        log_.reset();
    }
    // Three boxers with known numbers: 5 hurts P1 and P2, the thrower P0 heals on 4.
    void startThree()
    {
        start(3);
        // The first three numbers are the ones on which others hurt this boxer, the fourth is the
        // one on which it heals itself. Here 8 and 11 are the opponents' heal numbers, which do
        // nothing for P0.
        role(0).setHitValue(BoxingHitValue{1, 2, 3, 4});
        role(1).setHitValue(BoxingHitValue{5, 6, 7, 8});
        role(2).setHitValue(BoxingHitValue{5, 9, 10, 11});
        log_.reset();
    }
    // Dereferences without a check, so it may only be used for an index below getPlayerCount();
    // with an empty list getPlayerRole gives null.
    BoxingRole& role(int i) { return *logic_->getPlayerRole(i); }
    // Lists the blood in role-list order, so {12, 11, 11} means that the first boxer is unhurt and
    // the other two have lost 1 each.
    std::vector<int> blood()
    {
        std::vector<int> all;
        for (int i = 0; i < logic_->getPlayerCount(); ++i)
            all.push_back(role(i).getRoleBlood());
        return all;
    }

    // Counts exact matches of the whole recorded line, arguments included, for tests that care
    // whether a call was made but not where it stood in the order.
    static int count(const V& calls, const std::string& call)
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Must stay declared before scene_ and ctrl_: members are built in order of declaration and
    // both recorders are constructed with this timeline.
    Timeline log_;
    FakeScene scene_{log_};
    FakeCtrl ctrl_{log_};
    BoxingGameLogic* logic_ = nullptr;
};

// --- the draw ---------------------------------------------------------------------------------------

// What srand48 and lrand48 give for that second: four numbers per boxer from a shrinking list.
std::vector<BoxingHitValue> expectedDraw(long seconds, int boxers)
{
    // This reseeds the generator of the whole process, so the rules' own draw must not depend on
    // where an earlier call left it. Each call here starts the same sequence again, whatever was
    // drawn before.
    srand48(seconds);
    std::vector<BoxingHitValue> all;
    for (int b = 0; b < boxers; ++b)
    {
        // The list is refilled for each boxer, so numbers are distinct within one boxer but two
        // boxers may share one.
        std::vector<int> list;
        for (int n = 1; n <= 20; ++n)
            list.push_back(n);
        int drawn[4];
        for (int& value : drawn)
        {
            // The divisor shrinks with the list: 20, 19, 18, then 17. If the index is 4 on the
            // full list the value is 5; with 5 erased, index 4 next time gives 6.
            const size_t index = static_cast<size_t>(static_cast<unsigned long>(lrand48()) % list.size());
            value = list[index];
            // Erasing keeps the rest in ascending order. Swapping the last element into the gap
            // would also avoid duplicates, but would give other numbers than the rules draw.
            list.erase(list.begin() + static_cast<long>(index));
        }
        all.push_back(BoxingHitValue{drawn[0], drawn[1], drawn[2], drawn[3]});
    }
    return all;
}

TEST_F(BoxingRulesTest, TheDrawIsTheCLibrarysFromTheSecondAndRepeatsWithinIt)
{
    start(4);
    // Computed after start(), so that reseeding here cannot influence the draw under test.
    const std::vector<BoxingHitValue> expected = expectedDraw(kNow, 4);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const BoxingHitValue value = role(i).getHitValue();
        EXPECT_EQ(value.mHitValue1, expected[static_cast<size_t>(i)].mHitValue1);
        EXPECT_EQ(value.mHitValue2, expected[static_cast<size_t>(i)].mHitValue2);
        EXPECT_EQ(value.mHitValue3, expected[static_cast<size_t>(i)].mHitValue3);
        EXPECT_EQ(value.mAddValue, expected[static_cast<size_t>(i)].mAddValue);
        // A set drops duplicates, so a size of 4 proves that the three hurt numbers and the heal
        // number all differ.
        const std::set<int> distinct{value.mHitValue1, value.mHitValue2, value.mHitValue3, value.mAddValue};
        EXPECT_EQ(distinct.size(), 4u);
        for (int n : distinct)
            EXPECT_TRUE(n >= 1 && n <= 20) << n;
        EXPECT_EQ(role(i).getRoleBlood(), 12);
        EXPECT_EQ(role(i).getRoleTotalBlood(), 12);
    }
    // A new round in the same second draws the same numbers again; the next second draws anew.
    for (int i = 0; i < 4; ++i)
        logic_->changePlayer();
    // With four living boxers the fourth change wraps to the first and begins round 2.
    EXPECT_EQ(logic_->getNowRound(), 2);
    EXPECT_EQ(role(3).getHitValue().mAddValue, expected[3].mAddValue);
    engine::Clock::setNowSource([] { return kNow + 1; });
    logic_->reStartInGame();
    const std::vector<BoxingHitValue> later = expectedDraw(kNow + 1, 4);
    EXPECT_EQ(role(0).getHitValue().mHitValue1, later[0].mHitValue1);
    EXPECT_EQ(role(3).getHitValue().mAddValue, later[3].mAddValue);
}

// --- one dart ---------------------------------------------------------------------------------------

TEST_F(BoxingRulesTest, ADartHurtsTheOpponentsHoldingItsNumberOrHealsTheThrower)
{
    // One dart thrown by P0 at the boxers of startThree, with everything it should leave behind.
    struct Case
    {
        const char* dart;
        std::vector<int> blood;
        // The blood taken from all opponents together, not the number of darts: S5 hurts two
        // boxers by 1 and gives 2, DB hurts two by 2 and gives 4. A heal adds nothing.
        int hitCount;
        // The complete list in order. One punch sound is played per dart, chosen by its hurt of 1,
        // 2 or 3, even when two boxers are hit; a miss runs no light script.
        V calls;
    };
    const Case cases[] = {
        {"S5",
         {12, 11, 11},
         2,
         {"scene.callRoleTake(1,1)", "scene.callRoleTake(2,1)", "sound audio/boxing_punch1.mp3",
          "scene.updateResultScreen(S-5)", "board script x2", "ctrl.runLedScript(0.9)"}},
        {"T9",
         {12, 12, 9},
         3,
         {"scene.callRoleTake(2,3)", "sound audio/boxing_punch3.mp3", "scene.updateResultScreen(T-9)",
          "board script x2", "ctrl.runLedScript(0.9)"}},
        {"D6",
         {12, 10, 12},
         2,
         {"scene.callRoleTake(1,2)", "sound audio/boxing_punch2.mp3", "scene.updateResultScreen(D-6)",
          "board script x2", "ctrl.runLedScript(0.9)"}},
        // Both bulls hurt every other living boxer: the inner by 2, the outer by 1.
        {"DB",
         {12, 10, 10},
         4,
         {"scene.callRoleTake(1,2)", "scene.callRoleTake(2,2)", "sound audio/boxing_punch2.mp3",
          "scene.updateResultScreen(D-B)", "board script x10", "ctrl.runLedScript(0.9)"}},
        {"SB",
         {12, 11, 11},
         2,
         {"scene.callRoleTake(1,1)", "scene.callRoleTake(2,1)", "sound audio/boxing_punch1.mp3",
          "scene.updateResultScreen(S-B)", "board script x10", "ctrl.runLedScript(0.9)"}},
        // The heal at full blood stays at 12, and is still shown, heard and lit.
        {"T4",
         {12, 12, 12},
         0,
         {"scene.callRoleAddBlood(0)", "sound audio/healthing.mp3", "scene.updateResultScreen(T-4)", "board script x2",
          "ctrl.runLedScript(0.9)"}},
        // The thrower's own hit number, an opponent's heal number, a number nobody holds: nothing.
        {"S1", {12, 12, 12}, 0, {"sound audio/failboxing.mp3", "scene.updateResultScreen(S-1)"}},
        {"D8", {12, 12, 12}, 0, {"sound audio/failboxing.mp3", "scene.updateResultScreen(D-8)"}},
        {"T20", {12, 12, 12}, 0, {"sound audio/failboxing.mp3", "scene.updateResultScreen(T-20)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        // Starts afresh for each case, so blood, hit count and dart number do not add up across
        // the table.
        startThree();
        dart(c.dart);
        EXPECT_EQ(log_.take(), c.calls);
        EXPECT_EQ(blood(), c.blood);
        EXPECT_EQ(role(0).getHitCount(), c.hitCount);
        // The count is the number of the dart to be thrown next: it begins at 1 and is 2 after one
        // dart, whether that dart hit or missed.
        EXPECT_EQ(logic_->getDartCount(), 2);
    }
}

// Here P1 is hurt by P0's heal number 4, so one dart does both. The screen is told of the heal
// first, while the punch sound comes before the healing sound.
TEST_F(BoxingRulesTest, AHealIsCappedAndComesBeforeTheHurtOfTheSameDart)
{
    startThree();
    role(0).setRoleBlood(10);
    role(1).setHitValue(BoxingHitValue{4, 6, 7, 8});
    dart("D4");
    EXPECT_EQ(log_.take(), (V{"scene.callRoleAddBlood(0)", "scene.callRoleTake(1,2)", "sound audio/boxing_punch2.mp3",
                              "sound audio/healthing.mp3", "scene.updateResultScreen(D-4)", "board script x2",
                              "ctrl.runLedScript(0.9)"}));
    // D4 is worth 2 each way: P0 rises from 10 to 12 and P1 falls from 12 to 10.
    EXPECT_EQ(blood(), (std::vector<int>{12, 10, 12}));
    role(0).setRoleBlood(11);
    // Three more on 11 would make 14, so this is the dart that actually meets the cap of 12.
    dart("T4");
    EXPECT_EQ(role(0).getRoleBlood(), 12);
}

// A miss has no animation to wait for, so the third dart itself brings the button. After a hit the
// button waits for roleAttackEnd, which the screen calls when its animations are done.
TEST_F(BoxingRulesTest, TheChangeButtonFollowsAMissAtOnceAndAHitWhenItsAnimationsAreOver)
{
    startThree();
    dart("S20");
    dart("S20");
    dart("S20");
    V calls = log_.take();
    EXPECT_EQ(count(calls, "ctrl.showChangePlayerBtn"), 1);
    dart("S5"); // a fourth dart is not scored
    EXPECT_TRUE(log_.take().empty());
    logic_->roleAttackEnd();
    EXPECT_EQ(log_.take(), V{"ctrl.showChangePlayerBtn"});

    startThree();
    dart("S20");
    dart("S20");
    dart("S5");
    calls = log_.take();
    // The third dart hit two boxers, so the button must still be held back at this point.
    EXPECT_EQ(count(calls, "ctrl.showChangePlayerBtn"), 0);
    logic_->roleAttackEnd();
    EXPECT_EQ(log_.take(), V{"ctrl.showChangePlayerBtn"});
}

// --- the ends ---------------------------------------------------------------------------------------

TEST_F(BoxingRulesTest, AKnockOutEndsTheGameOnceAfterItsAnimationsAndNothingCountsMeanwhile)
{
    start(2);
    role(0).setHitValue(BoxingHitValue{1, 2, 3, 4});
    role(1).setHitValue(BoxingHitValue{5, 6, 7, 8});
    role(1).setRoleBlood(1);
    dart("T5");
    // Blood is not floored at zero: 1 minus 3 leaves -2, which later checks use to show that
    // nothing more was counted or given back.
    EXPECT_EQ(role(1).getRoleBlood(), -2);
    EXPECT_TRUE(role(1).isDeath());
    EXPECT_TRUE(logic_->IsGameOver());
    log_.take();
    // The other darts of the turn, the change button and a re-throw change nothing any more.
    dart("T4");
    change();
    logic_->changePlayer();
    logic_->reThrowDart();
    EXPECT_TRUE(log_.take().empty());
    EXPECT_EQ(logic_->getPlayerIndex(), 0);
    EXPECT_EQ(role(1).getRoleBlood(), -2);

    logic_->roleAttackEnd();
    EXPECT_EQ(log_.take(), V{"scene.endGame"});
    // A second report from the animations must not end the game again.
    logic_->roleAttackEnd();
    EXPECT_TRUE(log_.take().empty());

    // The results' again starts afresh.
    logic_->reStartInGame();
    EXPECT_FALSE(logic_->IsGameOver());
    EXPECT_EQ(blood(), (std::vector<int>{12, 12}));
    EXPECT_FALSE(role(1).isDeath());
}

// With two boxers, round r begins after 2 x (r - 1) changes: 14 changes reach round 8, the 15th
// passes to P1 and the 16th finds no round left and ends the game.
TEST_F(BoxingRulesTest, TheChangeAfterRoundEightEndsTheGameWithoutAnotherTurn)
{
    start(2);
    // Stops one change short of round 8, so that the calls of the change that opens it can be
    // examined alone.
    for (int turn = 0; turn < 13; ++turn)
        logic_->changePlayer();
    log_.take();
    logic_->changePlayer(); // round 8 begins
    V calls = log_.take();
    EXPECT_EQ(logic_->getNowRound(), 8);
    EXPECT_EQ(count(calls, "sound audio/finalround.mp3"), 1);
    EXPECT_EQ(count(calls, "scene.runChangeRoundAnimation(Round 8)"), 1);
    logic_->changePlayer();
    log_.take();
    logic_->changePlayer(); // the last turn of round 8 is over
    // No animation is pending here, so endGame comes straight from the change instead of waiting
    // for roleAttackEnd. No new player or ninth round is announced.
    EXPECT_EQ(log_.take(), (V{"scene.endGame", "ctrl.resetChangePlayerBtn", "board lights"}));
    EXPECT_TRUE(logic_->IsGameOver());
    logic_->changePlayer();
    dart("T20");
    logic_->roleAttackEnd();
    EXPECT_TRUE(log_.take().empty());
}

// --- turns and rounds -------------------------------------------------------------------------------

TEST_F(BoxingRulesTest, AChangeOfPlayerPassesTheDeadAndAWrapBeginsARound)
{
    start(4);
    // Setting the blood directly kills the boxer without a dart, so no end of game is triggered.
    role(2).setRoleBlood(0);
    logic_->changePlayer();
    EXPECT_EQ(log_.take(),
              (V{"scene.runChangePlayerAnimation(1)", "scene.changePlayer(1)", "scene.updateResultScreen(---)",
                 "sound audio/changeplayer.mp3", "ctrl.resetChangePlayerBtn", "board lights"}));
    logic_->changePlayer();
    EXPECT_EQ(logic_->getPlayerIndex(), 3);
    log_.take();
    role(0).setRoleBlood(0);
    logic_->changePlayer();
    // From P3 the search wraps past the dead P0 to P1. The round animation takes the place of the
    // player animation, so only one of the two runs.
    EXPECT_EQ(log_.take(), (V{"scene.updateRoundScreen", "scene.runChangeRoundAnimation(Round 2)",
                              "scene.changePlayer(1)", "scene.updateResultScreen(---)", "sound audio/changeplayer.mp3",
                              "ctrl.resetChangePlayerBtn", "board lights"}));
    EXPECT_EQ(logic_->getNowRound(), 2);
    EXPECT_EQ(logic_->getPlayerIndex(), 1);
}

// A re-throw takes back the current turn only: blood, hit count and dart number return to where
// the turn began, while round and drawn numbers stay.
TEST_F(BoxingRulesTest, ARethrowGivesBackTheTurnsBloodAndKeepsTheRoundsNumbers)
{
    start(3);
    logic_->changePlayer();
    logic_->changePlayer();
    logic_->changePlayer(); // round 2, P0 throws
    const BoxingHitValue before = role(1).getHitValue();
    dart("SB");
    dart("DB");
    // SB takes 1 and DB takes 2 from each opponent, so 12 becomes 9.
    EXPECT_EQ(blood(), (std::vector<int>{12, 9, 9}));
    log_.take();
    logic_->reThrowDart();
    EXPECT_EQ(log_.take(), (V{"scene.reInitRole", "scene.updateResultScreen(---)", "ctrl.resetChangePlayerBtn"}));
    EXPECT_EQ(blood(), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(role(0).getHitCount(), 0);
    EXPECT_EQ(role(1).getHitValue().mHitValue1, before.mHitValue1);
    EXPECT_EQ(role(1).getHitValue().mAddValue, before.mAddValue);
    EXPECT_EQ(logic_->getDartCount(), 1);
    EXPECT_EQ(logic_->getNowRound(), 2);

    // Unlike the re-throw this goes back to round 1, yet it keeps the boxers and their names, so
    // no new role choice is needed.
    logic_->reStartInGaming();
    EXPECT_EQ(log_.take(), V{"scene.resetScreen"});
    EXPECT_EQ(logic_->getNowRound(), 1);
    EXPECT_EQ(logic_->getPlayerCount(), 3);
    EXPECT_EQ(role(2).getRoleName(), "P2");
}

// --- lights -----------------------------------------------------------------------------------------

TEST_F(BoxingRulesTest, TheSteadyLightsShowTheHealAndTheOpponentsNumbersWhiteWhereTwoWantOne)
{
    startThree();
    struct Case
    {
        bool p2Dead;
        std::vector<std::pair<int, const char*>> lit;
    };
    // The order matters, because both cases share one start and a dead P2 stays dead. Without P2
    // the shared 5 falls back from white to P1's blue.
    const Case cases[] = {
        {false, {{4, "red"}, {5, "white"}, {6, "blue"}, {7, "blue"}, {9, "magenta"}, {10, "magenta"}}},
        {true, {{4, "red"}, {5, "blue"}, {6, "blue"}, {7, "blue"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.p2Dead);
        if (c.p2Dead)
            role(2).setRoleBlood(0);
        host().clearBoardCommands();
        logic_->sendLEDCommand();
        // All twenty numbers must go out in one command, not one command for each light.
        ASSERT_EQ(host().boardCommands().size(), 1u);
        for (int number = 1; number <= 20; ++number)
        {
            const auto it =
                std::find_if(c.lit.begin(), c.lit.end(), [number](const auto& l) { return l.first == number; });
            // Lights are indexed from 0, so number 5 is found at index 4. Numbers missing from the
            // case must be off, which also catches a light too many.
            EXPECT_EQ(host().lights()[static_cast<size_t>(number - 1)].describe(),
                      it == c.lit.end() ? "off" : it->second)
                << number;
        }
    }
}

TEST_F(BoxingRulesTest, TheConnectionSweepsAndRestoresAfterThreeSeconds)
{
    startThree();
    logic_->onConnectionStateResult(true);
    EXPECT_EQ(log_.take(), (V{"ctrl.onConnectionState(1)", "board script x10", "ctrl.runLedScript(3.0)"}));
    // A lost connection is only passed on to the bar; no script is sent to a board that is gone.
    logic_->onConnectionStateResult(false);
    EXPECT_EQ(log_.take(), V{"ctrl.onConnectionState(0)"});
}

// --- awards -----------------------------------------------------------------------------------------

TEST_F(BoxingRulesTest, TheThirdDartPicksTheAwardVideo)
{
    struct Case
    {
        V darts;
        const char* video;
    };
    const Case cases[] = {
        {{"SB", "SB", "SB"}, "video/Hat_Trick.mp4"},
        {{"DB", "DB", "DB"}, "video/In_The_Black.mp4"},
        {{"SB", "DB", "SB"}, "video/Hat_Trick.mp4"},
        {{"T20", "T20", "T20"}, "video/Ton_80.mp4"},
        {{"T19", "T19", "T19"}, "video/In_A_Bed.mp4"},
        {{"D10", "D10", "D10"}, "video/In_A_Bed.mp4"},
        {{"T20", "T20", "S20"}, "video/Low_Ton.mp4"},
        {{"T20", "T20", "T17"}, "video/High_Ton.mp4"},
        {{"T20", "DB", "DB"}, "video/High_Ton.mp4"},
        {{"S1", "S1", "S1"}, nullptr},
        {{"T20", "S20", "S20"}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.darts[0] + " " + c.darts[1] + " " + c.darts[2]);
        // No case can knock anyone out: the hardest hits, three DB or three D10, take 6 of 12
        // blood.
        startThree();
        for (const std::string& d : c.darts)
            dart(d);
        V videos;
        for (const std::string& call : log_.take())
        {
            // rfind with position 0 can only match at the start, so this is a prefix test that
            // keeps the video calls and drops the rest of the turn.
            if (call.rfind("ctrl.runScoreAnimation", 0) == 0)
                videos.push_back(call);
        }
        EXPECT_EQ(videos, c.video ? V{std::string("ctrl.runScoreAnimation(") + c.video + ")"} : V{});
    }
}

// --- board errors, test darts, odd lists -------------------------------------------------------------

TEST_F(BoxingRulesTest, ABoardErrorHoldsTheDartsButNotTheChange)
{
    startThree();
    ASSERT_TRUE(host().sendBoardError());
    EXPECT_EQ(log_.take().size(), 1u);
    EXPECT_TRUE(logic_->isErrorState());
    dart("S5");
    EXPECT_TRUE(log_.take().empty());
    change();
    EXPECT_EQ(logic_->getPlayerIndex(), 1);
    dart("S1");
    // P1 throws now and P0 holds 1, so a scored S1 would have left P0 at 11. Unchanged blood shows
    // that the error still holds after the change.
    EXPECT_EQ(blood(), (std::vector<int>{12, 12, 12}));
    logic_->clearErrorState();
    log_.take();
    dart("S20");
    dart("S20");
    dart("S20");
    log_.take();
    // The turn has no darts left to hold back, so the error is neither shown nor remembered.
    ASSERT_TRUE(host().sendBoardError()); // after the third dart: ignored
    EXPECT_TRUE(log_.take().empty());
    EXPECT_FALSE(logic_->isErrorState());
}

// The text must have two numbers around a percent sign, both within range. Anything else is
// dropped without using up a dart.
TEST_F(BoxingRulesTest, ATestDartCountsOnlyWhenTheBoardCouldHaveThrownIt)
{
    struct Case
    {
        const char* text;
        bool counts;
    };
    const Case cases[] = {{"1%5", true},  {"4%50", true},  {"3", false},   {"", false},
                          {"0%5", false}, {"3%21", false}, {"9%5", false}, {"-999%72", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        startThree();
        std::string text = c.text;
        // Passes the characters of a local copy, so that a parser cutting the text in place would
        // show up in the comparison below.
        logic_->onTest(text.c_str());
        EXPECT_EQ(text, c.text); // the caller's text is left alone
        EXPECT_EQ(logic_->getDartCount(), c.counts ? 2 : 1);
    }
}

// With nobody on the list, a search for the next living boxer would have nothing to stop at, so
// every entry point has to return before it begins.
TEST_F(BoxingRulesTest, AnEmptyRoleListStartsNothingAndNeverSearches)
{
    start(0);
    logic_->changePlayer();
    logic_->sendLEDCommand();
    dart("T20");
    change();
    logic_->roleAttackEnd();
    EXPECT_TRUE(log_.take().empty());
    EXPECT_EQ(logic_->getPlayerRole(0), nullptr);
}

// Roles are kept by order of adding, not by type, and removing one closes the gap: after
// BOXING_ROLE_1 goes, BOXING_ROLE_2 moves up to index 1.
TEST_F(BoxingRulesTest, TheRoleListKeepsTheOrderOfAssignmentAndOffersTheGuestAgain)
{
    BoxingGameLogic* logic = BoxingGameLogic::getInstance();
    logic->addRule(BOXING_ROLE_4, -100, "Owner");
    logic->addRule(BOXING_ROLE_1, -101, "Guest");
    logic->addRule(BOXING_ROLE_2, -101, "Guest");
    logic->addRule(BOXING_ROLE_6, 42, "Stored");
    logic->delectRule(BOXING_ROLE_1);
    logic->delectRule(BOXING_ROLE_3); // none: nothing
    ASSERT_EQ(logic->getPlayerCount(), 3);
    EXPECT_EQ(logic->getPlayerRole(0)->getRoleType(), BOXING_ROLE_4);
    EXPECT_EQ(logic->getPlayerRole(1)->getRoleType(), BOXING_ROLE_2);
    EXPECT_EQ(logic->getPlayerRole(2)->getRoleType(), BOXING_ROLE_6);
    EXPECT_TRUE(logic->UserIdIsSelect(-100));
    EXPECT_TRUE(logic->UserIdIsSelect(42));
    // The guest is still on the list as BOXING_ROLE_2 but is reported as not selected, so several
    // boxers may be played by guests. Other ids count as taken once added.
    EXPECT_FALSE(logic->UserIdIsSelect(-101));
    EXPECT_FALSE(logic->UserIdIsSelect(7));
}

// Death is remembered apart from the blood value: once blood reaches 0, setting it to 5 does not
// revive. Setting the total clears death and refills the blood.
TEST(BoxingRole, BloodNeverPassesTheTotalAndOnlyANewTotalRevives)
{
    BoxingRole role;
    role.setRoleTotalBlood(12);
    role.setRoleBlood(15);
    EXPECT_EQ(role.getRoleBlood(), 12);
    role.setRoleBlood(0);
    EXPECT_TRUE(role.isDeath());
    role.setRoleBlood(5);
    EXPECT_TRUE(role.isDeath());
    role.setRoleTotalBlood(12);
    EXPECT_FALSE(role.isDeath());
    EXPECT_EQ(role.getRoleBlood(), 12);
}

} // namespace

// A screen and bar that left are never called: the rules speak to delegates that do nothing instead, so a
// dart, a change, a board error or a restart after they went neither reaches a gone screen nor stops.
TEST_F(BoxingRulesTest, AScreenAndBarThatLeftAreNeverCalled)
{
    startThree();
    // Each detach names the delegate that is leaving, and from here on the timeline may hold only
    // board and sound lines.
    BoxingGameLogic::detachSceneDelegate(&scene_);
    BoxingGameLogic::detachCtrlDelegate(&ctrl_);
    dart("S5");
    logic_->roleAttackEnd();
    dart("S4");
    change();
    ASSERT_TRUE(host().sendBoardError());
    logic_->clearErrorState();
    // Drives the connection report, which would otherwise reach the bar that has left.
    host().setBoardConnected(true);
    logic_->reThrowDart();
    logic_->reStartInGaming();
    expectOnlyBoardAndSound(log_.take());
    // The change had moved the turn to P1, so index 0 shows that the restart ran through with
    // nobody listening.
    EXPECT_EQ(logic_->getPlayerIndex(), 0);
}
