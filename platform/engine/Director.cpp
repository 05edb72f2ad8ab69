// The Director: scene stack, scene changes and the frame tick.
#include "engine/Director.h"

#include "engine/Log.h"
#include "engine/Ref.h"

#include <utility>

namespace engine
{
namespace
{
// Runs the frame tick and the scene stack. Replace, push and pop calls only queue a change; tick
// runs queued work, hooks, timers and actions first, then applies the queue. Each change either
// switches scenes at once or starts a transition, which later ticks advance and finishTransition
// completes. During a transition the stack already holds the incoming scene, while the outgoing
// one is held apart. Frame hooks sit in a process-wide list with its own mutex, outside the
// Director.
Director* gDirector = nullptr;

struct FrameHooks
{
    std::mutex mutex;
    Director::FrameHookId nextId = 1;
    // Shared, so that a hook removed while the frame runs it is let go only after it returned.
    std::vector<std::pair<Director::FrameHookId, std::shared_ptr<const std::function<void()>>>> hooks;
};

FrameHooks& frameHooks()
{
    static FrameHooks hooks;
    return hooks;
}
} // namespace

Director::FrameHookId Director::addFrameHook(std::function<void()> hook)
{
    FrameHooks& f = frameHooks();
    std::lock_guard<std::mutex> lock(f.mutex);
    FrameHookId id = f.nextId++;
    f.hooks.emplace_back(id, std::make_shared<const std::function<void()>>(std::move(hook)));
    return id;
}

void Director::removeFrameHook(FrameHookId id)
{
    FrameHooks& f = frameHooks();
    std::lock_guard<std::mutex> lock(f.mutex);
    std::erase_if(f.hooks, [id](const auto& entry) { return entry.first == id; });
}

Director* Director::getInstance()
{
    if (!gDirector)
        gDirector = new Director();
    return gDirector;
}

bool Director::hasInstance()
{
    return gDirector != nullptr;
}

void Director::reset()
{
    if (!gDirector)
        return;
    // Scenes go first, while getInstance() still returns this Director; exit or clean-up code
    // asking for it later would create a new one.
    gDirector->clearScenes();
    ReleasePool::instance().drain();
    gDirector->scheduler_.unscheduleAll();
    gDirector->actions_.removeAllActions();
    gDirector->actions_.update(0); // lets go of the targets
    gDirector->dispatcher_.removeAllEventListeners();
    ReleasePool::instance().drain();
    Director* d = gDirector;
    gDirector = nullptr; // what the members still own must not reach back into a half-gone Director
    delete d;
    ReleasePool::instance().drain();
}

Director::Director() : view_(GLView::create()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view)
{
    // A null view leaves the current one in place, as the size getters use view_ without a check.
    if (view)
        view_ = view;
}

Size Director::getWinSize() const
{
    return view_->getDesignResolutionSize();
}

Size Director::getWinSizeInPixels() const
{
    return getWinSize() * contentScale_;
}

Size Director::getVisibleSize() const
{
    return view_->getVisibleSize();
}

Vec2 Director::getVisibleOrigin() const
{
    return view_->getVisibleOrigin();
}

void Director::runWithScene(Scene* scene)
{
    if (!scene)
        return;
    // Queued changes count as well, so a second call before the first tick becomes a replace.
    if (!stack_.empty() || !pending_.empty())
    {
        log("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pending_.push_back({Op::Push, scene});
}

void Director::replaceScene(Scene* scene)
{
    if (scene)
        pending_.push_back({Op::Replace, scene});
}

void Director::pushScene(Scene* scene)
{
    if (scene)
        pending_.push_back({Op::Push, scene});
}

void Director::popScene()
{
    pending_.push_back({Op::Pop, nullptr});
}

void Director::popToRootScene()
{
    pending_.push_back({Op::PopToRoot, nullptr});
}

void Director::replaceAllScenes(Scene* scene)
{
    if (scene)
        pending_.push_back({Op::ReplaceAll, scene});
}

Scene* Director::getRunningScene() const
{
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::end()
{
    // Set before the scenes are let go: applyPending, which gets here when the last scene is
    // popped, ends its loop on it.
    ended_ = true;
    pending_.clear();
    clearScenes();
}

void Director::runOnMainThread(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(work));
}

void Director::tick(double dt)
{
    if (ended_ || !animating_)
        return;
    // Keeps the total time from running backwards.
    if (dt < 0)
        dt = 0;
    time_ += dt;
    lastDt_ = dt;
    ++frames_;
    std::vector<std::function<void()>> work;
    {
        // Swapped out under the lock and run without it, so work may queue more work without a
        // deadlock; that runs next frame.
        std::lock_guard<std::mutex> lock(queueMutex_);
        work.swap(queue_);
    }
    for (auto& w : work)
        w();
    runFrameHooks();
    scheduler_.update(dt);
    actions_.update(dt);
    if (transition_)
    {
        transition_->advance(static_cast<float>(dt));
        if (transition_->isFinished())
            finishTransition();
    }
    // Comes after the transition has advanced, so a fade started here gets its first step in the
    // next tick.
    applyPending();
    ReleasePool::instance().drain();
    if (afterFrame_)
        afterFrame_();
}

void Director::runFrameHooks()
{
    // A copy, so that a hook may add or remove hooks; the storage comes back for the next frame.
    std::vector<std::shared_ptr<const std::function<void()>>> hooks = std::move(hooksThisFrame_);
    {
        FrameHooks& f = frameHooks();
        std::lock_guard<std::mutex> lock(f.mutex);
        for (const auto& entry : f.hooks)
            hooks.push_back(entry.second);
    }
    for (const auto& hook : hooks)
        (*hook)();
    hooks.clear();
    hooksThisFrame_ = std::move(hooks);
}

void Director::applyPending()
{
    // Also picks up changes queued while applying, for instance from a scene's onEnter, in the
    // same frame.
    while (!pending_.empty() && !ended_)
    {
        Pending p = pending_.front();
        pending_.pop_front();
        if (transition_)
            finishTransition(); // a new change completes the one in progress first
        apply(p);
    }
}

void Director::apply(const Pending& p)
{
    // A transition never goes on the stack itself; the scene it brings in does. Pops carry no
    // scene, so both pointers are null for them.
    auto* transition = dynamic_cast<TransitionScene*>(p.scene.get());
    Scene* incoming = transition ? transition->getInScene() : p.scene.get();
    switch (p.op)
    {
    case Op::ReplaceAll:
    {
        if (stack_.size() > 1)
        {
            // The copy keeps the covered scenes alive for their clean-up after they left the
            // stack. With A, B, C and a new D, A and B are cleaned up here, then the replace below
            // swaps C for D.
            std::vector<RefPtr<Scene>> below(stack_.begin(), stack_.end() - 1);
            stack_.erase(stack_.begin(), stack_.end() - 1);
            for (auto& s : below) // covered, so already out of the scene
                s->cleanup();
        }
        [[fallthrough]];
    }
    case Op::Replace:
    {
        if (stack_.empty())
        {
            stack_.emplace_back(incoming);
            startChange(incoming, nullptr, false, transition);
            return;
        }
        RefPtr<Scene> outgoing = stack_.back();
        stack_.back() = incoming;
        startChange(incoming, outgoing.get(), true, transition);
        return;
    }
    case Op::Push:
    {
        // Null for the first scene, which then enters at once even if it came with a transition.
        RefPtr<Scene> covered = stack_.empty() ? nullptr : stack_.back();
        stack_.emplace_back(incoming);
        startChange(incoming, covered.get(), false, transition);
        return;
    }
    case Op::Pop:
    {
        // Popping the last scene ends the program.
        if (stack_.size() <= 1)
        {
            end();
            return;
        }
        RefPtr<Scene> popped = stack_.back();
        stack_.pop_back();
        startChange(stack_.back().get(), popped.get(), true, nullptr);
        return;
    }
    case Op::PopToRoot:
    {
        if (stack_.size() <= 1)
            return;
        RefPtr<Scene> top = stack_.back();
        // At least two scenes are left here, so the range is valid. With A, B, C, D it holds B and
        // C; D leaves through startChange.
        std::vector<RefPtr<Scene>> below(stack_.begin() + 1, stack_.end() - 1);
        stack_.resize(1);
        for (auto& s : below) // covered, so already out of the scene
            s->cleanup();
        startChange(stack_.back().get(), top.get(), true, nullptr);
        return;
    }
    }
}

void Director::startChange(Scene* incoming, Scene* outgoing, bool cleanupOutgoing, TransitionScene* transition)
{
    // Callbacks may drop the other references: an onEnter that calls end() empties the stack at
    // once.
    RefPtr<Scene> keepIn(incoming), keepOut(outgoing);
    if (transition && outgoing)
    {
        transition_ = transition;
        transitionOut_ = outgoing;
        // Kept for finishTransition: true after a replace, false after a push, whose covered scene
        // is entered again later.
        cleanupOut_ = cleanupOutgoing;
        dispatcher_.setEnabled(false);
        outgoing->onExitTransitionDidStart();
        incoming->onEnter();
        return;
    }
    incoming->onEnter();
    if (outgoing)
    {
        if (outgoing->isRunning())
            outgoing->onExit();
        if (cleanupOutgoing)
            outgoing->cleanup();
    }
    incoming->onEnterTransitionDidFinish();
}

void Director::finishTransition()
{
    RefPtr<TransitionScene> transition = transition_;
    RefPtr<Scene> outgoing = transitionOut_;
    // The state is cleared before any callback, so code called from here sees no transition and
    // cannot finish it twice.
    transition_.reset();
    transitionOut_.reset();
    dispatcher_.setEnabled(true);
    if (outgoing)
    {
        if (outgoing->isRunning())
            outgoing->onExit();
        if (cleanupOut_)
            outgoing->cleanup();
    }
    if (transition)
        transition->getInScene()->onEnterTransitionDidFinish();
}

void Director::clearScenes()
{
    // After a replace the outgoing scene is no longer on the stack; finishing gives it its exit
    // and clean-up.
    if (transition_)
        finishTransition();
    std::vector<RefPtr<Scene>> scenes;
    // Callbacks below see an empty stack; scenes leave from the top down.
    scenes.swap(stack_);
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
    {
        if ((*it)->isRunning())
            (*it)->onExit();
        (*it)->cleanup();
    }
}

} // namespace engine
