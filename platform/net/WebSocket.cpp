// The WebSocket client: Beast on the network worker thread, notifications through the event queue.
#include "net/WebSocket.h"

#include "engine/Log.h"
#include "net/EventQueue.h"
#include "net/ServerAddress.h"
#include "net/ThreadUse.h"
#include "net/Worker.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace net
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace
{
std::atomic<bool> gCloseInClose{false};

// The messages of one connection that wait for the main thread. Without a bound a peer that sends faster
// than the main thread handles fills the memory; past the bound the session stops reading, and the main
// thread, taking the messages, lets it read again.
class Backlog
{
public:
    Backlog(std::weak_ptr<WebSocketSession> session, asio::any_io_executor executor)
        : session_(std::move(session)), executor_(std::move(executor))
    {
    }

    // Worker thread: a message of `bytes` is about to be queued. False when the session must stop reading;
    // it is told to read again once there is room.
    bool add(size_t bytes)
    {
        DARTS_ON_WORKER();
        std::lock_guard<std::mutex> lock(mutex_);
        ++messages_;
        bytes_ += bytes;
        stopped_ = messages_ >= WebSocket::kMaxWaitingMessages || bytes_ >= WebSocket::kMaxWaitingBytes;
        return !stopped_;
    }

    // Any thread: a queued message has been delivered or dropped.
    void release(size_t bytes);

private:
    std::mutex mutex_;
    size_t messages_ = 0;
    size_t bytes_ = 0;
    bool stopped_ = false;
    std::weak_ptr<WebSocketSession> session_;
    asio::any_io_executor executor_;
};

// Travels with a message through the queue; its end is the message's leaving the queue.
struct Waiting
{
    Waiting(std::shared_ptr<Backlog> b, size_t n) : backlog(std::move(b)), bytes(n) {}
    ~Waiting() { backlog->release(bytes); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    std::shared_ptr<Backlog> backlog;
    size_t bytes;
};
} // namespace

// Lives on the worker thread, kept alive by its pending operations.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession>
{
public:
    WebSocketSession(uint64_t id, ServerAddress address)
        : id_(id), address_(std::move(address)), resolver_(Worker::context()), ws_(Worker::context())
    {
    }

    void start()
    {
        DARTS_ON_WORKER();
        auto self = shared_from_this();
        resolver_.async_resolve(address_.host, address_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results)
                                { self->onResolve(ec, results); });
    }

    void send(std::string bytes, bool binary)
    {
        DARTS_ON_WORKER();
        if (finished_ || !open_ || closing_)
            return;
        outbox_.emplace_back(std::move(bytes), binary);
        if (!writing_)
            writeNext();
    }

    void close()
    {
        DARTS_ON_WORKER();
        if (finished_ || closing_)
            return;
        closing_ = true;
        if (!open_)
        {
            // Still connecting: nothing to say goodbye to.
            abort();
            finish();
            return;
        }
        if (!writing_)
            startClose();
    }

    // The socket is gone: stop without reporting anything.
    void abort()
    {
        DARTS_ON_WORKER();
        finished_ = true;
        beast::error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    // The main thread took enough of what waited: reading goes on where it stopped.
    void resumeReading()
    {
        DARTS_ON_WORKER();
        if (finished_ || closing_)
            return;
        read();
    }

private:
    void post(Event::Kind kind, std::string data = {}, bool binary = false, int code = 0,
              std::shared_ptr<void> waiting = nullptr)
    {
        DARTS_ON_WORKER();
        Event e;
        e.source = id_;
        e.channel = WebSocket::kChannel;
        e.kind = kind;
        e.data = std::move(data);
        e.binary = binary;
        e.code = code;
        e.waiting = std::move(waiting);
        EventQueue::instance().post(std::move(e));
    }

    void fail(WebSocket::ErrorCode code)
    {
        if (finished_)
            return;
        post(Event::Kind::Error, {}, false, static_cast<int>(code));
        abort();
        finish();
    }

    void finish()
    {
        finished_ = true;
        if (!closeSent_)
        {
            closeSent_ = true;
            post(Event::Kind::Close);
        }
    }

    void onResolve(beast::error_code ec, const tcp::resolver::results_type& results)
    {
        if (finished_)
            return;
        if (ec)
            return fail(WebSocket::ErrorCode::CONNECTION_FAILURE);
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(WebSocket::kConnectSeconds));
        auto self = shared_from_this();
        beast::get_lowest_layer(ws_).async_connect(results, [self](beast::error_code e, const tcp::endpoint&)
                                                   { self->onConnect(e); });
    }

    void onConnect(beast::error_code ec)
    {
        if (finished_)
            return;
        if (ec)
            return fail(ec == beast::error::timeout ? WebSocket::ErrorCode::TIME_OUT
                                                    : WebSocket::ErrorCode::CONNECTION_FAILURE);
        // Each frame goes out at once, not after the peer's acknowledgement of the one before (Nagle's
        // wait for the delayed ACK costs two frames sent back to back some 40 ms).
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        ws_.read_message_max(WebSocket::kMaxMessage);
        // The upgrade runs under the stream's own time-out, the TCP one is done.
        beast::get_lowest_layer(ws_).expires_never();
        auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeout.handshake_timeout = std::chrono::seconds(WebSocket::kConnectSeconds);
        ws_.set_option(timeout);
        auto self = shared_from_this();
        ws_.async_handshake(address_.host + ":" + address_.port, address_.target,
                            [self](beast::error_code e) { self->onHandshake(e); });
    }

    void onHandshake(beast::error_code ec)
    {
        if (finished_)
            return;
        if (ec)
            return fail(ec == beast::error::timeout ? WebSocket::ErrorCode::TIME_OUT
                                                    : WebSocket::ErrorCode::CONNECTION_FAILURE);
        open_ = true;
        backlog_ = std::make_shared<Backlog>(weak_from_this(), ws_.get_executor());
        post(Event::Kind::Open);
        if (closing_)
            return startClose();
        read();
    }

    void read()
    {
        auto self = shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code ec, size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec)
    {
        if (finished_)
            return;
        if (ec)
        {
            if (ec == websocket::error::message_too_big)
                return fail(WebSocket::ErrorCode::UNKNOWN);
            if (closing_)
                return; // the closing handshake ends the read; its completion reports the close
            // The peer closed (with or without the closing handshake).
            abort();
            return finish();
        }
        std::string bytes = beast::buffers_to_string(buffer_.data());
        buffer_.consume(buffer_.size());
        // Counted before it is queued, so that the main thread cannot let go of it before it was counted;
        // the count's lock is never held while the queue's is taken.
        bool room = backlog_->add(bytes.size());
        auto waiting = std::make_shared<Waiting>(backlog_, bytes.size());
        post(Event::Kind::Message, std::move(bytes), !ws_.got_text(), 0, std::move(waiting));
        if (room)
            read();
    }

    void writeNext()
    {
        writing_ = true;
        auto& [bytes, binary] = outbox_.front();
        ws_.binary(binary);
        auto self = shared_from_this();
        ws_.async_write(asio::buffer(bytes), [self](beast::error_code ec, size_t) { self->onWrite(ec); });
    }

    void onWrite(beast::error_code ec)
    {
        writing_ = false;
        if (finished_)
            return;
        outbox_.pop_front();
        if (ec)
        {
            abort();
            return finish();
        }
        if (!outbox_.empty())
            return writeNext();
        if (closing_)
            startClose();
    }

    void startClose()
    {
        outbox_.clear();
        auto self = shared_from_this();
        ws_.async_close(websocket::close_code::normal,
                        [self](beast::error_code)
                        {
                            self->abort();
                            self->finish();
                        });
    }

    uint64_t id_;
    ServerAddress address_;
    tcp::resolver resolver_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    std::shared_ptr<Backlog> backlog_;
    std::deque<std::pair<std::string, bool>> outbox_;
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
    bool closeSent_ = false;
};

