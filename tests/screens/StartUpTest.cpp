// Start-up to the main menu, as on the device: the order of the sequence, the effect volume from the stored
// settings, the first-start dialog, the main menu's lights and its light test, the wheel's way on.
#include "AppDelegate.h"
#include "audio/SoundEngine.h"
#include "board/HostNatives.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "online/lobby/OnlineLoginRegisterScene.h"
#include "online/lobby/OnlineLoginScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "players/MyPageScene.h"
#include "setup/SelectGameScene.h"
#include "shell/MainScene.h"
#include "shell/SettingScene.h"
#include "social/ShareKit.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace
{
class StartUp : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The host, the sound engine and the Facebook plugin are single objects that outlive a
        // test. Without the resets, board commands, plays or the volume of one test would show up
        // in the next.
        host::Host::instance().reset();
        SoundEngine::getInstance()->reset();
        social::FacebookPlugin::getInstance()->reset();
    }
    void TearDown() override
    {
        // Each launch appends "Res" to the search order.
        FileUtils::getInstance()->setSearchResolutionsOrder({""});
        SoundEngine::getInstance()->reset();
        EngineTest::TearDown();
    }

    // The host's part of a launch: the natives, then the start-up sequence and the first frame.
    void launch()
    {
        // Must come before the launch: the main menu sends light commands to the board as soon as
        // it is entered.
        board::registerHostNatives();
        ASSERT_TRUE(app.launch());
        frames(1);
    }

    // What the first-start dialog leaves behind: the flag and the owner's row.
    static void nameSaved()
    {
        // Both parts are needed. With the flag set but no owner in the database the dialog still
        // comes, as the test with the damaged database shows.
        UserDefault::getInstance()->setBoolForKey("FirstStart", true);
        SqlUtil::init();
        SqlUtil::insertMaster("Anna", "");
    }

    // The type name of the running scene's first child, which is the screen itself inside its
    // plain scene. Empty when no scene runs or it has no children, so a comparison fails instead
    // of crashing.
    std::string runningScreen() const
    {
        Scene* scene = Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front()->getTypeName() : "";
    }

    // Declared before the app on purpose of order: members are built from top to bottom and
    // destroyed the other way, so the directory is there for the app's whole life.
    darts_test::TempWritableDir dir;
    AppDelegate app;
};

// The middle of the node in world coordinates, which is where the driver's touches are aimed.
Vec2 centreOf(const Node* node)
{
    return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

std::string hexOf(const std::vector<unsigned char>& bytes)
{
    return host::Host::hex(bytes);
}
} // namespace

TEST_F(StartUp, RunsItsStepsInOrderAndShowsTheMainMenu)
{
    // Must exist before the launch, or the first lines of the sequence are missed.
    darts_test::LogCapture log;
    launch();
    EXPECT_TRUE(social::FacebookPlugin::getInstance()->isInitialized());
    EXPECT_EQ(runningScreen(), "MainScene");
    // The index of the first line with the text, or -1 when there is none.
    auto at = [&](const std::string& text)
    {
        for (size_t i = 0; i < log.lines().size(); ++i)
        {
            if (log.lines()[i].find(text) != std::string::npos)
                return static_cast<long>(i);
        }
        return -1L;
    };
    long firstSizes = at("***TOVAK: winSize"), blank = at("***TOVAK:\n"), buttons = at("MyResources::loadBtnAnimation"),
         bulls = at("MyResources::loadBullAnimation");
    // One check against 0 is enough for all four: each later index must be greater than the one
    // before, so a missing line with its -1 breaks the chain.
    ASSERT_GE(firstSizes, 0);
    EXPECT_LT(firstSizes, blank);
    EXPECT_LT(blank, buttons);
    EXPECT_LT(buttons, bulls);
    EXPECT_EQ(FileUtils::getInstance()->getSearchResolutionsOrder().back(), "Res");
}

