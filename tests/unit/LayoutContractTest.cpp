// Every layout file holds what the code looks up in it (path, class, tag, root name), every layout file
// has a contract, and the layouts start in the states the screens rely on.
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/AllLayouts.h"
#include "layouts/DailogEditSNSLayerLayout.h"
#include "layouts/DailogGameHelpLayerLayout.h"
#include "layouts/DailogLayerLayout.h"
#include "layouts/DailogRoundSettingLayerLayout.h"
#include "layouts/DailogSetNameLayerLayout.h"
#include "layouts/EndGameSceneLayout.h"
#include "layouts/LayerHint1Layout.h"
#include "layouts/LayerHint2Layout.h"
#include "layouts/LayerHint3Layout.h"
#include "layouts/LayerPlayer1Layout.h"
#include "layouts/LayerPlayer2Layout.h"
#include "layouts/LayerPlayer3Layout.h"
#include "layouts/LayerPlayer4Layout.h"
#include "layouts/MatchModeLayerLayout.h"
#include "layouts/MenuLayerLayout.h"
#include "layouts/OnlineAlertDailogLayerLayout.h"
#include "layouts/OnlineSettingSceneLayout.h"
#include "layouts/SelectPlayerLayerLayout.h"
#include "layouts/option_LayerLayout.h"

#include "engine/Node.h"
#include "engine/Ref.h"
#include "support/EngineFixture.h"
#include "ui/LayoutLoader.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace layouts
{

// Failures name the layout rather than dump the contract's bytes.
void PrintTo(const LayoutContract& contract, std::ostream* out)
{
    *out << contract.file;
}

} // namespace layouts

namespace
{

// The path is cut at each '/', so "a/b" gives "a" and "b". An empty path gives no steps at all,
// which makes follow hand back the root itself. A slash at the end adds no step, while a doubled
// slash gives an empty one, which would match unnamed children.
std::vector<std::string> split(const std::string& path)
{
    std::vector<std::string> steps;
    std::stringstream in(path);
    for (std::string step; std::getline(in, step, '/');)
        steps.push_back(step);
    return steps;
}

// Builds the child list that follow puts into its failure text, so a wrong path can be corrected
// from the test output alone. Two children named "a" and "b" with tags 0 and 1 read "a#0, b#1".
std::string describeChildren(const engine::Node* node)
{
    std::string names;
    for (const engine::Node* child : node->getChildren())
    {
        if (!names.empty())
            names += ", ";
        // An unnamed child is marked as such but keeps its tag, because "#tag" is the one way a
        // path can reach it.
        names += (child->getName().empty() ? "(unnamed)" : child->getName()) + "#" + std::to_string(child->getTag());
    }
    return names.empty() ? "none" : names;
}

// Follows a path the way the code does (one direct child per step, by name or "#tag"; a scroll or list
// view's steps go into its inner container). Each step must match exactly one child: with two, the code
// would get whichever comes first.
engine::Node* follow(engine::Node* root, const std::string& path, std::string& problem)
{
    // With an empty path the loop is skipped and the root is returned with the problem text
    // untouched. Callers should therefore test the returned node, not the text.
    engine::Node* node = root;
    for (const std::string& step : split(path))
    {
        // Hits are gathered afresh for each step, and the search does not stop at the first one,
        // so that a second match is noticed.
        std::vector<engine::Node*> hits;
        // A scroll view's children live in its inner container, where the code's lookups look too.
        if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(node))
            node = scroll->getInnerContainer();
        for (engine::Node* child : node->getChildren())
        {
            // A rfind from position 0 tests just the start of the step. "#2" compares the tag with
            // 2, while any other step is compared with the child's name. What follows the '#' must
            // begin with a number, since std::stoi throws otherwise.
            bool match =
                step.rfind('#', 0) == 0 ? child->getTag() == std::stoi(step.substr(1)) : child->getName() == step;
            if (match)
                hits.push_back(child);
        }
        // No match and several matches both end the walk. Two children called "icon" give "matches
        // 2 children", so the text tells a duplicate from a missing node.
        if (hits.size() != 1)
        {
            // After a scroll view, node already points to its inner container, so the name and
            // children reported here are the container's and not the scroll view's.
            problem = path + ": step \"" + step + "\" matches " + std::to_string(hits.size()) + " children of \"" +
                      node->getName() + "\" (children: " + describeChildren(node) + ")";
            return nullptr;
        }
        node = hits.front();
    }
    return node;
}

