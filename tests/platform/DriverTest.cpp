// The headless driver: path rules, the exact output of its commands, and its errors.
#include "driver/Driver.h"
#include "audio/SoundEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "support/EngineFixture.h"
#include "ui/ListView.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include <filesystem>
#include <sstream>
#include <vector>

using namespace engine;
using driver::Driver;
using driver::Result;

namespace
{
// Feeds short scripts to the driver and compares its output, exit code and error text with exact
// expectations, on a small scene built anew for each test. The scene's layer has its own type
// because the driver prints type names. Commands reach the nodes through paths and touches, and
// the tests then read what the nodes counted or recorded. Exit code 0 means that the script ran
// through, 1 that an expect did not hold, and 2 that a command was unknown, badly written or
// refused.
class MainLayer : public Layer
{
};

// Counts the touches that begin inside its box. It serves both as the button to be tapped and,
// enlarged, as a dialog that covers it.
class TapTarget : public Node
{
public:
    int taps = 0;
    bool init() override
    {
        setContentSize(Size(100, 50));
        auto* l = EventListenerTouchOneByOne::create();
        // Swallowing keeps a touch taken here from going on to listeners below.
        l->setSwallowTouches(true);
        l->onTouchBegan = [this](Touch* t, Event*)
        {
            // The point is moved into the node's own space, so the box can start at 0,0 wherever
            // the node stands. The size is read at each touch, so a size set after init() counts
            // as well.
            Vec2 p = convertToNodeSpace(t->getLocation());
            return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p);
        };
        l->onTouchEnded = [this](Touch*, Event*) { ++taps; };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
        return true;
    }
};

class DriverCommands : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The sound engine is shared by the whole program; without the reset, sounds from an
        // earlier test could show up in this one's output.
        SoundEngine::getInstance()->reset();
        auto* scene = Scene::create();
        layer = createRef<MainLayer>();
        scene->addChild(layer);
        auto* root = Node::create();
        root->setName("Scene");
        layer->addChild(root);
        // This node has no name on purpose: the label below it must still be found as
        // Scene/Round_Title, as if it were a direct child.
        auto* unnamed = Node::create();
        root->addChild(unnamed);
        auto* title = Label::createWithSystemFont("Round 1", "", 30);
        title->setName("Round_Title");
        unnamed->addChild(title);
        button = createRef<TapTarget>();
        button->setName("Button_LED");
        button->setTag(1);
        button->setPosition(Vec2(100, 100));
        root->addChild(button);
        director()->runWithScene(scene);
        frames(1);
    }

    // Runs the script on the fixture's one driver and returns what it printed. Each call reads a
    // new stream, so line numbers in errors start again at 1, while what the driver remembers
    // carries over. lastError is replaced on each call, and is empty after a run without errors.
    std::string run(const std::string& script, int* rc = nullptr)
    {
        std::istringstream in(script);
        std::ostringstream out, err;
        int code = driver.runScript(in, out, err);
        if (rc)
            *rc = code;
        lastError = err.str();
        return out.str();
    }

    Driver driver;
    MainLayer* layer = nullptr;
    TapTarget* button = nullptr;
    std::string lastError;
};
} // namespace

TEST_F(DriverCommands, TextSceneAndDumpPrintTheirExactAnswer)
{
    EXPECT_EQ(run("text Scene/Round_Title\nscene\n"), "Round 1\nMainLayer\n");
    // Each level is indented by two blanks. A line gives the type, then name, text and tag where
    // the node has them, so the unnamed node prints as a bare type.
    EXPECT_EQ(run("dump Scene\n"), "Node \"Scene\"\n"
                                   "  Node\n"
                                   "    Label \"Round_Title\" text=\"Round 1\"\n"
                                   "  TapTarget \"Button_LED\" #1\n");
}