namespace
{
void Backlog::release(size_t bytes)
{
    bool resume = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --messages_;
        bytes_ -= bytes;
        if (stopped_ && messages_ <= WebSocket::kMaxWaitingMessages / 2 && bytes_ <= WebSocket::kMaxWaitingBytes / 2)
        {
            stopped_ = false;
            resume = true;
        }
    }
    // Outside the lock: the queue may be letting go of the message under its own.
    if (resume)
        asio::post(executor_,
                   [weak = session_]
                   {
                       if (auto session = weak.lock())
                           session->resumeReading();
                   });
}
} // namespace

WebSocket::WebSocket() = default;

WebSocket::~WebSocket()
{
    DARTS_ON_MAIN_THREAD();
    if (id_ != 0)
        EventQueue::instance().detach(id_);
    if (session_)
    {
        auto session = std::move(session_);
        asio::post(Worker::context(), [session] { session->abort(); });
    }
}

void WebSocket::setCloseReportedInClose(bool inClose)
{
    gCloseInClose = inClose;
}

bool WebSocket::init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols)
{
    DARTS_ON_MAIN_THREAD();
    delegate_ = &delegate;
    auto& queue = EventQueue::instance();
    if (id_ == 0)
    {
        id_ = queue.newSourceId();
        queue.attach(id_, [this](const Event& e) { handle(static_cast<int>(e.kind), e.data, e.binary, e.code); });
    }
    state_ = State::CONNECTING;
    ServerAddress address;
    if (!parseServerAddress(url, "ws://", address) || (protocols && !protocols->empty()))
    {
        engine::log("WebSocket: cannot open %s (only ws:// without sub-protocols)", url.c_str());
        for (Event::Kind kind : {Event::Kind::Error, Event::Kind::Close})
        {
            Event e;
            e.source = id_;
            e.channel = kChannel;
            e.kind = kind;
            e.code = static_cast<int>(ErrorCode::CONNECTION_FAILURE);
            queue.post(std::move(e));
        }
        return false;
    }
    session_ = std::make_shared<WebSocketSession>(id_, std::move(address));
    auto session = session_;
    asio::post(Worker::context(), [session] { session->start(); });
    return true;
}

