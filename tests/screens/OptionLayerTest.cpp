// The in-game option menu and its dialogs on their own: slide-in and labels, confirmations, the backdrop,
// the round entry and the connect entry, the round dialog's marks and answers, the help dialog.
#include "games/OptionLayer.h"
#include "board/HostNatives.h"
#include "core/DailogLayer.h"
#include "core/Language.h"
#include "games/DailogGameHelpLayer.h"
#include "games/DailogRoundSettingLayer.h"
#include "host/Host.h"
#include "layouts/DailogGameHelpLayerLayout.h"
#include "layouts/DailogLayerLayout.h"
#include "layouts/DailogRoundSettingLayerLayout.h"
#include "layouts/option_LayerLayout.h"
#include "support/ScreenFixture.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <climits>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
namespace O = layouts::option_Layer;
namespace R = layouts::DailogRoundSettingLayer;

namespace
{

// Appends each report instead of keeping the last, so a choice reported twice shows up as an extra
// element.
class Recorder : public OptionLayerCallback
{
public:
    void optionCallback(OptionLayerCallback::Type type) override { choices.push_back(type); }
    std::vector<OptionLayerCallback::Type> choices;
};

class Menu : public darts_test::ScreenTest
{
protected:
    // The host is reset before any menu exists because the menu reads the board's connection state
    // as it opens.
    void SetUp() override
    {
        ScreenTest::SetUp();
        host::Host::instance().reset();
        board::registerHostNatives();
        // The menus are the only children this layer gets, which lets menuOpen judge by the child
        // count alone.
        holder_ = Layer::create();
        show(holder_);
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        // The host is a singleton, so a board left connected by a test would otherwise still be
        // connected for the next one.
        host::Host::instance().reset();
    }

    // The callback and the disabled round entry are set before the menu joins the scene. The 0.15
    // s step then carries the panel to its resting place, so that the entries can be tapped.
    OptionLayer* openMenu(bool roundDisabled = false)
    {
        OptionLayer* menu = OptionLayer::create();
        menu->setOptionCallback(&recorder_);
        if (roundDisabled)
            menu->RoundSettingDisable();
        holder_->addChild(menu);
        step(0.15);
        return menu;
    }
    static Node* entry(OptionLayer* menu, const char* path)
    {
        return ui::findNode<Node>(menu->getChildByName(O::kRoot), path);
    }
    static ui::Text* label(OptionLayer* menu, const char* path)
    {
        return ui::findNode<ui::Text>(entry(menu, path), O::kEntryText);
    }
    // Finds the question among the menu's direct children. Null means that no question is open,
    // which the tests use to show that one has closed.
    static DailogLayer* box(OptionLayer* menu)
    {
        for (Node* child : menu->getChildren())
            if (auto* found = dynamic_cast<DailogLayer*>(child))
                return found;
        return nullptr;
    }
    static Node* boxButton(DailogLayer* dialog, const char* path)
    {
        return ui::findNode<Node>(dialog->getChildByName(layouts::DailogLayer::kRoot), path);
    }
    // Tells only whether the holder has a child, not which one, so a test that opens a second menu
    // has to remove the first.
    bool menuOpen() const { return holder_->getChildrenCount() > 0; }

    Layer* holder_ = nullptr;
    Recorder recorder_;
};

// Builds the menu by hand because openMenu would already have stepped past the starting position
// checked here.
TEST_F(Menu, SlidesInFromTheRightWithItsSoundAndDictionaryLabels)
{
    OptionLayer* menu = OptionLayer::create();
    holder_->addChild(menu);
    Node* panel = entry(menu, O::kOption);
    // The panel starts with its x at 1920 and ends its own width further left: a panel 500 wide
    // would come to rest at 1420.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 1920.0f);
    // Read before any time has passed, so the sound belongs to the opening itself and not to the
    // end of the slide.
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/option.mp3"});
    step(0.15);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 1920.0f - panel->getContentSize().width);
    EXPECT_EQ(label(menu, O::kBtnRoundSetting)->getString(), Language::getStringByKey("Roundsetting"));
    EXPECT_EQ(label(menu, O::kBtnConnectBle)->getString(), Language::getStringByKey("Connect"));
}

