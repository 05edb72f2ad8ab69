// A 01 game played on the 01 screen from board messages up to its end and the results, twice: exactly the
// rows and counters the results write to the database file.
#include "SetupTestFixture.h"
#include "games/zero_one/GameOneScene.h"
#include "results/EndGameScene.h"
#include "setup/SelectGameScene.h"
#include "setup/SelectPlayerScene.h"

#include <string>
#include <vector>

using namespace engine;
using setup_test::kOwner;
using setup_test::kStoredGuest;
using setup_test::player;

namespace
{

using Rows = std::vector<std::vector<std::string>>;

// A 301 game of the owner, an anonymous guest and a stored guest, played on the 01 screen from board
// messages until the results screen takes over.
class PlayedGame : public setup_test::SetupScreenTest
{
protected:
    void startGame()
    {
        Context::setPlayerOrder({player(kOwner, true), player("Guest"), player(kStoredGuest)});
        GameOneLogic::removeAllData();
        GameOneLogic::getInstance()->init(3, 301);
        runAlone(SelectGameScene::createScene());
        director()->pushScene(SelectPlayerScene::createScene("301"));
        settle();
        run(GameOneScene::createScene());
        step(3.0);
    }
    // Round 1: the owner 180, the guest both bulls, the stored guest a bull and a one. Round 2: the owner
    // checks out 121.
    void playGame()
    {
        for (const char* d : {"T20", "T20", "T20"})
            dart(d);
        change();
        step(1.0);
        for (const char* d : {"SB", "DB"})
            dart(d);
        change();
        step(1.0);
        for (const char* d : {"SB", "S1"})
            dart(d);
        change();
        step(2.0);
        for (const char* d : {"T20", "T20", "S1"})
            dart(d);
        waitForResults();
    }
    // The finishing dart ends the game; the results replace the 01 screen as its end does.
    void waitForResults()
    {
        frames(1);
        ASSERT_TRUE(GameOneLogic::getInstance()->IsGameOver());
        ASSERT_NE(running<GameOneScene>(), nullptr);
        run(EndGameScene::createScene(GameType::TYPE_01));
        ASSERT_NE(running<EndGameScene>(), nullptr);
    }
};

TEST_F(PlayedGame, TheResultsAddTheRatingsAndTheCountersOfTheStoredPlayersToTheDatabase)
{
    startGame();
    playGame();
    EXPECT_EQ(Context::mPlayerList[0].rank, 1);
    EXPECT_EQ(resultLines(0)[0], "PPD: 50.17");
    EXPECT_EQ(counters(), (Rows{{kOwner, "0", "0", "0", "1", "1", "0", "0", "0", "0", "0"},
                                {kStoredGuest, "1", "1", "0", "0", "0", "0", "0", "0", "0", "0"}}));
    EXPECT_EQ(ppd(), (Rows{{"1", "0.00", "50.17"}, {"2", "0.00", "8.50"}}));
    // The other tables stay as the players' creation left them.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM MPR"), Rows{{"2"}});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PPR"), Rows{{"2"}});

    // The board's change button plays the same game again; its results add up with the first game's.
    change();
    settle();
    ASSERT_NE(running<GameOneScene>(), nullptr);
    EXPECT_EQ(Context::mPlayerList[0].name, kOwner);
    EXPECT_EQ(Context::mPlayerList[1].name, "Guest1");
    step(3.0);
    playGame();
    EXPECT_EQ(counters(), (Rows{{kOwner, "0", "0", "0", "2", "2", "0", "0", "0", "0", "0"},
                                {kStoredGuest, "1", "2", "0", "0", "0", "0", "0", "0", "0", "0"}}));
    EXPECT_EQ(ppd(), (Rows{{"1", "50.17", "50.17"}, {"2", "8.50", "8.50"}}));
}

} // namespace
