// The hostile game server's floods.
#include "support/HostileServer.h"

#include <memory>

namespace darts_test
{

// Turns a flood plan into a pacer that the server's thread calls once for each frame it can send,
// counting progress under floodMutex_ for waitFlooded and floodSent to read from the test's
// thread. With count 3, calls one to three hand out messages 0 to 2, and the fourth records 3 sent
// and the end, then gives the last message if there is one.
void HostileServer::flood(Flood plan)
{
    {
        std::lock_guard<std::mutex> lock(floodMutex_);
        sent_ = 0;
        ended_ = false;
    }
    auto state = std::make_shared<Flood>(std::move(plan));
    auto started = std::make_shared<std::chrono::steady_clock::time_point>();
    auto next = std::make_shared<size_t>(0);
    auto lastSent = std::make_shared<bool>(false);
    pushPaced(
        [this, state, started, next, lastSent](Frame& frame)
        {
            auto now = std::chrono::steady_clock::now();
            if (*next == 0)
                *started = now;
            else
            {
                // Asked for the next frame: the one before has been written.
                std::lock_guard<std::mutex> lock(floodMutex_);
                if (!ended_)
                    sent_ = *next;
            }
            bool more = *next < state->count && now - *started < state->duration;
            if (more)
            {
                frame.data = state->message((*next)++);
                return true;
            }
            {
                std::lock_guard<std::mutex> lock(floodMutex_);
                if (!ended_)
                {
                    ended_ = true;
                    endedAt_ = now;
                }
            }
            floodChanged_.notify_all();
            // lastSent makes the call after the last message return false, which lets the pacer
            // go.
            if (*lastSent || state->last.empty())
                return false;
            *lastSent = true;
            frame.data = state->last;
            return true;
        });
}

bool HostileServer::waitFlooded(Report& report, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(floodMutex_);
    // The predicate also covers a flood that ended before this call. On a time-out the report is
    // left untouched.
    if (!floodChanged_.wait_for(lock, timeout, [&] { return ended_; }))
        return false;
    report.sent = sent_;
    report.ended = endedAt_;
    return true;
}

size_t HostileServer::floodSent()
{
    std::lock_guard<std::mutex> lock(floodMutex_);
    return sent_;
}

std::string HostileServer::paddedMessage(long msgId, int action, size_t bytes)
{
    std::string text = R"({"MsgId":)" + std::to_string(msgId) + R"(,"ActionId":)" + std::to_string(action) +
                       R"(,"ErrorCode":0,"pad":")";
    const size_t tail = 2; // "}
    // For msgId 7, action 12 and 100 bytes, the head takes 46 and the tail 2, so 52 x's are added;
    // a size too small for both gets no padding.
    if (bytes > text.size() + tail)
        text.append(bytes - text.size() - tail, 'x');
    return text + "\"}";
}

} // namespace darts_test
