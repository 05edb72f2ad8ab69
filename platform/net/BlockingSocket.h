// A small blocking WebSocket client with time limits: the driver's `server` command and the tests speak
// to the stand-in game server with it (control lines, and game frames in the server's own tests).
#pragma once

#include <memory>
#include <string>

namespace net
{

class BlockingSocket
{
public:
    BlockingSocket();
    ~BlockingSocket();
    BlockingSocket(const BlockingSocket&) = delete;
    BlockingSocket& operator=(const BlockingSocket&) = delete;

    // "ws://HOST:PORT" (a path after it is ignored; `path` is the one asked for).
    bool connect(const std::string& url, const std::string& path, double seconds, std::string& error);
    bool connect(unsigned short port, const std::string& path, double seconds, std::string& error);
    bool sendText(const std::string& text, double seconds = 5);
    bool sendBinary(const std::string& bytes, double seconds = 5);

    struct Frame
    {
        std::string data;
        bool binary = false;
    };
    enum class Got
    {
        Frame,
        Timeout,
        Closed
    };
    // The next frame from the peer, in arrival order.
    Got receive(Frame& out, double seconds);
    // True once the peer has closed or cut the connection (waits up to `seconds` for it).
    bool waitClosed(double seconds);
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Splits "ws://HOST:PORT[/...]"; false with a reason for anything else.
bool splitServerUrl(const std::string& url, std::string& host, unsigned short& port, std::string& error);

// Sends one control line to the stand-in game server on its "/control" path and waits for the answer.
bool sendControlLine(const std::string& url, const std::string& line, std::string& answer, std::string& error,
                     double seconds = 10);

} // namespace net