// All three taps go to the same menu without reopening it, so each one also depends on the
// previous choice having left it open.
TEST_F(Menu, ChoicesWithoutAQuestionAreReportedAtOnceAndTheMenuStays)
{
    OptionLayer* menu = openMenu();
    ASSERT_TRUE(tap(entry(menu, O::kBtnRoundSetting)));
    ASSERT_TRUE(tap(entry(menu, O::kBtnHelp)));
    ASSERT_TRUE(tap(entry(menu, O::kBtnConnectBle)));
    EXPECT_EQ(recorder_.choices, (std::vector<OptionLayerCallback::Type>{OptionLayerCallback::ROUND_SETTING,
                                                                         OptionLayerCallback::GAME_HELP,
                                                                         OptionLayerCallback::CONNECT_BLE}));
    EXPECT_TRUE(menuOpen());
}

// One row for the Confirmed test: the entry to tap, the dictionary key of the question it raises,
// and the choice reported after OK.
struct Question
{
    const char* entry;
    const char* messageKey;
    OptionLayerCallback::Type type;
};

// GoogleTest finds this overload through the namespace of Question and names the row by its entry
// path; without it, a failure would print the struct's raw bytes.
void PrintTo(const Question& q, std::ostream* os)
{
    *os << q.entry;
}

class Confirmed : public Menu, public testing::WithParamInterface<Question>
{
};

// Cancel and OK run on one menu with one recorder. The single element expected at the end
// therefore shows both that OK reported once and that the cancelled round added nothing.
TEST_P(Confirmed, CancelKeepsTheMenuAndOkReportsOnceAndClosesIt)
{
    const Question& q = GetParam();
    OptionLayer* menu = openMenu();
    ASSERT_TRUE(tap(entry(menu, q.entry)));
    DailogLayer* question = box(menu);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(recorder_.choices.empty()) << "nothing before the answer";
    EXPECT_EQ(ui::findNode<ui::Text>(question->getChildByName(layouts::DailogLayer::kRoot), layouts::DailogLayer::kText)
                  ->getString(),
              Language::getStringByKey(q.messageKey));
    // The text can be checked at once, but the box gets 0.3 s to finish opening before its button
    // is tapped.
    step(0.3);
    ASSERT_TRUE(tap(boxButton(question, layouts::DailogLayer::kButtonCancel)));
    EXPECT_EQ(box(menu), nullptr);
    EXPECT_TRUE(menuOpen());
    EXPECT_TRUE(recorder_.choices.empty());

    ASSERT_TRUE(tap(entry(menu, q.entry)));
    step(0.3);
    // The cancelled question has left the menu, so the new one is looked up again instead of
    // reusing the earlier pointer.
    ASSERT_TRUE(tap(boxButton(box(menu), layouts::DailogLayer::kButtonOk)));
    EXPECT_EQ(recorder_.choices, std::vector<OptionLayerCallback::Type>{q.type});
    EXPECT_FALSE(menuOpen());
}

// Each row runs as a test of its own with a fresh menu and recorder. An entry that asks before it
// reports belongs here; those that report at once are covered by the test above.
INSTANTIATE_TEST_SUITE_P(
    Questions, Confirmed,
    testing::Values(Question{O::kBtnResetDartCount, "Rethrow_msg", OptionLayerCallback::RESET_DART},
                    Question{O::kBtnRestartGame, "Restart_msg", OptionLayerCallback::RESTART_GAME},
                    Question{O::kBtnBackMainview, "Backmenu_msg", OptionLayerCallback::BACK_MAINVIEW},
                    Question{O::kBtnChangePlayer, "Playerchange_msg", OptionLayerCallback::CHANGE_PLAYER}));

TEST_F(Menu, TheBackdropClosesTheMenuWithoutAReport)
{
    OptionLayer* menu = openMenu();
    ASSERT_TRUE(tap(entry(menu, O::kBg)));
    EXPECT_FALSE(menuOpen());
    EXPECT_TRUE(recorder_.choices.empty());
}

