// Timers on the virtual clock.
#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine
{
namespace
{
// Frames step the clock in binary fractions that do not add up exactly (60 x 1/60 is not 1.0): a deadline
// this close counts as reached.
constexpr double kEpsilon = 1e-6;
} // namespace

// Keeps timers in one list and fires those whose wait is over each time update is called. A timer
// is identified by its target together with a key or a selector, and the pause state is held per
// target, apart from the timers. Unscheduling only marks a timer as cancelled; lookups skip it
// from then on, and update removes the marked ones after its pass over the list.
Scheduler::Timer* Scheduler::find(void* target, const std::string& key, SEL_SCHEDULE selector) const
{
    for (const auto& t : timers_)
    {
        if (!t->cancelled && t->target == target && t->selector == selector && t->key == key)
            return t.get();
    }
    return nullptr;
}

void Scheduler::add(std::shared_ptr<Timer> timer, bool paused)
{
    // try_emplace leaves an existing entry alone, so the pause state of a known target wins over
    // the argument.
    paused_.try_emplace(timer->target, paused);
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key, Ref* retainTarget)
{
    // Keyed timers have a null selector, so this lookup cannot match a selector timer of the same
    // target.
    if (!callback || find(target, key, nullptr))
        return;
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->retainTarget = retainTarget;
    t->key = key;
    t->callback = std::move(callback);
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    add(std::move(t), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    if (!selector || !target || find(target, std::string(), selector))
        return;
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->retainTarget = target;
    t->selector = selector;
    t->interval = std::max(0.0f, interval);
    t->delay = std::max(0.0f, delay);
    t->repeat = repeat;
    add(std::move(t), paused);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    if (Timer* t = find(target, key, nullptr))
    {
        // Marked, not erased: this may run from a callback while update walks the list by index,
        // and erasing would shift the entries under it.
        t->cancelled = true;
        hasCancelled_ = true;
    }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Node* target)
{
    if (Timer* t = find(target, std::string(), selector))
    {
        t->cancelled = true;
        hasCancelled_ = true;
    }
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto& t : timers_)
    {
        if (t->target == target)
        {
            t->cancelled = true;
            hasCancelled_ = true;
        }
    }
    // With the entry gone, the next schedule for this target takes its pause state from the
    // argument again.
    paused_.erase(target);
}

void Scheduler::unscheduleAll()
{
    for (auto& t : timers_)
        t->cancelled = true;
    hasCancelled_ = true;
    paused_.clear();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    return find(target, key, nullptr);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Node* target) const
{
    return find(target, std::string(), selector);
}

void Scheduler::pauseTarget(void* target)
{
    // Creates the entry even when the target has no timers yet, so timers scheduled later start
    // out paused.
    paused_[target] = true;
}

void Scheduler::resumeTarget(void* target)
{
    paused_[target] = false;
}

bool Scheduler::isTargetPaused(void* target) const
{
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void Scheduler::fire(Timer& t, double elapsed)
{
    // Holds the target through the call, in case the callback drops the last other reference to
    // it; a null target is simply not held.
    RefPtr<Ref> keep(t.retainTarget);
    auto dt = static_cast<float>(elapsed);
    if (t.selector)
        (static_cast<Node*>(t.target)->*t.selector)(dt);
    else
    {
        SchedulerFunc callback = t.callback; // the callback may unschedule (and so destroy) itself
        callback(dt);
    }
}

void Scheduler::update(double dt)
{
    const size_t count = timers_.size(); // timers added by callbacks wait for the next update
    for (size_t i = 0; i < count; ++i)
    {
        // A copy of the pointer, since a callback that schedules may reallocate the list; the
        // timer stays alive until this step ends.
        std::shared_ptr<Timer> t = timers_[i];
        if (t->cancelled || isTargetPaused(t->target))
            continue;
        t->elapsed += dt;
        for (;;)
        {
            // The delay replaces the interval for the first run only: delay 2 and interval 0.5
            // give runs at 2, 2.5 and 3.
            double threshold = (t->runs == 0 && t->delay > 0) ? t->delay : t->interval;
            if (t->elapsed + kEpsilon < threshold)
                break;
            // The remainder carries over, so late frames do not add drift: with interval 0.1, a
            // step of 0.25 fires twice and leaves 0.05. The max covers a deadline accepted
            // slightly early through kEpsilon.
            t->elapsed = std::max(0.0, t->elapsed - threshold);
            // With repeat 2, the runs that start at counts 0 and 1 are followed by another, and
            // the one at count 2 is the last: three in all.
            bool last = t->repeat != REPEAT_FOREVER && t->runs >= t->repeat;
            ++t->runs;
            if (last)
            {
                // Gone before it runs, so that the callback may schedule itself anew.
                t->cancelled = true;
                hasCancelled_ = true;
            }
            // A callback is told the time its wait took: the frame's time for one that runs every frame.
            fire(*t, threshold > 0 ? threshold : dt);
            // The callback may have cancelled or paused its own timer, so both are checked again
            // before catching up. A zero interval must leave here too, as its threshold of 0 would
            // be met forever; it runs at most once per update.
            if (t->cancelled || t->interval <= 0 || isTargetPaused(t->target))
            {
                if (t->interval <= 0)
                    t->elapsed = 0;
                break;
            }
        }
    }
    if (hasCancelled_)
    {
        // A callback's captures may own nodes whose destructors come back here: finish the list first.
        std::vector<std::shared_ptr<Timer>> kept, dead;
        kept.reserve(timers_.size());
        for (auto& t : timers_)
            (t->cancelled ? dead : kept).push_back(std::move(t));
        timers_.swap(kept);
        // Cleared before the dead timers are destroyed: a destructor that unschedules sets the
        // flag again, and the next update sweeps those timers.
        hasCancelled_ = false;
        dead.clear();
    }
}

size_t Scheduler::timerCount() const
{
    // Cancelled timers stay in the list until the sweep, so its size alone would count too many.
    return static_cast<size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->cancelled; }));
}

} // namespace engine
