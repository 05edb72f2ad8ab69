// The one network worker thread: every socket's I/O runs on its event loop.
#pragma once

#include <boost/asio/io_context.hpp>

namespace net
{

class Worker
{
public:
    // The worker's loop, started on first use (again after a shut-down).
    static boost::asio::io_context& context();
    // Stops the loop and joins the thread; what was still pending is dropped. Safe to call twice.
    static void shutdown();
};

} // namespace net
