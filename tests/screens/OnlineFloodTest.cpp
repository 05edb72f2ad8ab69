// The online client under a flood from a hostile server: a script's `await` reaches a message behind the
// bound of what may wait, with every message before it handled in order; and the log shows only the
// beginning of a long message, with its length.
#include "commands/OnlineDriverCommands.h"
#include "driver/Driver.h"
#include "driver/NetCommands.h"
#include "engine/Log.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/LogExcerpt.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "support/HostileServer.h"
#include "support/ScreenFixture.h"
#include "support/WireFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using wire::ActionId;
namespace frames = darts_test::frames;

using darts_test::HostileServer;

namespace
{
class OnlineFloodTest : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        driver::registerNetCommands(driver);
        registerOnlineDriverCommands(driver);
    }
    void TearDown() override
    {
        OnlineCenter::recordTraffic(false);
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        ScreenTest::TearDown();
    }
    driver::Result run(const std::string& line, std::string* printed = nullptr)
    {
        std::ostringstream out;
        driver::Result r = driver.runLine(line, out);
        if (printed)
            *printed = out.str();
        return r;
    }
    void open()
    {
        OnlineCenter::getInstance()->connect();
        ASSERT_EQ(run("await open 5").status, driver::Result::Status::Ok);
    }

    driver::Driver driver;
    HostileServer server;
};
} // namespace

// Guards the held mode under the bound: while a script waits, the socket must read on as the messages are
// delivered, or an `await` for a message behind the bound would never see it.
TEST_F(OnlineFloodTest, AnAwaitReachesAMessageBehindTheBoundWithEveryOneBeforeItInOrder)
{
    open();
    const size_t count = 3 * net::WebSocket::kMaxWaitingMessages;
    HostileServer::Flood flood;
    flood.message = [](size_t n)
    { return HostileServer::paddedMessage(static_cast<long>(n) + 100, ActionId::OpponentAction, 2000); };
    flood.count = count;
    flood.last = R"({"ActionId":9999,"ErrorCode":0})";
    server.flood(flood);
    ASSERT_EQ(run("await in 9999 20").status, driver::Result::Status::Ok);
    std::string printed;
    ASSERT_EQ(run("net", &printed).status, driver::Result::Status::Ok);
    std::ostringstream expected;
    for (size_t i = 0; i < count; ++i)
        expected << "received MsgId=" << i + 100 << " ActionId=3004 ErrorCode=0\n";
    expected << "received MsgId=- ActionId=9999 ErrorCode=0\n";
    EXPECT_EQ(printed, expected.str());
}

// Guards the log that grew as large as the flood: every message was logged whole. A long one shows its
// first 4 KB (redacted first, so no secret is cut in two) and its length; a short one stays whole; a long
// frame sent is cut the same way, while `net` still shows it whole.
TEST_F(OnlineFloodTest, TheLogShowsTheBeginningOfALongMessageAndItsLength)
{
    std::vector<std::string> lines;
    int sink = engine::logging::addSink([&](const std::string& l) { lines.push_back(l); });
    open();
    const std::string pad(net::WebSocket::kMaxMessage - 100, 'x');
    const std::string big = R"({"SessionID":"S3cr3t","ActionId":3004,"ErrorCode":0,"pad":")" + pad + "\"}";
    server.push(big);
    server.push(frames::push(ActionId::RemoteExitGame));
    ASSERT_EQ(run("await in 3007 5").status, driver::Result::Status::Ok);
    auto login = std::make_unique<LoginProtocol>();
    login->setAccount(std::string(6000, 'a') + "@x");
    login->setPwd("pw");
    OnlineCenter::getInstance()->login(std::move(login), nullptr);
    ASSERT_TRUE(server.waitForFrames(1));
    engine::logging::removeSink(sink);

    std::vector<std::string> received, sent;
    for (const std::string& l : lines)
    {
        EXPECT_EQ(l.find("S3cr3t"), std::string::npos) << l.substr(0, 200);
        if (l.rfind("response text msg: ", 0) == 0)
            received.push_back(l.substr(19));
        if (l.rfind("Send Command to netWork:", 0) == 0)
            sent.push_back(l.substr(24));
    }
    ASSERT_EQ(received.size(), 2u);
    EXPECT_LE(received[0].size(), kLoggedBytes + 40);
    EXPECT_EQ(received[0].rfind(R"({"SessionID":)", 0), 0u) << received[0].substr(0, 80);
    const size_t said = received[0].rfind("... (");
    ASSERT_NE(said, std::string::npos);
    EXPECT_GT(std::strtoul(received[0].c_str() + said + 5, nullptr, 10), big.size() - 100); // the redacted length
    EXPECT_EQ(received[0].substr(received[0].size() - 7), " bytes)");
    EXPECT_EQ(received[1], frames::push(ActionId::RemoteExitGame));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_LE(sent[0].size(), kLoggedBytes + 40);
    EXPECT_NE(sent[0].find(" bytes)"), std::string::npos);
    std::string traffic;
    ASSERT_EQ(run("net", &traffic).status, driver::Result::Status::Ok);
    EXPECT_NE(traffic.find(std::string(6000, 'a')), std::string::npos);
}

// A cut never splits a character: the log line stays valid UTF-8.
TEST(LogExcerptTest, CutsOnACharacterBoundaryAndKeepsShortTextsWhole)
{
    EXPECT_EQ(logExcerpt("short"), "short");
    const std::string exact(kLoggedBytes, 'a');
    EXPECT_EQ(logExcerpt(exact), exact);
    const std::string split = std::string(kLoggedBytes - 1, 'a') + "\xC3\xBC" + "tail"; // "ü" across the cut
    EXPECT_EQ(logExcerpt(split),
              std::string(kLoggedBytes - 1, 'a') + "... (" + std::to_string(split.size()) + " bytes)");
}
