// The stand-in game server's network side, on Boost.Beast.
#include "Network.h"

#include "GameServer.h"
#include "Listener.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <iostream>
#include <map>

namespace standin
{

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace
{

// A message over 1 MiB (1048576 bytes) makes the read fail, and onRead then ends the connection.
constexpr size_t kMaxFrame = 1 << 20;

class Session;

// Hands the server's wishes to the sessions, by connection number.
class Hub final : public Outlet
{
public:
    // The server receives a reference to a hub still under construction; that works because its
    // constructor only stores it.
    explicit Hub(asio::io_context& io) : io_(io), server_(*this) {}
    virtual ~Hub() = default;

    GameServer& server() { return server_; }
    int add(const std::shared_ptr<Session>& s)
    {
        // Numbers start at 1 and are not reused when a session goes, so 0 can mean "no connection"
        // and a stale number finds nothing instead of reaching a newer client.
        sessions_[++last_] = s;
        return last_;
    }
    void remove(int conn) { sessions_.erase(conn); }

    void sendText(int conn, const std::string& text) override;
    void sendBinary(int conn, const std::string& bytes) override;
    void close(int conn) override;
    void drop(int conn) override;
    void after(double seconds, std::function<void()> task) override
    {
        // The handler holds the timer's shared pointer; otherwise the timer would be destroyed on
        // return and its wait cancelled.
        auto timer = std::make_shared<asio::steady_timer>(io_);
        timer->expires_after(
            std::chrono::duration_cast<asio::steady_timer::duration>(std::chrono::duration<double>(seconds)));
        timer->async_wait(
            [timer, task = std::move(task)](const beast::error_code& ec)
            {
                if (!ec)
                    task();
            });
    }

private:
    // Gives null both for a number never registered or removed and for a session already
    // destroyed, which is how calls on a gone connection come to do nothing.
    std::shared_ptr<Session> find(int conn)
    {
        auto it = sessions_.find(conn);
        return it == sessions_.end() ? nullptr : it->second.lock();
    }

    asio::io_context& io_;
    GameServer server_;
    // Weak, because a session is kept alive by the handlers of its pending operations, not by the
    // hub.
    std::map<int, std::weak_ptr<Session>> sessions_;
    int last_ = 0;
};

class Session : public std::enable_shared_from_this<Session>
{
public:
    Session(tcp::socket socket, Hub& hub) : ws_(std::move(socket)), hub_(hub) {}

    void start()
    {
        // Limits how long a client may take to send its HTTP request; onRequest lifts the limit.
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(30));
        http::async_read(ws_.next_layer(), buffer_, request_,
                         [self = shared_from_this()](beast::error_code ec, size_t) { self->onRequest(ec); });
    }

    // The stream permits one write at a time, so the front of the queue is the message in flight.
    // A size of 1 after adding means nothing was being written and the chain must be started;
    // otherwise onWrite reaches the new message in turn.
    void send(std::string data, bool binary)
    {
        if (ended_)
            return;
        queue_.emplace_back(std::move(data), binary);
        if (queue_.size() == 1)
            writeNext();
    }

    void close()
    {
        // With messages still queued, the close waits until onWrite has emptied the queue, so an
        // answer sent just before close() still goes out.
        closeAfterWrites_ = true;
        if (queue_.empty())
            closeNow();
    }

    void drop()
    {
        // The queue is left alone here, since a write in progress may still be using its front;
        // onWrite clears it. The error codes are ignored because the peer may already be gone.
        ended_ = true;
        beast::error_code ec;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws_).socket().close(ec);
    }

private:
    void onRequest(beast::error_code ec)
    {
        if (ec)
            return;
        // Decided once, by an exact match of the target; any other target makes a game connection.
        control_ = request_.target() == "/control";
        // Control connections are let in even while the server is refusing, so a test can still
        // send control lines.
        if (!websocket::is_upgrade(request_) || (!control_ && hub_.server().refusing()))
        {
            // Turned away before the handshake: the client sees its connection fail.
            auto res = std::make_shared<http::response<http::string_body>>(
                websocket::is_upgrade(request_) ? http::status::service_unavailable : http::status::bad_request,
                request_.version());
            res->set(http::field::connection, "close");
            res->body() = "refused\n";
            res->prepare_payload();
            // The write only refers to the response, so the handler shares ownership of it until
            // the write is done.
            http::async_write(ws_.next_layer(), *res,
                              [self = shared_from_this(), res](beast::error_code, size_t)
                              {
                                  beast::error_code e;
                                  beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both, e);
                              });
            return;
        }
        // The WebSocket stream brings its own timeouts, set below; the TCP stream's 30 seconds
        // would otherwise cut a healthy connection.
        beast::get_lowest_layer(ws_).expires_never();
        // Nothing may come before the handshake's answer; whatever did is not taken as a frame.
        buffer_.consume(buffer_.size());
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.read_message_max(kMaxFrame);
        ws_.async_accept(request_, [self = shared_from_this()](beast::error_code e) { self->onAccept(e); });
    }

    void onAccept(beast::error_code ec)
    {
        if (ec)
            return;
        if (!control_)
        {
            // Registered before opened() is called, so that anything the server sends from there
            // can find the session. Control connections keep number 0 and are unknown to the hub.
            conn_ = hub_.add(shared_from_this());
            hub_.server().opened(conn_);
        }
        read();
    }

    void read()
    {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec)
    {
        if (ec)
        {
            ended_ = true;
            if (conn_ != 0)
            {
                std::cerr << "darts-game-server: connection " << conn_ << " ended: " << ec.message() << '\n';
                // Removed first, so whatever the server does in closed() can no longer reach this
                // session.
                hub_.remove(conn_);
                hub_.server().closed(conn_);
            }
            return;
        }
        std::string data = beast::buffers_to_string(buffer_.data());
        // A read appends to the buffer, so leftover bytes would become the start of the next
        // message.
        buffer_.consume(buffer_.size());
        bool binary = !ws_.got_text();
        if (control_)
            send(hub_.server().control(data), false);
        else
            hub_.server().received(conn_, data, binary);
        // The next read starts only after this message was handled, which keeps requests in order.
        if (!ended_)
            read();
    }

    void writeNext()
    {
        // The text or binary setting belongs to the stream, so it is set again for each message.
        ws_.text(!queue_.front().second);
        // The buffer does not own its bytes. They stay in place because adding to the back of a
        // deque does not move its elements, and the front is popped only in onWrite.
        ws_.async_write(asio::buffer(queue_.front().first),
                        [self = shared_from_this()](beast::error_code ec, size_t) { self->onWrite(ec); });
    }

    void onWrite(beast::error_code ec)
    {
        queue_.pop_front();
        // After an error or a drop the remaining messages are discarded and no further write
        // starts.
        if (ec || ended_)
        {
            queue_.clear();
            return;
        }
        if (!queue_.empty())
            writeNext();
        else if (closeAfterWrites_)
            closeNow();
    }

    void closeNow()
    {
        if (ended_)
            return;
        // Set before the close handshake starts, so later sends are ignored and a second close
        // does nothing.
        ended_ = true;
        ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
    }

    websocket::stream<beast::tcp_stream> ws_;
    Hub& hub_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::deque<std::pair<std::string, bool>> queue_;
    bool control_ = false;
    bool ended_ = false;
    bool closeAfterWrites_ = false;
    int conn_ = 0;
};

void Hub::sendText(int conn, const std::string& text)
{
    if (auto s = find(conn))
        s->send(text, false);
}

void Hub::sendBinary(int conn, const std::string& bytes)
{
    if (auto s = find(conn))
        s->send(bytes, true);
}

void Hub::close(int conn)
{
    if (auto s = find(conn))
        s->close();
}

void Hub::drop(int conn)
{
    if (auto s = find(conn))
        s->drop();
}

} // namespace

std::unique_ptr<Service> makeGameNetwork(unsigned short port)
{
    return std::make_unique<ListeningService>(port,
                                              [](asio::io_context& io, std::shared_ptr<void>& state) -> Listener::Accept
                                              {
                                                  // The service's state owns the hub and the accept
                                                  // function borrows it by raw pointer. Each session
                                                  // is owned at first by a temporary, then by the
                                                  // handler of the read that start() begins.
                                                  auto hub = std::make_shared<Hub>(io);
                                                  state = hub;
                                                  return [hub = hub.get()](tcp::socket socket)
                                                  { std::make_shared<Session>(std::move(socket), *hub)->start(); };
                                              });
}

} // namespace standin
