// The order in which scenes are told of a change: the screens rely on it (the outgoing overlay's white
// lights must come before the incoming game's first steady frame).
#include "engine/Director.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Each test changes scenes and compares the full list of calls the scenes received, written as
// "name.event" strings, with the expected order. Every RecordingScene appends to one shared log,
// which the fixture empties once scene A is running, so a test sees just the events of its own
// change. A scene change asked of the director is carried out in a later frame, so the tests run
// frames or steps before they read the log.
std::vector<std::string> gEvents;
std::vector<std::string> gDestroyed; // when a scene is freed is no part of the order

class RecordingScene : public Scene
{
public:
    static RecordingScene* create(const std::string& name)
    {
        auto* s = createRef<RecordingScene>();
        s->name_ = name;
        return s;
    }
    void onEnter() override
    {
        // The base call comes first so that children log their own entry before this scene does;
        // the test with Child depends on it.
        Scene::onEnter();
        gEvents.push_back(name_ + ".enter");
    }
    void onExit() override
    {
        // Logged before the base call, so the entry precedes whatever the base does on the way
        // out.
        gEvents.push_back(name_ + ".exit");
        Scene::onExit();
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        gEvents.push_back(name_ + ".finish");
    }
    void cleanup() override
    {
        gEvents.push_back(name_ + ".cleanup");
        Scene::cleanup();
    }
    ~RecordingScene() override { gDestroyed.push_back(name_); }

private:
    std::string name_;
};

using Events = std::vector<std::string>;

class SceneChange : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Both lists are globals that outlive a test, so entries left by an earlier one must go
        // before A starts.
        gEvents.clear();
        gDestroyed.clear();
        director()->runWithScene(RecordingScene::create("A"));
        frames(1);
        EXPECT_EQ(gEvents, (Events{"A.enter", "A.finish"}));
        gEvents.clear();
    }
};
} // namespace

TEST_F(SceneChange, ReplaceWithoutFadeHappensOnTheNextFrameInEnterExitFinishOrder)
{
    director()->replaceScene(RecordingScene::create("B"));
    EXPECT_TRUE(gEvents.empty());
    frames(1);
    // B enters while A is still running, so for a moment both scenes are live. A is cleaned up
    // because nothing on the stack keeps it, and B's finish closes the sequence.
    EXPECT_EQ(gEvents, (Events{"B.enter", "A.exit", "A.cleanup", "B.finish"}));
    EXPECT_EQ(director()->getSceneCount(), 1u);
    frames(1);
    EXPECT_EQ(gDestroyed, (Events{"A"}));
}

TEST_F(SceneChange, FadedReplaceEntersAtTheStartAndExitsTheOldSceneWhenTheFadeEnds)
{
    director()->replaceScene(TransitionFade::create(0.4f, RecordingScene::create("B")));
    frames(1);
    EXPECT_EQ(gEvents, (Events{"B.enter"}));
    EXPECT_TRUE(director()->isSceneChangePending());
    // One frame and 0.3 s are still short of the 0.4 s fade, so A has not been told to exit; the
    // next 0.1 s takes it past the end.
    step(0.3);
    EXPECT_EQ(gEvents, (Events{"B.enter"}));
    step(0.1);
    EXPECT_EQ(gEvents, (Events{"B.enter", "A.exit", "A.cleanup", "B.finish"}));
    EXPECT_FALSE(director()->isSceneChangePending());
}

