// A game server that attacks its client, for tests and benchmarks: on top of the loopback server's
// answers and pushes, a flood of messages sent as fast as the client takes them.
#pragma once

#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace darts_test
{

class HostileServer : public LoopbackServer
{
public:
    struct Flood
    {
        // Message number n (from 0) of the flood.
        std::function<std::string(size_t n)> message;
        // The flood ends after this many messages or once this much time has gone, whichever comes first.
        size_t count = 0;
        std::chrono::milliseconds duration = std::chrono::hours(1);
        // Sent after the flood, unless empty.
        std::string last;
    };
    struct Report
    {
        size_t sent = 0;                             // messages of the flood written (the last one not counted)
        std::chrono::steady_clock::time_point ended; // when the flood's last message had been written
    };

    // Floods the newest connection; a flood still running goes on with the new one's messages after its own.
    void flood(Flood plan);
    // Waits until the flood (not the last message) has been written; false after the time-out.
    bool waitFlooded(Report& report, std::chrono::milliseconds timeout);
    // The messages of the flood written so far.
    size_t floodSent();

    // A push of exactly `bytes` bytes (at least some 60): {"MsgId":msgId,"ActionId":action,"ErrorCode":0,
    // "pad":"xx...x"}.
    static std::string paddedMessage(long msgId, int action, size_t bytes);

private:
    std::mutex floodMutex_;
    std::condition_variable floodChanged_;
    size_t sent_ = 0;
    bool ended_ = false;
    std::chrono::steady_clock::time_point endedAt_;
};

} // namespace darts_test
