// The stand-in game server's network side: one thread, a WebSocket listener on 127.0.0.1, game
// connections on any path and control connections on "/control".
#pragma once

#include <memory>

namespace standin
{

class Network
{
public:
    // Binds 127.0.0.1:port (0 for an ephemeral port); throws when it cannot.
    explicit Network(unsigned short port);
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    unsigned short port() const;
    // Serves until SIGINT or SIGTERM.
    void run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace standin
