// The Director: the scene stack and scene changes, the frame tick on the injected clock, and the
// scheduler, action manager and event dispatcher every node uses.
#pragma once

#include "engine/ActionManager.h"
#include "engine/Event.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{

// Scene changes and what the scenes are told, in order:
// - replace with a fade: the incoming scene's onEnter when the fade starts; the outgoing scene's onExit
//   (then its clean-up) when the fade ends; then the incoming scene's onEnterTransitionDidFinish;
// - replace without a fade: the same three, on the next frame;
// - push: as a replace, but the covered scene is only exited, kept beneath on the stack;
// - pop: the covered scene's onEnter again, the popped scene's onExit and clean-up, then the covered
//   scene's onEnterTransitionDidFinish; on the next frame.
// Touches reach nobody while a fade runs.
class Director
{
public:
    static Director* getInstance();
    static bool hasInstance();
    // Discards every scene, timer, action, listener and cache-independent state: a fresh start (tests).
    static void reset();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // Pops every scene above the bottom one.
    void popToRootScene();
    // Replaces the whole stack by one scene (with or without a fade): the running scene leaves as on a
    // replace, the covered ones are cleaned up, and none of them is entered again.
    void replaceAllScenes(Scene* scene);
    // The scene on top of the stack (during a fade, the incoming one).
    Scene* getRunningScene() const;
    size_t getSceneCount() const { return stack_.size(); }
    const std::vector<RefPtr<Scene>>& getSceneStack() const { return stack_; }
    TransitionScene* getTransition() const { return transition_.get(); }
    Scene* getTransitionOutgoing() const { return transitionOut_.get(); }
    bool isSceneChangePending() const { return !pending_.empty() || transition_; }

    // Ends the program: the frame loop stops and every scene is let go.
    void end();
    bool isEnded() const { return ended_; }
    // The frame loop: stopped frames do nothing (the program is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame: queued work from other threads, the frame hooks (the network notifications, unless held),
    // timers, actions, scene changes, then the release pool.
    void tick(double dt);
    // Virtual time since the start, in seconds, and frames run.
    double getTotalTime() const { return time_; }
    unsigned long getTotalFrames() const { return frames_; }
    double getDeltaTime() const { return lastDt_; }

    // Safe from any thread: runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> work);

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actions_; }
    EventDispatcher* getEventDispatcher() { return &dispatcher_; }

    // Called after every frame (the window draws here).
    void setAfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }

    // Work that the rooms above the engine run once a frame (the network queue's delivery), in the order
    // added, after the work queued from other threads and before the timers. The hooks belong to the
    // program, not to one Director: they outlive reset(), and may be added and removed from any thread; a
    // change made while a frame runs its hooks holds from the next frame.
    using FrameHookId = unsigned long;
    static FrameHookId addFrameHook(std::function<void()> hook);
    static void removeFrameHook(FrameHookId id);

    ~Director();

private:
    Director();
    enum class Op
    {
        Replace,
        Push,
        Pop,
        PopToRoot,
        ReplaceAll
    };
    struct Pending
    {
        Op op;
        RefPtr<Scene> scene;
    };
    void runFrameHooks();
    void applyPending();
    void apply(const Pending& p);
    void startChange(Scene* incoming, Scene* outgoing, bool cleanupOutgoing, TransitionScene* transition);
    void finishTransition();
    void clearScenes();

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;
    RefPtr<GLView> view_;
    float contentScale_ = 1.0f;
    std::vector<RefPtr<Scene>> stack_;
    std::deque<Pending> pending_;
    RefPtr<TransitionScene> transition_;
    RefPtr<Scene> transitionOut_;
    bool cleanupOut_ = false;
    bool ended_ = false;
    bool animating_ = true;
    double time_ = 0;
    double lastDt_ = 0;
    unsigned long frames_ = 0;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::shared_ptr<const std::function<void()>>> hooksThisFrame_; // kept to reuse its storage
    std::function<void()> afterFrame_;
};

} // namespace engine
