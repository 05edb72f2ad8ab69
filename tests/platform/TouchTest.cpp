// Touch delivery: topmost node first, swallowing, fixed priorities, cloned listeners, claims.
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Menu.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
// Builds small node trees in a running scene, sends taps straight to the event dispatcher and
// compares the order in which listeners log them. A listener logs "began" when it is asked and
// "ended" if it had claimed the touch, so the log shows both who was asked and who kept it. The
// custom event and menu tests use the same dispatcher but watch a string or a counter instead.
class Touches : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }

    // claim is what onTouchBegan returns, and swallow says whether a claim hides the touch from
    // the listeners after it. Swallowing without a claim stops nothing: the z-order test has three
    // such listeners and all are asked.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow)
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Captures name and claim by value, because the callback runs long after listen has
        // returned.
        l->onTouchBegan = [this, name, claim](Touch*, Event*)
        {
            log.push_back(name + ".began");
            return claim;
        };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    void tap(Vec2 at = Vec2(10, 10))
    {
        // Both phases use the same Touch, so the end can go to whoever claimed the beginning. It
        // comes from new, so the test gives up its own reference afterwards.
        auto* touch = new Touch(1, at);
        director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::BEGAN, touch);
        director()->getEventDispatcher()->dispatchTouch(EventTouch::EventCode::ENDED, touch);
        touch->release();
    }

    Node* add(Node* parent, int z = 0)
    {
        auto* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};
} // namespace

TEST_F(Touches, TopmostNodeIsAskedFirstAndASwallowingClaimStopsTheRest)
{
    Node* below = add(scene);
    // Both nodes have z 0, so the one added later is on top.
    Node* above = add(scene);
    listen(below, "below", true, true);
    listen(above, "above", true, true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"above.began", "above.ended"}));
}

TEST_F(Touches, ZOrderBeatsArrivalAndChildrenAreAboveTheirParent)
{
    Node* high = add(scene, 5);
    Node* low = add(scene, 0);
    Node* child = add(low);
    listen(high, "high", false, true);
    listen(low, "low", false, true);
    listen(child, "child", false, true);
    tap();
    // high wins with z 5 although it was added first. child is above its parent low but stays
    // under high, as the z of low places its whole subtree.
    EXPECT_EQ(log, (std::vector<std::string>{"high.began", "child.began", "low.began"}));
}

TEST_F(Touches, ANonSwallowingClaimLetsTheTouchGoOnAndEveryClaimerGetsTheEnd)
{
    Node* below = add(scene);
    Node* above = add(scene);
    listen(below, "below", true, true);
    listen(above, "above", true, false);
    tap();
    // Both claimed, so both get the end, in the same order as the beginning.
    EXPECT_EQ(log, (std::vector<std::string>{"above.began", "below.began", "above.ended", "below.ended"}));
}

TEST_F(Touches, ACloneOnASecondNodeIsOrderedByThatNode)
{
    Node* panel = add(scene);
    Node* centre = add(panel);
    auto* l = listen(panel, "wheel", false, true);
    // The clone carries the same callbacks, so both log the name "wheel"; two entries mean that
    // both nodes were asked.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l->clone(), centre);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"wheel.began", "wheel.began"}));
}

TEST_F(Touches, FixedPrioritiesBelowZeroComeFirstAndNodesOutOfTheSceneAreSkipped)
{
    Node* node = add(scene);
    listen(node, "node", false, true);
    RefPtr<Node> loose(Node::create());
    // This listener would claim and swallow, so if it were asked it would show in the log. The
    // RefPtr keeps its node alive without a parent.
    listen(loose.get(), "loose", true, true);
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [this](Touch*, Event*)
    {
        log.push_back("fixed.began");
        return false;
    };
    // A priority of -1 puts it ahead of the listeners tied to nodes; as it returns false, the
    // touch still goes on to node.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(fixed, -1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"fixed.began", "node.began"}));
}

TEST_F(Touches, RemovedNodesLoseTheirListeners)
{
    Node* node = add(scene);
    listen(node, "node", true, true);
    node->removeFromParentAndCleanup(true);
    tap();
    EXPECT_TRUE(log.empty());
    // Cleanup takes the listener out of the dispatcher altogether, rather than leaving it to be
    // skipped.
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u);
}

TEST_F(Touches, CustomEventsCarryTheirUserDataToEveryListenerOfTheName)
{
    std::string got;
    // The user data is an untyped pointer, so sender and listener must agree on what it points to;
    // here it is a C string. The text is copied into got during the dispatch.
    auto* l = director()->getEventDispatcher()->addCustomEventListener(
        "ImagePickerEvent", [&](EventCustom* e) { got = static_cast<const char*>(e->getUserData()); });
    director()->getEventDispatcher()->addCustomEventListener("Other", [&](EventCustom*) { got = "wrong"; });
    char path[] = "/tmp/picked.png";
    director()->getEventDispatcher()->dispatchCustomEvent("ImagePickerEvent", path);
    EXPECT_EQ(got, "/tmp/picked.png");
    director()->getEventDispatcher()->removeEventListener(l);
    // Emptied so that the text of the first dispatch cannot be mistaken for a second delivery.
    got.clear();
    director()->getEventDispatcher()->dispatchCustomEvent("ImagePickerEvent", path);
    EXPECT_TRUE(got.empty());
}

TEST_F(Touches, MenuItemRunsItsCallbackWhenReleasedOnIt)
{
    int pressed = 0;
    auto* item = MenuItemImage::create("missing_normal.png", "missing_pressed.png", [&](Ref*) { ++pressed; });
    auto* menu = Menu::create({item});
    scene->addChild(menu);
    item->setPosition(Vec2(0, 0)); // the menu's origin is the screen centre
    // This is the screen centre, where the item lies; the later tap at (10, 10) misses it and must
    // leave the count at 1.
    tap(Vec2(960, 540));
    EXPECT_EQ(pressed, 1);
    tap(Vec2(10, 10));
    EXPECT_EQ(pressed, 1);
}

TEST_F(Touches, AMenuCleanedUpAndAddedAgainStillTakesTouches)
{
    int pressed = 0;
    auto* item = MenuItemImage::create("missing_normal.png", "", [&](Ref*) { ++pressed; });
    RefPtr<Menu> menu(Menu::create({item}));
    scene->addChild(menu.get());
    // Cleanup strips a node of its listeners, so the menu has to listen again when it comes back.
    // The RefPtr keeps it alive in between.
    menu->removeFromParentAndCleanup(true);
    scene->addChild(menu.get());
    tap(Vec2(960, 540));
    EXPECT_EQ(pressed, 1);
}
