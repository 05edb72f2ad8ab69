// The network worker thread.
#include "net/Worker.h"

#include "net/ThreadUse.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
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

// Set while the program's static objects are made, which is on the thread that runs main.
const std::thread::id gMainThread = std::this_thread::get_id();
} // namespace

namespace thread_use
{
bool onMainThread()
{
    return std::this_thread::get_id() == gMainThread;
}

bool onWorker()
{
    return state().context.get_executor().running_in_this_thread();
}

bool checked()
{
#ifdef DARTS_DEBUG
    return true;
#else
    return false;
#endif
}

void wrongThread(const char* function, const char* expected)
{
    std::fprintf(stderr, "net: %s must run on %s\n", function, expected);
    std::abort();
}
} // namespace thread_use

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

void Worker::drain()
{
    DARTS_ON_MAIN_THREAD();
    State& s = state();
    bool running = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        running = s.thread.joinable();
    }
    // Several passes: the first runs the handlers posted so far (a send starts its write), the next ones
    // what those chained on (the write's completion, the next queued frame), each pass letting the loop
    // look at the sockets in between. A quiet loop answers each pass at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (int pass = 0; running && pass < 256; ++pass)
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ran = done->get_future();
        boost::asio::post(s.context, [done] { done->set_value(); });
        if (ran.wait_until(deadline) != std::future_status::ready)
            break;
    }
}

void Worker::shutdown()
{
    DARTS_ON_MAIN_THREAD();
    drain();
    state().stop();
}

} // namespace net
