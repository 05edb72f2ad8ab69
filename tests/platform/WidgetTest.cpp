// Widget touches as the screens rely on them: when callbacks run, what cannot be touched, check boxes, looks,
// callbacks that remove their own widget, copies.
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextShaper.h"
#include "engine/Texture.h"
#include "fixtures/WidgetFixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace
{
class WidgetTouch : public darts_test::WidgetFixture
{
protected:
    // A 100 x 50 button whose lower-left corner is at `corner`, recording its events.
    Button* addButton(Node* parent, Vec2 corner, const std::string& label = "b")
    {
        auto* b = Button::create();
        b->setAnchorPoint(Vec2(0, 0));
        b->setPosition(corner);
        b->setContentSize(Size(100, 50));
        b->setName(label);
        record(b, label);
        parent->addChild(b);
        return b;
    }
};

using darts_test::Events;
} // namespace

TEST_F(WidgetTouch, ButtonActsWhenReleasedOnItAndCancelsWhenReleasedOutside)
{
    addButton(scene, Vec2(100, 100));

    tap(Vec2(150, 125));
    EXPECT_EQ(events, (Events{"b.BEGAN", "b.ENDED", "b.click"}));

    events.clear();
    press(Vec2(150, 125));
    moveTo(Vec2(400, 400));
    release();
    EXPECT_EQ(events, (Events{"b.BEGAN", "b.MOVED", "b.CANCELED"}));

    // Leaving and coming back before the release still counts as a tap.
    events.clear();
    press(Vec2(150, 125));
    moveTo(Vec2(400, 400));
    moveTo(Vec2(160, 120));
    release();
    EXPECT_EQ(events, (Events{"b.BEGAN", "b.MOVED", "b.MOVED", "b.ENDED", "b.click"}));
}

TEST_F(WidgetTouch, TheTopmostWidgetTakesTheTouchAlone)
{
    addButton(scene, Vec2(100, 100), "below");
    addButton(scene, Vec2(120, 110), "above");
    tap(Vec2(150, 125));
    EXPECT_EQ(events, (Events{"above.BEGAN", "above.ENDED", "above.click"}));
}

