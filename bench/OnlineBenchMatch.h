// What the online match benchmarks share: a client logged in to the stand-in server as Ann, who throws
// first against Bob, with the room record of the starting match, and the session's end.
#pragma once

#include "engine/Director.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "support/StandinServer.h"

#include <chrono>
#include <string>

namespace online_bench
{

// The room record of a match of that mode and type between Ann (1, the master) and Bob (2).
inline std::string room(int mode, int type)
{
    return R"({"ActionId":3001,"ErrorCode":0,"battleinfo":{"masterId":1,"rtc_roomID":"r","gameMode":)" +
           std::to_string(mode) + R"(,"gameType":)" + std::to_string(type) +
           R"(,"FirstAttackUser":{"UserID":1,"NickName":"Ann"},"LastAttackUser":{"UserID":2,"NickName":"Bob"}}})";
}

// False when the stand-in server could not be reached or refused the login.
inline bool login(darts_test::StandinServer& server, const std::string& roomRecord)
{
    if (!server.ok() || server.control("account ann@x pw Ann A1") != "ok 1")
        return false;
    net::EventQueue::instance().setHeld(true);
    net::Endpoints::setGameServer(server.url());
    OnlineCenter* client = OnlineCenter::getInstance();
    auto request = std::make_unique<LoginProtocol>();
    request->setAccount("ann@x");
    request->setPwd("pw");
    client->login(std::move(request), nullptr);
    const bool answered = net::EventQueue::instance().deliverUntil(
        net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Message; },
        std::chrono::seconds(5));
    if (!answered || !client->IsLogin())
        return false;
    client->receive(roomRecord, false);
    return true;
}

// Bob's ready, as the server pushes it.
inline void opponentReady()
{
    OnlineCenter::getInstance()->receive(R"({"ActionId":3004,"ErrorCode":0,"fromUserId":2,"gameAction":1})", false);
}

// After the rules object is gone: the screens, the client and its events.
inline void endSession()
{
    engine::Director::reset();
    OnlineCenter::purge();
    net::EventQueue::instance().clear();
    net::EventQueue::instance().setHeld(false);
    net::Endpoints::setGameServer("");
}

} // namespace online_bench