TEST_F(Menu, AnEntryLightsUpWhileHeld)
{
    OptionLayer* menu = openMenu();
    // The point is taken once, so press and release hit the same spot: the label turns yellow on
    // the press and is white again after the release.
    const Vec2 at = centreOf(entry(menu, O::kBtnHelp));
    press(at);
    EXPECT_EQ(label(menu, O::kBtnHelp)->getTextColor(), Color4B(255, 255, 0, 255));
    release(at);
    EXPECT_EQ(label(menu, O::kBtnHelp)->getTextColor(), Color4B(255, 255, 255, 255));
}

TEST_F(Menu, ADisabledRoundEntryIsGreyAndCannotBeChosen)
{
    OptionLayer* menu = openMenu(true);
    // This grey is 100 per channel, darker than the 125 of a connect entry disabled by a connected
    // board.
    EXPECT_EQ(label(menu, O::kBtnRoundSetting)->getTextColor(), Color4B(100, 100, 100, 255));
    (void)tap(entry(menu, O::kBtnRoundSetting)); // the panel under it takes the touch and does nothing
    EXPECT_TRUE(recorder_.choices.empty());
    EXPECT_TRUE(menu->getParent()) << "a tap on the panel does not close the menu";
}

TEST_F(Menu, WithTheBoardConnectedAtOpeningTheConnectEntryIsGreyAndStaysSo)
{
    // Has to come before openMenu, since a change made while the menu is open has no effect on the
    // entry, as the last check shows.
    host::Host::instance().setBoardConnected(true);
    OptionLayer* connectedMenu = openMenu();
    auto* connect = dynamic_cast<ui::Button*>(entry(connectedMenu, O::kBtnConnectBle));
    EXPECT_FALSE(connect->isEnabled());
    EXPECT_EQ(label(connectedMenu, O::kBtnConnectBle)->getTextColor(), Color4B(125, 125, 125, 255));
    // A second menu is needed to see the other state, and the holder should hold one at a time.
    connectedMenu->removeFromParent();

    host::Host::instance().setBoardConnected(false);
    OptionLayer* menu = openMenu();
    connect = dynamic_cast<ui::Button*>(entry(menu, O::kBtnConnectBle));
    EXPECT_TRUE(connect->isEnabled());
    host::Host::instance().setBoardConnected(true);
    EXPECT_TRUE(connect->isEnabled()) << "the state is read when the menu opens";
}

// --- the round dialog ---

class RoundDialog : public darts_test::ScreenTest
{
protected:
    // Opens the dialog for the limit in force. Its callback captures the fixture and appends every
    // answer, and the 0.25 s step lets the panel reach full scale before a button is tapped.
    DailogRoundSettingLayer* open(int total)
    {
        DailogRoundSettingLayer* dialog = DailogRoundSettingLayer::creatDailog(total);
        dialog->callback = [this](RoundType answer) { answers.push_back(answer); };
        show(dialog);
        step(0.25);
        return dialog;
    }
    static ui::Button* button(DailogRoundSettingLayer* dialog, const char* path)
    {
        return ui::findNode<ui::Button>(dialog->getChildByName(R::kRoot), path);
    }
    // The dialog marks a limit by disabling its button, so the disabled buttons are the marked
    // ones. They are listed in the fixed order below, and an empty result means that no limit is
    // marked.
    static std::vector<std::string> marked(DailogRoundSettingLayer* dialog)
    {
        std::vector<std::string> names;
        for (const char* path :
             {R::kButton8Round, R::kButton12Round, R::kButton15Round, R::kButton20Round, R::kButtonInfinite})
            if (!button(dialog, path)->isEnabled())
                names.push_back(button(dialog, path)->getName());
        return names;
    }
    std::vector<RoundType> answers;
};

