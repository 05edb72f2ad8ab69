// The layout loader on good and bad files: every node type and key, nested layouts, timelines with frame
// events and end callbacks, the faults it reports, name resolution and typed lookups.
#include "ui/LayoutLoader.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "fixtures/WidgetFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::ui;

namespace
{
// Drives the layout loader with small JSON files that each test writes into a temporary resource
// folder. The usual path is to write a file, load it under its .csb name, look nodes up by path
// and compare their properties, with the captured log as the second witness for faults. A file
// must be written before it is loaded, as the write also refreshes the file lookup. The timeline
// tests build on the same fixture: they put the loaded tree into a scene, attach the timeline to
// its root and step frames, collecting events in a list.
class Loader : public darts_test::WidgetFixture
{
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the search path is changed only while
        // the base fixture is set up.
        WidgetFixture::SetUp();
        FileUtils::getInstance()->addSearchPath(dir.path(), true);
    }
    void TearDown() override
    {
        // FileUtils is a shared instance, so the resource root is set back for whatever test runs
        // next.
        FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
        WidgetFixture::TearDown();
    }
    // Writes layouts/<name> below the test's own resource folder.
    void write(const std::string& name, const std::string& json)
    {
        std::filesystem::path file = std::filesystem::path(dir.path()) / "layouts" / name;
        // The name may contain a folder, as "cards/Card.json" does, and an ofstream does not
        // create folders.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so a load that follows sees the
        // whole file.
        std::ofstream(file) << json;
        FileUtils::getInstance()->addSearchPath(dir.path(), true); // forgets what it found before
    }
    // The text a placeholder shows, or "" when `node` is not one.
    static std::string placeholderText(Node* node)
    {
        // A placeholder is recognised by its shape alone: exactly one child, and that child a
        // Text. A real layout built the same way would also give its text here, so callers compare
        // the wording as well.
        if (!node || node->getChildrenCount() != 1)
            return {};
        auto* text = dynamic_cast<Text*>(node->getChildren()[0]);
        return text ? text->getString() : std::string();
    }

    darts_test::TempWritableDir dir;
    // Collects from the construction of the fixture on. Tests that count lines or want only the
    // latest ones call clear() first.
    darts_test::LogCapture logs;
};

// One scene with many node types, the values chosen to differ from what a node has anyway, so that
// an ignored key shows. "scale" appears as a pair and as a single number, and "Text" once without
// and once with a box. The nested "Layout" type is left to its own test.
const char* kEveryType = R"({
  "root": {"type": "Layer", "name": "Scene", "children": [
    {"type": "Node", "name": "holder", "tag": 3, "position": [10, 20], "anchor": [0.5, 0.5], "scale": [2, 3],
     "rotation": 45, "zOrder": 4, "visible": false, "opacity": 128, "color": [1, 2, 3], "cascadeOpacity": true},
    {"type": "Sprite", "name": "sprite", "picture": "Res/loader-test/sprite.png", "scale": 1.5},
    {"type": "ImageView", "name": "image", "picture": "Res/loader-test/image.png", "scale9": true,
     "size": [40, 50], "enabled": false},
    {"type": "Button", "name": "button", "normal": "n.png", "pressed": "p.png", "disabled": "d.png", "text": "OK",
     "fontName": "", "fontSize": 44, "titleColor": [9, 8, 7], "touchEnabled": false},
    {"type": "Text", "name": "text", "text": "回合 1", "fontName": "Res/fonts/Arial Bold.ttf", "fontSize": 35,
     "textColor": [255, 0, 0, 255], "outline": {"color": [0, 0, 0, 255], "width": 5}, "hAlign": "center",
     "touchEnabled": true},
    {"type": "Text", "name": "boxed", "text": "A long name", "size": [200, 40], "overflow": "shrink",
     "vAlign": "center"},
    {"type": "Panel", "name": "panel", "size": [300, 200], "clipping": true, "touchEnabled": true,
     "background": {"type": "solid", "color": [10, 20, 30], "opacity": 100}},
    {"type": "CheckBox", "name": "check", "box": "box.png", "boxSelected": "on.png", "check": "tick.png",
     "boxDisabled": "off.png", "selected": true},
    {"type": "LoadingBar", "name": "bar", "picture": "bar.png", "percent": 40, "direction": "right"},
    {"type": "TextField", "name": "field", "placeholder": "type", "maxLength": 3, "password": true,
     "text": "abcdef"},
    {"type": "ListView", "name": "list", "size": [200, 300], "direction": "horizontal", "gravity": "top",
     "itemMargin": 5, "clipping": false, "background": {"type": "picture", "picture": "mask.png"},
     "children": [{"type": "Text", "name": "a", "text": "A"}, {"type": "Text", "name": "b", "text": "B"}]},
    {"type": "ScrollView", "name": "scroll", "size": [400, 300], "direction": "both", "innerSize": [800, 900],
     "scrollBar": false, "children": [{"type": "Text", "name": "inside", "text": "x"}]}
  ]}
})";
} // namespace