TEST_F(SceneChange, PushKeepsTheCoveredSceneAndPopEntersItAgain)
{
    director()->pushScene(TransitionFade::create(0.4f, RecordingScene::create("B")));
    step(0.5);
    // There is no A.cleanup here: A stays on the stack under B, hence a count of 2, and must be
    // able to enter again with its timers intact.
    EXPECT_EQ(gEvents, (Events{"B.enter", "A.exit", "B.finish"}));
    EXPECT_EQ(director()->getSceneCount(), 2u);

    gEvents.clear();
    director()->popScene();
    frames(1);
    // The popped scene leaves for good and is cleaned up, while A, the same object as before,
    // enters again.
    EXPECT_EQ(gEvents, (Events{"A.enter", "B.exit", "B.cleanup", "A.finish"}));
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(SceneChange, PopToRootLeavesOnlyTheBottomScene)
{
    director()->pushScene(RecordingScene::create("B"));
    director()->pushScene(RecordingScene::create("C"));
    frames(1);
    gEvents.clear();
    director()->popToRootScene();
    frames(1);
    EXPECT_EQ(director()->getSceneCount(), 1u);
    // B was covered and not running, so it gets a cleanup without an exit, and gets it before A
    // enters. C was the running scene and goes through exit and cleanup like any replaced one.
    EXPECT_EQ(gEvents, (Events{"B.cleanup", "A.enter", "C.exit", "C.cleanup", "A.finish"}));
    frames(1);
    // Sorted because the order in which B and C are freed is not part of the rule.
    std::sort(gDestroyed.begin(), gDestroyed.end());
    EXPECT_EQ(gDestroyed, (Events{"B", "C"}));
}

TEST_F(SceneChange, TouchesReachNobodyDuringAFade)
{
    director()->replaceScene(TransitionFade::create(0.4f, RecordingScene::create("B")));
    frames(1);
    // The dispatcher as a whole is switched off for the fade, so neither the old scene nor the new
    // one can take a touch.
    EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
    step(0.4);
    EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
}

TEST_F(SceneChange, ASecondChangeDuringAFadeCompletesTheFirstBeforeItStarts)
{
    director()->replaceScene(TransitionFade::create(0.4f, RecordingScene::create("B")));
    frames(1);
    // The fade to B has had one frame of its 0.4 s, so this request arrives in the middle of it.
    director()->replaceScene(RecordingScene::create("C"));
    frames(1);
    // The first four entries are a complete change to B, as if its fade had run out; the last four
    // are the plain change to C. B is not skipped, so its enter is still matched by a finish, an
    // exit and a cleanup.
    EXPECT_EQ(gEvents,
              (Events{"B.enter", "A.exit", "A.cleanup", "B.finish", "C.enter", "B.exit", "B.cleanup", "C.finish"}));
}

TEST_F(SceneChange, ChildrenEnterBeforeTheirParentsOwnCodeAndChildrenAddedToARunningNodeEnterAtOnce)
{
    class Child : public Node
    {
    public:
        void onEnter() override
        {
            Node::onEnter();
            gEvents.push_back("child.enter");
        }
        void onEnterTransitionDidFinish() override
        {
            Node::onEnterTransitionDidFinish();
            gEvents.push_back("child.finish");
        }
    };
    auto* b = RecordingScene::create("B");
    b->addChild(createRef<Child>());
    director()->replaceScene(b);
    frames(1);
    EXPECT_EQ(gEvents[0], "child.enter");
    EXPECT_EQ(gEvents[1], "B.enter");
    gEvents.clear();
    // b is running and its own transition is over, so the new child gets both calls inside
    // addChild, with no frame in between.
    b->addChild(createRef<Child>());
    EXPECT_EQ(gEvents, (Events{"child.enter", "child.finish"}));
}

TEST_F(SceneChange, ReplaceAllLeavesOnlyTheNewSceneAndEntersNoCoveredOne)
{
    director()->pushScene(RecordingScene::create("B"));
    frames(1);
    gEvents.clear();
    director()->replaceAllScenes(TransitionFade::create(0.4f, RecordingScene::create("C")));
    step(0.5);
    // A lay under B, so it is cleaned up without being entered on the way; entering it would start
    // a scene that is about to go.
    EXPECT_EQ(gEvents, (Events{"A.cleanup", "C.enter", "B.exit", "B.cleanup", "C.finish"}));
    EXPECT_EQ(director()->getSceneCount(), 1u);
}
