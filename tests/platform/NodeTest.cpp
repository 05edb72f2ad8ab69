// The node tree: lookups, coordinates, opacity cascade and the release pool.
#include "engine/Node.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "support/EngineFixture.h"

using namespace engine;

using Nodes = darts_test::EngineTest;

TEST_F(Nodes, LookupByNameSearchesDirectChildrenOnlyAndIsCaseSensitive)
{
    RefPtr<Node> root(Node::create());
    auto* panel = Node::create();
    panel->setName("Panel_3");
    root->addChild(panel);
    auto* title = Node::create();
    title->setName("Round_Title");
    panel->addChild(title, 0, 7);
    EXPECT_EQ(root->getChildByName("Panel_3"), panel);
    // The title is a grandchild of the root, so the search must not descend to it, although it
    // exists and its own parent finds it in the next check.
    EXPECT_EQ(root->getChildByName("Round_Title"), nullptr);
    EXPECT_EQ(panel->getChildByName("Round_Title"), title);
    EXPECT_EQ(panel->getChildByName("Round_title"), nullptr);
    EXPECT_EQ(panel->getChildByTag(7), title);
}

TEST_F(Nodes, CoordinatesFollowPositionAnchorScaleAndRotation)
{
    RefPtr<Node> parent(Node::create());
    parent->setPosition(Vec2(100, 100));
    auto* child = Node::create();
    child->setContentSize(Size(200, 100));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(Vec2(50, 50));
    child->setScale(2);
    parent->addChild(child);

    // The box is in the parent's space, so the parent's own position plays no part. Scaled by 2,
    // the child measures 400 x 200 and its centre anchor sits at (50, 50): x = 50 - 0.5 * 400 =
    // -150, y = 50 - 0.5 * 200 = -50.
    Rect box = child->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, -150);
    EXPECT_FLOAT_EQ(box.origin.y, -50);
    EXPECT_FLOAT_EQ(box.size.width, 400);
    // (100, 50) is the anchor point in unscaled local units, so scale cannot move it: it lands on
    // the child's position plus the parent's, 50 + 100 = 150 on both axes.
    Vec2 world = child->convertToWorldSpace(Vec2(100, 50));
    EXPECT_FLOAT_EQ(world.x, 150);
    EXPECT_FLOAT_EQ(world.y, 150);
    Vec2 local = child->convertToNodeSpace(Vec2(150, 150));
    EXPECT_NEAR(local.x, 100, 1e-4);
    EXPECT_NEAR(local.y, 50, 1e-4);

    child->setScale(1);
    child->setRotation(90); // clockwise: the node's +x axis points down
    // The point lies 100 to the right of the anchor. Turned clockwise it lies 100 below it, so
    // world (150, 150) becomes (150, 50).
    Vec2 right = child->convertToWorldSpace(Vec2(200, 50));
    EXPECT_NEAR(right.x, 150, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
}

TEST_F(Nodes, OpacityCascadesOnlyWhereEnabled)
{
    RefPtr<Node> parent(Node::create());
    auto* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Both opacities multiply on the 0 to 255 scale: 128 * 128 / 255 is about 64. The child's own
    // value stays 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
}

TEST_F(Nodes, ObjectsNobodyKeptAreFreedWhenThePoolDrainsAfterAFrame)
{
    static int destroyed;
    // A static keeps its value when the test is repeated in one process, so the count starts again
    // here.
    destroyed = 0;
    struct Counted : Node
    {
        ~Counted() override { ++destroyed; }
    };
    // Only the pool holds this one, so it is the single object that the drain in tick() frees; the
    // handle and the scene keep the other two.
    createRef<Counted>();
    RefPtr<Node> kept(createRef<Counted>());
    auto* scene = Scene::create();
    director()->runWithScene(scene);
    scene->addChild(createRef<Counted>());
    EXPECT_EQ(destroyed, 0);
    director()->tick(darts_test::kFrame);
    EXPECT_EQ(destroyed, 1);
    scene->removeAllChildren();
    EXPECT_EQ(destroyed, 2);
    kept.reset();
    EXPECT_EQ(destroyed, 3);
}

// Guards the handle's two hand-overs: adopting must not add a reference (the object would leak), handing
// the reference to the pool must not drop it at once (the caller would hold a freed object).
TEST_F(Nodes, AHandleAdoptsANewObjectAndHandsItsReferenceToThePool)
{
    static int destroyed;
    destroyed = 0;
    struct Counted : Node
    {
        ~Counted() override { ++destroyed; }
    };
    auto adopted = RefPtr<Counted>::adopt(new Counted());
    EXPECT_EQ(adopted->getReferenceCount(), 1);
    // The copy adds a second reference, so resetting the first handle must leave the object alive.
    RefPtr<Counted> second = adopted;
    adopted.reset();
    EXPECT_EQ(destroyed, 0);
    second.reset();
    EXPECT_EQ(destroyed, 1);

    auto pooled = RefPtr<Counted>::adopt(new Counted());
    Counted* raw = pooled.autorelease();
    EXPECT_FALSE(pooled);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->getReferenceCount(), 1);
    EXPECT_EQ(destroyed, 1);
    // The pool took over the only reference, the count of 1 checked above, so draining it destroys
    // the object and raises the total from 1 to 2.
    ReleasePool::instance().drain();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(Nodes, TypeNameIsTheClassName)
{
    struct MainScene : Node
    {
    };
    // The struct is local to this test, yet the name must come without any enclosing scope, just
    // as Node comes without its namespace.
    RefPtr<Node> n(createRef<MainScene>());
    EXPECT_EQ(n->getTypeName(), "MainScene");
    EXPECT_EQ(Node::create()->getTypeName(), "Node");
}