TEST_F(WidgetTouch, WidgetsThatCannotTakeATouchLetItThrough)
{
    struct Case
    {
        const char* what;
        std::function<void(Layout* panel, Button* button)> set;
        Vec2 at;
        const char* taker;
    };
    const std::vector<Case> cases = {
        {"plain", [](Layout*, Button*) {}, Vec2(150, 125), "b"},
        {"disabled", [](Layout*, Button* b) { b->setEnabled(false); }, Vec2(150, 125), "under"},
        {"hidden", [](Layout*, Button* b) { b->setVisible(false); }, Vec2(150, 125), "under"},
        {"hidden parent", [](Layout* p, Button*) { p->setVisible(false); }, Vec2(150, 125), "under"},
        {"disabled parent widget", [](Layout* p, Button*) { p->setEnabled(false); }, Vec2(150, 125), "under"},
        {"touch off", [](Layout*, Button* b) { b->setTouchEnabled(false); }, Vec2(150, 125), "under"},
        // The button reaches past the right edge of its clipping panel (x 0..180): that part is not shown.
        {"clipped away", [](Layout* p, Button*) { p->setClippingEnabled(true); }, Vec2(190, 125), "under"},
        {"clipped, where it shows", [](Layout* p, Button*) { p->setClippingEnabled(true); }, Vec2(170, 125), "b"},
        {"outside", [](Layout*, Button*) {}, Vec2(250, 125), "under"},
        {"zero size", [](Layout*, Button* b) { b->setContentSize(Size(0, 0)); }, Vec2(100, 100), "under"},
        // A box in its first frame of popping in: drawn nowhere, so it takes no touch anywhere, not even
        // where the point would land if scale 0 were ignored.
        {"scale 0", [](Layout*, Button* b) { b->setScale(0); }, Vec2(50, 25), "under"},
        {"parent at scale 0", [](Layout* p, Button*) { p->setScale(0); }, Vec2(150, 125), "under"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        events.clear();
        auto* panel = Layout::create();
        panel->setContentSize(Size(180, 400));
        scene->addChild(panel);
        Button* button = addButton(panel, Vec2(100, 100));
        // Whatever the button lets through reaches the one below it.
        auto* under = Button::create();
        under->setAnchorPoint(Vec2(0, 0));
        under->setContentSize(Size(1920, 1080));
        record(under, "under");
        scene->addChild(under, -1);
        c.set(panel, button);
        tap(c.at);
        std::string t = c.taker;
        EXPECT_EQ(events, (Events{t + ".BEGAN", t + ".ENDED", t + ".click"}));
    }
}

TEST_F(WidgetTouch, ButtonShowsItsPressedLookWhileHeldAndItsDisabledLookWhenDisabled)
{
    auto* b = Button::create("n.png", "p.png", "d.png");
    b->setAnchorPoint(Vec2(0, 0));
    b->setContentSize(Size(100, 50));
    scene->addChild(b);
    EXPECT_EQ(b->getDescriptionTexture(), "n.png");
    press(Vec2(50, 25));
    EXPECT_EQ(b->getDescriptionTexture(), "p.png");
    moveTo(Vec2(500, 500));
    EXPECT_EQ(b->getDescriptionTexture(), "n.png");
    release();
    b->setEnabled(false);
    EXPECT_FALSE(b->isBright());
    EXPECT_EQ(b->getDescriptionTexture(), "d.png");
    b->setEnabled(true);
    EXPECT_TRUE(b->isBright());
    EXPECT_EQ(b->getDescriptionTexture(), "n.png");
}

TEST_F(WidgetTouch, CheckBoxShowsItsNewStateWhenItsCallbacksRun)
{
    auto* box = CheckBox::create("box.png", "box_on.png", "tick.png");
    box->setAnchorPoint(Vec2(0, 0));
    box->setContentSize(Size(80, 80));
    scene->addChild(box);
    std::vector<std::string> seen;
    box->addTouchEventListener(
        [&](Ref* sender, Widget::TouchEventType t)
        {
            if (t == Widget::TouchEventType::ENDED)
                seen.push_back(std::string("ended:") + (static_cast<CheckBox*>(sender)->isSelected() ? "on" : "off"));
        });
    box->addEventListener([&](Ref*, CheckBox::EventType t)
                          { seen.push_back(t == CheckBox::EventType::SELECTED ? "SELECTED" : "UNSELECTED"); });

    tap(Vec2(40, 40));
    tap(Vec2(40, 40));
    EXPECT_EQ(seen, (Events{"SELECTED", "ended:on", "UNSELECTED", "ended:off"}));

    // Set from code: no listener hears of it; released outside: no toggle.
    seen.clear();
    box->setSelected(true);
    press(Vec2(40, 40));
    moveTo(Vec2(500, 500));
    release();
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(seen.empty());
}

namespace
{
int gAlive = 0;
class CountedButton : public Button
{
public:
    CountedButton() { ++gAlive; }
    ~CountedButton() override { --gAlive; }
    static CountedButton* create() { return createRef<CountedButton>(); }
};
} // namespace

// A box's OK button removes the box from inside its own callback; the button must live until the callback is
// done with it, and be gone afterwards.
TEST_F(WidgetTouch, CallbackThatRemovesItsOwnWidgetRunsToItsEnd)
{
    auto* b = CountedButton::create();
    b->setAnchorPoint(Vec2(0, 0));
    b->setContentSize(Size(100, 50));
    b->setName("ok");
    scene->addChild(b);
    frames(1); // the release pool lets go of its reference: the scene holds the only one
    int ended = 0;
    b->addTouchEventListener(
        [&](Ref* sender, Widget::TouchEventType t)
        {
            if (t != Widget::TouchEventType::ENDED)
                return;
            ++ended;
            auto* w = static_cast<Widget*>(sender);
            w->removeFromParent();
            EXPECT_EQ(gAlive, 1);
            EXPECT_EQ(w->getName(), "ok");
        });
    tap(Vec2(50, 25));
    frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(gAlive, 0);
    tap(Vec2(50, 25)); // nothing is there any more
    EXPECT_EQ(ended, 1);
}

// Table cells and detached layout parts are removed with clean-up (which takes listeners away) and added
// again: they must take touches again.
TEST_F(WidgetTouch, WidgetRemovedWithCleanupTakesTouchesAgainWhenAddedBack)
{
    Button* b = addButton(scene, Vec2(100, 100));
    b->retain();
    b->removeFromParentAndCleanup(true);
    scene->addChild(b);
    b->release();
    tap(Vec2(150, 125));
    EXPECT_EQ(events, (Events{"b.BEGAN", "b.ENDED", "b.click"}));
}

TEST_F(WidgetTouch, CloneCopiesTheWidgetItsChildrenAndTheirListeners)
{
    auto* row = Layout::create();
    row->setName("Panel_title");
    row->setContentSize(Size(600, 80));
    row->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    row->setBackGroundColor(Color3B{10, 20, 30});
    row->setClippingEnabled(true);
    auto* label = Text::create("Rank", "Res/fonts/Arial Bold.ttf", 40);
    label->setName("Text_rank");
    label->setTextColor(Color4B(255, 255, 0, 255));
    label->enableOutline(Color4B::BLACK, 3);
    label->setTag(7);
    row->addChild(label, 2);
    auto* value = addButton(row, Vec2(400, 10), "value");
    value->setTitleText("PPD");
    value->setTitleFontSize(33);
    auto* sprite = Sprite::create("mark.png");
    sprite->setName("mark");
    sprite->setPosition(Vec2(5, 6));
    row->addChild(sprite);

    auto* copy = static_cast<Layout*>(row->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTypeName(), "Layout");
    EXPECT_EQ(copy->getName(), "Panel_title");
    EXPECT_EQ(copy->getContentSize(), Size(600, 80));
    EXPECT_EQ(copy->getBackGroundColor(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(copy->isClippingEnabled());
    ASSERT_EQ(copy->getChildrenCount(), 3u);

    auto* rank = copy->getChildByName<Text>("Text_rank");
    ASSERT_NE(rank, nullptr);
    EXPECT_NE(rank, label);
    EXPECT_EQ(rank->getString(), "Rank");
    EXPECT_EQ(rank->getFontName(), "Res/fonts/Arial Bold.ttf");
    EXPECT_EQ(rank->getFontSize(), 40);
    EXPECT_EQ(rank->getTextColor(), Color4B(255, 255, 0, 255));
    EXPECT_EQ(rank->getOutlineSize(), 3);
    EXPECT_EQ(rank->getTag(), 7);
    EXPECT_EQ(rank->getLocalZOrder(), 2);
    auto* mark = copy->getChildByName<Sprite>("mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getDescriptionTexture(), "mark.png");
    EXPECT_EQ(mark->getPosition(), Vec2(5, 6));

    // The copy is its own: changing it leaves the model alone.
    rank->setString("1");
    EXPECT_EQ(label->getString(), "Rank");

    // The copied button answers with the model's listener, the copy as sender; disabled, it does not.
    auto* copiedValue = copy->getChildByName<Button>("value");
    ASSERT_NE(copiedValue, nullptr);
    EXPECT_EQ(copiedValue->getTitleText(), "PPD");
    EXPECT_EQ(copiedValue->getTitleFontSize(), 33);
    Ref* sender = nullptr;
    copiedValue->addClickEventListener([&](Ref* s) { sender = s; });
    copy->setPosition(Vec2(0, 500));
    scene->addChild(copy);
    tap(Vec2(450, 530));
    EXPECT_EQ(events, (Events{"value.BEGAN", "value.ENDED"}));
    EXPECT_EQ(sender, copiedValue);
    events.clear();
    copiedValue->setEnabled(false);
    tap(Vec2(450, 530));
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouch, PicturesAndTextsSetTheSizeUntilASizeIsGiven)
{
    auto* text = Text::create("abcd", "", 50);
    EXPECT_EQ(text->getContentSize(), measureText("abcd", "", 50));
    text->setString("ab");
    EXPECT_EQ(text->getContentSize(), measureText("ab", "", 50));
    text->setContentSize(Size(300, 100));
    text->setString("a much longer text");
    EXPECT_EQ(text->getContentSize(), Size(300, 100));

    // A picture that is not there: the placeholder's size.
    auto* image = ImageView::create("no/such/picture.png");
    EXPECT_EQ(image->getContentSize(), Size(Texture2D::kPlaceholderSize, Texture2D::kPlaceholderSize));
    image->setContentSize(Size(256, 256));
    image->loadTexture("no/other/picture.png");
    EXPECT_EQ(image->getContentSize(), Size(256, 256));
    EXPECT_EQ(image->getDescriptionTexture(), "no/other/picture.png");
}
