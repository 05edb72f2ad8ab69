// The social screens against the stand-in game server and a scratch database: users made on the server, a
// login, answers awaited by action, the requests sent, the log lines written, and a few look-ups.
#pragma once

#include "engine/Log.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/ScutCallBack.h"
#include "support/DatabaseScreenTest.h"
#include "support/HeldHttp.h"
#include "support/StandinServer.h"
#include "ui/FindNode.h"
#include "ui/Text.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace darts_test
{

class SocialTest : public DatabaseScreenTest
{
protected:
    void SetUp() override
    {
        DatabaseScreenTest::SetUp();
        ASSERT_TRUE(server.ok()) << server.startError();
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        OnlineCenter::recordTraffic(true);
        sink = engine::logging::addSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override
    {
        engine::logging::removeSink(sink);
        OnlineCenter::purge();
        // The cards' picture downloads must not reach the next test.
        drainHttp();
        OnlineCenter::takeTraffic();
        OnlineCenter::recordTraffic(false);
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        DatabaseScreenTest::TearDown();
    }

    // One control line that must succeed; the server's answer.
    std::string control(const std::string& line)
    {
        std::string answer = server.control(line);
        EXPECT_EQ(answer.rfind("ok", 0), 0u) << line << ": " << answer;
        return answer;
    }
    // A user on the server; its user id.
    int account(const std::string& words)
    {
        std::string answer = control("account " + words);
        return answer.size() > 3 ? std::atoi(answer.c_str() + 3) : 0;
    }

    static bool await(int action)
    {
        return net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel,
            [&](const net::Event& e)
            { return e.kind == net::Event::Kind::Message && BaseResult(e.data).getActionID() == action; },
            std::chrono::seconds(5));
    }
    // Delivers messages until the next answer (whatever its header) has been delivered.
    static bool awaitAnswer()
    {
        return net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Message; },
            std::chrono::seconds(5));
    }
    // Delivers what has arrived within a short while, for answers that must not come or must be dropped.
    static void settle()
    {
        net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel, [](const net::Event&) { return false; }, std::chrono::milliseconds(150));
    }

    struct Nobody : ScutCallBack
    {
    };
    // Logs in as `mail` with `password` and forgets the traffic so far.
    void login(const std::string& mail, const std::string& password = "pw")
    {
        auto request = std::make_unique<LoginProtocol>();
        request->setAccount(mail);
        request->setPwd(password);
        OnlineCenter::getInstance()->login(std::move(request), &nobody);
        ASSERT_TRUE(await(wire::ActionId::Login));
        ASSERT_NE(OnlineCenter::getInstance()->getUserProfile(), nullptr);
        OnlineCenter::takeTraffic();
    }

    // The requests sent since the last call, by their frames as logged.
    static std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const std::string& line : OnlineCenter::takeTraffic())
            if (line.rfind("sent ", 0) == 0)
                out.push_back(line.substr(5));
        return out;
    }
    static int countWith(const std::vector<std::string>& lines, const std::string& part)
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    static std::string textAt(engine::Node* root, const std::string& path)
    {
        auto* text = engine::ui::findNode<engine::ui::Text>(root, path);
        return text ? text->getString() : "<missing " + path + ">";
    }

    StandinServer server;
    Nobody nobody;
    std::vector<std::string> logLines;
    int sink = 0;
};

} // namespace darts_test
