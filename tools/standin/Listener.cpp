// The stand-in servers' listener and program.
#include "Listener.h"

#include <boost/asio/signal_set.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace standin
{

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// Opens, binds and listens in that order, using the overloads that throw, so a port already taken
// ends construction with an exception. Only a reference to `io` is kept, so the loop must outlive
// the listener.
Listener::Listener(asio::io_context& io, unsigned short port, Accept accept)
    : io_(io), acceptor_(io), accept_(std::move(accept))
{
    tcp::endpoint at(asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(at.protocol());
    // Must come before the bind to have effect; it lets a restarted server take the same port
    // while old connections linger in TIME_WAIT.
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(at);
    acceptor_.listen();
}

unsigned short Listener::port() const
{
    // Asks the socket rather than echoing the argument, so a listener built with port 0 reports
    // the port the system picked.
    return acceptor_.local_endpoint().port();
}

void Listener::acceptNext()
{
    acceptor_.async_accept(
        [this](const boost::system::error_code& ec, tcp::socket socket)
        {
            if (!ec)
            {
                // Answers and pushes go out at once, not after the client's delayed acknowledgement of the
                // frame before.
                boost::system::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                accept_(std::move(socket));
            }
            // A failed accept does not end the chain; only a closed acceptor does.
            if (acceptor_.is_open())
                acceptNext();
        });
}

void Listener::run()
{
    // The signal set is local, which works because run() blocks in io_.run() until a signal stops
    // the loop.
    asio::signal_set signals(io_, SIGINT, SIGTERM);
    signals.async_wait([this](const boost::system::error_code&, int) { io_.stop(); });
    acceptNext();
    io_.run();
}

// Members are built in declaration order, so `make` gets a finished loop and an empty state before
// the port is bound.
ListeningService::ListeningService(unsigned short port, const Make& make) : listener_(io_, port, make(io_, state_)) {}

int serveMain(int argc, char** argv, const char* program, const char* scheme, long defaultPort,
              const std::function<std::unique_ptr<Service>(unsigned short port)>& make)
{
    long port = defaultPort;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc)
        {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            // Text after the digits, as in "80x", leaves `end` short of the terminator. A number
            // too large for long saturates and fails the range check.
            if (*end != '\0' || port < 0 || port > 65535)
            {
                std::cerr << program << ": --port needs a number from 0 to 65535\n";
                return 2;
            }
        }
        else
        {
            std::cerr << "usage: " << program << " [--port N]   (127.0.0.1 only; 0 = any free port, printed)\n";
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    try
    {
        std::unique_ptr<Service> service = make(static_cast<unsigned short>(port));
        // The port comes first on standard output, so that whoever started the server can read it.
        std::printf("%u\n", static_cast<unsigned>(service->port()));
        // Output to a pipe is fully buffered, and run() blocks, so without the flush a waiting
        // reader would not get the port.
        std::fflush(stdout);
        std::cerr << program << ": listening on " << scheme << "127.0.0.1:" << service->port() << '\n';
        service->run();
    }
    catch (const std::exception& e)
    {
        std::cerr << program << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace standin
