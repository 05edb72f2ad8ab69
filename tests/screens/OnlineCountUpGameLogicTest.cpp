// The online count-up rules where they differ from the offline ones: the round's target applied on each
// device to the hit as the board reported it, the frames sent before the scoring, the turn timer, HALF
// IT's halving with a change of turn, the bull round's lights in the thrower's colour, one store of each
// turn, and what the board, the test entry and the change of turn may still do at the end.
#include "online/matches/OnlineCountUpGameLogic.h"
#include "host/Host.h"
#include "online/client/GameData.h"
#include "support/OnlineMatchFixture.h"
#include "support/RelayedCallLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

constexpr int kMe = 7;
constexpr int kThem = 9;

// Every call of the rules object, with the frames sent before it, in one log.
struct Recorder : darts_test::RelayedCallLog, CountUpSceneDelegate, CountUpCtrlDelegate, OnlineCountUpSceneDelegate
{
    void updateScreen(int p) override { note("updateScreen " + std::to_string(p)); }
    void changePlayer(int p) override { note("changePlayer " + std::to_string(p)); }
    void runChangePlayerAnimation(int p) override { note("runChangePlayerAnimation " + std::to_string(p)); }
    void runChangeRoundAnimation(std::string t) override { note("runChangeRoundAnimation " + t); }
    void endGame() override { note("endGame"); }
    void showErrorMsg(std::string) override { note("showErrorMsg"); }
    void showMissionView() override { note("showMissionView"); }
    void showChangePlayerBtn() override { note("showChangePlayerBtn"); }
    void runScoreAnimation(std::string v) override { note("runScoreAnimation " + v); }
    void StartReciprocal() override { note("StartReciprocal"); }
    void StopReciprocal() override { note("StopReciprocal"); }
};

using darts_test::relayed;

const char* variantName(CountUpType type)
{
    return type == HALF_IT ? "HALF IT" : type == CRICKET_COUNT_UP ? "CRICKET COUNT UP" : "COUNT UP";
}

class OnlineCountUpGameLogicTest : public darts_test::OnlineMatchTest
{
protected:
    void TearDown() override
    {
        OnlineCountUpGameLogic::removeAllData();
        OnlineCenter::recordTraffic(false);
        OnlineMatchTest::TearDown();
    }
    // A started match in which this device's user throws first.
    OnlineCountUpGameLogic* start(CountUpType type)
    {
        OnlineCenter::purge();
        loginAs(kMe);
        startRoom(kMe, kThem, kMe, 2, type == HALF_IT ? 4 : type == CRICKET_COUNT_UP ? 3 : 2);
        OnlineCountUpGameLogic::removeAllData();
        OnlineCountUpGameLogic* rules = OnlineCountUpGameLogic::getInstance();
        rules->init(2, type);
        rules->setSceneDelegate(&calls);
        rules->setCtrlDelegate(&calls);
        rules->setOnlineDelegate(&calls);
        rules->bingCCBluetooth();
        rules->startMatch();
        OnlineCenter::recordTraffic(true);
        return rules;
    }
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    // Both players' turns until `round` begins: mine ended from this device, the opponent's relayed.
    void toRound(OnlineCountUpGameLogic* rules, int round)
    {
        while (rules->getNowRound() < round)
        {
            ASSERT_TRUE(rules->sendChangePlayer());
            GameData change = relayed(3);
            rules->getOnlineData(&change);
        }
        calls.log.clear();
        OnlineCenter::takeTraffic();
    }
    Recorder calls;
};

// Each device applies the round's target to the hit as the board reported it: the own hit goes out as
// thrown and counts here only on the target; the opponent's relayed hit is filtered the same way.
TEST_F(OnlineCountUpGameLogicTest, TheRoundsTargetAppliesOnEachDeviceToTheHitAsThrown)
{
    struct Case
    {
        CountUpType type;
        int round;
        const char* dart; // thrown on this device and relayed as (area, number)
        int area;
        int number;
        int points; // what it adds on both devices
    };
    const Case cases[] = {
        {COUNT_UP, 1, "T7", 3, 7, 21},
        {COUNT_UP, 8, "SB", 5, 50, 50},
        {CRICKET_COUNT_UP, 1, "T20", 3, 20, 60},
        {CRICKET_COUNT_UP, 2, "S20", 1, 20, 0},
        {CRICKET_COUNT_UP, 7, "DB", 4, 50, 50},
        {CRICKET_COUNT_UP, 7, "S15", 1, 15, 0},
        {CRICKET_COUNT_UP, 8, "D16", 2, 16, 32},
        {CRICKET_COUNT_UP, 8, "SB", 5, 50, 50},
        {CRICKET_COUNT_UP, 8, "S14", 1, 14, 0},
        {HALF_IT, 1, "S15", 1, 15, 15},
        {HALF_IT, 3, "D7", 2, 7, 14},
        {HALF_IT, 3, "S20", 1, 20, 0},
        {HALF_IT, 6, "T3", 3, 3, 9},
        {HALF_IT, 6, "D3", 2, 3, 0},
        {HALF_IT, 9, "SB", 5, 50, 50},
        {HALF_IT, 9, "S20", 1, 20, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(variantName(c.type)) + " round " + std::to_string(c.round) + " " + c.dart);
        OnlineCountUpGameLogic* rules = start(c.type);
        toRound(rules, c.round);
        const int before = Context::mPlayerList[0].total_Score;
        dart(c.dart);
        const std::vector<std::string> sent = calls.only({"send"});
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], "send gameAction=2&area=" + std::to_string(c.area) + "&value=" + std::to_string(c.number));
        EXPECT_EQ(Context::mPlayerList[0].total_Score - before, c.points) << "own device";

        ASSERT_TRUE(rules->sendChangePlayer());
        const int opponentBefore = Context::mPlayerList[1].total_Score;
        GameData hit = relayed(2, c.area, c.number);
        rules->getOnlineData(&hit);
        EXPECT_EQ(Context::mPlayerList[1].total_Score - opponentBefore, c.points) << "the opponent's device";
    }
}

