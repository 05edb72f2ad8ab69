// The online results' figures: the ranking the offline and online results share, the rate texts, the
// Cricket marks per round and the score upload of each kind of match.
#include "core/Player.h"
#include "core/PlayerRanking.h"
#include "online/results/OnlineResultRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Builds a turn from three pairs of area and number. Area 3 counts the number three times, area 1
// once and area 0 not at all, so turn(3, 20, 1, 5, 0, 0) is worth 60 + 5 + 0 = 65.
Score turn(int a1, int n1, int a2, int n2, int a3, int n3)
{
    Score s;
    // Darts are numbered from 1, not from 0.
    s.setDart(1, a1, n1);
    s.setDart(2, a2, n2);
    s.setDart(3, a3, n3);
    return s;
}

// Builds a Cricket turn from the marks of its three darts. A count of -1 adds nothing to the sum,
// so marks(2, -1, -1) is worth 2.
Round_item marks(int a, int b, int c)
{
    Round_item r;
    r.first_count = a;
    r.second_count = b;
    r.third_count = c;
    return r;
}

// One ranking situation, with totals and ranks both listed in throwing order.
struct RankCase
{
    const char* what;
    std::vector<int> totals;
    // True for the 01 games, where the lower remaining score is better.
    bool lowFirst;
    // Index of the player who has won outright, or -1 for none. It decides between equal totals:
    // 75 and 75 give places 1 and 2 with winner 0, but 1 and 1 with -1.
    int winner;
    // Equal players share a place and the next place is skipped, as in 1, 1, 3.
    std::vector<int> ranks;
};

class Ranking : public testing::TestWithParam<RankCase>
{
};

TEST_P(Ranking, GivesEveryPlayerItsPlace)
{
    const RankCase& c = GetParam();
    std::vector<Player> players(c.totals.size());
    for (size_t i = 0; i < players.size(); ++i)
        players[i].total_Score = c.totals[i];
    player_ranking::rank(players, c.lowFirst, c.winner);
    std::vector<int> ranks;
    for (const Player& p : players)
        ranks.push_back(p.rank);
    EXPECT_EQ(ranks, c.ranks);
    // Places are written into the players where they stand. An implementation that sorted the list
    // would move the totals and fail here.
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i].total_Score, c.totals[i]) << "the list keeps its throwing order";
}

// The cases are named by index because test names may not contain the blanks and punctuation of
// the descriptions.
INSTANTIATE_TEST_SUITE_P(
    ModesAndTies, Ranking,
    testing::Values(RankCase{"01: the user out, the opponent on 40", {0, 40}, true, -1, {1, 2}},
                    RankCase{"01: 40, 40 and 120 at the round limit", {40, 40, 120}, true, -1, {1, 1, 3}},
                    RankCase{"count-up: the higher total first", {310, 412}, false, -1, {2, 1}},
                    RankCase{"count-up: equal totals are a draw", {300, 300}, false, -1, {1, 1}},
                    RankCase{"Cricket: won by closing every target on equal points", {120, 120}, false, 1, {2, 1}},
                    RankCase{"Cricket: won by the first thrower on equal points", {75, 75}, false, 0, {1, 2}},
                    RankCase{"Cricket: at the round limit no one has won", {75, 75}, false, -1, {1, 1}},
                    RankCase{"Cricket: the winner on more points", {60, 90}, false, 1, {2, 1}},
                    RankCase{"no players", {}, true, -1, {}}),
    [](const testing::TestParamInfo<RankCase>& p) { return "case" + std::to_string(p.index); });

TEST(OnlineResultGameTypes, OfTheCountUpGamesAreTheRoomsNumbering)
{
    // These numbers return as the type in the upload cases of mode 2 below.
    EXPECT_EQ(online_results::countUpGameType(COUNT_UP), 2);
    EXPECT_EQ(online_results::countUpGameType(CRICKET_COUNT_UP), 3);
    EXPECT_EQ(online_results::countUpGameType(HALF_IT), 4);
}

