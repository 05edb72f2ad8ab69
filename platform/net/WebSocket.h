// A WebSocket client (ws:// only) with the four notifications of the engine's client, delivered on the
// main thread through the network event queue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace net
{

class WebSocketSession;

class WebSocket
{
public:
    enum class ErrorCode
    {
        TIME_OUT,
        CONNECTION_FAILURE,
        UNKNOWN
    };
    enum class State
    {
        CONNECTING,
        OPEN,
        CLOSING,
        CLOSED
    };
    struct Data
    {
        const char* bytes = nullptr;
        ssize_t len = 0;
        bool isBinary = false;
    };
    // Every notification arrives on the main thread. An error is always followed by a close; nothing
    // arrives after the close, nor after the socket has been destroyed.
    class Delegate
    {
    public:
        virtual void onOpen(WebSocket* ws) = 0;
        virtual void onMessage(WebSocket* ws, const Data& data) = 0;
        virtual void onClose(WebSocket* ws) = 0;
        virtual void onError(WebSocket* ws, const ErrorCode& error) = 0;

    protected:
        virtual ~Delegate() = default;
    };

    // A larger frame is refused: an UNKNOWN error, then the close.
    static constexpr size_t kMaxMessage = 1u << 20;
    // What of one connection may wait for the main thread: once this many messages or bytes wait, the
    // socket reads nothing more (a peer that floods is held back by TCP) until the main thread has taken
    // them down to half of both.
    static constexpr size_t kMaxWaitingMessages = 256;
    static constexpr size_t kMaxWaitingBytes = 4u << 20;
    // The channel of the event queue that the sockets' notifications travel on.
    static constexpr const char* kChannel = "websocket";
    // How long the connection (TCP and the upgrade) may take before a TIME_OUT error.
    static constexpr int kConnectSeconds = 10;

    WebSocket();
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Starts connecting to a "ws://host[:port][/path]" address; sub-protocols are not supported and must
    // be none. False for an address that cannot be used; the error and the close are reported all the same.
    bool init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols = nullptr);

    // Frames are sent in call order; sending is only possible while open (otherwise nothing is sent).
    void send(const std::string& text);
    void send(const unsigned char* bytes, unsigned int length);
    // Starts the closing handshake; the close is reported later (or, with the test switch, at once).
    void close();

    State getReadyState() const { return state_; }
    bool isOpen() const { return state_ == State::OPEN; }
    uint64_t id() const { return id_; }

    // Test switch: `close()` reports the close inside the call, as some engines do.
    static void setCloseReportedInClose(bool inClose);

private:
    void handle(int kind, const std::string& data, bool binary, int code);

    uint64_t id_ = 0;
    Delegate* delegate_ = nullptr;
    State state_ = State::CLOSED;
    bool closeReported_ = false;
    std::shared_ptr<WebSocketSession> session_;
};

} // namespace net