TEST_F(Loader, EveryNodeTypeAndKeyIsRead)
{
    write("Every.json", kEveryType);
    // The file on disk ends in .json but is asked for as .csb; the loader maps one name to the
    // other.
    Node* root = LayoutLoader::load("Every.csb");
    EXPECT_EQ(root->getName(), "Scene");
    EXPECT_EQ(root->getTypeName(), "Layer");

    // The lookups are each followed by an ASSERT, because the checks after them dereference the
    // pointer.
    Node* holder = findNode<Node>(root, "holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getTag(), 3);
    EXPECT_EQ(holder->getPosition(), Vec2(10, 20));
    EXPECT_EQ(holder->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(holder->getScaleX(), 2);
    EXPECT_EQ(holder->getScaleY(), 3);
    EXPECT_EQ(holder->getRotation(), 45);
    EXPECT_EQ(holder->getLocalZOrder(), 4);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(holder->getOpacity(), 128);
    EXPECT_EQ(holder->getColor(), (Color3B{1, 2, 3}));
    EXPECT_TRUE(holder->isCascadeOpacityEnabled());
    // The tag must reach the node itself, so that a lookup by tag from its parent finds the same
    // object as the lookup by name.
    EXPECT_EQ(root->getChildByTag(3), holder);

    auto* sprite = findNode<Sprite>(root, "sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getDescriptionTexture(), "Res/loader-test/sprite.png");
    // The file gives no anchor for the sprite, so this is the default of its type: the centre. The
    // panel further down defaults to its lower left corner instead.
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getScale(), 1.5f);

    auto* image = findNode<ImageView>(root, "image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getRenderFile(), "Res/loader-test/image.png");
    EXPECT_TRUE(image->isScale9Enabled());
    EXPECT_EQ(image->getContentSize(), Size(40, 50));
    EXPECT_FALSE(image->isEnabled());

    auto* button = findNode<Button>(root, "button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFile(), "n.png");
    EXPECT_EQ(button->getPressedFile(), "p.png");
    EXPECT_EQ(button->getDisabledFile(), "d.png");
    EXPECT_EQ(button->getTitleText(), "OK");
    EXPECT_EQ(button->getTitleFontSize(), 44);
    EXPECT_EQ(button->getTitleColor(), (Color3B{9, 8, 7}));
    EXPECT_FALSE(button->isTouchEnabled());

    auto* text = findNode<Text>(root, "text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "回合 1");
    EXPECT_EQ(text->getFontName(), "Res/fonts/Arial Bold.ttf");
    EXPECT_EQ(text->getFontSize(), 35);
    EXPECT_EQ(text->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(text->getOutlineSize(), 5);
    EXPECT_EQ(text->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_TRUE(text->isTouchEnabled());
    // This text has no "size", "overflow" or "vAlign", so the two lines show the defaults; the
    // boxed text below shows the same settings read from the file.
    EXPECT_EQ(text->getOverflow(), TextOverflow::NONE);
    EXPECT_EQ(text->getTextVerticalAlignment(), TextVAlignment::TOP);
    auto* boxed = findNode<Text>(root, "boxed");
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getOverflow(), TextOverflow::SHRINK);
    EXPECT_EQ(boxed->getTextVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 40));

    auto* panel = findNode<Layout>(root, "panel");
    ASSERT_NE(panel, nullptr);
    // No anchor is given in the file; a layout written for this corner would shift by half its
    // size if the default changed.
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    EXPECT_EQ(panel->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 100);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());

    auto* check = findNode<CheckBox>(root, "check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getBoxFile(), "box.png");
    EXPECT_EQ(check->getBoxSelectedFile(), "on.png");
    EXPECT_EQ(check->getCheckFile(), "tick.png");
    EXPECT_EQ(check->getBoxDisabledFile(), "off.png");
    EXPECT_TRUE(check->isSelected());

    auto* bar = findNode<LoadingBar>(root, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getRenderFile(), "bar.png");
    EXPECT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);

    auto* field = findNode<TextField>(root, "field");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "type");
    EXPECT_EQ(field->getMaxLength(), 3);
    EXPECT_TRUE(field->isPasswordEnabled());
    EXPECT_EQ(field->getString(), "abc"); // the text obeys the limit

    auto* list = findNode<ListView>(root, "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(list->getGravity(), ListView::Gravity::TOP);
    EXPECT_EQ(list->getItemsMargin(), 5);
    EXPECT_FALSE(list->isClippingEnabled());
    EXPECT_EQ(list->getBackGroundImageFile(), "mask.png");
    ASSERT_EQ(list->getItems().size(), 2u);
    // Children become list items in the order of the file, so index 1 is the second one.
    EXPECT_EQ(list->getItem(1)->getName(), "b");
    // The file does not mention touch for the list: it is on by default, unlike the clipping,
    // which the file turns off.
    EXPECT_TRUE(list->isTouchEnabled());

    auto* scroll = findNode<ScrollView>(root, "scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), ScrollView::Direction::BOTH);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(800, 900));
    EXPECT_FALSE(scroll->isScrollBarEnabled());
    // Again a default, as the file has no "clipping" for this node.
    EXPECT_TRUE(scroll->isClippingEnabled());
    // The path goes straight from the scroll view to its child; the inner container is not a step
    // in it.
    EXPECT_NE(findNode<Text>(root, "scroll/inside"), nullptr);

    // Right values are not enough: a line from the loader here would mean that it objected to
    // something in a correct file.
    EXPECT_FALSE(logs.containsSubstring("LayoutLoader"));
}

TEST_F(Loader, NestedLayoutsTakeTheIncludingNodesNameTagAndPosition)
{
    write("Inner.json", R"({"root": {"type": "Panel", "name": "inner", "size": [50, 60],
                            "children": [{"type": "Text", "name": "t", "text": "hi"}]}})");
    write("cards/Card.json", R"({"root": {"type": "Node", "name": "card"}})");
    // Three includes: one that sets name, tag and position, one that sets nothing, and one whose
    // file does not exist. The plain Text at the end shows that loading goes on after the missing
    // one.
    write("Outer.json", R"({"root": {"type": "Node", "name": "Scene", "children": [
        {"type": "Layout", "file": "Inner.csb", "name": "slot", "tag": 9, "position": [5, 6]},
        {"type": "Layout", "file": "cards/Card.csb"},
        {"type": "Layout", "file": "Nope.csb", "name": "gone"},
        {"type": "Text", "name": "after", "text": "still here"}]}})");
    Node* root = LayoutLoader::load("Outer.csb");
    auto* slot = findNode<Layout>(root, "slot");
    ASSERT_NE(slot, nullptr);
    // Name, tag and position come from the including node, while the size below comes from the
    // root of the included file.
    EXPECT_EQ(slot->getTag(), 9);
    EXPECT_EQ(slot->getPosition(), Vec2(5, 6));
    EXPECT_EQ(slot->getContentSize(), Size(50, 60));
    EXPECT_EQ(findNode<Text>(root, "slot/t")->getString(), "hi");
    // This include gives no name, so the included root keeps its own.
    EXPECT_NE(findNode<Node>(root, "card"), nullptr);
    // A nested file that is missing shows the placeholder in its place; the rest of the layout stands.
    EXPECT_EQ(placeholderText(findNode<Node>(root, "gone")), "missing layout Nope.csb");
    EXPECT_NE(findNode<Text>(root, "after"), nullptr);
    // The log gives the resolved .json path, whereas the placeholder shows the name as the layout
    // wrote it.
    EXPECT_TRUE(logs.contains("LayoutLoader: layouts/Nope.json: file not found"));
}

