// The WebSocket client over loopback: notifications in order through the held queue, errors always
// followed by a close, the frame limit, and no call back after the socket is gone.
#include "net/WebSocket.h"
#include "engine/Director.h"
#include "net/EventQueue.h"
#include "net/Worker.h"
#include "support/HeldQueueTest.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using darts_test::closedPort;
using darts_test::LoopbackServer;
using net::EventQueue;
using net::WebSocket;

namespace
{
// The longest wait for something that should happen. Checks that nothing happens use much shorter
// waits, since those run their full time when the test passes.
constexpr std::chrono::seconds kWait{5};

// Turns each callback into one string, so a test can compare the whole sequence, order and repeats
// included. The tests keep it alive longer than the socket that reports to it.
struct Recorder : WebSocket::Delegate
{
    std::vector<std::string> seen;
    // Runs after "close" is recorded, so it may delete the socket it is given. Left empty, it does
    // nothing.
    std::function<void(WebSocket*)> onCloseDo;
    void onOpen(WebSocket*) override { seen.push_back("open"); }
    void onMessage(WebSocket*, const WebSocket::Data& d) override
    {
        // Built from pointer and length, so a zero byte inside the data is kept: 'a', 0, 'b' is
        // recorded as three bytes.
        seen.push_back(std::string(d.isBinary ? "binary:" : "text:") + std::string(d.bytes, d.len));
    }
    void onClose(WebSocket* ws) override
    {
        seen.push_back("close");
        if (onCloseDo)
            onCloseDo(ws);
    }
    void onError(WebSocket*, const WebSocket::ErrorCode& e) override
    {
        seen.push_back("error:" + std::to_string(static_cast<int>(e)));
    }
};

// Delivers one event at a time and stops once `what` has been recorded, leaving later events in
// the queue. An entry recorded earlier also counts, so it then returns true without delivering.
// After kWait without a match it returns false.
bool deliverUntilSeen(Recorder& r, const std::string& what)
{
    auto seen = [&] { return std::find(r.seen.begin(), r.seen.end(), what) != r.seen.end(); };
    auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!seen() && std::chrono::steady_clock::now() < deadline)
    {
        // Waits only when there was nothing to deliver, and in short slices so that the deadline
        // is looked at again.
        if (!EventQueue::instance().deliverNext(WebSocket::kChannel))
            EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(50));
    }
    return seen();
}

// Connects the socket to the server and delivers up to its opening.
bool openOn(WebSocket& ws, Recorder& r, const LoopbackServer& server)
{
    return ws.init(r, server.url()) && deliverUntilSeen(r, "open");
}

class WebSocketTest : public darts_test::HeldQueueTest
{
protected:
    void TearDown() override
    {
        // The switch is static and so shared by all sockets; left on, it would change the close
        // order in the tests that follow.
        WebSocket::setCloseReportedInClose(false);
        HeldQueueTest::TearDown();
    }
};
} // namespace

TEST_F(WebSocketTest, TextAndBinaryFramesArriveInOrderAndOnlyWhenAskedWhileHeld)
{
    LoopbackServer server;
    // Two replies to each frame, so the final comparison shows the order within one answer as well
    // as between answers.
    server.setResponder([](const std::string& f) { return std::vector<std::string>{"re:" + f, "second"}; });
    Recorder r;
    WebSocket ws;
    ASSERT_TRUE(ws.init(r, server.url()));
    EXPECT_EQ(ws.getReadyState(), WebSocket::State::CONNECTING);
    // The opening is now queued but not delivered, which makes the empty record after the next
    // frames meaningful.
    ASSERT_TRUE(EventQueue::instance().waitForEvent(WebSocket::kChannel, kWait));
    frames(3); // held: the frames deliver nothing
    EXPECT_TRUE(r.seen.empty());
    EXPECT_FALSE(ws.isOpen());
    ASSERT_TRUE(deliverUntilSeen(r, "open"));
    EXPECT_TRUE(ws.isOpen());
    ws.send("hello");
    const unsigned char bytes[] = {'a', 0, 'b'};
    ws.send(bytes, 3);
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames()[0], "hello");
    // The length is given because a plain literal would end at the zero byte and compare as "a".
    EXPECT_EQ(server.frames()[1], std::string("a\0b", 3));
    server.push("pushed", true);
    ASSERT_TRUE(deliverUntilSeen(r, "binary:pushed"));
    EXPECT_EQ(r.seen, (std::vector<std::string>{"open", "text:re:hello", "text:second",
                                                "text:re:" + std::string("a\0b", 3), "text:second", "binary:pushed"}));
}

