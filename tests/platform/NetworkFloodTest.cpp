// A server that floods: what waits for the main thread stays bounded per connection, the socket reads on
// as the main thread takes the messages, and nothing is lost or reordered. And every client socket sends
// its frames at once (TCP_NODELAY).
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "net/WebSocket.h"
#include "support/HeldQueueTest.h"
#include "support/HostileServer.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using wire::ActionId;

using darts_test::HostileServer;
using net::EventQueue;
using net::WebSocket;

namespace
{
// Keeps the text of every message, and whether the close came.
struct Messages : WebSocket::Delegate
{
    std::vector<std::string> texts;
    bool open = false;
    bool closed = false;
    void onOpen(WebSocket*) override { open = true; }
    void onMessage(WebSocket*, const WebSocket::Data& d) override { texts.emplace_back(d.bytes, d.len); }
    void onClose(WebSocket*) override { closed = true; }
    void onError(WebSocket*, const WebSocket::ErrorCode&) override {}
};

// Delivers the socket's notifications one by one until `done` holds (5 s at most).
template <class Done>
bool deliverUntil(Done done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        if (!EventQueue::instance().deliverNext(WebSocket::kChannel))
            EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(50));
    }
    return done();
}

// Waits (5 s at most) until at least `count` notifications of the game connection are queued.
bool waitQueued(size_t count)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (EventQueue::instance().queued(WebSocket::kChannel) < count)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The number a flood message carries as its "MsgId".
long numberOf(const std::string& text)
{
    size_t at = text.find("\"MsgId\":");
    return at == std::string::npos ? -1 : std::strtol(text.c_str() + at + 8, nullptr, 10);
}

// TCP_NODELAY of this process's TCP socket whose peer is 127.0.0.1:port: 1 or 0, -1 when there is none.
int noDelayOfSocketTo(unsigned short port)
{
    int found = -1;
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds)
        return -1;
    while (dirent* entry = ::readdir(fds))
    {
        int fd = std::atoi(entry->d_name);
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        if (fd <= 2 || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sin_family != AF_INET || ntohs(peer.sin_port) != port)
            continue;
        int on = 0;
        socklen_t size = sizeof on;
        if (::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0)
            found = on != 0 ? 1 : 0;
    }
    ::closedir(fds);
    return found;
}

using NetworkFloodTest = darts_test::HeldQueueTest;
} // namespace

