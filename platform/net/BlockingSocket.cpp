// A small blocking WebSocket client with time limits, on Boost.Beast. Every operation runs the socket's
// own I/O context until it is done or its time is up; one read is always outstanding, so frames that
// arrive while a send runs are kept in order.
#include "net/BlockingSocket.h"

// Boost 1.74's Asio uses std::exchange without including <utility> under C++20.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <functional>

namespace net
{

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Turns asynchronous WebSocket operations into blocking calls by starting one and then running the
// private io_context on the calling thread through runUntil() until a flag set by its handler
// holds. connect() starts the standing read, whose handler queues each frame and starts the next
// read; the sends, receive() and waitClosed() drive that same context, so frames arrive only while
// one of these calls is running. `open` is set after a completed handshake and `closed` once the
// read fails or the socket is shut, and sending needs the first without the second. No thread or
// lock is involved.
struct BlockingSocket::Impl
{
    // Declared before `ws`, which is built on it and must be destroyed first.
    asio::io_context io;
    websocket::stream<tcp::socket> ws{io};
    beast::flat_buffer buffer;
    std::deque<Frame> frames;
    bool open = false;
    bool closed = false;

    // Runs the I/O until `done` holds or the time is up.
    bool runUntil(const std::function<bool()>& done, double seconds)
    {
        // `done` is tested before the clock, so a condition that already holds succeeds even with
        // 0 seconds.
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
        while (!done())
        {
            auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                return false;
            // An io_context that ran out of work stays stopped and would run nothing more until it
            // is restarted.
            if (io.stopped())
                io.restart();
            // Nothing ran and no work is left, so no handler can make `done` true any more; give
            // up without waiting for the deadline.
            if (io.run_one_for(deadline - now) == 0 && io.stopped() && !done())
                return false;
        }
        return true;
    }

    void readNext()
    {
        ws.async_read(buffer,
                      [this](beast::error_code ec, size_t)
                      {
                          if (ec)
                          {
                              closed = true;
                              return;
                          }
                          // The text flag belongs to the message just read, so it is taken before
                          // the next read starts.
                          frames.push_back({beast::buffers_to_string(buffer.data()), !ws.got_text()});
                          // Reads append to the buffer; without this the next frame would begin
                          // with the bytes of this one.
                          buffer.consume(buffer.size());
                          readNext();
                      });
    }

    // Works only between a completed connect() and the end of the connection. A time-out gives up
    // the whole connection, since a partly sent frame cannot be taken back, so later writes return
    // false at once.
    bool write(const std::string& data, bool binary, double seconds)
    {
        if (!open || closed)
            return false;
        ws.binary(binary);
        bool done = false, ok = false;
        ws.async_write(asio::buffer(data),
                       [&](beast::error_code ec, size_t)
                       {
                           done = true;
                           ok = !ec;
                       });
        if (!runUntil([&] { return done; }, seconds))
        {
            // The handler and the write refer to `done`, `ok` and `data` of this call. Shutting
            // the socket makes the pending write end, and the extra second lets its handler run
            // before returning.
            shut();
            runUntil([&] { return done; }, 1);
        }
        return ok;
    }