TEST_F(WebSocketTest, TheDirectorDeliversEachFrameWhenNotHeld)
{
    EventQueue::instance().setHeld(false);
    LoopbackServer server;
    Recorder r;
    WebSocket ws;
    ws.init(r, server.url());
    auto deadline = std::chrono::steady_clock::now() + kWait;
    while (r.seen.empty() && std::chrono::steady_clock::now() < deadline)
    {
        // Only waits; the delivery has to come from the frame run next, as deliverNext is not
        // called in this test.
        EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(20));
        frames(1);
    }
    EXPECT_EQ(r.seen, std::vector<std::string>{"open"});
}

TEST_F(WebSocketTest, FailuresAreAnErrorThenACloseAndNothingMore)
{
    struct Case
    {
        const char* what;
        std::string url;
        bool initOk;
        std::string error;
    };
    // A refused connection passes init and fails later, while a bad address makes init return
    // false. Both must still report through the queue, so one loop checks them alike.
    const Case cases[] = {
        {"refused", "ws://127.0.0.1:" + std::to_string(closedPort()), true, "error:1"},
        {"another scheme", "wss://127.0.0.1:1", false, "error:1"},
        {"a bad port", "ws://127.0.0.1:x", false, "error:1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Recorder r;
        WebSocket ws;
        EXPECT_EQ(ws.init(r, c.url), c.initOk);
        ASSERT_TRUE(deliverUntilSeen(r, "close"));
        EXPECT_EQ(r.seen, (std::vector<std::string>{c.error, "close"}));
        EXPECT_EQ(ws.getReadyState(), WebSocket::State::CLOSED);
        ws.send("lost"); // sends nothing, reports nothing
        EXPECT_FALSE(EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(50)));
    }
}

TEST_F(WebSocketTest, AFrameOverOneMebibyteIsAnUnknownErrorThenAClose)
{
    LoopbackServer server;
    Recorder r;
    WebSocket ws;
    ASSERT_TRUE(openOn(ws, r, server));
    // One message of exactly the limit, then one a single byte longer: the first must arrive
    // before the second ends the connection.
    server.push(std::string(WebSocket::kMaxMessage, 'x'));
    server.push(std::string(WebSocket::kMaxMessage + 1, 'y'));
    ASSERT_TRUE(deliverUntilSeen(r, "close"));
    // Open, the message at the limit, the error and the close. It stops the test here if entries
    // are missing, since the indexes below would run past the end.
    ASSERT_EQ(r.seen.size(), 4u);
    EXPECT_EQ(r.seen[1].size(), std::string("text:").size() + WebSocket::kMaxMessage); // the limit itself passes
    EXPECT_EQ(r.seen[2], "error:2");
    EXPECT_EQ(r.seen[3], "close");
}

TEST_F(WebSocketTest, ClosesFromEitherSideAreReportedOnceWithoutAnError)
{
    for (bool byServer : {true, false})
    {
        SCOPED_TRACE(byServer ? "server" : "client");
        LoopbackServer server;
        Recorder r;
        WebSocket ws;
        ASSERT_TRUE(openOn(ws, r, server));
        if (byServer)
            server.closeAll();
        else
        {
            ws.close();
            // The state stays CLOSING until the queued close is delivered.
            EXPECT_EQ(ws.getReadyState(), WebSocket::State::CLOSING);
            EXPECT_EQ(r.seen.size(), 1u); // reported later, not inside close()
        }
        ASSERT_TRUE(deliverUntilSeen(r, "close"));
        EXPECT_EQ(r.seen, (std::vector<std::string>{"open", "close"}));
        // A second close, or a late error, would show up as an event in this time.
        EXPECT_FALSE(EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(50)));
    }
}

