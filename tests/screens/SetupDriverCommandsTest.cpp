// The setup's driver commands: the player choice opened for a mode name, refused for an unknown one, and
// the stored statistics of a player read back.
#include "commands/SetupDriverCommands.h"
#include "SetupTestFixture.h"
#include "commands/GameDriverCommands.h"
#include "driver/Driver.h"
#include "setup/SelectPlayerScene.h"

#include <sstream>
#include <string>

namespace
{

// Feeds command lines to a driver as a console would and checks the returned status, the printed
// text and the scene stack. SetUp registers the setup commands on a driver owned by the fixture,
// and runLine() collects what a command prints in a stream the tests read afterwards. Commands
// that open a screen need settle() before the scene stack is inspected.
class SetupDriverCommands : public setup_test::SetupScreenTest
{
protected:
    void SetUp() override
    {
        SetupScreenTest::SetUp();
        registerSetupDriverCommands(driver);
    }
    driver::Result runLine(const std::string& line)
    {
        // Emptied first, so the stream holds the output of the latest command alone.
        out.str("");
        return driver.runLine(line, out);
    }

    driver::Driver driver;
    std::ostringstream out;
};

TEST_F(SetupDriverCommands, OpenPlayersPushesThePlayerChoiceForAModeName)
{
    // The quotes keep a mode name with a space together as one argument.
    ASSERT_EQ(runLine("open-players \"HALF IT\"").status, driver::Result::Status::Ok);
    settle();
    auto* choice = running<SelectPlayerScene>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getModeName(), "HALF IT");
    // Two scenes: the choice lies on top of the scene that was running, which stays beneath.
    EXPECT_EQ(director()->getSceneCount(), 2u);
}

TEST_F(SetupDriverCommands, AnUnknownModeIsAnErrorThatNamesTheModes)
{
    const driver::Result result = runLine("open-players 502");
    EXPECT_EQ(result.status, driver::Result::Status::Error);
    EXPECT_NE(result.message.find("\"501\""), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("\"MATCH MODE\""), std::string::npos) << result.message;
    // A missing argument is refused like an unknown mode; the scene count below covers both lines.
    EXPECT_EQ(runLine("open-players").status, driver::Result::Status::Error);
    settle();
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

// Guards help lines that left modes out (RPG from `start`, the RPG role choice from `open-players`): each
// line names every mode its command takes.
TEST_F(SetupDriverCommands, TheHelpLinesOfStartAndOpenPlayersNameEveryModeTheyTake)
{
    // SetUp registers the setup commands alone, and `start` comes from the game commands.
    registerGameDriverCommands(driver);
    ASSERT_EQ(runLine("help").status, driver::Result::Status::Ok);
    std::string startLine, openLine;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
    {
        // rfind with position 0 is a prefix test, and the trailing space keeps out commands whose
        // names merely begin with the same word.
        if (line.rfind("start ", 0) == 0)
            startLine = line;
        if (line.rfind("open-players ", 0) == 0)
            openLine = line;
    }
    for (const char* mode : {"301", "501", "701", "901", "1101", "1501", "BEYOND TOP", "BOXING", "RPG[:LEVEL]"})
        EXPECT_NE(startLine.find(mode), std::string::npos) << mode << " in " << startLine;
    // The quotes are part of the search: without them "COUNT UP" would be found inside "CRICKET
    // COUNT UP" and a missing mode would pass.
    for (const char* mode : {"\"301\"", "\"501\"", "\"701\"", "\"901\"", "\"1101\"", "\"1501\"", "\"STANDARD CRICKET\"",
                             "\"CUT THROAT\"", "\"COUNT UP\"", "\"CRICKET COUNT UP\"", "\"HALF IT\"", "\"BEYOND TOP\"",
                             "\"MATCH MODE\"", "\"BOXING\"", "\"RPG\""})
        EXPECT_NE(openLine.find(mode), std::string::npos) << mode << " in " << openLine;
}

TEST_F(SetupDriverCommands, StatsPrintsTheCountersAndTheHistoriesKept)
{
    Glory glory;
    glory.Ton80 = 2;
    SqlUtil::saveGlorybyName(glory, setup_test::kOwner);
    SqlUtil::saveSBullbyName(3, setup_test::kOwner);
    SqlUtil::savePPDbyName(41.5f, setup_test::kOwner);
    ASSERT_EQ(runLine("stats Anna").status, driver::Result::Status::Ok);
    // The counters left unset print as 0. PPD has one saved value, 41.5, shown with two decimals;
    // no MPR was saved, which prints a dash.
    EXPECT_EQ(out.str(), "Anna SB=3 DB=0 Ton80=2 HighTon=0 LowTon=0 HT=0 WH=0 TIAB=0 TITB=0 PPD=41.50 MPR=-\n");
}

} // namespace
