// Online screen tests: the stand-in game server on a free port as the client's server, the connection's
// notifications held until a test delivers them one awaited kind at a time, and the client dropped after.
#pragma once

#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/OnlineCenter.h"
#include "support/HostScreenTest.h"
#include "support/StandinServer.h"

#include <chrono>

namespace darts_test
{

// Delivers the held notifications of the game connection up to the next one of `kind` (for a message: with
// that ActionId); false when none came within five seconds.
inline bool awaitGame(net::Event::Kind kind, int action = 0)
{
    return net::EventQueue::instance().deliverUntil(
        net::WebSocket::kChannel,
        [&](const net::Event& e)
        { return e.kind == kind && (kind != net::Event::Kind::Message || BaseResult(e.data).getActionID() == action); },
        std::chrono::seconds(5));
}

class OnlineServerTest : public HostScreenTest
{
protected:
    void SetUp() override
    {
        HostScreenTest::SetUp();
        ASSERT_TRUE(server.ok()) << server.startError();
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
    }
    void TearDown() override
    {
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        HostScreenTest::TearDown();
    }
    static bool await(net::Event::Kind kind, int action = 0) { return awaitGame(kind, action); }

    StandinServer server;
};

} // namespace darts_test