TEST(OnlineResultRates, AreWrittenAsAStreamWritesAFloat)
{
    // A stream writes six significant digits and drops trailing zeros, so 1234567 turns into
    // 1.23457e+06 and 3.0 into 3. std::to_string would give "3.000000" instead.
    const std::pair<float, const char*> cases[] = {
        {25.5f, "25.5"}, {1.0f / 3.0f, "0.333333"}, {2.25f, "2.25"},       {3.0f, "3"},
        {0.0f, "0"},     {180.0f, "180"},           {123.456f, "123.456"}, {1234567.0f, "1.23457e+06"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(online_results::Convert(value), text) << value;
}

TEST(OnlineResultMarks, AreCountedOverTheTurnsTheySum)
{
    // 9 marks in 4 turns; the running total after the third turn (index 2) is 6.
    const std::vector<Round_item> turns = {marks(3, 1, 0), marks(2, -1, -1), marks(0, 0, 0), marks(1, 1, 1)};
    // An MPR round of 0 means there is none, so both figures are 9 marks over 4 turns, 2.25.
    online_results::MarksPerRound none = online_results::marksPerRound(turns, 0);
    EXPECT_FLOAT_EQ(none.allRounds, 2.25f);
    EXPECT_FLOAT_EQ(none.upToMprRound, 2.25f) << "without an MPR round both are the same";
    // Guards a division that ranked our players apart from every other device's on the server: the
    // running total of turns 0 to 2 is divided by the MPR round, 6 over 2, as all devices upload it (not
    // over the three turns it sums).
    online_results::MarksPerRound atTwo = online_results::marksPerRound(turns, 2);
    EXPECT_FLOAT_EQ(atTwo.allRounds, 2.25f);
    EXPECT_FLOAT_EQ(atTwo.upToMprRound, 3.0f);
    EXPECT_FLOAT_EQ(online_results::marksPerRound(turns, 1).upToMprRound, 6.0f) << "6 marks after turn 1, over 1";
    // The running total at index 3 is 4 + 2 + 0 + 3 = 9.
    EXPECT_FLOAT_EQ(online_results::marksPerRound(turns, 3).upToMprRound, 3.0f) << "9 over 3";
    online_results::MarksPerRound empty = online_results::marksPerRound({}, 3);
    EXPECT_EQ(empty.allRounds, 0.0f) << "no turn played divides nothing";
    EXPECT_EQ(empty.upToMprRound, 0.0f);
    // Index 9 lies outside the four turns, so it must be caught before the running total is looked
    // up.
    EXPECT_EQ(online_results::marksPerRound(turns, 9).upToMprRound, 0.0f)
        << "an MPR round beyond the turns played has no running total: 0, as the other devices upload";
}

// One kind of match, with the mode and type handed to scoreUpload and the full text expected from
// it.
struct UploadCase
{
    const char* what;
    int mode;
    int type;
    std::string expected;
};

class ScoreUpload : public testing::TestWithParam<UploadCase>
{
};

TEST_P(ScoreUpload, CarriesTheFieldsOfItsMatch)
{
    const UploadCase& c = GetParam();
    Player player;
    // Has to come before total_Score is set below, because it also resets the total to the start
    // score.
    player.setStandardScore(501);
    // A loser who never reached 80 % of the start: 65 and 22 in two turns.
    player.roundScores = {turn(3, 20, 1, 5, 0, 0), turn(1, 20, 1, 1, 1, 1)};
    // Reaches the text in the count-up games alone: as CountUp for type 2 and as CCountUp for type
    // 3. HALF IT sends 0 in both.
    player.total_Score = 412;
    // The seven awards get different values, so two swapped fields would show in the text.
    player.glory.HighTon = 1;
    player.glory.LowTon = 2;
    player.glory.Ton80 = 3;
    player.glory.HT = 4;
    player.glory.WH = 5;
    player.glory.TITB = 6;
    player.glory.TIAB = 7;
    player.addDBullCount();
    player.addSBullCount();
    player.addSBullCount();
    const std::vector<Round_item> turns = {marks(3, 1, 0), marks(2, -1, -1), marks(0, 0, 0), marks(1, 1, 1)};
    // Marks are passed for each kind of match, yet only Cricket may send them: mpr is the figure
    // up to the MPR round (6 over 2 = 3) and mpd the one over all turns (9 over 4 = 2.25).
    auto upload =
        online_results::scoreUpload(player, c.mode, c.type, online_results::marksPerRound(turns, c.mode == 1 ? 2 : 0));
    EXPECT_EQ(upload->toParamString(), c.expected);
}

// Shared by the expected texts. As a plain pointer it cannot be added to a literal, which is why
// each text starts as a std::string.
const char* const kCounters = "&HighTon=1&LowTon=2&Ton80=3&DB=1&SB=2&HT=4&WH=5&TITB=6&TIAB=7";

// For 501 the two turns give 65 + 22 = 87 points: 87 over 2 turns is 43.5 and over 6 darts 14.5.
// The uploads carry local=2, while a bare SendScoreProtocol defaults to 1.
INSTANTIATE_TEST_SUITE_P(FiveMatches, ScoreUpload,
                         testing::Values(
                             // The PPR of a player below 80 % is the mean of the turns played, never "nan".
                             UploadCase{"501 or 701", 0, 0,
                                        std::string("ActionId=3006&gameMode=0&gameType=0&ppr=43.5&ppd=14.5&mpr=&mpd=") +
                                            kCounters + "&CCountUp=0&CountUp=0&local=2"},
                             UploadCase{"Cricket", 1, 5,
                                        std::string("ActionId=3006&gameMode=1&gameType=5&ppr=&ppd=&mpr=3&mpd=2.25") +
                                            kCounters + "&CCountUp=0&CountUp=0&local=2"},
                             UploadCase{"COUNT UP", 2, 2,
                                        std::string("ActionId=3006&gameMode=2&gameType=2&ppr=&ppd=&mpr=&mpd=") +
                                            kCounters + "&CCountUp=0&CountUp=412&local=2"},
                             UploadCase{"CRICKET COUNT UP", 2, 3,
                                        std::string("ActionId=3006&gameMode=2&gameType=3&ppr=&ppd=&mpr=&mpd=") +
                                            kCounters + "&CCountUp=412&CountUp=0&local=2"},
                             UploadCase{"HALF IT sends no score", 2, 4,
                                        std::string("ActionId=3006&gameMode=2&gameType=4&ppr=&ppd=&mpr=&mpd=") +
                                            kCounters + "&CCountUp=0&CountUp=0&local=2"}),
                         [](const testing::TestParamInfo<UploadCase>& p) { return "match" + std::to_string(p.index); });

TEST(ScoreUploadOf01, ThePointsPerRoundStopAtEightyPerCent)
{
    Player winner;
    winner.setStandardScore(501);
    // Three turns of 180 add up to 180, 360 and 540. The third passes 80 % of 501, which is 400.8,
    // so the result is 540 over 3 = 180 per round and 60 per dart.
    winner.roundScores = {turn(3, 20, 3, 20, 3, 20), turn(3, 20, 3, 20, 3, 20), turn(3, 20, 3, 20, 3, 20)};
    auto upload = online_results::scoreUpload(winner, 0, 0, {});
    EXPECT_EQ(upload->ppr, "180");
    EXPECT_EQ(upload->ppd, "60");
    // Has a start score but no saved turn, so the mean would otherwise be 0 over 0.
    Player idle;
    idle.setStandardScore(501);
    EXPECT_EQ(online_results::scoreUpload(idle, 0, 0, {})->ppr, "0") << "no turn played gives 0, not nan";
}

} // namespace
