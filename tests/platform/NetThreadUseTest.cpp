// The network layer's thread-use checks, in the builds that compile them.
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "net/ThreadUse.h"
#include "net/WebSocket.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
void onAnotherThread(void (*call)())
{
    std::thread(call).join();
}
} // namespace

// Guards that the checks are wired in: a main-thread operation called from another thread would race the
// main thread's handlers and queue, so it stops the program there with the operation's name.
TEST(NetThreadUse, MainThreadOperationsStopTheProgramWhenCalledFromAnotherThread)
{
    if (!net::thread_use::checked())
        GTEST_SKIP() << "the thread-use checks are compiled into debug and sanitized builds only";
    EXPECT_TRUE(net::thread_use::onMainThread());
    EXPECT_FALSE(net::thread_use::onWorker());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(onAnotherThread([] { net::EventQueue::instance().newSourceId(); }),
                 "newSourceId must run on the main thread");
    EXPECT_DEATH(onAnotherThread([] { net::HttpClient::getInstance()->cancel(1); }),
                 "cancel must run on the main thread");
    EXPECT_DEATH(onAnotherThread(
                     []
                     {
                         net::WebSocket ws;
                         ws.send("x");
                     }),
                 "send must run on the main thread");
}
