// The one queue through which network notifications reach the main thread, each source in arrival order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace net
{

// One notification of a network source (a WebSocket today, the HTTP client later).
struct Event
{
    enum class Kind
    {
        Open,
        Message,
        Error,
        Close,
        Answer
    };
    uint64_t source = 0;
    std::string channel; // which kind of source: "websocket", "http"
    Kind kind = Kind::Message;
    std::string data;
    bool binary = false;
    int code = 0;
    // Whatever the source ties to this event's wait (a socket's count of what waits for the main thread);
    // let go when the event has been delivered or dropped.
    std::shared_ptr<void> waiting;
};

// Sources post from the worker thread; the main thread delivers. Normally all that is queued is delivered
// once per frame, by the Director's frame hook that the queue adds when it is made. Held (driver scripts,
// tests), nothing is delivered until a caller asks, so that online runs do not depend on how fast the
// loopback answers.
class EventQueue
{
public:
    using Handler = std::function<void(const Event&)>;

    static EventQueue& instance();

    // Main thread: the source's handler. Events of a source that is not attached are dropped, also those
    // already queued when it is detached, so a destroyed source is never called back.
    uint64_t newSourceId();
    void attach(uint64_t source, Handler handler);
    void detach(uint64_t source);

    // Any thread.
    void post(Event event);

    void setHeld(bool held);
    bool isHeld() const { return held_; }

    // Delivers what was queued when the call began (the Director's frame); nothing while held.
    void deliverQueued();
    // Delivers the next queued event of `channel`, whatever the mode; false when none is queued.
    bool deliverNext(const std::string& channel);
    // Delivers the events of `channel` in arrival order until one for which `wanted` holds has been
    // delivered, waiting up to `timeout` of real time for more to arrive. False after the time-out.
    bool deliverUntil(const std::string& channel, const std::function<bool(const Event&)>& wanted,
                      std::chrono::milliseconds timeout);
    // Delivers only the first event of `channel` for which `wanted` holds, waiting up to `timeout` of real
    // time for it to arrive; the others stay queued. False after the time-out.
    bool deliverFirst(const std::string& channel, const std::function<bool(const Event&)>& wanted,
                      std::chrono::milliseconds timeout);
    // Waits up to `timeout` for an event of `channel` to be queued (nothing is delivered).
    bool waitForEvent(const std::string& channel, std::chrono::milliseconds timeout);
    size_t queued(const std::string& channel) const;
    // Drops everything queued (tests).
    void clear();

private:
    EventQueue();
    ~EventQueue();
    bool popFirst(const std::string* channel, Event& out);
    void deliver(const Event& event);

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Event> queue_;
    std::map<uint64_t, Handler> handlers_;
    uint64_t nextId_ = 1;
    bool held_ = false;
    unsigned long frameHook_ = 0; // the Director's FrameHookId
};

} // namespace net
