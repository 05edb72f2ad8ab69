// Timers: the rules screens rely on (first deadline stands, delay 0 is the next frame, timers pause with
// their node, self-rescheduling) and the catch-up of a long frame.
#include "engine/Director.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace
{
// Moves the engine's clock by known amounts and counts how often timers fire. The fixture puts a
// Counter into a running scene, since a node's timers wait while it is outside one. Tests schedule
// a member function or a named lambda, advance time by frames, steps or one long tick, and read
// the counts.
class Counter : public Node
{
public:
    int runs = 0;
    int other = 0;
    void tick(float) { ++runs; }
    void tickOther(float) { ++other; }
    void again(float)
    {
        ++runs;
        // Scheduled from inside its own run, so the firing timer must no longer count as pending,
        // or this call would be ignored as a repeat. Started with a 1 s delay it runs at 1, 2 and
        // 3 s and then stops.
        if (runs < 3)
            scheduleOnce(&Counter::again, 1.0f);
    }
};

class Timers : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        // The scene must be running before the node is added, so that the node enters at once and
        // its timers are live.
        frames(1);
        node = createRef<Counter>();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Counter* node = nullptr;
};
} // namespace

TEST_F(Timers, SchedulingAPendingCallbackAgainKeepsTheFirstDeadline)
{
    node->scheduleOnce(&Counter::tick, 2.0f);
    step(1.0);
    node->scheduleOnce(&Counter::tick, 2.0f); // ignored: 1 s left, not 2
    step(1.0);
    EXPECT_EQ(node->runs, 1);
    // Two more seconds show that the second call left no timer of its own, which would have fired
    // at 3 s.
    step(2.0);
    EXPECT_EQ(node->runs, 1);
}

TEST_F(Timers, UnscheduleThenScheduleMovesTheDeadline)
{
    node->scheduleOnce(&Counter::tick, 2.0f);
    step(1.0);
    node->unschedule(&Counter::tick);
    // With the old deadline of 2 s gone, the new one is 1 + 2 = 3 s: nothing has run at 2.5 s, and
    // one run has come at 3 s.
    node->scheduleOnce(&Counter::tick, 2.0f);
    step(1.5);
    EXPECT_EQ(node->runs, 0);
    step(0.5);
    EXPECT_EQ(node->runs, 1);
}

TEST_F(Timers, DelayZeroRunsOnTheNextFrameAndNotInTheFrameThatScheduledIt)
{
    node->scheduleOnce(
        [this](float)
        {
            ++node->runs;
            // Added while timers are firing, it must wait a frame. Otherwise a callback that
            // reschedules itself with delay 0 could keep a frame from ending.
            node->scheduleOnce([this](float) { ++node->other; }, 0, "inner");
        },
        0, "outer");
    EXPECT_EQ(node->runs, 0);
    frames(1);
    EXPECT_EQ(node->runs, 1);
    EXPECT_EQ(node->other, 0);
    frames(1);
    EXPECT_EQ(node->other, 1);
}

TEST_F(Timers, RepeatingTimerFiresOnceAnIntervalFirstAfterOneInterval)
{
    node->schedule(&Counter::tick, 5.0f);
    step(4.9);
    EXPECT_EQ(node->runs, 0);
    step(0.1);
    EXPECT_EQ(node->runs, 1);
    // Runs fall at 5, 10 and 15 s, so these ten seconds add two.
    step(10.0);
    EXPECT_EQ(node->runs, 3);
}

TEST_F(Timers, RepeatAndDelayCountRunsAfterTheFirst)
{
    // The repeat count of 2 comes on top of the first run: runs at 0.5, 1.5 and 2.5 s, three in
    // all, after which the timer is gone.
    node->schedule(&Counter::tick, 1.0f, 2, 0.5f);
    step(0.5);
    EXPECT_EQ(node->runs, 1);
    step(5.0);
    EXPECT_EQ(node->runs, 3);
    EXPECT_FALSE(node->isScheduled(&Counter::tick));
}