TEST_F(WebSocketTest, ADroppedConnectionIsAClose)
{
    LoopbackServer server;
    Recorder r;
    WebSocket ws;
    ASSERT_TRUE(openOn(ws, r, server));
    server.dropAll();
    ASSERT_TRUE(deliverUntilSeen(r, "close"));
    // Only the two ends are compared, so an error reported between them would also pass.
    EXPECT_EQ(r.seen.back(), "close");
    EXPECT_EQ(r.seen.front(), "open");
}

TEST_F(WebSocketTest, TheTestSwitchReportsTheCloseInsideCloseAndOnlyThere)
{
    WebSocket::setCloseReportedInClose(true);
    LoopbackServer server;
    Recorder r;
    WebSocket ws;
    ASSERT_TRUE(openOn(ws, r, server));
    ws.close();
    // Compared before anything is delivered from the queue, so the close can only have come from
    // inside close().
    EXPECT_EQ(r.seen, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(ws.getReadyState(), WebSocket::State::CLOSED);
    // Gives a second report of the same close time to be queued, then the loop empties the queue.
    // The result is ignored because an event here is no failure unless it reaches the recorder.
    EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(200));
    while (EventQueue::instance().deliverNext(WebSocket::kChannel))
    {
    }
    EXPECT_EQ(r.seen.size(), 2u);
}

// A program that ends right after sending drains the worker before it drops its socket: every frame sent
// reaches the server, none lost behind the first one's write.
TEST_F(WebSocketTest, FramesSentJustBeforeTheEndAreNotLostWhenTheWorkerIsDrained)
{
    LoopbackServer server;
    Recorder r;
    auto ws = std::make_unique<WebSocket>();
    ASSERT_TRUE(openOn(*ws, r, server));
    for (int i = 0; i < 40; ++i)
        ws->send("frame " + std::to_string(i));
    // Must come before the reset: the frames may still be waiting for the worker, and dropping the
    // socket first could lose them.
    net::Worker::drain();
    ws.reset(); // the socket is dropped at once, as a program that ends drops it
    ASSERT_TRUE(server.waitForFrames(40));
    const std::vector<std::string> got = server.frames();
    ASSERT_EQ(got.size(), 40u);
    EXPECT_EQ(got.front(), "frame 0");
    EXPECT_EQ(got.back(), "frame 39");
}

TEST_F(WebSocketTest, ADestroyedSocketIsNeverCalledBack)
{
    LoopbackServer server;
    // Held by pointer so that it can be destroyed during the test, after the socket; a late
    // callback would then reach a dead delegate.
    auto r = std::make_unique<Recorder>();
    auto ws = std::make_unique<WebSocket>();
    ws->init(*r, server.url());
    ASSERT_TRUE(deliverUntilSeen(*r, "open"));
    server.push("late");
    // Makes sure the message is already queued, but not delivered, when the socket goes.
    ASSERT_TRUE(EventQueue::instance().waitForEvent(WebSocket::kChannel, kWait));
    ws.reset(); // with a message queued for it
    r.reset();
    server.push("later");
    EXPECT_FALSE(EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(100)));
    // The message queued before the reset has gone too, not just the one pushed after it.
    EXPECT_EQ(EventQueue::instance().queued(WebSocket::kChannel), 0u);
}

TEST_F(WebSocketTest, ADelegateMayDestroyTheSocketInsideItsClose)
{
    LoopbackServer server;
    Recorder r;
    auto* ws = new WebSocket();
    // The callback owns the delete, so the test must not touch or free the socket after the close.
    // The loop that delivers the close reads only the recorder, which is still alive.
    r.onCloseDo = [](WebSocket* s) { delete s; };
    ws->init(r, server.url());
    ASSERT_TRUE(deliverUntilSeen(r, "open"));
    server.closeAll();
    ASSERT_TRUE(deliverUntilSeen(r, "close"));
}
