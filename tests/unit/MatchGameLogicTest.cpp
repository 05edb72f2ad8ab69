// The match model: its three games, what a new match and a discarded one hold, and its log.
#include "games/MatchGameLogic.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{

// The match is one shared object, so it is discarded before and after each test and no game data
// passes from one test to the next.
class MatchGameLogicTest : public testing::Test
{
protected:
    void SetUp() override { MatchGameLogic::removeAllData(); }
    void TearDown() override { MatchGameLogic::removeAllData(); }
};

// The three games must be distinct objects. An index out of range falls to the third game instead
// of failing, so a wrong index changes that game unnoticed.
TEST_F(MatchGameLogicTest, IndexZeroAndOneAreTheFirstTwoGamesAndAnyOtherIndexTheThird)
{
    MatchGameLogic* match = MatchGameLogic::getInstance();
    GameRound* games[] = {match->getGameRound(0), match->getGameRound(1), match->getGameRound(2)};
    EXPECT_NE(games[0], games[1]);
    EXPECT_NE(games[1], games[2]);
    for (int index : {3, -1, 99})
        EXPECT_EQ(match->getGameRound(index), games[2]) << index;
}

TEST_F(MatchGameLogicTest, ANewMatchHasThreeBlankGamesAndADiscardedOneIsGone)
{
    MatchGameLogic* match = MatchGameLogic::getInstance();
    Player p;
    p.name = "Anna";
    // Fills every field checked below, so that a field init forgets to clear shows up.
    for (int i = 0; i < 3; ++i)
    {
        GameRound* game = match->getGameRound(i);
        game->setGameMode("501");
        game->setPlayerList({p});
        game->setWiner("Anna");
        game->setEnd(true);
    }
    darts_test::LogCapture log;
    // Init blanks the games in place, and the same pointer stays in use afterwards.
    match->init();
    EXPECT_TRUE(log.contains("<MatchGameLogic> init"));
    for (int i = 0; i < 3; ++i)
    {
        GameRound* game = match->getGameRound(i);
        EXPECT_EQ(game->getGameMode(), "");
        EXPECT_TRUE(game->getPlayerList().empty());
        EXPECT_EQ(game->getWiner(), "");
        EXPECT_FALSE(game->IsEnd());
    }
    match->getGameRound(1)->setGameMode("STANDARD CRICKET");
    MatchGameLogic::removeAllData();
    // The instance is fetched anew because the old pointer must not be used after removeAllData.
    EXPECT_EQ(MatchGameLogic::getInstance()->getGameRound(1)->getGameMode(), "");
}

TEST_F(MatchGameLogicTest, TheGamesKeepCopiesOfTheirPlayersAndTheLogNamesTheModes)
{
    MatchGameLogic* match = MatchGameLogic::getInstance();
    std::vector<Player> players(2);
    players[0].name = "Anna";
    players[1].name = "Ben";
    match->getGameRound(0)->setPlayerList(players);
    // Changes the caller's list after it was handed over, then the returned list. Neither may
    // reach the game, so a change to a player has to go back through setPlayerList.
    players[0].name = "Changed";
    EXPECT_EQ(match->getGameRound(0)->getPlayerList()[0].name, "Anna");
    match->getGameRound(0)->getPlayerList()[0].name = "Changed";
    EXPECT_EQ(match->getGameRound(0)->getPlayerList()[0].name, "Anna");

    match->getGameRound(0)->setGameMode("501");
    match->getGameRound(2)->setGameMode("STANDARD CRICKET");
    darts_test::LogCapture log;
    match->printLog();
    // The log counts the games from 1, so index 0 is "1:". The second game was given no mode and
    // leaves its line empty after the colon.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"<MatchGameLogic> 1:501",
                                                     "<MatchGameLogic> 2:", "<MatchGameLogic> 3:STANDARD CRICKET"}));
}

} // namespace