TEST_F(Timers, ALongFrameCatchesUpEveryMissedRun)
{
    node->schedule(&Counter::tick, 1.0f);
    // A single tick of 3.5 s owes the runs of 1, 2 and 3 s and makes them all in this frame; the
    // half second left over gives none.
    director()->tick(3.5);
    EXPECT_EQ(node->runs, 3);
}

TEST_F(Timers, TimersOfANodeThatLeftTheScenePauseAndResumeOnReturn)
{
    RefPtr<Counter> keep(node);
    node->scheduleOnce(&Counter::tick, 2.0f);
    step(1.0);
    // Passing false keeps the timer but pauses it. One of its 2 s has passed, the 5 s outside the
    // scene do not count, and the last second runs after the return.
    node->removeFromParentAndCleanup(false);
    step(5.0);
    EXPECT_EQ(node->runs, 0);
    scene->addChild(node);
    step(0.9);
    EXPECT_EQ(node->runs, 0);
    step(0.1);
    EXPECT_EQ(node->runs, 1);
}

TEST_F(Timers, CleanupStopsTimersForGood)
{
    RefPtr<Counter> keep(node);
    node->schedule(&Counter::tick, 1.0f);
    node->removeFromParentAndCleanup(true);
    scene->addChild(node);
    step(3.0);
    EXPECT_EQ(node->runs, 0);
}

TEST_F(Timers, NodeTimersWaitUntilTheNodeEntersAScene)
{
    RefPtr<Counter> loose(createRef<Counter>());
    loose->scheduleOnce(&Counter::tick, 0.5f);
    step(2.0);
    EXPECT_EQ(loose->runs, 0);
    // The 2 s spent outside used up none of the delay; the full 0.5 s starts here.
    scene->addChild(loose.get());
    step(0.5);
    EXPECT_EQ(loose->runs, 1);
}

TEST_F(Timers, TargetsNeverInASceneRunWhenScheduledUnpaused)
{
    int runs = 0;
    int target = 0;
    // The target is just an address that identifies the timer, here that of a local int. No scene
    // will ever resume such a target, so it must be scheduled unpaused, which is the false.
    director()->getScheduler()->schedule([&](float) { ++runs; }, &target, 0, 0, 1.0f, false, "standalone");
    step(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timers, ACallbackMayScheduleItselfAgainFromItsLastRun)
{
    node->scheduleOnce(&Counter::again, 1.0f);
    step(3.0);
    EXPECT_EQ(node->runs, 3);
}

TEST_F(Timers, ACallbackMayUnscheduleAnotherDueInTheSameFrame)
{
    // Both timers are due at 1 s and this one was scheduled first, so the other is removed while
    // the same frame is still working through its timers.
    node->scheduleOnce([this](float) { node->unschedule(&Counter::tick); }, 1.0f, "first");
    node->scheduleOnce(&Counter::tick, 1.0f);
    step(1.0);
    EXPECT_EQ(node->runs, 0);
}

TEST_F(Timers, ANodeRemovedByItsOwnTimerIsDestroyedSafelyAfterwards)
{
    bool ran = false;
    node->scheduleOnce(
        [this, &ran](float)
        {
            node->removeFromParentAndCleanup(true);
            // Runs after the node has left its parent, and reaches ran through the lambda's own
            // captures, so the callback must outlive the removal. The node may be gone later,
            // which is why the checks ask the scene.
            ran = true;
        },
        0.5f, "remove");
    step(1.0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Timers, CallbacksAreToldTheTimeTheyWaited)
{
    std::vector<float> every, once;
    node->schedule([&](float dt) { every.push_back(dt); }, 0, "every");
    node->scheduleOnce([&](float dt) { once.push_back(dt); }, 0.5f, "once");
    step(0.5);
    ASSERT_FALSE(every.empty());
    EXPECT_NEAR(every.front(), darts_test::kFrame, 1e-6);
    ASSERT_EQ(once.size(), 1u);
    // A delayed timer is told its whole wait, not the length of the frame it fired in; the one
    // with interval 0 gets the frame length.
    EXPECT_FLOAT_EQ(once.front(), 0.5f);
}