// The steady frame of each round; the bull round of HALF IT in the thrower's colour on every light, so
// that both devices show whose turn it is (white on the offline board).
TEST_F(OnlineCountUpGameLogicTest, TheSteadyLightsMarkTheTargetAndTheBullRoundTakesTheThrowersColour)
{
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    struct Case
    {
        CountUpType type;
        int round;
        std::set<int> lit;
    };
    const Case cases[] = {
        {COUNT_UP, 1, all},          {COUNT_UP, 8, all},         {CRICKET_COUNT_UP, 1, {20}},
        {CRICKET_COUNT_UP, 6, {15}}, {CRICKET_COUNT_UP, 7, all}, {CRICKET_COUNT_UP, 8, {15, 16, 17, 18, 19, 20}},
        {HALF_IT, 1, {15}},          {HALF_IT, 3, all},          {HALF_IT, 6, all},
        {HALF_IT, 8, {20}},          {HALF_IT, 9, all},
    };
    for (const Case& c : cases)
    {
        for (int thrower : {0, 1})
        {
            SCOPED_TRACE(std::string(variantName(c.type)) + " round " + std::to_string(c.round) + " thrower " +
                         std::to_string(thrower));
            OnlineCountUpGameLogic* rules = start(c.type);
            toRound(rules, c.round);
            if (thrower == 1)
            {
                ASSERT_TRUE(rules->sendChangePlayer());
            }
            host::Host::instance().clearBoardCommands();
            rules->sendLEDCommand();
            ASSERT_EQ(host::Host::instance().boardCommands().size(), 1u);
            for (int number = 1; number <= 20; ++number)
            {
                const host::BoardLight& light = host::Host::instance().lights()[static_cast<size_t>(number - 1)];
                const bool on = c.lit.count(number) != 0;
                EXPECT_EQ(light.on, on) << number;
                if (on)
                {
                    EXPECT_EQ(light.describe(), thrower == 0 ? "red" : "blue") << number;
                }
            }
        }
    }
}

TEST_F(OnlineCountUpGameLogicTest, HalfItHalvesATurnWithoutAHitAlsoWhenTheChangeEndsIt)
{
    OnlineCountUpGameLogic* rules = start(HALF_IT);
    Player& me = Context::mPlayerList[0];
    Player& them = Context::mPlayerList[1];
    // Round 1 (15): I hit one 15 and end after two darts; the opponent misses once and ends the turn.
    dart("S15");
    dart("S3");
    EXPECT_EQ(me.total_Score, 55);
    ASSERT_TRUE(rules->sendChangePlayer());
    EXPECT_EQ(me.total_Score, 55) << "a turn with a hit does not halve";
    GameData miss = relayed(2, 1, 4);
    rules->getOnlineData(&miss);
    EXPECT_EQ(them.total_Score, 40) << "not yet: darts are still to come";
    GameData change = relayed(3);
    rules->getOnlineData(&change);
    EXPECT_EQ(them.total_Score, 20) << "the change after one miss makes the turn three misses";
    // Round 2 (16): my odd total halves downwards.
    dart("S1"); // 55 stays 55 on a miss, then a 16 is not thrown: three misses
    ASSERT_TRUE(rules->sendChangePlayer());
    EXPECT_EQ(me.total_Score, 27);
    EXPECT_EQ(me.roundScores.size(), 1u);
    EXPECT_EQ(me.nowScore.first_area, 0) << "the off-target dart is stored as a miss";
}