TEST_F(StartUp, EffectVolumeComesFromTheStoredVolumeAndStaysWithinRange)
{
    struct Case
    {
        const char* stored; // the JSON value, or null for none
        float volume;
    };
    // The stored value is a percentage held to 0 to 100: 40 gives 0.4, 250 gives 1 and -3 gives 0.
    // With no value, or with a text instead of a number, the volume is full.
    for (Case c : {Case{nullptr, 1.0f}, Case{"40", 0.4f}, Case{"0", 0.0f}, Case{"250", 1.0f}, Case{"-3", 0.0f},
                   Case{"\"loud\"", 1.0f}})
    {
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete before reload() reads it.
        if (c.stored)
            std::ofstream(UserDefault::getInstance()->filePath()) << "{\"Volume\": " << c.stored << "}";
        else
            std::remove(UserDefault::getInstance()->filePath().c_str());
        UserDefault::getInstance()->reload();
        EXPECT_FLOAT_EQ(SettingScene::storedVolume() / 100.0f, c.volume) << (c.stored ? c.stored : "none");
    }
    // The loop checks just the reading of the setting. This part shows that a launch hands the
    // value on to the sound engine.
    std::ofstream(UserDefault::getInstance()->filePath()) << "{\"Volume\": 40}";
    UserDefault::getInstance()->reload();
    launch();
    EXPECT_FLOAT_EQ(SoundEngine::getInstance()->getEffectsVolume(), 0.4f);
}

TEST_F(StartUp, TheMainMenuSendsAllWhiteAndTheLightTestAScriptThatLeavesTheLightsBlue)
{
    launch();
    const auto& commands = host::Host::instance().boardCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(hexOf(commands.front().bytes), "24 21 06 01 ff ff ff ff ff ff ff ff ff ff 02");
    host::Host::instance().clearBoardCommands();

    nameSaved(); // no name dialog over the button
    Director::getInstance()->replaceScene(MainScene::createScene());
    frames(1);
    // The new main menu has sent its white again on entry. It is cleared here so that the single
    // command counted below is the light test's.
    host::Host::instance().clearBoardCommands();
    std::string error;
    Node* button = driver::Driver::resolve("Scene/Button_LED", error);
    ASSERT_NE(button, nullptr) << error;
    auto centre = centreOf(button);
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::BEGAN), centre);
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::ENDED), centre);
    ASSERT_EQ(host::Host::instance().boardCommands().size(), 1u);
    const auto& script = host::Host::instance().boardCommands().front();
    EXPECT_EQ(script.bytes.size(), 28u);
    ASSERT_EQ(script.frames.size(), 2u);
    EXPECT_EQ(script.frames[0].duration, 100);
    // The host has played the script through, so this is the state that it leaves the lights in.
    for (const auto& light : host::Host::instance().lights())
        EXPECT_EQ(light.describe(), "blue");
}

TEST_F(StartUp, TheNameDialogComesBackOnEveryEntryUntilANameIsSaved)
{
    launch();
    // Counts the dialogs directly under the main menu's layer; each match adds 1, so a doubled
    // dialog would show as 2.
    auto dialogs = [&]
    {
        int n = 0;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren().front()->getChildren())
            n += child->getTypeName() == "DailogSetNameLayer";
        return n;
    };
    EXPECT_EQ(dialogs(), 1);
    Director::getInstance()->replaceScene(MainScene::createScene());
    frames(1);
    EXPECT_EQ(dialogs(), 1);
    nameSaved();
    Director::getInstance()->replaceScene(MainScene::createScene());
    frames(1);
    EXPECT_EQ(dialogs(), 0);
}

