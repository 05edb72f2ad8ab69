// The stand-in picture server's network side, on Boost.Beast.
#include "PictureNetwork.h"

#include "Listener.h"
#include "PictureServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace standin
{

namespace beast = boost::beast;
namespace http = beast::http;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace
{

// Larger than any picture the client sends, so that the client's own limit is what a test meets.
constexpr size_t kMaxRequest = 16u << 20;

// One session serves one connection and one request. start() reads the request, onRequest() passes
// it to the PictureServer shared by the sessions, and answer() writes the result, at once or after
// a delay, before shutdown() ends the connection. No list of sessions is kept here: each pending
// operation's handler holds a shared_ptr to the session, which is destroyed, closing its socket,
// once the last handler is gone.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    HttpSession(tcp::socket socket, PictureServer& server)
        : stream_(std::move(socket)), server_(server), timer_(stream_.get_executor())
    {
    }

    void start()
    {
        // Beast limits request bodies to 1 MB by default, so the limit has to be raised before the
        // read begins.
        parser_.body_limit(kMaxRequest);
        stream_.expires_after(std::chrono::seconds(30));
        http::async_read(stream_, buffer_, parser_,
                         [self = shared_from_this()](beast::error_code ec, size_t) { self->onRequest(ec); });
    }

private:
    void onRequest(beast::error_code ec)
    {
        // A timeout, a broken request or a body over the limit ends here: the session is dropped
        // and the client gets no response.
        if (ec)
            return;
        // The 30 seconds cover only the reading. Left running, the deadline would cut off held
        // connections and answers delayed for longer than that.
        stream_.expires_never();
        const auto& request = parser_.get();
        PictureAnswer answer = server_.handle(std::string(request.method_string()), std::string(request.target()),
                                              std::string(request[http::field::content_type]), request.body());
        if (answer.never)
        {
            // Held until the client gives up: a read that ends when the connection does.
            stream_.async_read_some(asio::buffer(scratch_), [self = shared_from_this()](beast::error_code, size_t) {});
            return;
        }
        if (answer.delay > 0)
        {
            timer_.expires_after(
                std::chrono::duration_cast<asio::steady_timer::duration>(std::chrono::duration<double>(answer.delay)));
            // The handler takes its own copy of the answer, because the local one is gone when the
            // timer fires.
            timer_.async_wait(
                [self = shared_from_this(), answer](beast::error_code e)
                {
                    if (!e)
                        self->answer(answer);
                });
            return;
        }
        this->answer(answer);
    }

    void answer(const PictureAnswer& answer)
    {
        auto self = shared_from_this();
        if (answer.raw)
        {
            // The write finishes after this method has returned, so its handler shares ownership
            // of the bytes.
            auto bytes = std::make_shared<std::string>(answer.body);
            asio::async_write(stream_.socket(), asio::buffer(*bytes),
                              [self, bytes](beast::error_code, size_t) { self->shutdown(); });
            return;
        }
        // 11 is Beast's notation for HTTP/1.1.
        auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.status), 11);
        res->set(http::field::content_type, answer.contentType);
        res->set(http::field::connection, "close");
        res->body() = answer.body;
        // Sets Content-Length from the body, so it must come after the body is assigned.
        res->prepare_payload();
        http::async_write(stream_, *res, [self, res](beast::error_code, size_t) { self->shutdown(); });
    }

    void shutdown()
    {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    }

    // Must stay declared before timer_, which is constructed from this stream's executor.
    beast::tcp_stream stream_;
    PictureServer& server_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    char scratch_[256];
};

} // namespace

std::unique_ptr<Service> makePictureNetwork(unsigned short port)
{
    return std::make_unique<ListeningService>(
        port,
        [](asio::io_context&, std::shared_ptr<void>& state) -> Listener::Accept
        {
            auto server = std::make_shared<PictureServer>();
            // The state slot takes ownership, while the accept callback and the sessions use the
            // server without owning it.
            state = server;
            return [server = server.get()](tcp::socket socket)
            { std::make_shared<HttpSession>(std::move(socket), *server)->start(); };
        });
}

} // namespace standin