TEST_F(DriverCommands, DumpShowsHowAFittedTextIsShownWhileTextAndExpectKeepItsWords)
{
    auto* name = ui::Text::create("Alexander Longname", "", 10);
    name->setName("Name");
    name->setContentSize(Size(60, 24));
    // The name is too wide for 60 units and breaks at its blank; dump prints the break as a
    // backslash and an n, which keeps one node on one line.
    name->setOverflow(TextOverflow::WRAP);
    layer->addChild(name);
    auto* small = ui::Text::create("ABCDEFGHIJ", "", 10);
    small->setName("Small");
    small->setContentSize(Size(30, 20));
    // Ten letters at size 10 do not fit a width of 30, so the text shrinks and dump adds the size
    // in use.
    small->setOverflow(TextOverflow::SHRINK);
    layer->addChild(small);
    EXPECT_EQ(run("dump Name\ndump Small\n"),
              "Text \"Name\" text=\"Alexander Longname\" shown=\"Alexander\\nLongname\"\n"
              "Text \"Small\" text=\"ABCDEFGHIJ\" fontSize=4.9\n");
    int rc = -1;
    // The words after the path need no quotes, and they are compared with the full text, not with
    // the wrapped form.
    EXPECT_EQ(run("text Name\nexpect Name Alexander Longname\n", &rc), "Alexander Longname\n");
    EXPECT_EQ(rc, 0);
}

TEST_F(DriverCommands, PathsLookThroughUnnamedNodesAndFindByTagOrAtAnyDepth)
{
    std::string error;
    EXPECT_EQ(Driver::resolve("Scene/#1", error), button);
    EXPECT_EQ(Driver::resolve("//Round_Title", error)->getName(), "Round_Title");
    EXPECT_EQ(Driver::resolve("Scene/Nope", error), nullptr);
    // The names offered include Round_Title, which sits below the unnamed node, so the list
    // follows the same rule as the lookup.
    EXPECT_EQ(error, "no node \"Nope\" below Scene (there are: Button_LED, Round_Title)");
}

