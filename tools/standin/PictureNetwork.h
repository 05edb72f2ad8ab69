// The stand-in picture server's network side: one thread, an HTTP listener on 127.0.0.1, one request
// per connection; control lines arrive as the body of "POST /control".
#pragma once

#include "Service.h"

#include <memory>

namespace standin
{

// Binds 127.0.0.1:port (0 for an ephemeral port); throws when it cannot. Serves until SIGINT or SIGTERM.
std::unique_ptr<Service> makePictureNetwork(unsigned short port);

} // namespace standin
