// The online benchmarks' session: held delivery against the stand-in server, logged in with one of its
// accounts.
#pragma once

#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "support/StandinServer.h"

#include <chrono>
#include <string>

// Logs in as `mail` (password "pw") on `server`; false when the login was not answered in time.
inline bool loginToStandin(const darts_test::StandinServer& server, const std::string& mail)
{
    net::EventQueue::instance().setHeld(true);
    net::Endpoints::setGameServer(server.url());
    OnlineCenter* client = OnlineCenter::getInstance();
    auto login = std::make_unique<LoginProtocol>();
    login->setAccount(mail);
    login->setPwd("pw");
    client->login(std::move(login), nullptr);
    const bool answered = net::EventQueue::instance().deliverUntil(
        net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Message; },
        std::chrono::seconds(5));
    return answered && client->IsLogin();
}