TEST_F(StartUp, APopBackToTheMainMenuAfterTheNameDialogClosedItselfBuildsTheMenuAgain)
{
    launch();
    step(1.0); // the dialog has come in
    Scene* menu = Director::getInstance()->getRunningScene();
    std::string error;
    Node* ok = driver::Driver::resolve("//Button_ok", error);
    ASSERT_NE(ok, nullptr) << error;
    auto at = centreOf(ok);
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::BEGAN), at);
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::ENDED), at);
    frames(1); // the closed dialog is let go
    // Here the dialog's own button has set the flag, not nameSaved(): the test needs a dialog that
    // closed itself.
    ASSERT_TRUE(UserDefault::getInstance()->getBoolForKey("FirstStart", false));

    // The same main-menu object is entered again, as after a screen pushed over it is popped.
    Director::getInstance()->pushScene(SettingScene::createScene());
    frames(1);
    Director::getInstance()->popScene();
    frames(1);
    // Makes sure that the pop came back to the very same object. A new main menu would pass the
    // counts below without showing anything about a second entry.
    ASSERT_EQ(Director::getInstance()->getRunningScene(), menu);
    // Searches the whole tree below a node, the node included. It is a std::function because the
    // lambda has to call itself by name.
    std::function<int(const Node*, const std::string&)> count = [&](const Node* node, const std::string& type)
    {
        int n = node->getTypeName() == type;
        for (const Node* child : node->getChildren())
            n += count(child, type);
        return n;
    };
    int dialogs = count(menu, "DailogSetNameLayer"), wheels = count(menu, "MenuBtnLayer");
    // The second entry must neither bring back the closed dialog nor put a second wheel beside the
    // first.
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(wheels, 1);
}

TEST_F(StartUp, EveryWayHomeFromAScreenPushedOverTheMainMenuLeavesOneMainMenu)
{
    struct Case
    {
        const char* screen;
        // A function and not a finished scene, so that each screen is built when its turn comes,
        // over the main menu of that moment.
        std::function<Scene*()> make;
    };
    const Case cases[] = {
        {"SettingScene", [] { return SettingScene::createScene(); }},
        {"MyPageScene", [] { return MyPageScene::createScene(); }},
        {"SelectGameScene", [] { return SelectGameScene::createScene(); }},
        {"OnlineMenuScene", [] { return OnlineMenuScene::createScene(); }},
        {"OnlineLoginRegisterScene", [] { return OnlineLoginRegisterScene::createScene(1); }},
        {"OnlineLoginScene", [] { return OnlineLoginScene::createScene(1); }},
    };
    nameSaved();
    launch();
    for (const Case& c : cases)
    {
        Scene* menu = Director::getInstance()->getRunningScene();
        Director::getInstance()->pushScene(c.make());
        frames(1);
        ASSERT_EQ(runningScreen(), c.screen);
        std::string error;
        Node* back = driver::Driver::resolve("//Button_back", error);
        ASSERT_NE(back, nullptr) << c.screen << ": " << error;
        auto at = centreOf(back);
        driver::Driver::touch(static_cast<int>(EventTouch::EventCode::BEGAN), at);
        driver::Driver::touch(static_cast<int>(EventTouch::EventCode::ENDED), at);
        step(1.0);
        EXPECT_EQ(runningScreen(), "MainScene") << c.screen;
        // The way home does not pop back to the covered menu but puts a new one in its place. The
        // scene count of 1 shows that the old one isn't left below it, so repeated trips don't
        // pile up scenes.
        EXPECT_NE(Director::getInstance()->getRunningScene(), menu) << c.screen;
        EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u) << c.screen;
    }
}

TEST_F(StartUp, TheWheelCentresSelectGameAndATapOpensTheGameMenuWithTheDecisionSound)
{
    nameSaved();
    launch();
    std::string error;
    Node* centre = driver::Driver::resolve("//ButtonMid", error);
    ASSERT_NE(centre, nullptr) << error;
    EXPECT_EQ(centre->getDescriptionText(), "SELECT GAME");
    // Empties the record of plays, so that the one play expected below belongs to the tap.
    SoundEngine::getInstance()->takePlays();
    auto at = centreOf(centre);
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::BEGAN), at);
    driver::Driver::touch(static_cast<int>(EventTouch::EventCode::ENDED), at);
    auto plays = SoundEngine::getInstance()->takePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, "audio/decision4demo.mp3");
    step(0.5);
    EXPECT_EQ(runningScreen(), "SelectGameScene");
}