TEST_F(RoundDialog, MarksTheLimitInForce)
{
    struct Case
    {
        int total;
        std::vector<std::string> marked;
    };
    // The button named for 12 rounds stands for a limit of 10: a total of 10 marks Button_12round,
    // while a total of 12 matches no button and marks nothing.
    const Case cases[] = {{8, {"Button_8round"}},   {10, {"Button_12round"}},       {15, {"Button_15round"}},
                          {20, {"Button_20round"}}, {INT_MAX, {"Button_infinite"}}, {12, {}}};
    for (const Case& c : cases)
    {
        DailogRoundSettingLayer* dialog = open(c.total);
        EXPECT_EQ(marked(dialog), c.marked) << "limit " << c.total;
        // Each case gets a dialog of its own, so the previous one must leave the scene first.
        dialog->removeFromParent();
    }
}

TEST_F(RoundDialog, ReportsEveryChoiceMarksTheLastAndOkReportsNothing)
{
    // Reads and discards the sounds recorded so far, leaving only the dialog's own for the check
    // below.
    sounds();
    DailogRoundSettingLayer* dialog = open(20);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    EXPECT_FLOAT_EQ(ui::findNode<Node>(dialog->getChildByName(R::kRoot), R::kDailog)->getScale(), 1.0f);
    // With 20 in force, none of the three buttons tapped here starts out disabled. Each tap
    // reports immediately and moves the mark, so only the last one stays marked.
    ASSERT_TRUE(tap(button(dialog, R::kButton8Round)));
    ASSERT_TRUE(tap(button(dialog, R::kButtonInfinite)));
    ASSERT_TRUE(tap(button(dialog, R::kButton12Round)));
    // The third answer is ROUND_10 although the button tapped was Button_12round.
    EXPECT_EQ(answers, (std::vector<RoundType>{ROUND_8, ROUND_INFINITE, ROUND_10}));
    EXPECT_EQ(marked(dialog), std::vector<std::string>{"Button_12round"});
    ASSERT_TRUE(tap(button(dialog, R::kButtonOk)));
    // Still three answers: OK only closes the dialog, because the choice was already reported when
    // it was tapped.
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST(RoundLimits, EachAnswerStandsForItsLimit)
{
    const std::pair<int, int> cases[] = {{0, 8}, {1, 10}, {2, 15}, {3, 20}, {4, INT_MAX}};
    for (const auto& [type, limit] : cases)
    {
        // Starts at a value that no case expects, so a call that returned true without setting the
        // limit would fail the comparison.
        int got = -1;
        EXPECT_TRUE(roundLimitOf(type, got));
        EXPECT_EQ(got, limit) << "answer " << type;
    }
    // The values just outside 0 to 4 are refused, and the caller's variable keeps its 7, so a
    // limit already in force survives an unknown answer.
    int untouched = 7;
    EXPECT_FALSE(roundLimitOf(5, untouched));
    EXPECT_FALSE(roundLimitOf(-1, untouched));
    EXPECT_EQ(untouched, 7);
}

// --- the help dialog ---

class HelpDialog : public darts_test::ScreenTest
{
};

TEST_F(HelpDialog, ShowsThePictureTheHelpKeyNamesAndClosesWithOk)
{
    // The picture's file name comes from the dictionary, so the test compares with the looked-up
    // text instead of a fixed name.
    const std::string picture = Language::getStringByKey(kGameHelpCricket);
    ASSERT_FALSE(picture.empty());
    DailogGameHelpLayer* dialog = DailogGameHelpLayer::creatDailog(picture.c_str());
    sounds();
    show(dialog);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    step(0.25);
    Node* root = dialog->getChildByName(layouts::DailogGameHelpLayer::kRoot);
    auto* list = ui::findNode<ui::ListView>(root, layouts::DailogGameHelpLayer::kListView);
    // Must hold before the item at index 0 is read; it also shows that the help is a single
    // picture.
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItems()[0]->getDescriptionTexture(), picture);
    EXPECT_EQ(list->getItems()[0]->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_TRUE(tap(ui::findNode<Node>(root, layouts::DailogGameHelpLayer::kButtonOk)));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

} // namespace
