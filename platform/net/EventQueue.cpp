// The main-thread queue of network notifications.
#include "net/EventQueue.h"

#include "engine/Director.h"
#include "net/ThreadUse.h"

#include <type_traits>

namespace net
{

// Carries events from any thread to handlers on the main thread. post() appends an event if its
// source has a handler and wakes the waiting calls; the frame hook then delivers through
// deliverQueued(), or a caller takes events of one channel itself. The mutex guards the queue, the
// handlers and the id counter, and is released before a handler runs, so a handler may post,
// attach or detach.
EventQueue& EventQueue::instance()
{
    static EventQueue queue;
    return queue;
}

// Made with the queue, so that no program or test can have a queue whose frames do not deliver; the
// hook outlives the Director's resets.
EventQueue::EventQueue() : frameHook_(engine::Director::addFrameHook([this] { deliverQueued(); }))
{
    // The header spells the id's type out without including the Director; the build stops here
    // should the two differ.
    static_assert(std::is_same_v<decltype(frameHook_), engine::Director::FrameHookId>);
}

EventQueue::~EventQueue()
{
    engine::Director::removeFrameHook(frameHook_);
}

uint64_t EventQueue::newSourceId()
{
    DARTS_ON_MAIN_THREAD();
    std::lock_guard<std::mutex> lock(mutex_);
    // Counting starts at 1, so 0, the default source of an Event, is not handed out.
    return nextId_++;
}

void EventQueue::attach(uint64_t source, Handler handler)
{
    DARTS_ON_MAIN_THREAD();
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_[source] = std::move(handler);
}

void EventQueue::detach(uint64_t source)
{
    DARTS_ON_MAIN_THREAD();
    // One lock covers both removals, so no event of this source can be posted between them.
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.erase(source);
    for (auto it = queue_.begin(); it != queue_.end();)
        it = it->source == source ? queue_.erase(it) : it + 1;
}

void EventQueue::post(Event event)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (handlers_.count(event.source) == 0)
            return;
        queue_.push_back(std::move(event));
    }
    // Wakes all waiters, as they may wait for different channels, and does so after unlocking so
    // that they can take the mutex.
    arrived_.notify_all();
}

void EventQueue::setHeld(bool held)
{
    DARTS_ON_MAIN_THREAD();
    held_ = held;
}

// A null `channel` takes the front event; otherwise the first match is taken and the others keep
// their order.
bool EventQueue::popFirst(const std::string* channel, Event& out)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
    {
        if (channel && it->channel != *channel)
            continue;
        out = std::move(*it);
        queue_.erase(it);
        return true;
    }
    return false;
}

void EventQueue::deliver(const Event& event)
{
    DARTS_ON_MAIN_THREAD();
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = handlers_.find(event.source);
        if (it == handlers_.end())
            return;
        handler = it->second; // a copy: the handler may detach (destroy) its own source
    }
    handler(event);
}

void EventQueue::deliverQueued()
{
    DARTS_ON_MAIN_THREAD();
    if (held_)
        return;
    size_t count;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The count caps the loop: with 3 queued and a fourth posted by the first handler, 3 are
        // delivered and the fourth waits for a later call. Handlers that post anew thus cannot
        // stall a frame. Detaching may empty the queue sooner, which ends the loop.
        count = queue_.size();
    }
    Event event;
    for (size_t i = 0; i < count && popFirst(nullptr, event); ++i)
        deliver(event);
}

bool EventQueue::deliverNext(const std::string& channel)
{
    DARTS_ON_MAIN_THREAD();
    Event event;
    if (!popFirst(&channel, event))
        return false;
    deliver(event);
    return true;
}

bool EventQueue::deliverUntil(const std::string& channel, const std::function<bool(const Event&)>& wanted,
                              std::chrono::milliseconds timeout)
{
    DARTS_ON_MAIN_THREAD();
    // Fixed once, so a stream of unwanted events does not extend the wait. Events already queued
    // are delivered even with a zero time-out.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        Event event;
        if (popFirst(&channel, event))
        {
            // Asked before delivery, so `wanted` sees the state before the handler changes it; the
            // mutex is free here.
            bool found = wanted(event);
            deliver(event);
            if (found)
                return true;
            continue;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        bool any = arrived_.wait_until(lock, deadline,
                                       [&]
                                       {
                                           for (const Event& e : queue_)
                                               if (e.channel == channel)
                                                   return true;
                                           return false;
                                       });
        if (!any)
            return false;
    }
}

// `wanted` runs with the mutex locked, so it must not call the queue. Each wake-up scans from the
// front again, so it can be asked about the same event repeatedly and should have no side effects.
bool EventQueue::deliverFirst(const std::string& channel, const std::function<bool(const Event&)>& wanted,
                              std::chrono::milliseconds timeout)
{
    DARTS_ON_MAIN_THREAD();
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;)
    {
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
        {
            if (it->channel != channel || !wanted(*it))
                continue;
            Event event = std::move(*it);
            queue_.erase(it);
            // deliver() locks the mutex itself and would deadlock if it were still held.
            lock.unlock();
            deliver(event);
            return true;
        }
        if (arrived_.wait_until(lock, deadline) == std::cv_status::timeout)
            return false;
    }
}

bool EventQueue::waitForEvent(const std::string& channel, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is checked before waiting and after each wake-up, so an event queued earlier
    // counts and a spurious wake-up does not.
    return arrived_.wait_for(lock, timeout,
                             [&]
                             {
                                 for (const Event& e : queue_)
                                     if (e.channel == channel)
                                         return true;
                                 return false;
                             });
}

size_t EventQueue::queued(const std::string& channel) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const Event& e : queue_)
        n += e.channel == channel ? 1 : 0;
    return n;
}

void EventQueue::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Handlers stay attached, so later events of their sources are still accepted.
    queue_.clear();
}

} // namespace net
