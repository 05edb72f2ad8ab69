// Actions: timing of sequences and spawns with completion callbacks, repeat, pause with the node.
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
// Runs actions on a node in a running scene and checks the node after exact amounts of stepped
// time. The fixture gives each test a new scene with one child node; a test starts an action,
// moves time on with step() or frames(), and reads the node or a local that a callback changed.
// Callbacks hold those locals by reference, so they must fire before the test body ends. The
// fixture keeps plain pointers: a test that takes the node out of the scene and goes on using it
// needs its own reference.
class Actions : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};
} // namespace

TEST_F(Actions, SequenceRunsItsStepsInTurnAndCallsBackWhenTheLastEnds)
{
    std::vector<std::string> calls;
    // The steps last 0.5, 0, 1.0 and 0 seconds, 1.5 in all; the four step() calls below add up to
    // just that.
    node->runAction(
        Sequence::create({MoveTo::create(0.5f, Vec2(100, 0)), CallFunc::create([&] { calls.push_back("moved"); }),
                          DelayTime::create(1.0f), CallFunc::create([&] { calls.push_back("done"); })}));
    step(0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 0.5);
    step(0.25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"moved"}));
    // This brings the time to 1.45 s, just short of the delay's end at 1.5 s.
    step(0.95);
    EXPECT_EQ(calls.size(), 1u);
    step(0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"moved", "done"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, SpawnRunsAtOnceAndIsDoneWithItsLongestPart)
{
    bool done = false;
    node->setOpacity(0);
    // Starting at opacity 0 and scale 10 gives each part a distance to cover. Halfway, opacity is
    // 255 / 2, about 128, and scale is 10 - 9 / 2 = 5.5.
    node->setScale(10.0f);
    node->runAction(
        Sequence::create({Spawn::create({FadeIn::create(0.5f), MoveTo::create(0.5f, Vec2(1707.46f, 343.01f)),
                                         ScaleTo::create(0.5f, 1.0f)}),
                          CallFunc::create([&] { done = true; })}));
    step(0.25);
    EXPECT_NEAR(node->getOpacity(), 128, 2);
    EXPECT_NEAR(node->getScale(), 5.5f, 0.1f);
    EXPECT_FALSE(done);
    step(0.25);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1707.46f);
}

TEST_F(Actions, RepeatAndRepeatForeverRestartTheirAction)
{
    int count = 0;
    // Three rounds of 0.2 s end at 0.6 s; the 0.4 s left of the step would fit two more, so a
    // count of 3 shows that it stopped.
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { ++count; })}), 3));
    step(1.0);
    EXPECT_EQ(count, 3);

    int pulses = 0;
    node->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1.0f), CallFunc::create([&] { ++pulses; })})));
    // One pulse takes 0.2 + 0.2 s, so 2.0 s holds five, the last ending right at the end of the
    // step.
    step(2.0);
    EXPECT_EQ(pulses, 5);
}

TEST_F(Actions, ActionsPauseWhileTheNodeIsOutOfTheSceneAndStopOnCleanup)
{
    // Removal drops the scene's hold on the node; this reference keeps it alive until it is added
    // again.
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    step(0.5);
    // Without cleanup the action stays with the node but stands still: the second that follows
    // adds nothing to the 50 already covered, and the other half runs once the node is back.
    node->removeFromParentAndCleanup(false);
    step(1.0);
    EXPECT_NEAR(node->getPositionX(), 50, 1);
    scene->addChild(node);
    step(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);

    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ACallbackThatRemovesItsOwnNodeEndsTheSequenceSafely)
{
    bool after = false;
    // The callback removes the node while its own sequence is being stepped, and the test holds no
    // reference. So the checks afterwards look at the scene and a local, not at the node.
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] { node->removeFromParentAndCleanup(true); }),
                          CallFunc::create([&] { after = true; })}));
    step(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after);
}

TEST_F(Actions, RemoveSelfAndHideShow)
{
    auto* child = Node::create();
    scene->addChild(child);
    child->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1f), Show::create()}));
    frames(1);
    EXPECT_FALSE(child->isVisible());
    step(0.1);
    EXPECT_TRUE(child->isVisible());
    // RemoveSelf takes the child out of the scene, so the pointer must not be used after the next
    // step.
    child->runAction(Sequence::create({FadeOut::create(0.2f), RemoveSelf::create()}));
    step(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 1u); // only `node`
}

TEST_F(Actions, AnimatePlaysEveryFrameOnceAndLeavesTheLastOne)
{
    auto* texture = new Texture2D("sheet.png", "", 64, 64);
    std::vector<SpriteFrame*> list;
    // The frames share one texture and rectangle and differ in name alone, which is what the
    // checks compare.
    for (int i = 0; i < 4; ++i)
        list.push_back(SpriteFrame::create(texture, Rect(0, 0, 16, 16), "f" + std::to_string(i)));
    texture->release();
    RefPtr<Animation> animation(Animation::createWithSpriteFrames(list, 0.1f)); // keeps the frames
    auto* sprite = Sprite::createWithSpriteFrame(list[0]);
    scene->addChild(sprite);
    sprite->runAction(Animate::create(animation.get()));
    // At 0.1 s a frame, 0.15 s falls in the second slot, f1. The next step goes far past the end
    // at 0.4 s, where f3 stays.
    step(0.15);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "f1");
    step(1.0);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "f3");

    animation->setRestoreOriginalFrame(true);
    // The frame shown when the action starts is the one to be restored, so the sprite is put back
    // to f0 first; it still shows f3 from the run before.
    sprite->setSpriteFrame(list[0]);
    sprite->runAction(Animate::create(animation.get()));
    step(1.0);
    EXPECT_EQ(sprite->getSpriteFrame()->getName(), "f0");
}