TEST_F(Loader, ALayoutThatIncludesItselfStopsAtThePlaceholder)
{
    // A includes B and B includes A. Loading A opens B, and there the name A is met while A is
    // still being loaded; the include is cut at that point, since following it would never end.
    write("A.json", R"({"root": {"type": "Node", "name": "a", "children": [{"type": "Layout", "file": "B.csb"}]}})");
    write("B.json", R"({"root": {"type": "Node", "name": "b", "children": [{"type": "Layout", "file": "A.csb"}]}})");
    Node* root = LayoutLoader::load("A.csb");
    EXPECT_EQ(root->getName(), "a");
    Node* b = findNode<Node>(root, "b");
    ASSERT_NE(b, nullptr);
    // Only the repeated include is replaced. The outer A and the B inside it are real nodes.
    EXPECT_EQ(placeholderText(b->getChildren().at(0)), "missing layout A.csb");
    EXPECT_TRUE(logs.containsSubstring("A.csb includes itself"));
}

TEST_F(Loader, FaultsGiveOneLineNamingTheFileTheNodeAndTheFaultAndAPlaceholder)
{
    struct Case
    {
        const char* what;
        const char* json; // null: no file at all
        const char* message;
    };
    const std::vector<Case> cases = {
        {"missing file", nullptr, "layouts/Bad.json: file not found"},
        {"not JSON", "{\"root\": {\"type\": \"Node\",}}", "layouts/Bad.json: not valid JSON at line 1"},
        {"not JSON, later line", "{\n\"root\": {\n\"type\": Node}}", "not valid JSON at line 3"},
        {"empty file", "", "not valid JSON at line 1"},
        {"not an object", "[1, 2]", "the file must hold one object"},
        {"no root", R"({"timeline": {}})", "\"root\" is required"},
        {"unknown top key", R"({"root": {"type": "Node"}, "roots": 1})", "\"roots\" is not a key of a layout file"},
        {"no type", R"({"root": {"name": "Scene"}})", "Scene: \"type\" is required"},
        {"unknown type", R"({"root": {"type": "Buton", "name": "Scene"}})", "Scene: \"Buton\" is not a node type"},
        {"tag as text", R"({"root": {"type": "Node", "name": "Scene", "children": [
            {"type": "Button", "name": "Button_ok", "tag": "0"}]}})",
         "layouts/Bad.json: Scene/Button_ok: \"tag\" must be an integer"},
        {"tag with a fraction", R"({"root": {"type": "Node", "tag": 1.5}})", "\"tag\" must be an integer"},
        {"position of one number", R"({"root": {"type": "Node", "name": "S", "position": [1]}})",
         "S: \"position\" must be a pair of numbers [x, y]"},
        {"negative size", R"({"root": {"type": "Panel", "size": [-1, 5]}})", "\"size\" must be a pair of numbers"},
        {"key of another type", R"({"root": {"type": "Node", "name": "S", "children": [
            {"type": "Text", "name": "t", "normal": "a.png"}]}})",
         "S/t: \"normal\" is not a key of a Text node"},
        {"widget key on a sprite", R"({"root": {"type": "Sprite", "enabled": false}})",
         "\"enabled\" is not a key of a Sprite node"},
        {"unnamed child", R"({"root": {"type": "Node", "name": "S", "children": [
            {"type": "Node"}, {"type": "Node", "opacity": 300}]}})",
         "S/[1]: \"opacity\" must be within 0 and 255"},
        {"colour out of range", R"({"root": {"type": "Node", "color": [256, 0, 0]}})",
         "\"color\" must be [r, g, b] with integers 0 to 255"},
        {"text colour of three", R"({"root": {"type": "Text", "textColor": [1, 2, 3]}})",
         "\"textColor\" must be [r, g, b, a]"},
        {"overflow without a box", R"({"root": {"type": "Text", "overflow": "wrap"}})",
         "\"overflow\" needs a \"size\""},
        {"overflow of a button", R"({"root": {"type": "Button", "size": [9, 9], "overflow": "wrap"}})",
         "\"overflow\" is not a key of a Button node"},
        {"children not a list", R"({"root": {"type": "Node", "children": {}}})", "\"children\" must be an array"},
        {"percent over 100", R"({"root": {"type": "LoadingBar", "percent": 150}})",
         "\"percent\" must be within 0 and 100"},
        {"bad choice", R"({"root": {"type": "ListView", "direction": "both"}})",
         "\"direction\" must be one of \"vertical\", \"horizontal\""},
        {"picture background without a picture", R"({"root": {"type": "Panel", "background": {"type": "picture"}}})",
         "a picture background needs \"picture\""},
        {"sprite with picture and frame", R"({"root": {"type": "Sprite", "picture": "a.png", "frame": "b.png"}})",
         "a Sprite takes \"picture\" or \"frame\", not both"},
        {"nested layout with children", R"({"root": {"type": "Layout", "file": "X.csb", "children": []}})",
         "\"children\" is not a key of a Layout node"},
        {"timeline track property", R"({"root": {"type": "Node"}, "timeline": {"tracks": [
            {"node": "a", "property": "size", "keys": []}]}})",
         "timeline track [0]: \"property\" must be one of"},
        {"timeline animation backwards", R"({"root": {"type": "Node"}, "timeline": {"animations": [
            {"name": "a", "start": 10, "end": 5}]}})",
         "timeline animation [0]: \"end\" comes before \"start\""},
        {"timeline key value", R"({"root": {"type": "Node"}, "timeline": {"tracks": [
            {"node": "a", "property": "visible", "keys": [{"frame": 0, "value": 1}]}]}})",
         "timeline track [0] key [0]: \"value\" must be true or false"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Removes what the row before has written, so that the row without a file finds none
        // wherever it stands in the table. Removing a file that is not there is no error.
        std::filesystem::remove(std::filesystem::path(dir.path()) / "layouts" / "Bad.json");
        if (c.json)
            write("Bad.json", c.json);
        // Cleared just before the load, so the count below covers this row only.
        logs.clear();
        Node* root = LayoutLoader::load("Bad.csb");
        // A fault anywhere in a file, even in a child or in the timeline, replaces the whole
        // layout by the placeholder. That differs from a missing nested file, where only the
        // include is replaced.
        EXPECT_EQ(placeholderText(root), "missing layout Bad.csb");
        std::vector<std::string> lines;
        // Keeps the loader's own lines; other parts of the engine may log during the same load.
        std::copy_if(logs.lines().begin(), logs.lines().end(), std::back_inserter(lines),
                     [](const std::string& l) { return l.rfind("LayoutLoader:", 0) == 0; });
        // Exactly one line, so the loader has to stop at the first fault. The row with the nested
        // "X.csb" relies on this too: that file does not exist, and a second line about it would
        // fail here.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
        EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
        // Checked apart from the message, because most rows leave the file name out of theirs.
        EXPECT_NE(lines[0].find("layouts/Bad.json"), std::string::npos) << lines[0];
    }
}