TEST_F(OnlineCountUpGameLogicTest, OwnDartsAreSentBeforeTheyScoreAndAFourthRestartsTheTimerOnly)
{
    OnlineCountUpGameLogic* rules = start(HALF_IT);
    const std::vector<std::string> kinds{"send",
                                         "StartReciprocal",
                                         "StopReciprocal",
                                         "showChangePlayerBtn",
                                         "showMissionView",
                                         "runScoreAnimation",
                                         "updateScreen"};
    dart("S15");
    EXPECT_EQ(calls.only(kinds),
              (std::vector<std::string>{"send gameAction=2&area=1&value=15", "StartReciprocal", "updateScreen 0"}));
    dart("S1");
    dart("S2");
    EXPECT_EQ(calls.only(kinds),
              (std::vector<std::string>{"send gameAction=2&area=1&value=1", "StartReciprocal", "updateScreen 0",
                                        "send gameAction=2&area=1&value=2", "StartReciprocal", "showMissionView",
                                        "showChangePlayerBtn", "updateScreen 0"}));
    sounds();
    dart("T15");
    EXPECT_EQ(calls.only(kinds), (std::vector<std::string>{"send gameAction=2&area=3&value=15", "StartReciprocal"}));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 55) << "a fourth dart counts nothing";
    ASSERT_TRUE(rules->sendChangePlayer());
    EXPECT_EQ(calls.only(kinds), (std::vector<std::string>{"send gameAction=3&area=0&value=0", "updateScreen 0",
                                                           "StopReciprocal", "updateScreen 1"}));
}

// The board, the test entry and the change of turn on this device; each refused case sends nothing and
// scores nothing.
TEST_F(OnlineCountUpGameLogicTest, TheOwnInputCountsOnlyInTheOwnTurnOfARunningMatchWithoutAnErrorBox)
{
    OnlineCountUpGameLogic* rules = start(COUNT_UP);
    // Before this device's start check nothing counts.
    rules->init(2, COUNT_UP);
    dart("S5");
    rules->onTest("1%5");
    EXPECT_FALSE(rules->sendChangePlayer());
    EXPECT_TRUE(calls.only({"send"}).empty());
    EXPECT_EQ(rules->getDartCount(), 1);
    rules->startMatch();

    // The test entry scores and sends only in the own turn: in the opponent's it scored a typed dart for
    // the opponent.
    rules->onTest("1%5");
    EXPECT_EQ(calls.only({"send"}), std::vector<std::string>{"send gameAction=2&area=1&value=5"});
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 5);
    ASSERT_TRUE(rules->sendChangePlayer());
    calls.log.clear();
    EXPECT_FALSE(rules->sendChangePlayer()) << "the change button and the test change act only in the own turn";
    rules->onTest("1%5");
    dart("S5");
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_EQ(rules->getNowDartPlayerIndex(), 1) << "the board is not part of the opponent's turn";
    EXPECT_TRUE(calls.only({"send"}).empty());
    EXPECT_EQ(Context::mPlayerList[1].total_Score, 0);
    GameData back = relayed(3);
    rules->getOnlineData(&back);
    calls.log.clear();

    // A board error: the box blocks the board's darts and change key, not a relayed change of turn.
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    EXPECT_EQ(calls.only({"showErrorMsg"}), std::vector<std::string>{"showErrorMsg"});
    dart("S5");
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_TRUE(calls.only({"send"}).empty());
    EXPECT_EQ(rules->getNowDartPlayerIndex(), 0);
    rules->clearErrorState();
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_EQ(calls.only({"send"}), std::vector<std::string>{"send gameAction=3&area=0&value=0"});
    EXPECT_EQ(rules->getNowDartPlayerIndex(), 1);
}

// After the last round every turn is stored once (an extra turn of three misses halved a rebuilt HALF IT
// total), and no change of turn stores another or ends the match again.
TEST_F(OnlineCountUpGameLogicTest, TheLastRoundEndsTheMatchOnceWithEachTurnStoredOnce)
{
    for (CountUpType type : {COUNT_UP, CRICKET_COUNT_UP, HALF_IT})
    {
        SCOPED_TRACE(variantName(type));
        OnlineCountUpGameLogic* rules = start(type);
        const size_t rounds = type == HALF_IT ? 9u : 8u;
        for (size_t round = 1; round < rounds; ++round)
        {
            dart(type == HALF_IT ? "DB" : "S20"); // never halves
            ASSERT_TRUE(rules->sendChangePlayer());
            GameData change = relayed(3);
            rules->getOnlineData(&change);
        }
        dart("DB");
        ASSERT_TRUE(rules->sendChangePlayer());
        GameData last = relayed(3);
        rules->getOnlineData(&last);
        EXPECT_TRUE(rules->isGameEnd());
        EXPECT_EQ(calls.only({"endGame", "StopReciprocal"}).back(), "endGame");
        const int total = Context::mPlayerList[0].total_Score;
        for (const Player& p : Context::mPlayerList)
            EXPECT_EQ(p.roundScores.size(), rounds);

        // The change button still pulsing, the board's key, the timer and a late relayed change.
        EXPECT_FALSE(rules->sendChangePlayer());
        ASSERT_TRUE(host::Host::instance().sendChangeButton());
        GameData late = relayed(3);
        rules->getOnlineData(&late);
        dart("S20");
        rules->onTest("1%20");
        EXPECT_EQ(calls.only({"send", "endGame", "changePlayer", "runChangeRoundAnimation"}),
                  std::vector<std::string>{});
        for (const Player& p : Context::mPlayerList)
            EXPECT_EQ(p.roundScores.size(), rounds);
        EXPECT_EQ(Context::mPlayerList[0].total_Score, total);
    }
}

} // namespace