TEST_F(StartUp, TheDatabaseComesFirstThenSoundsAndAnimationsThenTheStoredVolumeThenTheMainMenu)
{
    // Each line is seen with the effect volume at the moment it is written.
    std::vector<std::pair<std::string, float>> seen;
    // The sink writes to a local list, so it is removed as soon as the launch is over, before that
    // list goes.
    const int sink = logging::addSink([&](const std::string& line)
                                      { seen.emplace_back(line, SoundEngine::getInstance()->getEffectsVolume()); });
    std::ofstream(UserDefault::getInstance()->filePath()) << "{\"Volume\": 40}";
    UserDefault::getInstance()->reload();
    launch();
    logging::removeSink(sink);
    // Searches from a given index and marks the test as failed when nothing is found. The result
    // is then the size of the list, which is no valid index.
    auto at = [&](const std::string& text, size_t from = 0)
    {
        for (size_t i = from; i < seen.size(); ++i)
        {
            if (seen[i].first.find(text) != std::string::npos)
                return i;
        }
        ADD_FAILURE() << "no line " << text;
        return seen.size();
    };
    const size_t database = at("SqlUtil::init()"), sounds = at("MyResources::preloadAudio"),
                 buttons = at("MyResources::loadBtnAnimation"), bulls = at("MyResources::loadBullAnimation");
    // The main menu's first deed: all the lights white.
    const size_t menu = at("setAllLEDColor R:1 G:1 B:1", bulls);
    // Stops before the list is read at these indexes. The search for the menu starts at the bull
    // animation's line, so a valid menu index means that bulls is valid too.
    ASSERT_LT(menu, seen.size());
    EXPECT_LT(database, sounds);
    EXPECT_LT(sounds, buttons);
    EXPECT_LT(buttons, bulls);
    // The stored 40 is already in the settings, yet this line is still written at full volume; by
    // the menu's first light command the engine is at 0.4.
    EXPECT_FLOAT_EQ(seen[bulls].second, 1.0f) << "the stored volume comes after the animations";
    EXPECT_FLOAT_EQ(seen[menu].second, 0.4f) << "and before the main menu";
    EXPECT_EQ(runningScreen(), "MainScene");
}

TEST_F(StartUp, EachKeyOfTheMainMenuOpensItsScreenAndEveryKeyPlaysTheDecisionSound)
{
    nameSaved();
    launch();
    struct Case
    {
        const char* key;
        const char* screen;
    };
    // "BOXING" and the empty key open no screen and leave the main menu running, but they play the
    // same sound as the others.
    for (Case c :
         {Case{"MY PAGE", "MyPageScene"}, Case{"SELECT GAME", "SelectGameScene"}, Case{"SETTING", "SettingScene"},
          Case{"ONLINE BATTLE", "OnlineLoginRegisterScene"}, Case{"BOXING", "MainScene"}, Case{"", "MainScene"}})
    {
        SCOPED_TRACE(c.key);
        // The case before may have left another screen running, so each key starts from a new main
        // menu.
        Director::getInstance()->replaceScene(MainScene::createScene());
        step(0.5);
        auto* menu = dynamic_cast<MainScene*>(Director::getInstance()->getRunningScene()->getChildren().front());
        ASSERT_NE(menu, nullptr);
        SoundEngine::getInstance()->takePlays();
        menu->onSelectCallback(c.key);
        step(0.5);
        EXPECT_EQ(runningScreen(), c.screen);
        auto plays = SoundEngine::getInstance()->takePlays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].path, "audio/decision4demo.mp3");
    }
}

TEST_F(StartUp, ADamagedDatabaseIsKeptAsideAndTheNameDialogComesBack)
{
    nameSaved();
    const std::string path = FileUtils::getInstance()->getWritablePath() + "save.db";
    // Replaces the database that nameSaved() made with 4096 bytes that are no SQLite file. This
    // must follow nameSaved(), so that the flag is set while the owner's row is lost.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    darts_test::LogCapture log;
    launch();
    EXPECT_TRUE(log.containsSubstring("a fresh database is started"));
    // The unreadable file is not deleted but kept under a second name beside the new database.
    EXPECT_TRUE(std::ifstream(path + ".damaged").good());
    // The settings still say a name was saved, but the fresh database has no owner: the dialog asks again.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("FirstStart", false));
    int dialogs = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren().front()->getChildren())
        dialogs += child->getTypeName() == "DailogSetNameLayer";
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(SqlUtil::hasOwner());
}