    // Cuts the connection without a WebSocket closing handshake. Pending operations end with an
    // error, but their handlers run only when the context is run again. Errors go to `ec` and are
    // ignored, as the socket may already be down.
    void shut()
    {
        beast::error_code ec;
        ws.next_layer().shutdown(tcp::socket::shutdown_both, ec);
        ws.next_layer().close(ec);
        closed = true;
    }
};

BlockingSocket::BlockingSocket() : impl_(std::make_unique<Impl>()) {}

BlockingSocket::~BlockingSocket()
{
    close();
}

bool splitServerUrl(const std::string& url, std::string& host, unsigned short& port, std::string& error)
{
    const std::string scheme = "ws://";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (url.rfind(scheme, 0) != 0)
    {
        error = "not a ws:// address: " + url;
        return false;
    }
    std::string rest = url.substr(scheme.size());
    rest = rest.substr(0, rest.find('/'));
    size_t colon = rest.rfind(':');
    host = rest.substr(0, colon);
    std::string digits = colon == std::string::npos ? "" : rest.substr(colon + 1);
    // The order matters: the length and digit tests come first, so std::stoul neither throws nor
    // overflows. "70000" passes them and is refused by the range test. `port` is written only on
    // success, `host` also when this test fails.
    if (host.empty() || digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos || std::stoul(digits) > 65535)
    {
        error = "no host and port in " + url;
        return false;
    }
    port = static_cast<unsigned short>(std::stoul(digits));
    return true;
}

bool BlockingSocket::connect(unsigned short port, const std::string& path, double seconds, std::string& error)
{
    return connect("ws://127.0.0.1:" + std::to_string(port), path, seconds, error);
}

bool BlockingSocket::connect(const std::string& url, const std::string& path, double seconds, std::string& error)
{
    std::string host;
    unsigned short port = 0;
    if (!splitServerUrl(url, host, port, error))
        return false;
    Impl& s = *impl_;
    beast::error_code ec;
    tcp::resolver resolver(s.io);
    auto endpoints = resolver.resolve(host, std::to_string(port), ec);
    if (ec)
    {
        error = "cannot resolve " + host + ": " + ec.message();
        return false;
    }
    bool done = false;
    // Connecting and the WebSocket handshake form one chain under a single time limit; `done` is
    // set by whichever step ends it, and `ec` keeps that step's result.
    asio::async_connect(s.ws.next_layer(), endpoints,
                        [&](beast::error_code e, const tcp::endpoint&)
                        {
                            ec = e;
                            if (e)
                            {
                                done = true;
                                return;
                            }
                            // Frames sent back to back go out at once (the stand-in server's tests play both
                            // sides of a match through these sockets).
                            beast::error_code ignored;
                            s.ws.next_layer().set_option(tcp::no_delay(true), ignored);
                            s.ws.async_handshake(host + ":" + std::to_string(port), path,
                                                 [&](beast::error_code h)
                                                 {
                                                     ec = h;
                                                     done = true;
                                                 });
                        });
    if (!s.runUntil([&] { return done; }, seconds))
    {
        // As in write(), the handlers refer to locals of this call, so they are given a chance to
        // finish after the socket is shut.
        s.shut();
        s.runUntil([&] { return done; }, 1);
        error = "no answer from " + url + " in time";
        return false;
    }
    if (ec)
    {
        error = "cannot connect to " + url + ": " + ec.message();
        s.closed = true;
        return false;
    }
    s.open = true;
    // Starts the standing read that later calls rely on. It also lets Beast handle the peer's ping
    // and close frames.
    s.readNext();
    return true;
}

bool BlockingSocket::sendText(const std::string& text, double seconds)
{
    return impl_->write(text, false, seconds);
}

bool BlockingSocket::sendBinary(const std::string& bytes, double seconds)
{
    return impl_->write(bytes, true, seconds);
}

BlockingSocket::Got BlockingSocket::receive(Frame& out, double seconds)
{
    Impl& s = *impl_;
    // Frames are looked at before the closed state below, so those that came before the peer
    // closed are still handed out, one per call; Closed is answered only when none is left.
    if (s.open)
        s.runUntil([&] { return !s.frames.empty() || s.closed; }, seconds);
    if (!s.frames.empty())
    {
        out = std::move(s.frames.front());
        s.frames.pop_front();
        return Got::Frame;
    }
    return s.closed || !s.open ? Got::Closed : Got::Timeout;
}

bool BlockingSocket::waitClosed(double seconds)
{
    Impl& s = *impl_;
    // A socket that was never connected counts as closed. Frames that arrive during the wait are
    // queued for receive().
    return !s.open || s.runUntil([&] { return s.closed; }, seconds);
}

void BlockingSocket::close()
{
    Impl& s = *impl_;
    // Makes a repeated call do nothing, such as the destructor's after an explicit close().
    if (!s.open || s.closed)
    {
        s.open = false;
        return;
    }
    bool done = false;
    s.ws.async_close(websocket::close_code::normal, [&](beast::error_code) { done = true; });
    // The closing handshake also ends the standing read, whose handler sets `closed`; both must
    // happen. A peer that does not answer within 2 seconds is cut off.
    if (!s.runUntil([&] { return done && s.closed; }, 2))
        s.shut();
    s.runUntil([&] { return s.closed; }, 1);
    s.open = false;
}

// Uses a fresh connection for the one line, closed by the socket's destructor on every return. The
// handshake, the send and the wait for the answer each get the full `seconds`, so the call can
// last longer than that.
bool sendControlLine(const std::string& url, const std::string& line, std::string& answer, std::string& error,
                     double seconds)
{
    BlockingSocket socket;
    if (!socket.connect(url, "/control", seconds, error) || !socket.sendText(line, seconds))
    {
        // connect() gives its own reason but sendText() gives none, so one is filled in here.
        if (error.empty())
            error = "cannot send to " + url;
        return false;
    }
    BlockingSocket::Frame frame;
    switch (socket.receive(frame, seconds))
    {
    case BlockingSocket::Got::Frame:
        answer = frame.data;
        return true;
    case BlockingSocket::Got::Timeout:
        error = "no answer from " + url + " in time";
        return false;
    default:
        error = url + " closed the connection";
        return false;
    }
}

} // namespace net