// Guards the flood that took all memory: the socket read every message as it came, however many waited
// unread for the main thread. Held, nothing is delivered: the queue must stop at the bound of messages
// (small ones) or of bytes (large ones), and every message must still arrive, in order, once taken.
TEST_F(NetworkFloodTest, WhatWaitsStaysBoundedAndEveryMessageArrivesInOrder)
{
    struct Case
    {
        const char* what;
        size_t bytes;
        size_t count;
        size_t mostQueued;
        bool senderHeldBack; // more than the kernel's buffers can hold: the server cannot write it all
    };
    const size_t large = 256 * 1024;
    const Case cases[] = {
        {"small messages: the count bound", 80, 3 * WebSocket::kMaxWaitingMessages, WebSocket::kMaxWaitingMessages,
         false},
        {"large messages: the byte bound", large, 128, (WebSocket::kMaxWaitingBytes + large - 1) / large, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HostileServer server;
        Messages got;
        WebSocket ws;
        ASSERT_TRUE(ws.init(got, server.url()));
        ASSERT_TRUE(deliverUntil([&] { return got.open; }));
        HostileServer::Flood flood;
        flood.message = [&](size_t n)
        { return HostileServer::paddedMessage(static_cast<long>(n), ActionId::OpponentAction, c.bytes); };
        flood.count = c.count;
        flood.last = "end";
        server.flood(flood);
        ASSERT_TRUE(waitQueued(c.mostQueued));
        // Time for a socket that reads on regardless to queue more.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(EventQueue::instance().queued(WebSocket::kChannel), c.mostQueued);
        if (c.senderHeldBack)
        {
            EXPECT_LT(server.floodSent(), c.count);
        }

        // Taking the messages lets the socket read on, up to the last one.
        ASSERT_TRUE(deliverUntil([&] { return !got.texts.empty() && got.texts.back() == "end"; }));
        ASSERT_EQ(got.texts.size(), c.count + 1);
        for (size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(numberOf(got.texts[i]), static_cast<long>(i));
        EXPECT_EQ(got.texts[0].size(), c.bytes);
    }
}

// The main thread that takes messages one frame at a time (the Director's delivery, not held) also lets
// the socket read on; the close after a flood still comes after its last message.
TEST_F(NetworkFloodTest, TheDirectorsDeliveryLetsTheSocketReadOnAndTheCloseComesLast)
{
    EventQueue::instance().setHeld(false);
    HostileServer server;
    Messages got;
    WebSocket ws;
    ASSERT_TRUE(ws.init(got, server.url()));
    const size_t count = 2 * WebSocket::kMaxWaitingMessages + 7;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool flooded = false;
    while (!got.closed && std::chrono::steady_clock::now() < deadline)
    {
        if (got.open && !flooded)
        {
            HostileServer::Flood flood;
            flood.message = [](size_t n)
            { return HostileServer::paddedMessage(static_cast<long>(n), ActionId::OpponentAction, 100); };
            flood.count = count;
            server.flood(flood);
            flooded = true;
        }
        if (flooded && server.floodSent() == count && got.texts.size() == count)
            server.closeAll();
        EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(20));
        EventQueue::instance().deliverQueued();
    }
    ASSERT_TRUE(got.closed);
    ASSERT_EQ(got.texts.size(), count);
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(numberOf(got.texts[i]), static_cast<long>(i));
}

// A socket that goes while its reading waits for room: its queued messages are dropped, nothing is called
// back, and the session ends (the sanitizer build sees a use after free or a leak).
TEST_F(NetworkFloodTest, ASocketDestroyedWhileItsReadingWaitsForRoomEndsCleanly)
{
    HostileServer server;
    auto got = std::make_unique<Messages>();
    auto ws = std::make_unique<WebSocket>();
    ASSERT_TRUE(ws->init(*got, server.url()));
    ASSERT_TRUE(deliverUntil([&] { return got->open; }));
    HostileServer::Flood flood;
    flood.message = [](size_t n)
    { return HostileServer::paddedMessage(static_cast<long>(n), ActionId::OpponentAction, 64); };
    flood.count = 4 * WebSocket::kMaxWaitingMessages;
    server.flood(flood);
    ASSERT_TRUE(waitQueued(WebSocket::kMaxWaitingMessages));
    ws.reset();
    got.reset();
    EXPECT_EQ(EventQueue::instance().queued(WebSocket::kChannel), 0u);
    EXPECT_FALSE(EventQueue::instance().waitForEvent(WebSocket::kChannel, std::chrono::milliseconds(100)));
}

// Guards the 40 ms that the second of two frames sent back to back waited for the first one's delayed
// acknowledgement: the game socket and the picture client's socket both set TCP_NODELAY.
TEST_F(NetworkFloodTest, TheClientSocketsSendAtOnce)
{
    {
        HostileServer server;
        Messages got;
        WebSocket ws;
        ASSERT_TRUE(ws.init(got, server.url()));
        ASSERT_TRUE(deliverUntil([&] { return got.open; }));
        EXPECT_EQ(noDelayOfSocketTo(server.port()), 1);
    }
    {
        // A picture server that reads the request and holds the answer while the socket is looked at.
        darts_test::SilentPeer peer;
        const unsigned short port = peer.port();
        net::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(port) + "/icon?id=a.png";
        request.type = net::HttpRequest::Type::GET;
        uint64_t id = net::HttpClient::getInstance()->send(request);
        EXPECT_TRUE(peer.acceptAndRead(4)); // the request has been written
        EXPECT_EQ(noDelayOfSocketTo(port), 1);
        net::HttpClient::getInstance()->cancel(id);
    }
}