TEST_F(Loader, LoadSizedFitsTheRootToTheVisibleAreaAndLaysItOut)
{
    // The root has no size of its own, so the size found after loading can only come from
    // loadSized.
    write("Sized.json", R"({"root": {"type": "Panel", "name": "Scene", "children": [
        {"type": "ListView", "name": "ListView", "size": [100, 300], "gravity": "center_horizontal",
         "children": [{"type": "Panel", "name": "row", "size": [60, 40]}]}]}})");
    Node* root = LayoutLoader::loadSized("Sized.csb");
    EXPECT_EQ(root->getContentSize(), director()->getVisibleSize());
    auto* row = findNode<Layout>(root, "ListView/row");
    ASSERT_NE(row, nullptr);
    // Works only if the list has been laid out already. The row is centred across the list, (100 -
    // 60) / 2 = 20, and sits at its top, 300 - 40 = 260, measured from the bottom to the row's
    // lower left corner.
    EXPECT_EQ(row->getPosition(), Vec2(20, 260));

    // A placeholder is sized too, and shows its text in the middle of the screen.
    Node* missing = LayoutLoader::loadSized("NotThere.csb");
    EXPECT_EQ(missing->getContentSize(), director()->getVisibleSize());
    EXPECT_EQ(missing->getChildren()[0]->getPosition(),
              Vec2(director()->getVisibleSize().width / 2, director()->getVisibleSize().height / 2));
}

