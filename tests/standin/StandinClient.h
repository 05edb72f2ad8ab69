// A game client for the stand-in server's tests: the request envelope with its values as the devices send them
// (unchanged), the session after a login, and the server's frames read as JSON.
#pragma once

#include "net/BlockingSocket.h"
#include "support/StandinServer.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace darts_test
{

// One frame from the server, read as JSON; `text` is the frame as received.
struct Message
{
    std::string text;
    bool binary = false;
    rapidjson::Document json;

    bool has(const char* key) const { return json.IsObject() && json.HasMember(key); }
    int integer(const char* key) const;
    std::string str(const char* key) const;
    bool flag(const char* key) const;
    const rapidjson::Value& at(const char* key) const { return json[key]; }
};

class StandinClient
{
public:
    explicit StandinClient(unsigned short port, const std::string& path = "/");

    bool connected() const { return connected_; }
    net::BlockingSocket& socket() { return socket_; }

    // Sends the parameter text behind the envelope; the message number it used.
    int send(const std::string& params);
    // The next frame; a failed expectation and an empty message when none comes in time.
    Message next(double seconds = 5);
    // Sends a request that is always answered and returns the frames that came before its answer, so that
    // everything the server did before it is known to have arrived.
    std::vector<Message> drain();
    // Logs in with 1004 and keeps the session; the answer.
    Message login(const std::string& mail, const std::string& password);
    // Enters the room of `mode` and returns the answer.
    Message enter(int mode);

    int uid = 0;
    std::string sid;
    int msgId = 0;

private:
    net::BlockingSocket socket_;
    bool connected_ = false;
};

// A fresh server for every test, and users logged in on connections of their own.
class StandinTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.ok()) << server.startError(); }

    std::unique_ptr<StandinClient> connect() { return std::make_unique<StandinClient>(server.port()); }
    // A new connection logged in as the account of `mail` with the password "pw".
    std::unique_ptr<StandinClient> user(const std::string& mail);

    StandinServer server;
};

} // namespace darts_test
