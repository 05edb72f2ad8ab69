// The online 01 rules where they differ from the offline ones: the calls to the screen, bar and turn timer
// in their order with the relayed frames, each turn stored at its change, 15 rounds for 501 and 701.
#include "online/matches/OnlineGameOneLogic.h"
#include "online/client/GameData.h"
#include "online/results/OnlineResultRecord.h"
#include "support/OnlineMatchFixture.h"
#include "support/RelayedCallLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kMe = 7;
constexpr int kThem = 9;

// Every call of the rules object, with the frames sent before it, in one log.
struct Recorder : darts_test::RelayedCallLog, GameOneSceneDelegate, GameOneCtrlDelegate, OnlineGameOneSceneDelegate
{
    void updateScreen(int p) override { note("updateScreen " + std::to_string(p)); }
    void changePlayer(int p) override { note("changePlayer " + std::to_string(p)); }
    void runChangePlayerAnimation(int p) override { note("runChangePlayerAnimation " + std::to_string(p)); }
    void runChangeRoundAnimation(std::string t) override { note("runChangeRoundAnimation " + t); }
    void endGameDelay(float) override { note("endGameDelay"); }
    void showChangePlayerBtn() override { note("showChangePlayerBtn"); }
    void StartReciprocal() override { note("StartReciprocal"); }
    void StopReciprocal() override { note("StopReciprocal"); }
};

using darts_test::relayed;

class OnlineGameOneLogicTest : public darts_test::OnlineMatchTest
{
protected:
    void TearDown() override
    {
        OnlineGameOneLogic::removeAllData();
        OnlineCenter::recordTraffic(false);
        OnlineMatchTest::TearDown();
    }
    OnlineGameOneLogic* start(int type = 0)
    {
        loginAs(kMe);
        startRoom(kMe, kThem, kMe, 0, type);
        OnlineGameOneLogic::removeAllData();
        OnlineGameOneLogic* rules = OnlineGameOneLogic::getInstance();
        rules->init(2);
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
    Recorder calls;
};

TEST_F(OnlineGameOneLogicTest, OwnDartsAreSentBeforeTheyScoreAndTheTimerFollowsTheTurn)
{
    OnlineGameOneLogic* rules = start();
    const std::vector<std::string> kinds{"send",         "StartReciprocal",          "StopReciprocal",
                                         "changePlayer", "runChangePlayerAnimation", "showChangePlayerBtn",
                                         "endGameDelay"};
    dart("T20");
    EXPECT_EQ(calls.only(kinds), (std::vector<std::string>{"send gameAction=2&area=3&value=20", "StartReciprocal"}));
    dart("T20");
    dart("T20");
    EXPECT_EQ(calls.only(kinds), (std::vector<std::string>{"send gameAction=2&area=3&value=20", "StartReciprocal",
                                                           "send gameAction=2&area=3&value=20", "StartReciprocal",
                                                           "showChangePlayerBtn"}));
    EXPECT_EQ(Context::mPlayerList[0].glory.Ton80, 0) << "not yet: the turn is counted at its change";
    ASSERT_TRUE(rules->sendChangePlayer());
    EXPECT_EQ(calls.only(kinds), (std::vector<std::string>{"send gameAction=3&area=0&value=0", "StopReciprocal",
                                                           "runChangePlayerAnimation 1", "changePlayer 1"}));
    EXPECT_EQ(Context::mPlayerList[0].glory.Ton80, 1) << "counted and stored at the change, not at the round";
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), 1u);

    // The opponent's darts score here without being sent back, and restart no countdown on this device's
    // screen but tell it all the same (the screen decides who counts).
    GameData d = relayed(2, 2, 20);
    rules->getOnlineData(&d);
    EXPECT_EQ(calls.only(kinds), std::vector<std::string>{"StartReciprocal"});
    EXPECT_EQ(Context::mPlayerList[1].total_Score, 461);

    // A finish ends the match once, with the timer stopped.
    Context::mPlayerList[1].setStandardScore(80); // 40 thrown in this turn, 40 to go
    GameData finish = relayed(2, 2, 20);
    rules->getOnlineData(&finish);
    EXPECT_EQ(calls.only(kinds), (std::vector<std::string>{"StartReciprocal", "StopReciprocal", "endGameDelay"}));
    EXPECT_TRUE(rules->isGameEnd());
    EXPECT_EQ(Context::mPlayerList[1].roundScores.size(), 0u) << "the winner's last turn stays the current one";
    GameData late = relayed(3);
    rules->getOnlineData(&late);
    EXPECT_FALSE(rules->sendChangePlayer());
    EXPECT_EQ(calls.only(kinds), std::vector<std::string>{});
}

