// The stand-in servers' listener: every connection it hands on sends at once.
#include "Listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace
{
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Guards the 40 ms that the second of two answers or pushes sent back to back waited for the client's
// delayed acknowledgement of the first: the game and the picture server share this listener, which sets
// TCP_NODELAY on each accepted socket before it is served.
TEST(ListenerTest, AcceptedConnectionsSendAtOnce)
{
    asio::io_context io;
    std::optional<bool> noDelay;
    standin::Listener listener(io, 0,
                               [&](tcp::socket socket)
                               {
                                   tcp::no_delay option;
                                   socket.get_option(option);
                                   noDelay = option.value();
                                   io.stop();
                               });
    tcp::socket client(io);
    client.connect({asio::ip::make_address("127.0.0.1"), listener.port()});
    asio::steady_timer giveUp(io, std::chrono::seconds(5)); // ends run() should the accept never come
    giveUp.async_wait([&](const boost::system::error_code&) { io.stop(); });
    listener.run();
    ASSERT_TRUE(noDelay.has_value());
    EXPECT_TRUE(*noDelay);
}
} // namespace
