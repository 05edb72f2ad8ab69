// What the stand-in servers share on the network side: a TCP listener on 127.0.0.1 only, and a listener
// with its own event loop as the service a server program runs (Service.h).
#pragma once

#include "Service.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <functional>
#include <memory>

namespace standin
{

class Listener
{
public:
    using Accept = std::function<void(boost::asio::ip::tcp::socket)>;

    // Binds 127.0.0.1:port (0 for an ephemeral port); throws when it cannot.
    Listener(boost::asio::io_context& io, unsigned short port, Accept accept);
    unsigned short port() const;
    // Accepts and serves until SIGINT or SIGTERM.
    void run();

private:
    void acceptNext();

    boost::asio::io_context& io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    Accept accept_;
};

// A listener and what serves its connections, on one event loop of their own.
class ListeningService final : public Service
{
public:
    // `make` builds what serves the connections on the loop, keeps it in `state` and returns the function
    // that takes each new connection.
    using Make = std::function<Listener::Accept(boost::asio::io_context& io, std::shared_ptr<void>& state)>;

    // Binds 127.0.0.1:port (0 for an ephemeral port); throws when it cannot.
    ListeningService(unsigned short port, const Make& make);
    unsigned short port() const override { return listener_.port(); }
    void run() override { listener_.run(); }

private:
    boost::asio::io_context io_{1};
    std::shared_ptr<void> state_;
    Listener listener_;
};

} // namespace standin
