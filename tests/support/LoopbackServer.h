// A small WebSocket server on 127.0.0.1 for tests: accepts, records the frames it receives and sends
// scripted replies or pushes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace darts_test
{

class LoopbackServer
{
public:
    // What to send back for one received text frame, in order (nothing by default).
    using Responder = std::function<std::vector<std::string>(const std::string& frame)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    unsigned short port() const { return port_; }
    std::string url() const { return "ws://127.0.0.1:" + std::to_string(port_); }

    void setResponder(Responder responder);
    // Every text frame received so far, over all connections, in arrival order.
    std::vector<std::string> frames();
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    size_t connections();
    bool waitForConnections(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // To the newest connection.
    void push(const std::string& text, bool binary = false);
    struct Frame
    {
        std::string data;
        bool binary = false;
    };
    // Fills the next frame to send; false when there is none (the pacer is then let go). Runs on the
    // server's thread.
    using Pacer = std::function<bool(Frame& next)>;
    // To the newest connection, as fast as the peer takes them: each frame once the one before has been
    // written (a peer that stops reading holds the sender back).
    void pushPaced(Pacer next);
    // The closing handshake, from the server's side.
    void closeAll();
    // The TCP connections end without a closing handshake.
    void dropAll();

    // The value of "MsgId=" in a request frame; -1 when there is none.
    static int msgIdOf(const std::string& frame);

private:
    struct Impl;
    friend struct Impl;
    void received(const std::string& frame);

    std::unique_ptr<Impl> impl_;
    unsigned short port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> frames_;
    size_t connections_ = 0;
    Responder responder_;
};

// A port of 127.0.0.1 on which nobody listens: one just bound and let go.
unsigned short closedPort();

// A TCP peer on 127.0.0.1 that takes one connection, reads from it and answers nothing while it lives: a
// server that holds its answer.
class SilentPeer
{
public:
    SilentPeer();
    ~SilentPeer();
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    unsigned short port() const { return port_; }
    // Waits for the connection and reads `bytes` bytes of it; false when it fails.
    bool acceptAndRead(size_t bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    unsigned short port_ = 0;
};

} // namespace darts_test
