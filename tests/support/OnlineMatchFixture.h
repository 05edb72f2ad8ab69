// Online match tests: a logged-in client against a loopback server that plays the opponent's side by its
// pushes, held delivery, the host stand-in with the board's natives, and the frames the client sent.
#pragma once

#include "board/HostNatives.h"
#include "core/Context.h"
#include "host/Host.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "support/LoopbackServer.h"
#include "support/ScreenFixture.h"
#include "support/WireFrames.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace darts_test
{

class OnlineMatchTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host::Host::instance().reset();
        board::registerHostNatives();
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        server.setResponder(
            [this](const std::string& frame)
            {
                std::vector<std::string> out;
                if (frame.find("&" + frames::request(wire::ActionId::Login)) != std::string::npos)
                    out.push_back(
                        frames::answer(LoopbackServer::msgIdOf(frame), wire::ActionId::Login, wire::ErrorCode::Success,
                                       R"("UserID":)" + std::to_string(ownId) + R"(,"SessionID":"S","NickName":"Me")"));
                return out;
            });
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        host::Host::instance().reset();
        Context::mPlayerList.clear();
    }

    // Delivers the client's network events until one of that kind (and action) has been handled.
    static bool await(net::Event::Kind kind, int action = 0)
    {
        return net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel,
            [&](const net::Event& e) {
                return e.kind == kind &&
                       (kind != net::Event::Kind::Message || BaseResult(e.data).getActionID() == action);
            },
            std::chrono::seconds(5));
    }
    void loginAs(int uid)
    {
        ownId = uid;
        auto login = std::make_unique<LoginProtocol>();
        login->setAccount("me@x");
        login->setPwd("pw");
        OnlineCenter::getInstance()->login(std::move(login), nullptr);
        ASSERT_TRUE(await(net::Event::Kind::Message, wire::ActionId::Login));
        ASSERT_TRUE(OnlineCenter::getInstance()->IsLogin());
        sentBefore = server.frames().size();
    }
    // The server's room record of a starting match.
    void startRoom(int first, int last, int master, int mode = 0, int type = 0)
    {
        auto user = [](int id, const char* name)
        {
            return R"({"UserID":)" + std::to_string(id) + R"(,"NickName":")" + name +
                   R"(","Lang":"JP","HeadIcon":"p.jpg","PPD":20,"MPR":2,"Total":3})";
        };
        push(frames::push(wire::ActionId::MatchStart,
                          R"("battleinfo":{"masterId":)" + std::to_string(master) +
                              R"(,"rtc_roomID":"room-1","gameMode":)" + std::to_string(mode) + R"(,"gameType":)" +
                              std::to_string(type) + R"(,"FirstAttackUser":)" + user(first, "First") +
                              R"(,"LastAttackUser":)" + user(last, "Last") + "}"));
    }
    // A push of the server, handled before this returns.
    void push(const std::string& json)
    {
        server.push(json);
        ASSERT_TRUE(await(net::Event::Kind::Message, BaseResult(json).getActionID()));
    }
    // A game action of `from` as the server relays it.
    void action(int from, int gameAction, int area = 0, int value = 0)
    {
        push(frames::push(wire::ActionId::OpponentAction,
                          R"("fromUserId":)" + std::to_string(from) + R"(,"gameAction":)" + std::to_string(gameAction) +
                              R"(,"area":)" + std::to_string(area) + R"(,"value":)" + std::to_string(value)));
    }
    // The opponent `them`, who throws first, readies, then throws a whole turn (three T20) and changes, all
    // before this device's start check.
    void opponentTurnBeforeTheStart(int them)
    {
        action(them, 1);
        for (int k = 0; k < 3; ++k)
            action(them, 2, 3, 20);
        action(them, 3);
    }
    // The text of a banner ("" without the banner or its text).
    static std::string bannerText(engine::Node* banner)
    {
        auto* text = findBelow<engine::ui::Text>(banner);
        return text ? text->getString() : "";
    }
    // The frames sent since the login, each cut to what follows its envelope ("ActionId=..."), without
    // the heartbeat.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        const std::vector<std::string> all = server.frames();
        for (size_t i = sentBefore; i < all.size(); ++i)
        {
            const size_t at = all[i].find("&ActionId=");
            std::string frame = at == std::string::npos ? all[i] : all[i].substr(at + 1);
            if (frame != frames::request(wire::ActionId::Hearbeat))
                out.push_back(frame);
        }
        sentBefore = all.size();
        return out;
    }
    // Waits until `count` frames more than already read have arrived, then reads them.
    std::vector<std::string> sentAfter(size_t count)
    {
        std::vector<std::string> out;
        // A heartbeat among them does not count.
        while (out.size() < count)
        {
            if (!server.waitForFrames(sentBefore + 1))
            {
                ADD_FAILURE() << "only " << out.size() << " of " << count << " frames came";
                break;
            }
            for (std::string& frame : sent())
                out.push_back(std::move(frame));
        }
        return out;
    }
    // Lets frames that should not come have a moment to arrive.
    std::vector<std::string> sentNow()
    {
        server.waitForFrames(sentBefore + 1, std::chrono::milliseconds(100));
        return sent();
    }

    LoopbackServer server;
    int ownId = 7;
    size_t sentBefore = 0;
};

} // namespace darts_test
