// Online screen tests: a logged-in session with the stand-in game and picture servers, held delivery (an
// answer reaches the screen only when the test lets it through), the host with its natives and a scratch
// writable folder.
#pragma once

#include "board/HostNatives.h"
#include "board/ImagePicker.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "support/HeldHttp.h"
#include "support/ScreenFixture.h"
#include "support/StandinPictureServer.h"
#include "support/StandinServer.h"
#include "support/TestEnvironment.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace darts_test
{

class OnlineSessionTest : public ScreenTest
{
protected:
    static void SetUpTestSuite()
    {
        game_ = new StandinServer();
        pictures_ = new StandinPictureServer();
    }
    static void TearDownTestSuite()
    {
        delete game_;
        delete pictures_;
        game_ = nullptr;
        pictures_ = nullptr;
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(game_->ok()) << game_->startError();
        ASSERT_TRUE(pictures_->ok()) << pictures_->startError();
        ASSERT_EQ(game_->control("reset"), "ok");
        ASSERT_EQ(pictures_->control("reset"), "ok");
        dir_ = std::make_unique<TempWritableDir>();
        host::Host::instance().reset();
        board::registerHostNatives();
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(game_->url());
        net::Endpoints::setPictureServer(pictures_->url());
        OnlineCenter::recordTraffic(true);
        OnlineCenter::takeTraffic();
    }
    void TearDown() override
    {
        OnlineCenter::purge();
        drainHttp();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        net::Endpoints::setPictureServer("");
        OnlineCenter::recordTraffic(false);
        ImagePicker::destoryInstance();
        ScreenTest::TearDown();
        // A screen that leaves with the Director's end may have asked the picker for itself again.
        ImagePicker::destoryInstance();
        dir_.reset();
        host::Host::instance().reset();
    }

    // Adds an account on the game server ("MAIL PWD NICK ID [KEY=VALUE...]") and answers its user id.
    static int account(const std::string& line)
    {
        const std::string answer = game_->control("account " + line);
        EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
        return answer.rfind("ok ", 0) == 0 ? std::stoi(answer.substr(3)) : 0;
    }
    // Logs in with the account and remembers the login as the login screen does.
    void login(const std::string& mail, const std::string& password)
    {
        engine::UserDefault::getInstance()->setStringForKey("account", mail);
        engine::SecureStore::getInstance()->setStringForKey("password", password);
        auto request = std::make_unique<LoginProtocol>();
        request->setAccount(mail);
        request->setPwd(password);
        OnlineCenter::getInstance()->login(std::move(request), nullptr);
        ASSERT_TRUE(awaitAnswer(wire::ActionId::Login));
        ASSERT_TRUE(OnlineCenter::getInstance()->IsLogin());
        OnlineCenter::takeTraffic();
    }
    // Lets the game server's messages through until one of `action` has been delivered; false when none
    // came in time.
    static bool awaitAnswer(int action, int millis = 5000)
    {
        return net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel,
            [&](const net::Event& e)
            { return e.kind == net::Event::Kind::Message && BaseResult(e.data).getActionID() == action; },
            std::chrono::milliseconds(millis));
    }
    static bool awaitClose()
    {
        return net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Close; },
            std::chrono::seconds(5));
    }
    // The frames the client sent since the last call, without the envelope's head ("ActionId=...").
    static std::vector<std::string> sent()
    {
        std::vector<std::string> frames;
        for (const std::string& line : OnlineCenter::takeTraffic())
        {
            if (line.rfind("sent ", 0) != 0)
                continue;
            const size_t at = line.find("ActionId=");
            frames.push_back(at == std::string::npos ? line.substr(5) : line.substr(at));
        }
        return frames;
    }
    // A picture file as the host's picker would have saved it.
    std::string savedPicture(const std::string& name) const
    {
        const std::string source = engine::FileUtils::getInstance()->fullPathForFilename("cancel.png");
        const std::string target = dir_->path() + name;
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    static StandinServer* game_;
    static StandinPictureServer* pictures_;
    std::unique_ptr<TempWritableDir> dir_;
};

inline StandinServer* OnlineSessionTest::game_ = nullptr;
inline StandinPictureServer* OnlineSessionTest::pictures_ = nullptr;

} // namespace darts_test
