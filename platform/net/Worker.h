// The one network worker thread: every socket's I/O runs on its event loop.
#pragma once

// Only the network layer's sources, which include Asio themselves, reach the loop: this header does not
// pull Asio into the program's other files.
namespace boost::asio
{
class io_context;
}

namespace net
{

class Worker
{
public:
    // The worker's loop, started on first use (again after a shut-down).
    static boost::asio::io_context& context();
    // Lets what the program handed to the loop so far run, and what that chains on (a frame's write, the
    // next queued frame), for at most two seconds: a program that ends calls it before it closes its
    // sockets, so that a frame sent just before the end still goes out.
    static void drain();
    // Drains, then stops the loop and joins the thread; what is pending after that is dropped. Safe to call
    // twice.
    static void shutdown();
};

} // namespace net
