// The driver's `start` command: the player list as the player choice fills it, the rules object set up
// for the mode, the 01 screen faded in, and clear errors for modes and players that do not exist.
#include "GameOneTest.h"

#include "commands/GameDriverCommands.h"
#include "driver/Driver.h"

#include <sstream>

using namespace engine;
using darts_test::GameOneScreen;

namespace
{

// Sends command lines through a real driver and judges them by their effects rather than by
// printed text. A line goes through run() into the driver, whose registered game commands fill
// Context::mPlayerList and the GameOneLogic singleton; the tests then read both and let frames
// pass until the 01 screen can take darts. The player list and the rules object are shared state,
// so a second start within one test meets what the first one left.
class StartCommand : public GameOneScreen
{
protected:
    // Also checks that the command printed nothing, so an error has to come back in the result's
    // message.
    driver::Result run(const std::string& line)
    {
        std::ostringstream out;
        driver::Result result = driver_.runLine(line, out);
        EXPECT_EQ(out.str(), "");
        return result;
    }
    driver::Driver driver_;
    // The base fixture is set up first, then the game commands are added to this test's own
    // driver.
    void SetUp() override
    {
        GameOneScreen::SetUp();
        registerGameDriverCommands(driver_);
    }
};

TEST_F(StartCommand, FillsThePlayersAndStartsTheGameWithAFade)
{
    ASSERT_TRUE(SqlUtil::insertMaster("Karl", ""));
    // Empties the sound log, so that the later check sees only what the start itself played.
    sounds();
    ASSERT_EQ(run("start 501 Guest Karl:1,2,1 Guest Mia:0,1,2").status, driver::Result::Status::Ok);

    ASSERT_EQ(Context::mPlayerList.size(), 4u);
    // A bare Guest is numbered among the guests, not by seat: seats 0 and 2 become Guest1 and
    // Guest2 although Karl sits between them.
    const Player& guest = Context::mPlayerList[0];
    const Player& owner = Context::mPlayerList[1];
    const Player& mia = Context::mPlayerList[3];
    EXPECT_EQ(guest.name, "Guest1");
    EXPECT_FALSE(guest.isMaster);
    EXPECT_EQ(Context::mPlayerList[2].name, "Guest2");
    EXPECT_EQ(owner.name, "Karl");
    EXPECT_TRUE(owner.isMaster);
    EXPECT_EQ(owner.inOption, 1);
    EXPECT_EQ(owner.outOption, 2);
    EXPECT_EQ(owner.bullEye, 1);
    EXPECT_FALSE(mia.isMaster);
    EXPECT_EQ(mia.outOption, 1);
    EXPECT_EQ(mia.bullEye, 2);
    EXPECT_EQ(owner.total_Score, 501);

    GameOneLogic* rules = GameOneLogic::getInstance();
    EXPECT_EQ(rules->getStandarScore(), 501);
    EXPECT_EQ(rules->getPlayerCount(), 4);
    EXPECT_EQ(rules->getTotalRound(), 15);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/game_start.mp3"});

    frames(1);
    ASSERT_NE(director()->getTransition(), nullptr);
    EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
    // Longer than the 0.4 s fade, so the new screen is the running one.
    step(0.5);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(card(3), nullptr) << "the four-player cards";
    dart("T20");
    EXPECT_EQ(remaining(0), 441) << "the board reaches the new game";
}

TEST_F(StartCommand, ARestartedRunStartsOnAFreshRulesObject)
{
    ASSERT_EQ(run("start 301 Anna").status, driver::Result::Status::Ok);
    step(0.5);
    // 8 differs from the 10 rounds a 301 game starts with, so reading 10 after the second start
    // shows that the old value was dropped.
    GameOneLogic::getInstance()->setTotalRound(8);
    dart("T20");
    ASSERT_EQ(run("start 301 Anna Ben").status, driver::Result::Status::Ok);
    EXPECT_EQ(GameOneLogic::getInstance()->getTotalRound(), 10);
    EXPECT_EQ(remaining(0), 301);
    EXPECT_EQ(GameOneLogic::getInstance()->getPlayerCount(), 2);
}

TEST_F(StartCommand, ModesAndPlayersThatDoNotExistAreErrorsNamingWhatDoes)
{
    struct Case
    {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"start 401 Anna", "301, 501, 701, 901, 1101, 1501"},
        {"start CRICKET Anna", "301, 501, 701, 901, 1101, 1501"},
        {"start 301", "usage"},
        {"start 301 A B C D E", "1 to 4 players"},
        {"start 301 Anna:2,0,0", "IN 0 (open) or 1 (double in)"},
        {"start 301 Anna:0,3,0", "OUT 0 (open)"},
        {"start 301 Anna:0,0,3", "BULL 0 (50/50)"},
        {"start 301 Anna:0,0", "IN,OUT,BULL"},
        {"start 301 Anna:0,0,0,0", "IN,OUT,BULL"},
        {"start 301 Anna:a,0,0", "IN,OUT,BULL"},
        {"start 301 :0,0,0", "no name"},
    };
    // Each line must fail with a message containing its fragment, which keeps the reason for the
    // refusal tied to the right mistake.
    for (const Case& c : cases)
    {
        driver::Result result = run(c.line);
        EXPECT_EQ(result.status, driver::Result::Status::Error) << c.line;
        EXPECT_NE(result.message.find(c.mentions), std::string::npos) << c.line << ": " << result.message;
    }
    EXPECT_TRUE(Context::mPlayerList.empty()) << "nothing started";
    EXPECT_FALSE(director()->isSceneChangePending());
}

} // namespace
