// The HTTP client: Beast on the network worker thread, answers through the event queue.
#include "net/HttpClient.h"

#include "net/EventQueue.h"
#include "net/ServerAddress.h"
#include "net/ThreadUse.h"
#include "net/Worker.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <memory>

namespace net
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace
{
// Runs HTTP requests without blocking the main thread. send() stores the callback under a new
// source id, attaches a queue handler and posts a session to the worker; the session resolves,
// connects, writes and reads, and finish() posts its result as one event. On delivery the handler
// removes the pending entry and calls the callback on the main thread. The pending entries are
// used on the main thread and a started session on the worker, so they need no lock between them.
void postAnswer(uint64_t id, int status, bool succeeded, std::string body)
{
    Event e;
    e.source = id;
    e.channel = HttpClient::kChannel;
    e.kind = succeeded ? Event::Kind::Answer : Event::Kind::Error;
    e.code = status;
    e.data = std::move(body);
    EventQueue::instance().post(std::move(e));
}

// One request on its own connection, on the worker thread, kept alive by its pending operations.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    // Only stores the parts, so it can run on the main thread; the I/O begins in start(). The
    // object must be owned by a shared_ptr, because start() calls shared_from_this().
    HttpSession(uint64_t id, ServerAddress address, http::request<http::string_body> request,
                std::chrono::milliseconds timeout)
        : id_(id), address_(std::move(address)), request_(std::move(request)), timeout_(timeout),
          resolver_(Worker::context()), stream_(Worker::context()), deadline_(Worker::context())
    {
        parser_.body_limit(HttpClient::kMaxBody);
    }

    void start()
    {
        DARTS_ON_WORKER();
        auto self = shared_from_this();
        // One deadline covers the whole request, from resolving to the last body byte, and is not
        // renewed by progress.
        deadline_.expires_after(timeout_);
        deadline_.async_wait(
            [self](beast::error_code ec)
            {
                // Cancelling the timer in finish() also calls this handler, but with an error, so
                // only a real expiry gets through.
                if (!ec)
                    self->expire();
            });
        resolver_.async_resolve(address_.host, address_.port,
                                [self](beast::error_code ec, tcp::resolver::results_type results)
                                {
                                    if (ec)
                                        return self->finish(false);
                                    self->stream_.async_connect(results,
                                                                [self](beast::error_code e, const tcp::endpoint&)
                                                                { self->onConnect(e); });
                                });
    }

private:
    // Posts nothing itself: cancelling and closing make the pending operation fail, and that
    // operation's handler calls finish(). The flag is set first so that finish() can tell a
    // time-out from another failure.
    void expire()
    {
        timedOut_ = true;
        beast::error_code ignored;
        resolver_.cancel();
        stream_.socket().close(ignored);
    }

    void onConnect(beast::error_code ec)
    {
        if (ec)
            return finish(false);
        // The request's header and body go out at once, not after the server's delayed acknowledgement.
        beast::error_code ignored;
        stream_.socket().set_option(tcp::no_delay(true), ignored);
        auto self = shared_from_this();
        http::async_write(stream_, request_,
                          [self](beast::error_code e, size_t)
                          {
                              if (e)
                                  return self->finish(false);
                              self->readSome();
                          });
    }

    // Piece by piece, so that a body over the limit is refused as soon as it shows (the parser's own
    // body limit is not applied by every Beast release).
    void readSome()
    {
        DARTS_ON_WORKER();
        auto self = shared_from_this();
        http::async_read_some(stream_, buffer_, parser_,
                              [self](beast::error_code ec, size_t)
                              {
                                  if (ec)
                                      return self->finish(false);
                                  auto declared = self->parser_.content_length();
                                  // The declared length refuses an oversized body before it has
                                  // arrived; the size read so far covers answers that declare
                                  // none.
                                  if ((declared && *declared > HttpClient::kMaxBody) ||
                                      self->parser_.get().body().size() > HttpClient::kMaxBody)
                                  {
                                      self->refused_ = true;
                                      return self->finish(false);
                                  }
                                  if (self->parser_.is_done())
                                      return self->finish(true);
                                  self->readSome();
                              });
    }

    void finish(bool complete)
    {
        DARTS_ON_WORKER();
        // Lets just one result be posted for a request.
        if (finished_)
            return;
        finished_ = true;
        deadline_.cancel();
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
        int status = -1;
        // The status is kept even if the body broke off: a connection cut after a 200 header gives
        // 200 with `succeeded` false. A time-out, a refused body or a missing header gives -1. A
        // fully read 404 counts as succeeded, since that flag tells only whether the answer
        // arrived whole.
        if (!timedOut_ && !refused_ && parser_.is_header_done())
            status = static_cast<int>(parser_.get().result_int());
        // The timer may fire after the last read completed but before its handler ran; that still
        // counts as a time-out.
        complete = complete && !timedOut_;
        postAnswer(id_, status, complete, complete ? std::move(parser_.get().body()) : std::string());
    }

    uint64_t id_;
    ServerAddress address_;
    http::request<http::string_body> request_;
    std::chrono::milliseconds timeout_;
    tcp::resolver resolver_;
    beast::tcp_stream stream_;
    asio::steady_timer deadline_;
    // Holds bytes received but not yet parsed, so it must last from one read to the next.
    beast::flat_buffer buffer_;
    http::response_parser<http::string_body> parser_;
    bool timedOut_ = false;
    bool refused_ = false;
    bool finished_ = false;
};
} // namespace

