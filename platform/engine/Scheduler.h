// Timers on the virtual clock: per-target callbacks by selector or by key, with interval, repeat and delay.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class Node;
class Ref;
using SEL_SCHEDULE = void (Node::*)(float);
using SchedulerFunc = std::function<void(float)>;

// The rules every caller relies on:
// - scheduling a callback that is already pending is ignored: the first deadline stands (to move a
//   deadline, unschedule first);
// - a delay (or interval) of 0 runs on the next frame, never in the frame that scheduled it;
// - a paused target's timers do not advance; unscheduling from inside a callback is safe, and so is
//   scheduling the same callback again from inside its own last run.
class Scheduler
{
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `repeat` is the number of runs after the first; the first run comes after `delay` when it is
    // above 0, else after one `interval`. A new target starts paused when `paused` is true; a known
    // target keeps its state. `retainTarget`, when given, is kept alive while its callback runs.
    void schedule(SchedulerFunc callback, void* target, float interval, unsigned int repeat, float delay, bool paused,
                  const std::string& key, Ref* retainTarget = nullptr);
    void schedule(SEL_SCHEDULE selector, Node* target, float interval, unsigned int repeat, float delay, bool paused);

    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Node* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    bool isScheduled(const std::string& key, void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, Node* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Advances every timer that is not paused; timers scheduled during this call start with the next one.
    void update(double dt);

    size_t timerCount() const;

private:
    struct Timer
    {
        void* target = nullptr;
        Ref* retainTarget = nullptr;
        std::string key;
        SEL_SCHEDULE selector = nullptr;
        SchedulerFunc callback;
        double interval = 0;
        double delay = 0;
        unsigned int repeat = 0;
        unsigned int runs = 0;
        double elapsed = 0;
        bool cancelled = false;
    };

    Timer* find(void* target, const std::string& key, SEL_SCHEDULE selector) const;
    void add(std::shared_ptr<Timer> timer, bool paused);
    void fire(Timer& timer, double elapsed);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_map<void*, bool> paused_;
    bool hasCancelled_ = false;
};

} // namespace engine
