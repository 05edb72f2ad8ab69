// Player records: turns, dart values under every bull rule, remaining score, PPD, PPR and the player list.
#include "core/Context.h"
#include "core/Player.h"
#include "core/Score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
Score turn(int a1, int n1, int a2, int n2, int a3, int n3)
{
    Score s;
    s.first_area = a1;
    s.first_score = n1;
    s.second_area = a2;
    s.second_score = n2;
    s.third_area = a3;
    s.third_score = n3;
    return s;
}

void expectTurn(const Score& s, std::vector<int> expected)
{
    EXPECT_EQ(
        (std::vector<int>{s.first_area, s.first_score, s.second_area, s.second_score, s.third_area, s.third_score}),
        expected);
}

Player named(const char* name, bool master = false)
{
    Player p;
    p.name = name;
    p.isMaster = master;
    return p;
}

// The player choice's anonymous guest.
Player anonymous()
{
    Player p = named("Guest");
    p.isAnonymous = true;
    return p;
}
} // namespace

TEST(PlayerRecords, NewRecordsStartEmpty)
{
    expectTurn(Score(), {-99, 0, -99, 0, -99, 0});
    Player p;
    EXPECT_EQ(p.userId, -1);
    EXPECT_FALSE(p.isMaster);
    EXPECT_EQ(p.total_Score, 0);
    expectTurn(p.nowScore, {-99, 0, -99, 0, -99, 0});
    EXPECT_EQ(p.glory.HT + p.glory.TITB + p.glory.Ton80 + p.glory.TIAB + p.glory.LowTon + p.glory.HighTon + p.glory.WH,
              0);
    EXPECT_TRUE(p.roundScores.empty());
}

TEST(PlayerRecords, DartValueUnderEveryBullRule)
{
    struct Case
    {
        int bullRule;
        int area;
        int number;
        int value;
    };
    const Case cases[] = {
        {0, 4, 50, 50}, {1, 4, 50, 50}, {2, 4, 50, 0},  {3, 4, 50, 25}, // inner bull
        {0, 5, 50, 50}, {1, 5, 50, 25}, {2, 5, 50, 0},  {3, 5, 50, 25}, // outer bull
        {0, -1, 1, 0},  {0, 0, 20, 0},  {0, -99, 0, 0},                 // voided, miss, not thrown
        {0, 1, 20, 20}, {2, 2, 20, 40}, {3, 3, 20, 60},                 // bull rule does not touch numbers
    };
    for (const Case& c : cases)
    {
        Player p;
        p.bullEye = c.bullRule;
        EXPECT_EQ(p.calculate(c.area, c.number), c.value)
            << "rule " << c.bullRule << " area " << c.area << " number " << c.number;
    }
}

TEST(PlayerRecords, SavingATurnMakesUnthrownDartsMisses)
{
    Player p;
    p.nowScore.first_area = 3;
    p.nowScore.first_score = 20;
    p.saveNowScore();
    ASSERT_EQ(p.roundScores.size(), 1u);
    expectTurn(p.roundScores[0], {3, 20, 0, 0, 0, 0});
    expectTurn(p.nowScore, {-99, 0, -99, 0, -99, 0});

    // The unused variant keeps the darts as they were.
    p.nowScore.first_area = 1;
    p.nowScore.first_score = 5;
    p.savefinalScore();
    expectTurn(p.roundScores[1], {1, 5, -99, 0, -99, 0});
}

TEST(PlayerRecords, RemainingScoreAndBust)
{
    Player p;
    p.setStandardScore(501);
    EXPECT_EQ(p.getStandardScore(), 501);
    EXPECT_EQ(p.total_Score, 501);
    p.roundScores.push_back(turn(3, 20, 3, 20, 3, 20));
    p.nowScore = turn(3, 19, 5, 50, -99, 0);
    p.calculateScore();
    EXPECT_EQ(p.total_Score, 501 - 180 - 57 - 50);

    // A bust voids the turn: the score goes back to what it was before it.
    p.overScore();
    expectTurn(p.nowScore, {-1, 1, -1, 1, -1, 1});
    p.calculateScore();
    EXPECT_EQ(p.total_Score, 501 - 180);

    // An overshoot shows as a negative remaining score.
    p.nowScore = turn(3, 20, 3, 20, 3, 20);
    p.roundScores.assign(2, turn(3, 20, 3, 20, 3, 20));
    p.calculateScore();
    EXPECT_EQ(p.total_Score, 501 - 540);
}

TEST(PlayerRecords, PointsPerDartCountEverySavedTurnAsThreeDarts)
{
    Player p;
    p.setStandardScore(501);
    p.nowScore = turn(3, 20, -99, 0, -99, 0);
    p.saveNowScore(); // 60 points, ended early: still three darts
    p.overScore();
    p.saveNowScore(); // a bust: three darts, no points
    p.nowScore = turn(1, 20, -99, 0, -99, 0);
    EXPECT_FLOAT_EQ(p.calculatePPD(), 80.0f / 7.0f);
}

TEST(PlayerRecords, PointsPerDartWithoutAnyDartIsZeroNotNaN)
{
    Player p;
    const float ppd = p.calculatePPD();
    EXPECT_FALSE(std::isnan(ppd));
    EXPECT_EQ(ppd, 0.0f);
}