TEST_F(Loader, AMissingPictureIsAPlaceholderWithOneLogLinePerPicture)
{
    // Three node types ask for the same missing picture and the layout is loaded twice, so there
    // are six requests for one file in all.
    write("Pictures.json", R"({"root": {"type": "Node", "children": [
        {"type": "ImageView", "name": "a", "picture": "Res/loader-test/missing-once.png"},
        {"type": "Button", "name": "b", "normal": "Res/loader-test/missing-once.png"},
        {"type": "Sprite", "name": "c", "picture": "Res/loader-test/missing-once.png"}]}})");
    Node* root = LayoutLoader::load("Pictures.csb");
    LayoutLoader::load("Pictures.csb");
    // The image takes the size of the placeholder texture, so a missing picture still occupies
    // space and can be seen.
    EXPECT_EQ(findNode<ImageView>(root, "a")->getContentSize(),
              Size(Texture2D::kPlaceholderSize, Texture2D::kPlaceholderSize));
    EXPECT_TRUE(findNode<Sprite>(root, "c")->getTexture()->isPlaceholder());
    // Six requests may leave one line only; without that a scene that is opened again and again
    // would fill the log.
    EXPECT_EQ(std::count_if(logs.lines().begin(), logs.lines().end(),
                            [](const std::string& l)
                            { return l.find("Res/loader-test/missing-once.png") != std::string::npos; }),
              1);
}

