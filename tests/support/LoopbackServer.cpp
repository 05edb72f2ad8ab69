// The tests' loopback WebSocket server: Beast on its own thread.
#include "support/LoopbackServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdlib>
#include <deque>
#include <thread>

namespace darts_test
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace
{
// Accepts WebSocket clients and serves them from one io_context run by one thread. The outbox and
// the other connection state are touched only by handlers on that thread and need no lock, so the
// public calls that send or close post their work there. What tests read or set directly, such as
// the recorded frames and the responder, is guarded by the owner's mutex_. A received frame goes
// from read through onFrame to the record and the responder, whose replies join the outbox; when
// the outbox runs empty, the pacer is asked for more.
struct Connection : std::enable_shared_from_this<Connection>
{
    explicit Connection(tcp::socket socket) : ws(std::move(socket)) {}

    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    // The front entry is the one being written and must stay in place until its write completes,
    // because the write refers to its bytes. Adding at the back of a deque doesn't move it.
    std::deque<std::pair<std::string, bool>> outbox;
    bool writing = false;
    bool accepted = false; // frames wait for the upgrade's end: a write during it would break the stream
    bool done = false;
    std::function<void(const std::string&)> onFrame;
    LoopbackServer::Pacer pacer;

    void start()
    {
        // Each pending operation holds a shared pointer, so the connection outlives its removal
        // from the server's list until its handlers are gone.
        auto self = shared_from_this();
        ws.async_accept(
            [self](beast::error_code ec)
            {
                if (ec)
                    return self->stop();
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true), ignored);
                self->accepted = true;
                // Frames queued during the upgrade started no write of their own, so the first one
                // is set going here.
                if (!self->outbox.empty())
                    self->writeNext();
                else
                    self->pullPaced();
                self->read();
            });
    }
    void read()
    {
        auto self = shared_from_this();
        ws.async_read(buffer,
                      [self](beast::error_code ec, size_t)
                      {
                          if (ec)
                              return self->stop();
                          std::string text = beast::buffers_to_string(self->buffer.data());
                          // The buffer is emptied before the next read, which would otherwise
                          // append its frame to this one's text.
                          self->buffer.consume(self->buffer.size());
                          self->onFrame(text);
                          self->read();
                      });
    }
    void send(std::string text, bool binary)
    {
        if (done)
            return;
        outbox.emplace_back(std::move(text), binary);
        // The stream allows one write at a time; while one runs, its completion handler takes up
        // the new entry.
        if (!writing && accepted)
            writeNext();
    }
    // Sends what the pacer gives, each frame once the one before has been written, until it gives nothing.
    void pace(LoopbackServer::Pacer next)
    {
        pacer = std::move(next);
        if (!writing && accepted)
            pullPaced();
    }
    void pullPaced()
    {
        // An empty outbox is required, so queued replies and pushes go ahead of the next paced
        // frame and at most one paced frame waits at a time.
        if (done || !accepted || !pacer || !outbox.empty())
            return;
        LoopbackServer::Frame frame;
        if (!pacer(frame))
        {
            pacer = nullptr;
            return;
        }
        send(std::move(frame.data), frame.binary);
    }
    void writeNext()
    {
        writing = true;
        // The text or binary mode stays set on the stream, so it is chosen anew for each frame.
        ws.binary(outbox.front().second);
        auto self = shared_from_this();
        ws.async_write(asio::buffer(outbox.front().first),
                       [self](beast::error_code ec, size_t)
                       {
                           self->writing = false;
                           self->outbox.pop_front();
                           if (ec)
                               return self->stop();
                           if (!self->outbox.empty())
                               self->writeNext();
                           else
                               self->pullPaced();
                       });
    }
    void close()
    {
        if (done)
            return;
        auto self = shared_from_this();
        ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->stop(); });
    }
    void stop()
    {
        // Later sends are dropped from here on. Closing the socket ends pending operations with an
        // error, which may lead back here; a repeated call does no harm.
        done = true;
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
    }
};
} // namespace

struct LoopbackServer::Impl
{
    // Declared first so that it is destroyed after the acceptor and the connections that use it.
    asio::io_context context;
    tcp::acceptor acceptor{context};
    // Ended connections stay listed until the destructor, so back() is the newest accepted,
    // whether or not it is still open.
    std::vector<std::shared_ptr<Connection>> connections;
    std::thread thread;
    LoopbackServer* owner = nullptr;

