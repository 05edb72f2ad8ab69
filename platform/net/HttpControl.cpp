// A blocking POST with a time limit, on an event loop of its own.
#include "net/HttpControl.h"

#include "net/ServerAddress.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>

namespace net
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Takes host and port from the URL, then resolves, connects, writes and reads through nested
// completion handlers, each starting the next step only when its own succeeded. The handlers run
// on the calling thread inside run_for and share the locals by reference. A failed step leaves its
// reason in error, and the reply body is copied to answer only for status 200.
bool sendPictureControlLine(const std::string& url, const std::string& line, std::string& answer, std::string& error,
                            double seconds)
{
    ServerAddress address;
    if (!parseServerAddress(url, "http://", address))
    {
        error = "not an http://HOST[:PORT] address";
        return false;
    }
    const std::string& host = address.host;
    const std::string& port = address.port;

    // These objects are declared outside the handlers because the asynchronous operations keep
    // using them after the call that started them has returned.
    asio::io_context io;
    tcp::resolver resolver(io);
    beast::tcp_stream stream(io);
    beast::flat_buffer buffer;
    http::request<http::string_body> request(http::verb::post, "/control", 11);
    request.set(http::field::host, host + ":" + port);
    request.set(http::field::content_type, "text/plain");
    request.keep_alive(false);
    request.body() = line;
    // Derives Content-Length from the body, so it has to come after the body is set.
    request.prepare_payload();
    http::response<http::string_body> response;
    bool done = false;
    resolver.async_resolve(
        host, port,
        [&](beast::error_code ec, tcp::resolver::results_type results)
        {
            // Returning without starting another operation leaves the loop with no work, so
            // run_for ends at once instead of waiting out the limit. The later steps fail the same
            // way.
            if (ec)
                return void(error = "cannot resolve " + host);
            stream.async_connect(results,
                                 [&](beast::error_code c, const tcp::endpoint&)
                                 {
                                     if (c)
                                         return void(error = "cannot connect: " + c.message());
                                     http::async_write(stream, request,
                                                       [&](beast::error_code w, size_t)
                                                       {
                                                           if (w)
                                                               return void(error = "cannot send: " + w.message());
                                                           http::async_read(stream, buffer, response,
                                                                            [&](beast::error_code r, size_t)
                                                                            {
                                                                                if (r)
                                                                                    return void(error = "no answer: " +
                                                                                                        r.message());
                                                                                done = true;
                                                                            });
                                                       });
                                 });
        });
    // One limit covers all four steps together, and run_for returns earlier once the exchange is
    // over. Fractions count down to the millisecond: 0.25 becomes 250 ms.
    io.run_for(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    // Only the last handler sets done, so this covers a failed step as well as elapsed time.
    if (!done)
    {
        if (error.empty())
            error = "no answer in time";
        return false;
    }
    // Other success codes are refused too: a 204 gives "status 204" and leaves answer untouched.
    if (response.result_int() != 200)
    {
        error = "status " + std::to_string(response.result_int());
        return false;
    }
    answer = response.body();
    return true;
}

} // namespace net