// A .csb ending is swapped for .json, a name without an ending gets one, and .json is kept. An
// empty result means the name is refused: empty names, absolute paths, any "..", empty path parts
// and backslashes. In ".csb" the leading dot starts the name instead of an ending, so .json is
// appended to it. No fixture is needed, as only the name is looked at.
TEST(LayoutNames, ResolveToTheirFileBelowTheLayoutsFolder)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"MainScene.csb", "layouts/MainScene.json"},
        {"online/OnlineAlertDailogLayer.csb", "layouts/online/OnlineAlertDailogLayer.json"},
        {"Plain", "layouts/Plain.json"},
        {"Already.json", "layouts/Already.json"},
        {"", ""},
        {"/etc/passwd.csb", ""},
        {"../secret.csb", ""},
        {"online/../../x.csb", ""},
        {"a//b.csb", ""},
        {"a\\b.csb", ""},
        {".csb", "layouts/.csb.json"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(LayoutLoader::resolve(name), file) << name;
}

TEST_F(Loader, FindNodeSaysWhatIsMissingAndWhatItFoundInstead)
{
    // The last two children have no name, one of them with a tag and one without, so that each way
    // of naming a child in the log occurs.
    write("Find.json", R"({"root": {"type": "Node", "name": "Layer", "children": [
        {"type": "Panel", "name": "dailog", "children": [
            {"type": "Text", "name": "Text"}, {"type": "Button", "name": "Button_ok", "tag": 0},
            {"type": "Node"}, {"type": "Node", "tag": 4}]}]}})");
    Node* root = LayoutLoader::load("Find.csb");
    // An empty path means the start node itself.
    EXPECT_EQ(findNode<Node>(root, ""), root);
    // "#0" looks for a tag instead of a name, and 0 counts as a real tag.
    EXPECT_EQ(findNode<Button>(root, "dailog/#0"), findNode<Button>(root, "dailog/Button_ok"));
    // Slashes at either end of the path are ignored.
    EXPECT_NE(findNode<Node>(root, "/dailog/#4/"), nullptr);

    logs.clear();
    EXPECT_EQ(findNode<Button>(root, "dailog/Button_cancel"), nullptr);
    // The line tells how far the path could be followed and what is there instead. A child is
    // listed by its name, otherwise as "#" with its tag, otherwise by its type in angle brackets.
    EXPECT_TRUE(logs.contains("findNode: no Button_cancel below Layer/dailog (children: Text, Button_ok, <Node>, #4)"));
    // The node exists but has another type. The answer is null as for a missing node, and only the
    // log line tells the two apart.
    EXPECT_EQ(findNode<Button>(root, "dailog/Text"), nullptr);
    EXPECT_TRUE(logs.contains("findNode: Layer/dailog/Text is a Text, not a Button"));
    EXPECT_EQ(findNode<Node>(root, "Dailog/Text"), nullptr); // names are case-sensitive
    EXPECT_TRUE(logs.contains("findNode: no Dailog below Layer (children: dailog)"));
    // A null start node is allowed and gives null, so lookups can be chained without a check in
    // between.
    EXPECT_EQ(findNode<Node>(nullptr, "x"), nullptr);
    EXPECT_EQ(lookupNode(root, "dailog/none"), nullptr);
}