void WebSocket::send(const std::string& text)
{
    DARTS_ON_MAIN_THREAD();
    if (state_ != State::OPEN || !session_)
        return;
    auto session = session_;
    asio::post(Worker::context(), [session, text] { session->send(text, false); });
}

void WebSocket::send(const unsigned char* bytes, unsigned int length)
{
    DARTS_ON_MAIN_THREAD();
    if (state_ != State::OPEN || !session_)
        return;
    auto session = session_;
    std::string copy(reinterpret_cast<const char*>(bytes), length);
    asio::post(Worker::context(), [session, copy = std::move(copy)] { session->send(copy, true); });
}

void WebSocket::close()
{
    DARTS_ON_MAIN_THREAD();
    if (state_ == State::CLOSED || state_ == State::CLOSING)
        return;
    state_ = State::CLOSING;
    if (session_)
    {
        auto session = session_;
        asio::post(Worker::context(), [session] { session->close(); });
    }
    if (gCloseInClose)
    {
        state_ = State::CLOSED;
        closeReported_ = true;
        delegate_->onClose(this); // may destroy this socket: nothing after it
    }
}

void WebSocket::handle(int kind, const std::string& data, bool binary, int code)
{
    DARTS_ON_MAIN_THREAD();
    if (closeReported_ || !delegate_)
        return;
    switch (static_cast<Event::Kind>(kind))
    {
    case Event::Kind::Open:
        if (state_ == State::CONNECTING)
            state_ = State::OPEN;
        delegate_->onOpen(this);
        break;
    case Event::Kind::Message:
    {
        Data d;
        d.bytes = data.data();
        d.len = static_cast<ssize_t>(data.size());
        d.isBinary = binary;
        delegate_->onMessage(this, d);
        break;
    }
    case Event::Kind::Error:
        state_ = State::CLOSING;
        delegate_->onError(this, static_cast<ErrorCode>(code));
        break;
    case Event::Kind::Close:
        state_ = State::CLOSED;
        closeReported_ = true;
        delegate_->onClose(this);
        break;
    case Event::Kind::Answer:
        break;
    }
}

} // namespace net