    void accept()
    {
        acceptor.async_accept(
            [this](beast::error_code ec, tcp::socket socket)
            {
                if (ec)
                    return;
                auto c = std::make_shared<Connection>(std::move(socket));
                // The connection owns this callback, so a shared pointer in it would form a cycle
                // and keep the connection alive.
                std::weak_ptr<Connection> weak = c;
                c->onFrame = [this, weak](const std::string& text)
                {
                    owner->received(text);
                    Responder responder;
                    {
                        // The responder is copied out and called without the lock, so it may
                        // itself call frames() or setResponder() without deadlock.
                        std::lock_guard<std::mutex> lock(owner->mutex_);
                        responder = owner->responder_;
                    }
                    if (auto conn = weak.lock(); conn && responder)
                        for (std::string& reply : responder(text))
                            conn->send(std::move(reply), false);
                };
                connections.push_back(c);
                {
                    // Counted once listed but before the upgrade ends: a push after
                    // waitForConnections finds the connection, and its frame waits in the outbox.
                    std::lock_guard<std::mutex> lock(owner->mutex_);
                    ++owner->connections_;
                }
                owner->changed_.notify_all();
                c->start();
                accept();
            });
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>())
{
    impl_->owner = this;
    // Port 0 lets the system pick a free port, which is read back after the bind.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    port_ = impl_->acceptor.local_endpoint().port();
    // The first accept must be pending before the thread starts, since run() returns as soon as it
    // has no work.
    impl_->accept();
    impl_->thread = std::thread([this] { impl_->context.run(); });
}

LoopbackServer::~LoopbackServer()
{
    // The sockets are closed on the server's own thread, where their handlers run. The join then
    // keeps the members alive until that thread has finished.
    asio::post(impl_->context,
               [this]
               {
                   beast::error_code ignored;
                   impl_->acceptor.close(ignored);
                   for (auto& c : impl_->connections)
                       c->stop();
                   impl_->connections.clear();
                   impl_->context.stop();
               });
    impl_->thread.join();
}

void LoopbackServer::setResponder(Responder responder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
}

void LoopbackServer::received(const std::string& frame)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back(frame);
    }
    changed_.notify_all();
}

std::vector<std::string> LoopbackServer::frames()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

bool LoopbackServer::waitForFrames(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The count covers all frames since construction, so frames that came before the call count
    // too.
    return changed_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
}

size_t LoopbackServer::connections()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_;
}

bool LoopbackServer::waitForConnections(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

void LoopbackServer::push(const std::string& text, bool binary)
{
    // The text is copied because the send happens later on the server's thread. With no connection
    // accepted by then, the push is dropped.
    asio::post(impl_->context,
               [this, text, binary]
               {
                   if (!impl_->connections.empty())
                       impl_->connections.back()->send(text, binary);
               });
}

void LoopbackServer::pushPaced(Pacer next)
{
    asio::post(impl_->context,
               [this, next = std::move(next)]() mutable
               {
                   if (!impl_->connections.empty())
                       impl_->connections.back()->pace(std::move(next));
               });
}

void LoopbackServer::closeAll()
{
    asio::post(impl_->context,
               [this]
               {
                   for (auto& c : impl_->connections)
                       c->close();
               });
}

void LoopbackServer::dropAll()
{
    asio::post(impl_->context,
               [this]
               {
                   // The connections stay listed, so a push after this is dropped until a new
                   // client connects.
                   for (auto& c : impl_->connections)
                       c->stop();
               });
}

int LoopbackServer::msgIdOf(const std::string& frame)
{
    const std::string key = "MsgId=";
    size_t at = frame.find(key);
    if (at == std::string::npos)
        return -1;
    // In "a=1&MsgId=42&b=2" the key is found at 4, parsing starts at 10 and stops at the '&',
    // giving 42. A key with no digits after it gives 0.
    return std::atoi(frame.c_str() + at + key.size());
}

unsigned short closedPort()
{
    asio::io_context io;
    tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    // The port is read while the acceptor is still bound; the acceptor closes on return.
    return acceptor.local_endpoint().port();
}

struct SilentPeer::Impl
{
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    tcp::socket peer{io};
};

// The acceptor listens from construction, so a client can connect before acceptAndRead is called.
// The port is read from impl_, which must therefore be declared before port_.
SilentPeer::SilentPeer() : impl_(std::make_unique<Impl>()), port_(impl_->acceptor.local_endpoint().port()) {}

SilentPeer::~SilentPeer() = default;

bool SilentPeer::acceptAndRead(size_t bytes)
{
    beast::error_code ec;
    // Blocks the calling thread. The accepted socket is kept as a member, so the client sees no
    // close when this returns.
    impl_->acceptor.accept(impl_->peer, ec);
    if (ec)
        return false;
    std::string got(bytes, '\0');
    // Reads until the whole string is filled; a peer that closes earlier gives an error and so
    // false.
    asio::read(impl_->peer, asio::buffer(got), ec);
    return !ec;
}

} // namespace darts_test
