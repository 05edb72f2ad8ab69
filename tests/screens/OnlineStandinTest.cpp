// The online client against the stand-in game server: a login, hostile values that come back intact, a
// session refused by the server, and a refused connection.
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/ConnectServerCallback.h"
#include "online/client/GetSNSProtocol.h"
#include "online/client/JsonReader.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/ScutCallBack.h"
#include "online/client/UserEditProtocol.h"
#include "support/OnlineScreenTest.h"
#include "support/StandinServer.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using wire::ActionId;

using net::Event;
using net::EventQueue;

namespace
{
// Keeps what both callbacks deliver, in order of arrival, so a test can compare a whole sequence
// and would see a missing or repeated call. The int passed with each text is dropped.
struct Answers : ScutCallBack, ConnectServerCallback
{
    std::vector<std::string> texts;
    std::vector<int> states;
    void scutCallback(int, std::string json) override { texts.push_back(json); }
    void connectCallback(int state) override { states.push_back(state); }
};

class OnlineStandinTest : public darts_test::OnlineServerTest
{
protected:
    void SetUp() override
    {
        OnlineServerTest::SetUp();
        // The account has to exist before any login. The 1 in the reply is the number the login
        // test expects from getUserId and the session test passes to setUserId. A failure here
        // keeps the test body from running.
        ASSERT_EQ(server.control("account ann@x pw Ann A1"), "ok 1");
    }
    // Returns once the login's message has arrived. A failed ASSERT leaves only this helper, not
    // the calling test, which is why the first test checks IsLogin itself. The receiver may be
    // null.
    void login(ScutCallBack* receiver)
    {
        auto request = std::make_unique<LoginProtocol>();
        request->setAccount("ann@x");
        request->setPwd("pw");
        OnlineCenter::getInstance()->login(std::move(request), receiver);
        ASSERT_TRUE(await(Event::Kind::Message, ActionId::Login));
    }

    Answers answers;
};
} // namespace

TEST_F(OnlineStandinTest, ALoginAndAProfileEditWithHostileTextsArriveIntact)
{
    login(&answers);
    OnlineCenter* client = OnlineCenter::getInstance();
    ASSERT_TRUE(client->IsLogin());
    EXPECT_EQ(client->getUserId(), 1);
    ASSERT_NE(client->getUserProfile(), nullptr);
    EXPECT_EQ(client->getUserProfile()->getNickName(), "Ann");
    EXPECT_FALSE(client->getUserProfile()->getSessionID().empty());

    // Sent unchanged and read unchanged: a "%" or "%41" is no escape, "=" no new pair.
    const std::string nick = "a@uid=9 %+#\xe6\x97\xa5", sign = "x=y %41 ?HeadIcon=evil.jpg";
    auto edit = std::make_unique<UserEditProtocol>();
    edit->setNickName(nick);
    edit->setSign(sign);
    client->send(std::move(edit), &answers);
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::UserEdit));
    // The login and the edit share one receiver, so texts[0] is the login's answer and texts[1]
    // the edit's.
    ASSERT_EQ(answers.texts.size(), 2u);
    JsonReader reader(answers.texts[1], true);
    ASSERT_NE(reader.root(), nullptr);
    std::string gotNick, gotSign;
    EXPECT_TRUE(reader.readText(*reader.root(), "NickName", gotNick));
    EXPECT_TRUE(reader.readText(*reader.root(), "Signature", gotSign));
    EXPECT_EQ(gotNick, nick);
    EXPECT_EQ(gotSign, sign);
}

TEST_F(OnlineStandinTest, ASessionTheServerEndsShowsTheBoxAndEndsTheClient)
{
    // With no receiver for the login, an entry in answers.texts could come only from the GetSNS
    // request.
    login(nullptr);
    // Set up before the request is sent, so that the server already has its error waiting when
    // GetSNS comes in.
    ASSERT_EQ(server.control("next 1011 error 10004"), "ok");
    auto ask = std::make_unique<GetSNSProtocol>();
    ask->setUserId(1);
    OnlineCenter::getInstance()->send(std::move(ask), &answers);
    // The message does arrive as an event; the empty texts below show that it was not passed on to
    // the receiver.
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::GetSNS));
    EXPECT_FALSE(OnlineCenter::hasInstance());
    EXPECT_NE(scene()->getChildByName("AlertDailog"), nullptr);
    EXPECT_TRUE(answers.texts.empty());
}

TEST_F(OnlineStandinTest, ARefusedConnectionReportsOpeningThenFailure)
{
    ASSERT_EQ(server.control("refuse on"), "ok");
    // Registered before login starts the connection, otherwise the first state, 0 for opening,
    // could be missed.
    OnlineCenter::getInstance()->setConnectCallback(&answers);
    OnlineCenter::getInstance()->login(std::make_unique<LoginProtocol>(), &answers);
    ASSERT_TRUE(await(Event::Kind::Close));
    // Comparing the whole vector checks order and count together: 0 once for opening, then 1 once
    // for the failure.
    EXPECT_EQ(answers.states, (std::vector<int>{0, 1}));
    EXPECT_TRUE(answers.texts.empty());
    EXPECT_FALSE(OnlineCenter::hasInstance());
}