TEST(PlayerRecords, EightyPercentPointsPerRound)
{
    Player p;
    p.setStandardScore(501);
    // 100, 100, 100 leave the sum at 300; 101 more reaches 401 >= 400.8 in the fourth turn.
    p.roundScores = {turn(3, 20, 2, 20, 0, 0), turn(3, 20, 2, 20, 0, 0), turn(3, 20, 2, 20, 0, 0),
                     turn(3, 20, 2, 20, 1, 1)};
    // Later turns change nothing.
    p.nowScore = turn(3, 20, 3, 20, 3, 20);
    EXPECT_FLOAT_EQ(p.calculatePPR(), 401.0f / 4.0f);

    // 400 points are below 80 % of 501: the threshold is compared exactly.
    Player q;
    q.setStandardScore(501);
    q.roundScores = {turn(3, 20, 2, 20, 0, 0), turn(3, 20, 2, 20, 0, 0), turn(3, 20, 2, 20, 0, 0),
                     turn(3, 20, 2, 20, 0, 0)};
    q.nowScore = turn(1, 1, -99, 0, -99, 0);
    EXPECT_FLOAT_EQ(q.calculatePPR(), 401.0f / 5.0f);
}

TEST(PlayerRecords, EightyPercentPointsPerRoundNeverReached)
{
    // The opponent finished first: the figure is the mean per turn played, never 0/0.
    Player p;
    p.setStandardScore(501);
    p.roundScores = {turn(3, 20, 0, 0, 0, 0), turn(1, 20, 0, 0, 0, 0)};
    const float ppr = p.calculatePPR();
    EXPECT_FALSE(std::isnan(ppr));
    EXPECT_FLOAT_EQ(ppr, 40.0f);

    Player none;
    none.setStandardScore(501);
    EXPECT_EQ(none.calculatePPR(), 0.0f);
}

TEST(PlayerRecords, BullCountersAndAwards)
{
    Player p;
    p.addSBullCount();
    p.addDBullCount();
    p.addDBullCount();
    EXPECT_EQ(p.getSBullCount(), 1);
    EXPECT_EQ(p.getDBullCount(), 2);
    p.glory.Ton80 = 3;
    p.glory.WH = 1;
    p.resetGlory();
    EXPECT_EQ(p.glory.Ton80, 0);
    EXPECT_EQ(p.glory.WH, 0);
}

TEST(PlayerRecords, ThrowCount)
{
    Player p;
    EXPECT_EQ(p.calculateThrowCount(Score()), 0);
    EXPECT_EQ(p.calculateThrowCount(turn(0, 0, -99, 0, -99, 0)), 1);
    EXPECT_EQ(p.calculateThrowCount(turn(-1, 1, -1, 1, -1, 1)), 3);
}

TEST(PlayerList, SetPlayerOrderNumbersOnlyTheAnonymousGuests)
{
    // Stored players keep their names even when they look like an anonymous guest's: an owner "Guest" and
    // a stored guest "Guest1" (rows kept from before such names were refused).
    struct Case
    {
        std::vector<Player> players;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{anonymous(), named("Anna"), anonymous(), named("guest"), named("Guest1")},
         {"Guest1", "Anna", "Guest2", "guest", "Guest1"}},
        {{named("Guest", true), anonymous(), named("Guest")}, {"Guest", "Guest1", "Guest"}},
        {{anonymous(), anonymous(), anonymous(), anonymous()}, {"Guest1", "Guest2", "Guest3", "Guest4"}},
    };
    for (const Case& c : cases)
    {
        Context::setPlayerOrder(c.players);
        std::vector<std::string> names;
        for (const Player& p : Context::mPlayerList)
            names.push_back(p.name);
        EXPECT_EQ(names, c.names);
    }
    // A list filled again (the next game of the same players) keeps the same numbers.
    Context::setPlayerOrder({named("Anna"), anonymous(), anonymous()});
    Context::setPlayerOrder(std::vector<Player>(Context::mPlayerList));
    EXPECT_EQ(Context::mPlayerList[1].name, "Guest1");
    EXPECT_EQ(Context::mPlayerList[2].name, "Guest2");

    Context::setPlayerOrder({});
    EXPECT_TRUE(Context::mPlayerList.empty());
}

TEST(PlayerList, WholeListOperations)
{
    Player a = named("A");
    a.setStandardScore(301);
    Player b = named("B");
    b.setStandardScore(301);
    Context::setPlayerOrder({a, b});
    Context::mPlayerList[0].nowScore = turn(3, 20, -99, 0, -99, 0);
    Context::savePlayerNowScore();
    EXPECT_EQ(Context::mPlayerList[0].roundScores.size(), 1u);
    EXPECT_EQ(Context::mPlayerList[1].roundScores.size(), 1u);
    expectTurn(Context::mPlayerList[1].roundScores[0], {0, 0, 0, 0, 0, 0});

    Context::mPlayerList[0].nowScore = turn(1, 1, -99, 0, -99, 0);
    Context::resetAllPlayerSocre();
    for (Player& p : Context::mPlayerList)
    {
        EXPECT_TRUE(p.roundScores.empty());
        EXPECT_EQ(p.total_Score, 301);
        expectTurn(p.nowScore, {-99, 0, -99, 0, -99, 0});
    }

    // A copy: changing it leaves the list alone; an index outside the list gives an empty player.
    Player copy = Context::getPlayer(1);
    copy.name = "changed";
    EXPECT_EQ(Context::mPlayerList[1].name, "B");
    EXPECT_EQ(Context::getPlayer(2).name, "");
    EXPECT_EQ(Context::getPlayer(-1).userId, -1);
    Context::setPlayerOrder({});
}
