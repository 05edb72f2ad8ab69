// The stand-in game server's network side: one thread, a WebSocket listener on 127.0.0.1, game
// connections on any path and control connections on "/control".
#pragma once

#include "Service.h"

#include <memory>

namespace standin
{

// Binds 127.0.0.1:port (0 for an ephemeral port); throws when it cannot. Serves until SIGINT or SIGTERM.
std::unique_ptr<Service> makeGameNetwork(unsigned short port);

} // namespace standin