// Guards the finish that stored the winner's last turn: the round list showed an empty round after the
// checkout for the 2 s before the results, and the upload's points per dart counted the two darts the
// winner never threw as misses. The turn's awards and bulls are still counted, once.
TEST_F(OnlineGameOneLogicTest, ACheckoutCountsTheLastTurnButStoresNoRoundAfterIt)
{
    OnlineGameOneLogic* rules = start();
    dart("S1");
    ASSERT_TRUE(rules->sendChangePlayer());
    Player& winner = Context::mPlayerList[1];
    winner.setStandardScore(50);
    GameData bull = relayed(2, 4, 50);
    rules->getOnlineData(&bull);
    ASSERT_TRUE(rules->isGameEnd());
    EXPECT_EQ(winner.roundScores.size(), 0u);
    EXPECT_EQ(winner.nowScore.first_area, 4);
    EXPECT_EQ(winner.getDBullCount(), 1) << "the last turn's bull is counted";
    EXPECT_EQ(online_results::scoreUpload(winner, online_results::kMode01, 0, {})->ppd, "50")
        << "one dart thrown, not three";
    // Nothing that follows the end counts the turn a second time.
    rules->endGame();
    EXPECT_EQ(winner.getDBullCount(), 1);
    EXPECT_EQ(winner.roundScores.size(), 0u);

    // A finishing turn of three darts keeps its award.
    rules = start();
    dart("S1");
    ASSERT_TRUE(rules->sendChangePlayer());
    Context::mPlayerList[1].setStandardScore(180);
    for (int i = 0; i < 3; ++i)
    {
        GameData t20 = relayed(2, 3, 20);
        rules->getOnlineData(&t20);
    }
    ASSERT_TRUE(rules->isGameEnd());
    EXPECT_EQ(Context::mPlayerList[1].glory.Ton80, 1);
    EXPECT_EQ(Context::mPlayerList[1].roundScores.size(), 0u);
}

TEST_F(OnlineGameOneLogicTest, BothStartScoresPlay15RoundsAndEachTurnIsStoredOnce)
{
    for (int type : {0, 1})
    {
        SCOPED_TRACE(type == 0 ? "501" : "701");
        OnlineCenter::purge();
        OnlineGameOneLogic* rules = start(type);
        EXPECT_EQ(rules->getStandarScore(), type == 0 ? 501 : 701);
        EXPECT_EQ(rules->getTotalRound(), 15);
        sounds();
        for (int round = 1; round <= 15; ++round)
        {
            ASSERT_FALSE(rules->isGameEnd()) << round;
            dart("S1");
            ASSERT_TRUE(rules->sendChangePlayer());
            GameData change = relayed(3);
            rules->getOnlineData(&change);
        }
        EXPECT_TRUE(rules->isGameEnd());
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "audio/finalround.mp3"), 1);
        for (const Player& p : Context::mPlayerList)
            EXPECT_EQ(p.roundScores.size(), 15u) << "no empty turn is added at the end";
        EXPECT_EQ(Context::mPlayerList[0].total_Score, (type == 0 ? 501 : 701) - 15);
    }
}

} // namespace
