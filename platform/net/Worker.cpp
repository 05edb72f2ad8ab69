// The network worker thread.
#include "net/Worker.h"

#include <boost/asio/executor_work_guard.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace net
{
namespace
{
struct State
{
    std::mutex mutex;
    boost::asio::io_context context;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard;
    std::thread thread;

    ~State() { stop(); }
    void stop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!thread.joinable())
            return;
        guard.reset();
        context.stop();
        thread.join();
    }
};

State& state()
{
    static State s;
    return s;
}
} // namespace

boost::asio::io_context& Worker::context()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.thread.joinable())
    {
        s.context.restart();
        s.guard.emplace(s.context.get_executor());
        s.thread = std::thread([&s] { s.context.run(); });
    }
    return s.context;
}

void Worker::shutdown()
{
    state().stop();
}

} // namespace net