TEST_F(DriverCommands, TapReachesTheNodeAndRefusesHiddenOrCoveredOnes)
{
    int rc = -1;
    run("tap Scene/Button_LED\n", &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(button->taps, 1);

    auto* cover = createRef<TapTarget>();
    cover->setName("Dialog");
    // The cover is made larger than the button and added at order 10, so it lies on top. The
    // driver refuses before it sends a touch: neither counter moves.
    cover->setContentSize(Size(1920, 1080));
    layer->addChild(cover, 10);
    run("tap Scene/Button_LED\n", &rc);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(lastError, "line 1: Scene/Button_LED is covered by Dialog\n");
    EXPECT_EQ(button->taps, 1);
    EXPECT_EQ(cover->taps, 0);

    // With the cover gone, being hidden is the one reason left to refuse the tap.
    cover->removeFromParent();
    button->setVisible(false);
    run("tap Scene/Button_LED\n", &rc);
    EXPECT_EQ(lastError, "line 1: Scene/Button_LED is hidden\n");
}

TEST_F(DriverCommands, TapRefusesAListItemOutsideTheListsVisibleAreaUntilScrolledTo)
{
    auto* list = ui::ListView::create();
    list->setName("List");
    list->setContentSize(Size(200, 100));
    list->setPosition(Vec2(600, 600));
    layer->addChild(list, 5);
    // Five items of height 50 need 250, but the list shows 100: at the top Item0 and Item1, at the
    // bottom Item3 and Item4.
    int clicks[5] = {};
    for (int i = 0; i < 5; ++i)
    {
        auto* item = ui::Widget::create();
        item->setName("Item" + std::to_string(i));
        item->setContentSize(Size(200, 50));
        item->setTouchEnabled(true);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        item->addClickEventListener([&clicks, i](Ref*) { ++clicks[i]; });
        list->pushBackCustomItem(item);
    }
    // Lays the items out before the first tap, which needs their final places.
    list->doLayout();
    frames(1);

    int rc = -1;
    run("tap List/Item0\n", &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(clicks[0], 1);
    run("tap List/Item4\n", &rc);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(lastError, "line 1: List/Item4 is outside the visible area of its list; scroll first\n");
    EXPECT_EQ(clicks[4], 0);

    list->jumpToBottom();
    frames(1);
    run("tap List/Item4\n", &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(clicks[4], 1);
    // The rule works both ways: after the jump to the bottom it is the first item that lies
    // outside.
    run("tap List/Item0\n", &rc);
    EXPECT_EQ(lastError, "line 1: List/Item0 is outside the visible area of its list; scroll first\n");
}

TEST_F(DriverCommands, ExpectFailsWithExitOneAndStopsTheScript)
{
    int rc = -1;
    std::string out =
        run("expect Scene/Round_Title \"Round 1\"\nexpect Scene/Round_Title Round 2\ntext Scene/Round_Title\n", &rc);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(lastError, "line 2: expect Scene/Round_Title: the text is \"Round 1\", not \"Round 2\"\n");
}

TEST_F(DriverCommands, UnknownCommandsAndBadArgumentsAreErrorsWithExitTwo)
{
    int rc = -1;
    // The comment and the blank line are passed over without an error; `fly` is the first line to
    // fail.
    run("# a comment\n\nfly away\n", &rc);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(lastError.find(
                  "unknown command \"fly\" (commands: clock, drag, dump, exit, expect, help, log, quit, scene, sounds, "
                  "tap, tap-cell, text, type, wait)"),
              std::string::npos);
    run("wait soon\n", &rc);
    EXPECT_EQ(rc, 2);
}

TEST_F(DriverCommands, WaitAdvancesTheVirtualClockInFrames)
{
    bool fired = false;
    // Due at 1.0 s: the first wait stops 0.1 s short and the second adds just that.
    layer->scheduleOnce([&](float) { fired = true; }, 1.0f, "t");
    run("wait 0.9\n");
    EXPECT_FALSE(fired);
    run("wait 0.1\n");
    EXPECT_TRUE(fired);
}

TEST_F(DriverCommands, ClockFixesTheTimeOfDayWhichRunsOnWithTheVirtualClock)
{
    int rc = -1;
    run("clock 1798000000\n", &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(Clock::now(), 1798000000);
    // The time of day is in whole seconds: 2.5 s on from ...000 reads as ...002, not ...003.
    run("wait 2.5\n");
    EXPECT_EQ(Clock::now(), 1798000002);
    run("clock 100\n");
    EXPECT_EQ(Clock::now(), 100);
    // In turn: no value, a negative one, a word, and one value too many.
    for (const char* bad : {"clock\n", "clock -1\n", "clock soon\n", "clock 1 2\n"})
    {
        run(bad, &rc);
        EXPECT_EQ(rc, 2) << bad;
    }
    // The time source belongs to Clock and outlives the fixture, so it is cleared here to keep the
    // fixed time out of later tests.
    Clock::setNowSource({});
}

TEST_F(DriverCommands, SoundsAndLogPrintWhatHappenedSinceTheirLastCall)
{
    SoundEngine::getInstance()->setEffectsVolume(0.4f);
    SoundEngine::getInstance()->playEffect("audio/btn.mp3");
    engine::log("<MainScene> onSelectCallback: SETTING");
    // The second `sounds` must add nothing. If it repeated the effect, its line would follow the
    // first directly, which is the text that the second check looks for.
    std::string out = run("sounds\nsounds\nlog\n");
    EXPECT_NE(out.find("audio/btn.mp3 0.40\n"), std::string::npos);
    EXPECT_EQ(out.find("audio/btn.mp3 0.40\naudio"), std::string::npos);
    EXPECT_NE(out.find("<MainScene> onSelectCallback: SETTING\n"), std::string::npos);
}

TEST_F(DriverCommands, DragDeliversBeganMovedEnded)
{
    std::vector<std::string> phases;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*)
    {
        phases.push_back("began");
        // The listener has to claim the touch here, or it would get neither the moves nor the end.
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*)
    { phases.push_back("moved " + std::to_string(static_cast<int>(t->getLocation().y))); };
    l->onTouchEnded = [&](Touch*, Event*) { phases.push_back("ended"); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
    run("drag 500 100 500 200\n");
    // One begin, ten moves and one end make 12. Index 10 is thus the tenth move, which must reach
    // the target height of 200.
    ASSERT_EQ(phases.size(), 12u);
    EXPECT_EQ(phases.front(), "began");
    EXPECT_EQ(phases[10], "moved 200");
    EXPECT_EQ(phases.back(), "ended");
}

TEST_F(DriverCommands, TypeFillsATextFieldWithinItsMaxLengthAndRefusesOtherNodes)
{
    auto* field = ui::TextField::create("", "", 30);
    field->setName("Text_edit");
    field->setMaxLengthEnabled(true);
    field->setMaxLength(9);
    layer->addChild(field);
    int rc = -1;
    run("type Text_edit 3%20 and much more\n", &rc);
    EXPECT_EQ(rc, 0);
    // The nine characters kept are `3%20 and ` with its last blank. The percent sign is plain text
    // and is not decoded.
    EXPECT_EQ(field->getString(), "3%20 and ");
    run("type Scene/Round_Title hello\n", &rc);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(lastError, "line 1: Scene/Round_Title is a Label, not a text field or edit box\n");
}

// A strip of ten 300-wide cells, of which the first six fit the 1700-wide view.
class Strip : public ui::TableViewDataSource, public ui::TableViewDelegate
{
public:
    ~Strip() override = default;
    Size tableCellSizeForIndex(ui::TableView*, ssize_t) override { return Size(300, 447); }
    ssize_t numberOfCellsInTableView(ui::TableView*) override { return 10; }
    // Takes a used cell from the table if there is one and makes a new one otherwise. The cells
    // carry no content, as the test looks at their index alone.
    ui::TableViewCell* tableCellAtIndex(ui::TableView* table, ssize_t) override
    {
        ui::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : ui::TableViewCell::create();
    }
    // Notes the index of each touched cell in order, so the test sees which cell a tap really
    // reached.
    void tableCellTouched(ui::TableView*, ui::TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    std::vector<ssize_t> touched;
};

TEST_F(DriverCommands, TapCellTouchesTheCellShownForTheIndex)
{
    // The table is given plain pointers to this object, which therefore has to outlive the table's
    // time in the scene.
    Strip strip;
    ui::TableView* table = ui::TableView::create(&strip, Size(1700, 450));
    table->setDelegate(&strip);
    table->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    table->setName("Strip");
    table->setPosition(Vec2(100, 100));
    layer->getChildByName("Scene")->addChild(table);
    // Fills the table with cells; tap-cell can reach a cell only while it is shown.
    table->reloadData();
    int rc = -1;
    // Cell 5 spans 1500 to 1800, so the view's edge at 1700 cuts it, yet it can still be tapped.
    run("tap-cell Scene/Strip 1\ntap-cell Scene/Strip 5\n", &rc);
    EXPECT_EQ(rc, 0) << lastError;
    EXPECT_EQ(strip.touched, (std::vector<ssize_t>{1, 5}));

    struct Case
    {
        const char* line;
        const char* error;
    };
    // Cell 8 exists but would start at 8 * 300 = 2400, beyond the view. The next three are wrong
    // in form and get the usage line; the last names a node of another type.
    const std::vector<Case> cases{
        {"tap-cell Scene/Strip 8\n", "line 1: Scene/Strip shows no cell 8; scroll first\n"},
        {"tap-cell Scene/Strip -1\n", "line 1: usage: tap-cell PATH INDEX (INDEX from 0)\n"},
        {"tap-cell Scene/Strip 1.5\n", "line 1: usage: tap-cell PATH INDEX (INDEX from 0)\n"},
        {"tap-cell Scene/Strip\n", "line 1: usage: tap-cell PATH INDEX (INDEX from 0)\n"},
        {"tap-cell Scene/Round_Title 0\n", "line 1: Scene/Round_Title is a Label, not a table view\n"},
    };
    for (const Case& c : cases)
    {
        run(c.line, &rc);
        EXPECT_EQ(rc, 2) << c.line;
        EXPECT_EQ(lastError, c.error);
    }
    table->setVisible(false);
    run("tap-cell Scene/Strip 1\n", &rc);
    EXPECT_EQ(lastError, "line 1: Scene/Strip is hidden\n");
    // Still the two touches from the start: no refused command got through to a cell.
    EXPECT_EQ(strip.touched.size(), 2u);
    // The scene lives on until the fixture is torn down, but `strip` ends with this test, so the
    // table has to go first.
    table->removeFromParent();
}

// Guards the terminal driver that had no way out but the end of its input: `quit` and `exit` end the run
// with success, in a script and at the prompt, and the lines after them are never run.
TEST_F(DriverCommands, QuitAndExitEndTheRunAndTheLinesAfterThemAreNotRun)
{
    for (const char* word : {"quit", "exit"})
    {
        int rc = -1;
        // If `bogus` were run, the exit code would be 2 and lastError would not be empty.
        EXPECT_EQ(run(std::string("text Scene/Round_Title\n") + word + "\ntext Scene/Round_Title\nbogus\n", &rc),
                  "Round 1\n")
            << word;
        EXPECT_EQ(rc, 0) << word;
        EXPECT_EQ(lastError, "");

        Driver prompt;
        std::istringstream in(std::string("bogus\n") + word + "\nbogus\n");
        std::ostringstream out, err;
        // The last argument turns on the prompt. There a bad line is reported and the run goes on,
        // so the result is 0 in spite of the first `bogus`.
        EXPECT_EQ(prompt.runScript(in, out, err, true), 0);
        // One error for the first bad line, none for the line after the way out.
        EXPECT_EQ(err.str().find("unknown command"), err.str().rfind("unknown command")) << err.str();
        // One prompt for the bad line and one for the way out, then a line end; a third prompt
        // would mean that reading went on.
        EXPECT_EQ(out.str(), "darts> darts> \n");

        // The words take no arguments: with one they are an error, not a way out.
        run(std::string(word) + " now\n", &rc);
        EXPECT_EQ(rc, 2);
    }
}

// Guards a help that let a newcomer believe `start` had failed: it says first that time moves only with
// `wait`, and lists the ways out.
TEST_F(DriverCommands, HelpSaysTimeMovesOnlyWithWaitAndListsTheWaysOut)
{
    const std::string help = run("help\n");
    // A search from the end that may start at 0 alone matches nothing but the beginning, so this
    // asks for the help's first words.
    EXPECT_EQ(help.rfind("Time moves only with `wait`", 0), 0u) << help;
    EXPECT_NE(help.find("\nquit "), std::string::npos) << help;
    EXPECT_NE(help.find("\nexit "), std::string::npos) << help;
}

// Guards against a script's relative file name being looked up where the program never finds it: a picked
// picture named beside the script was uploaded as 0 bytes.
TEST(DriverScriptFiles, ARelativeNameIsTakenFromTheScriptsFolder)
{
    Driver d;
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(d.scriptFile("photo.png"), cwd + "/photo.png") << "the working directory until a script is read";
    d.setScriptFolder("/scenarios/online");
    EXPECT_EQ(d.scriptFile("photo.png"), "/scenarios/online/photo.png");
    // The step up is resolved in the answer: `online` and `..` cancel out.
    EXPECT_EQ(d.scriptFile("../photo.png"), "/scenarios/photo.png");
    EXPECT_EQ(d.scriptFile("/tmp/photo.png"), "/tmp/photo.png");
    // A relative script folder is itself taken from the working directory, so the result is a full
    // path again.
    d.setScriptFolder("online");
    EXPECT_EQ(d.scriptFile("photo.png"), cwd + "/online/photo.png");
}