namespace
{
// Two animations share frame 30 as end and start. The position keys are written with the later
// frame first, so correct movement depends on ordering them by frame and not by their place in the
// file. The opacity keys and the "later" event lie beyond frame 30 and must have no effect while
// "punchx1" plays.
const char* kAnimated = R"({
  "root": {"type": "Node", "name": "BoxingAttack", "children": [
    {"type": "Sprite", "name": "fist", "picture": "Res/loader-test/fist.png"},
    {"type": "ImageView", "name": "fx", "picture": "one.png"}]},
  "timeline": {
    "duration": 60,
    "animations": [{"name": "punchx1", "start": 0, "end": 30}, {"name": "punchx2", "start": 30, "end": 60}],
    "tracks": [
      {"node": "fist", "property": "position", "keys": [{"frame": 30, "value": [300, 60]}, {"frame": 0, "value": [0, 0]}]},
      {"node": "fist", "property": "visible", "keys": [{"frame": 0, "value": true}, {"frame": 10, "value": false}]},
      {"node": "fx", "property": "picture", "keys": [{"frame": 0, "value": "one.png"}, {"frame": 20, "value": "two.png"}]},
      {"node": "fx", "property": "opacity", "keys": [{"frame": 40, "value": 0}, {"frame": 60, "value": 200}]}],
    "events": [
      {"frame": 0, "node": "fist", "name": "start"},
      {"frame": 12, "node": "fist", "name": "punchleft"},
      {"frame": 30, "node": "fx", "name": "punchright"},
      {"frame": 45, "node": "fist", "name": "later"}]
  }
})";

class Timelines : public Loader
{
protected:
    void SetUp() override
    {
        // The base sets up the search path that write() and both loads below depend on.
        Loader::SetUp();
        write("Attack.json", kAnimated);
        root = LayoutLoader::load("Attack.csb");
        scene->addChild(root);
        // The same file is read a second time, for its timeline only. The timeline knows its nodes
        // by name and is tied to the tree when the root runs it.
        timeline = LayoutLoader::loadTimeline("Attack.csb");
        timeline->setFrameEventCallFunc(
            [this](Frame* frame)
            { fired.push_back(frame->getEvent() + "@" + (frame->getNode() ? frame->getNode()->getName() : "-")); });
        timeline->setAnimationEndCallFunc("punchx1", [this] { fired.push_back("end punchx1"); });
        // Attaches the timeline but does not start it; each test chooses what to play or which
        // frame to show.
        root->runAction(timeline);
    }
    // Plain pointers without ownership: once the root is removed from the scene, neither may be
    // used any more.
    Node* root = nullptr;
    Timeline* timeline = nullptr;
    darts_test::Events fired;
};
} // namespace

TEST_F(Timelines, PlayMovesTheNodesFiresTheFrameEventsAndTheEndOnce)
{
    timeline->play("punchx1", false);
    Node* fist = findNode<Node>(root, "fist");
    auto* fx = findNode<ImageView>(root, "fx");
    EXPECT_TRUE(timeline->isPlaying());
    // The event at frame 0 fires with the first step and is not skipped as already past.
    frames(1);
    EXPECT_EQ(fired, (darts_test::Events{"start@fist"}));
    frames(14); // frame 15: half way along the keys
    // Linear between the keys at 0 and 30: 300 * 15 / 30 = 150, and 60 * 15 / 30 = 30 for the
    // height.
    EXPECT_FLOAT_EQ(fist->getPositionX(), 150);
    EXPECT_FLOAT_EQ(fist->getPositionY(), 30);
    // Visibility does not blend: the key at frame 10 holds from there on. The picture likewise
    // stays "one.png" until its key at frame 20.
    EXPECT_FALSE(fist->isVisible());
    EXPECT_EQ(fx->getRenderFile(), "one.png");
    EXPECT_EQ(fired, (darts_test::Events{"start@fist", "punchleft@fist"}));
    frames(15); // frame 30, the animation's last
    EXPECT_EQ(fx->getRenderFile(), "two.png");
    EXPECT_EQ(fist->getPosition(), Vec2(300, 60));
    // The event on the last frame still belongs to the animation, and it comes before the end
    // callback.
    EXPECT_EQ(fired, (darts_test::Events{"start@fist", "punchleft@fist", "punchright@fx", "end punchx1"}));
    EXPECT_FALSE(timeline->isPlaying());
    // Another 60 frames would carry the timeline past frame 45 if it kept running; the count shows
    // that nothing more fires and that the end is reported once.
    frames(60);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_EQ(fx->getOpacity(), 255); // the opacity keys lie outside the animation
}