// Gives each contract a readable test name. GoogleTest accepts letters, digits and underscores
// there and needs the names to be unique, so "a/X.csb" becomes "a_X_csb". Two files that differ
// just in such replaced characters would collide.
std::string testName(const testing::TestParamInfo<layouts::LayoutContract>& info)
{
    std::string name = info.param.file;
    // The cast to unsigned char matters because std::isalnum has undefined behaviour for negative
    // values, which a plain char can hold.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Joins the engine set-up with a contract as the parameter, so each layout runs as a test of its
// own and one broken layout does not hide the results of the others.
class LayoutContractTest : public darts_test::EngineTest, public testing::WithParamInterface<layouts::LayoutContract>
{
};

// Loads the layout and walks each contracted path with follow, then compares class and tag. The
// root's name is a separate check, as no path step covers the root.
TEST_P(LayoutContractTest, HoldsEveryNodeTheCodeLooksUpWithItsClassAndTag)
{
    const layouts::LayoutContract& contract = GetParam();
    // The reference held here has to outlive the loop, because follow returns plain pointers into
    // this tree.
    engine::RefPtr<engine::Node> root(engine::ui::LayoutLoader::load(contract.file));
    ASSERT_TRUE(root) << contract.file;

    // A contract with an empty root name leaves the name unchecked.
    if (!contract.root.empty())
    {
        EXPECT_EQ(root->getName(), contract.root) << contract.file;
    }

    for (const layouts::NodeContract& expected : contract.nodes)
    {
        // Declared inside the loop so that the text of one failed path cannot turn up in the
        // report of the next.
        std::string problem;
        engine::Node* node = follow(root.get(), expected.path, problem);
        if (!node)
        {
            // A missing node is recorded and the loop goes on, so one run lists all the broken
            // paths of a layout. The continue is needed because the checks below dereference the
            // node.
            ADD_FAILURE() << contract.file << ": " << problem;
            continue;
        }
        EXPECT_EQ(node->getTypeName(), expected.type) << contract.file << ": " << expected.path;
        EXPECT_EQ(node->getTag(), expected.tag) << contract.file << ": " << expected.path;
    }
}

// The contract list is the single source of the test cases: a layout added to allLayoutContracts
// is tested without a change here.
INSTANTIATE_TEST_SUITE_P(AllLayouts, LayoutContractTest, testing::ValuesIn(layouts::allLayoutContracts()), testName);

// "X.csb" (with any folder) is stored as "layouts/X.json".
std::string storedName(const std::string& file)
{
    // Cuts the last four characters without looking at them, so "a/X.csb" becomes "a/X.json". The
    // caller must make sure beforehand that the name ends in ".csb".
    return file.substr(0, file.size() - 4) + ".json";
}

// Collects the names on disk and the names under contract as two sets, then compares them in both
// directions. Checking one direction alone would miss either a new layout without a contract or a
// contract whose file was removed.
TEST(LayoutFilesTest, EveryLayoutFileHasAContractAndEveryContractAFile)
{
    const std::filesystem::path dir = std::filesystem::path(DARTS_SOURCE_DIR) / "Resources" / "layouts";
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    {
        // The name is taken relative to the layouts folder and with forward slashes on every
        // platform, so that it equals what storedName makes of a contract's file.
        std::string name = std::filesystem::relative(entry.path(), dir).generic_string();
        // The format's own schema lives beside the layouts but is not one.
        if (entry.is_regular_file() && entry.path().extension() == ".json" && name != "layout.schema.json")
            files.insert(name);
    }

    std::set<std::string> contracted;
    for (const layouts::LayoutContract& contract : layouts::allLayoutContracts())
    {
        // This must stop the test rather than just record a failure, since storedName on the next
        // line relies on the ending.
        ASSERT_TRUE(contract.file.size() > 4 && contract.file.ends_with(".csb")) << contract.file;
        // The insert reports false when the name is already in the set, which is how a second
        // contract for the same file is found.
        EXPECT_TRUE(contracted.insert(storedName(contract.file)).second) << "two contracts for " << contract.file;
    }

    // Both loops use expectations that carry on, so all the unmatched names appear in one run.
    for (const std::string& file : files)
        EXPECT_TRUE(contracted.count(file)) << "Resources/layouts/" << file << " has no contract";
    for (const std::string& file : contracted)
        EXPECT_TRUE(files.count(file)) << "no file Resources/layouts/" << file;
}

// The states a layout must start in because the screens build on them and never set them first.
enum class Property
{
    // Visibility can be read from any node. The other two properties exist on widgets, so the test
    // has to cast the node before it can read them.
    Visible,
    Enabled,
    TouchEnabled
};

// One row of the table: a node, a property and the value it must have straight after loading.
struct StartState
{
    const char* file;
    // An empty path stands for the layout's root. This is a std::string because some rows build
    // their path at run time, such as "#0/image_front".
    std::string path;
    Property property;
    bool expected;
    // Printed with a failure, so it should give the reason the screen needs this state and not
    // repeat the state.
    const char* why;
};

// Builds the whole table in one place: single rows first, then loops for states that several files
// or nodes share. A new start state needs just a row here, because the test below walks whatever
// this returns.
std::vector<StartState> startStates()
{
    namespace control = layouts::ZeroOneGameControlLayer;
    namespace slots = layouts::SelectPlayerLayer;
    namespace coin = layouts::MatchModeLayer;
    namespace results = layouts::EndGameScene;
    std::vector<StartState> states{
        {control::kFile, control::kBtnChange, Property::Visible, false, "appears only when a turn is complete"},
        {control::kFile, control::kBtnEnter, Property::Visible, false, "test controls stay out of the players' way"},
        {control::kFile, control::kBtnTestChange, Property::Visible, false, "test controls stay out of sight"},
        {control::kFile, control::kTextEdit, Property::Visible, false, "test controls stay out of sight"},
        {slots::kFile, slots::kButtonSlots[0], Property::Enabled, true, "no player chosen: slot 1 is free"},
        {slots::kFile, slots::kButtonSlots[1], Property::Enabled, false, "no player chosen: slot 2 waits"},
        {slots::kFile, slots::kButtonSlots[2], Property::Enabled, false, "no player chosen: slot 3 waits"},
        {slots::kFile, slots::kButtonSlots[3], Property::Enabled, false, "no player chosen: slot 4 waits"},
        {slots::kFile, slots::kButtonSingle, Property::Enabled, false, "no game starts without players"},
        {slots::kFile, slots::kButtonMatch, Property::Enabled, false, "the first throw needs two players"},
        {coin::kFile, "Player0/Text_first", Property::Visible, false, "no first thrower before the toss"},
        {coin::kFile, "Player1/Text_first", Property::Visible, false, "no first thrower before the toss"},
        {coin::kFile, coin::kPlayer[0], Property::TouchEnabled, true, "a tap on a card chooses the first thrower"},
        {coin::kFile, coin::kPlayer[1], Property::TouchEnabled, true, "a tap on a card chooses the first thrower"},
        {coin::kFile, coin::kButtonStart, Property::Enabled, false, "no start before a first thrower is chosen"},
        {layouts::option_Layer::kFile, layouts::option_Layer::kBg, Property::TouchEnabled, true,
         "a touch beside the menu closes it"},
    };
    for (const char* win : results::kWin)
        states.push_back({results::kFile, win, Property::Visible, false, "the code only ever shows the marks"});
    // A box's full-screen root takes the touches, so the screen beneath does not react while it is up.
    for (const char* file : {layouts::AlertDailogLayer::kFile, layouts::OnlineAlertDailogLayer::kFile,
                             layouts::DailogLayer::kFile, layouts::DailogRoundSettingLayer::kFile,
                             layouts::DailogGameHelpLayer::kFile, layouts::DailogSetNameLayer::kFile})
        states.push_back({file, "", Property::TouchEnabled, true, "the box is modal"});
    states.push_back({layouts::DailogEditSNSLayer::kFile, "", Property::TouchEnabled, true, "the dialog is modal"});
    // The profile editor's panels open over its view and take the view's touches while open.
    for (const char* panel : {layouts::OnlineSettingScene::kPanelEditName, layouts::OnlineSettingScene::kPanelEditSign})
    {
        states.push_back({layouts::OnlineSettingScene::kFile, panel, Property::Visible, false, "opened by a button"});
        states.push_back({layouts::OnlineSettingScene::kFile, panel, Property::TouchEnabled, true, "a modal panel"});
    }
    // Cards start lowered: the raised look appears only for the current player.
    const std::vector<std::pair<const char*, int>> cards{{layouts::LayerPlayer1::kFile, 1},
                                                         {layouts::LayerPlayer2::kFile, 2},
                                                         {layouts::LayerPlayer3::kFile, 3},
                                                         {layouts::LayerPlayer4::kFile, 4}};
    // The number beside each file is how many cards it holds, and their tags count from 0. The
    // file with 3 gives "#0/", "#1/" and "#2/", two rows each, six in all.
    for (const auto& [file, count] : cards)
        for (int i = 0; i < count; ++i)
        {
            std::string card = "#" + std::to_string(i) + "/";
            // Both pictures are checked, because a card with the two shown together or both hidden
            // would pass if one alone were looked at.
            states.push_back({file, card + "image_front", Property::Visible, true, "a lowered card"});
            states.push_back({file, card + "image_fcous", Property::Visible, false, "a lowered card"});
        }
    // The screen shows only the route's darts: every text starts hidden.
    for (const char* file : {layouts::LayerHint1::kFile, layouts::LayerHint2::kFile, layouts::LayerHint3::kFile})
        for (int k = 0; k < 3; ++k)
            states.push_back({file, "#" + std::to_string(k), Property::Visible, false, "shown by the screen"});
    return states;
}

// Loads layouts on demand and keeps them for the length of one test, so that the many rows about
// the same file share one tree.
class LayoutStartStateTest : public darts_test::EngineTest
{
protected:
    // Returns the kept tree for a file, loading it on the first request. A load that gives null is
    // kept too, so the caller must check the result. The map goes on holding the tree, and the
    // caller must not release it.
    engine::Node* root(const std::string& file)
    {
        auto found = loaded_.find(file);
        if (found == loaded_.end())
            found = loaded_.emplace(file, engine::ui::LayoutLoader::load(file)).first;
        return found->second.get();
    }

    // GoogleTest makes a new fixture object for each test, so no tree altered in one test can
    // reach another. Node pointers taken from a tree count on its entry staying here.
    std::map<std::string, engine::RefPtr<engine::Node>> loaded_;
};

// Each row is resolved to a node and then read through the matching getter. Nothing is changed on
// the nodes, so rows that share a tree do not influence one another and their order does not
// matter.
TEST_F(LayoutStartStateTest, NodesStartInTheStateTheScreensBuildOn)
{
    for (const StartState& state : startStates())
    {
        // The trace is tied to this pass of the loop and is added to each failure within it. The
        // bare true or false comparisons below would otherwise not tell which row failed.
        SCOPED_TRACE(std::string(state.file) + ": " + (state.path.empty() ? "(root)" : state.path) + ": " + state.why);
        engine::Node* top = root(state.file);
        // A layout or node that cannot be found ends the whole test here, while a wrong state
        // further down is recorded and the loop goes on.
        ASSERT_TRUE(top);
        std::string problem;
        engine::Node* node = state.path.empty() ? top : follow(top, state.path, problem);
        ASSERT_TRUE(node) << problem;
        // Handled before the cast, so that a plain node that is no widget can still have its
        // visibility checked.
        if (state.property == Property::Visible)
        {
            EXPECT_EQ(node->isVisible(), state.expected);
            continue;
        }
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        // Without this stop a null widget would be dereferenced on the next line. The node's type
        // is printed because a changed class in the layout is the likely cause.
        ASSERT_TRUE(widget) << node->getTypeName() << " is no widget";
        bool actual = state.property == Property::Enabled ? widget->isEnabled() : widget->isTouchEnabled();
        EXPECT_EQ(actual, state.expected);
    }
}

// The wheel moves its buttons from these places and snaps them back to them; the code never places them
// before the first touch.
TEST_F(LayoutStartStateTest, WheelButtonsStandAtTheirRestPositions)
{
    namespace wheel = layouts::MenuLayer;
    // The places share x = 700 and lie 165 apart: 585, 420, 255, 90 and -75. Moving one button in
    // the layout breaks the even spacing, so the five values have to be changed together.
    const std::vector<std::pair<const char*, engine::Vec2>> rest{{wheel::kButtonHigh, {700, 585}},
                                                                 {wheel::kButtonTop, {700, 420}},
                                                                 {wheel::kButtonMid, {700, 255}},
                                                                 {wheel::kButtonLow, {700, 90}},
                                                                 {wheel::kButtonEnd, {700, -75}}};
    engine::Node* top = root(wheel::kFile);
    ASSERT_TRUE(top);
    std::string problem;
    // The panel is looked up by itself because the tag count at the end runs over its direct
    // children.
    engine::Node* panel = follow(top, wheel::kPanel, problem);
    ASSERT_TRUE(panel) << problem;
    for (const auto& [path, position] : rest)
    {
        engine::Node* button = follow(top, path, problem);
        ASSERT_TRUE(button) << problem;
        EXPECT_FLOAT_EQ(button->getPositionX(), position.x) << path;
        EXPECT_FLOAT_EQ(button->getPositionY(), position.y) << path;
    }
    // A tap selects when the touched node has tag 1: no other child of the panel may carry it.
    int withCentreTag = 0;
    // Each comparison adds 0 or 1, so the sum is the number of children with the centre tag. Zero
    // fails the test as well as two.
    for (const engine::Node* child : panel->getChildren())
        withCentreTag += child->getTag() == wheel::kCentreTag;
    EXPECT_EQ(withCentreTag, 1);
}

} // namespace