HttpClient* HttpClient::getInstance()
{
    static HttpClient client;
    return &client;
}

// The callback never runs inside this call, not even for a bad address, so the caller has the id
// before any answer comes.
uint64_t HttpClient::send(HttpRequest request)
{
    DARTS_ON_MAIN_THREAD();
    EventQueue& queue = EventQueue::instance();
    uint64_t id = queue.newSourceId();
    pending_[id] = Pending{request.tag, std::move(request.callback)};
    // Attached before anything can be posted for this id, since the queue drops events of a source
    // without a handler.
    queue.attach(id,
                 [this, id](const Event& e)
                 {
                     auto it = pending_.find(id);
                     if (it == pending_.end())
                         return;
                     // The entry is taken out and the source detached before the callback runs, so
                     // the callback may send again or cancel this id. Detaching inside the handler
                     // is possible because the queue runs a copy of it.
                     Pending p = std::move(it->second);
                     pending_.erase(it);
                     EventQueue::instance().detach(id);
                     HttpResponse response;
                     response.status = e.code;
                     response.succeeded = e.kind == Event::Kind::Answer;
                     response.body = e.data;
                     response.tag = std::move(p.tag);
                     if (p.callback)
                         p.callback(response);
                 });

    ServerAddress address;
    if (!parseServerAddress(request.url, "http://", address))
    {
        postAnswer(id, -1, false, {});
        return id;
    }
    http::request<http::string_body> req;
    req.method(request.type == HttpRequest::Type::POST ? http::verb::post : http::verb::get);
    req.target(address.target);
    req.version(11);
    req.set(http::field::host, address.port == "80" ? address.host : address.host + ":" + address.port);
    for (const std::string& line : request.headers)
    {
        // "Accept: text/plain" becomes the name "Accept" and the value "text/plain". A line
        // without a colon or without a name is skipped, and a blank value is sent empty. As set()
        // replaces, the last of several equal names wins, and a caller's Host replaces the one
        // above.
        size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        size_t value = line.find_first_not_of(" \t", colon + 1);
        req.set(line.substr(0, colon), value == std::string::npos ? "" : line.substr(value));
    }
    // Each session has its own connection, so the server is told not to keep it open.
    req.keep_alive(false);
    req.body() = std::move(request.body);
    // Comes after the body is in place, because the content length is taken from it. A POST
    // without a body still declares length 0.
    if (request.type == HttpRequest::Type::POST || !req.body().empty())
        req.prepare_payload();
    // The session gets its own copy of the time limit, so a later change affects only new
    // requests.
    auto session = std::make_shared<HttpSession>(id, std::move(address), std::move(req), timeout_);
    asio::post(Worker::context(), [session] { session->start(); });
    return id;
}

// The session on the worker is not stopped; it runs to its end and the queue drops its event, as
// the source is no longer attached. An unknown or already answered id does nothing.
void HttpClient::cancel(uint64_t id)
{
    DARTS_ON_MAIN_THREAD();
    pending_.erase(id);
    EventQueue::instance().detach(id);
}

const std::string* HttpClient::pendingTag(uint64_t id) const
{
    DARTS_ON_MAIN_THREAD();
    auto it = pending_.find(id);
    // Points into the pending entry, so it must not be used after the request is answered or
    // cancelled.
    return it == pending_.end() ? nullptr : &it->second.tag;
}

} // namespace net