TEST_F(Timelines, ALoopRepeatsTheEventsAndTheEndEachTime)
{
    timeline->play("punchx1", true);
    // The animation is 30 frames long, so 60 frames make two rounds, each with one event at frame
    // 12 and one end.
    frames(60);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "punchleft@fist"), 2);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "end punchx1"), 2);
    // Although 60 frames have passed, the loop goes back at frame 30 and never reaches the event
    // at 45.
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "later@fist"), 0);
    // In a loop the end callback marks the end of a round, not a stop.
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(Timelines, GotoFrameAndPauseShowsThatFrameWithoutEvents)
{
    timeline->gotoFrameAndPause(50);
    auto* fx = findNode<ImageView>(root, "fx");
    // Frame 50 is half way between the keys at 40 and 60: 200 * 10 / 20 = 100.
    EXPECT_EQ(fx->getOpacity(), 100);
    // The last picture key is at frame 20, and its value holds for all later frames.
    EXPECT_EQ(fx->getRenderFile(), "two.png");
    frames(30);
    // Frame 50 lies behind all four events, yet jumping over them fires none, and neither do the
    // frames that pass while paused.
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 50);
}

// The boxing card removes the animated node (and with it the timeline) from the animation's end callback.
TEST_F(Timelines, EndCallbackMayRemoveTheAnimatedNode)
{
    timeline->setAnimationEndCallFunc("punchx1",
                                      [this]
                                      {
                                          fired.push_back("end");
                                          // Takes the node away while its own timeline is in the
                                          // middle of a step, so the timeline must not touch its
                                          // nodes after the callback returns.
                                          root->removeFromParent();
                                      });
    timeline->play("punchx1", false);
    // The end comes at frame 30; the ten frames after it show that stepping goes on without the
    // removed tree.
    frames(40);
    EXPECT_EQ(fired.back(), "end");
    // Read from the scene and not from root, which may be gone by now.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Loader, TimelineOfAFileWithoutOneIsEmpty)
{
    write("Still.json", R"({"root": {"type": "Node"}})");
    Timeline* timeline = LayoutLoader::loadTimeline("Still.csb");
    // A timeline is returned even if the file has none, so callers can set callbacks and play
    // without a null check. The same holds below for a file that does not exist.
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getDuration(), 0);
    EXPECT_TRUE(logs.contains("LayoutLoader: layouts/Still.json: the layout has no timeline"));
    timeline->play("punchx1", false); // no such animation: a log line, nothing else
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_NE(LayoutLoader::loadTimeline("Absent.csb"), nullptr);
}

TEST_F(Loader, TimelineThatNamesNoNodeIsReportedButLoads)
{
    // The events name a node that the tree does not contain. This is logged, but in contrast to a
    // fault in the format the layout is still returned whole.
    write("Stray.json", R"({"root": {"type": "Node", "name": "r"}, "timeline": {
        "events": [{"frame": 3, "node": "ghost", "name": "boo"}]}})");
    Node* root = LayoutLoader::load("Stray.csb");
    EXPECT_EQ(root->getName(), "r");
    EXPECT_TRUE(logs.contains("LayoutLoader: layouts/Stray.json: the timeline names no node ghost"));
    // The file gives no "duration"; the 3 is the frame of its only event, so the length follows
    // from the content.
    EXPECT_EQ(LayoutLoader::loadTimeline("Stray.csb")->getDuration(), 3);
}
