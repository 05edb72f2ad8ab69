// The Director's frame hooks: where in the frame they run, that they outlive the Director's resets, and
// the network queue's delivery, which reaches the frame only through one.
#include "engine/Director.h"
#include "engine/Node.h"
#include "net/EventQueue.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
class FrameHooks : public darts_test::EngineTest
{
protected:
    void TearDown() override
    {
        for (Director::FrameHookId id : added)
            Director::removeFrameHook(id);
        EngineTest::TearDown();
    }
    Director::FrameHookId add(std::function<void()> hook)
    {
        added.push_back(Director::addFrameHook(std::move(hook)));
        return added.back();
    }
    std::vector<Director::FrameHookId> added;
    std::vector<std::string> order;
};

class Timed : public Node
{
public:
    std::vector<std::string>* order = nullptr;
    void tick(float) { order->push_back("timer"); }
};
} // namespace

// Guards the hooks' place in the frame (after the work queued from other threads, before the timers) and
// that a hook added before a reset still runs on the next Director: the fixtures reset it for every test.
TEST_F(FrameHooks, RunOncePerFrameInOrderBetweenQueuedWorkAndTimersAcrossResets)
{
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto timed = createRef<Timed>();
    timed->order = &order;
    scene->addChild(timed);
    timed->schedule(&Timed::tick);
    add([this] { order.push_back("first"); });
    add([this] { order.push_back("second"); });
    director()->runOnMainThread([this] { order.push_back("queued"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "first", "second", "timer"}));

    order.clear();
    director()->stopAnimation();
    frames(1);
    EXPECT_TRUE(order.empty()) << "a stopped frame runs nothing";

    Director::reset();
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
}

// Guards the copy the frame runs from: a hook that removes itself or adds another while the frame runs
// neither breaks the frame nor changes who runs in it; the change holds from the next frame.
TEST_F(FrameHooks, AddingAndRemovingFromInsideAHookTakesEffectNextFrame)
{
    Director::FrameHookId self = 0;
    self = add(
        [this, &self]
        {
            order.push_back("once");
            Director::removeFrameHook(self);
            add([this] { order.push_back("later"); });
        });
    add([this] { order.push_back("stays"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"once", "stays"}));
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"stays", "later"}));
}

// Guards the network queue's hook: notifications reach their handler in the Director's frame, also on a
// Director made after a reset, and nothing is delivered while the queue is held.
TEST_F(FrameHooks, TheNetworkQueueDeliversInTheFrameUnlessHeld)
{
    net::EventQueue& queue = net::EventQueue::instance();
    uint64_t source = queue.newSourceId();
    std::vector<std::string> got;
    queue.attach(source, [&got](const net::Event& e) { got.push_back(e.data); });
    auto post = [&](const std::string& data)
    {
        net::Event e;
        e.source = source;
        e.channel = "websocket";
        e.data = data;
        queue.post(e);
    };

    post("a");
    Director::reset();
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"a"}));

    queue.setHeld(true);
    post("b");
    frames(2);
    EXPECT_EQ(got.size(), 1u);
    queue.setHeld(false);
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
    queue.detach(source);
}
