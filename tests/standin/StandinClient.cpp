// A game client for the stand-in server's tests.
#include "StandinClient.h"

#include <cstdio>

namespace darts_test
{

int Message::integer(const char* key) const
{
    return has(key) && json[key].IsInt() ? json[key].GetInt() : -999999;
}

std::string Message::str(const char* key) const
{
    return has(key) && json[key].IsString() ? json[key].GetString() : "<none>";
}

bool Message::flag(const char* key) const
{
    return has(key) && json[key].IsBool() && json[key].GetBool();
}

StandinClient::StandinClient(unsigned short port, const std::string& path)
{
    std::string error;
    connected_ = socket_.connect(port, path, 5, error);
    // ASSERT cannot be used in a constructor, so a failed connection is recorded and the object
    // still exists.
    EXPECT_TRUE(connected_) << error;
}

int StandinClient::send(const std::string& params)
{
    int n = msgId++;
    // A new client's first friend list request reads
    // "?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1007".
    std::string frame =
        "?d=MsgId=" + std::to_string(n) + "&sign=&uid=" + std::to_string(uid) + "&st=st&sid=" + sid + "&" + params;
    EXPECT_TRUE(socket_.sendText(frame));
    return n;
}

Message StandinClient::next(double seconds)
{
    Message m;
    net::BlockingSocket::Frame f;
    auto got = socket_.receive(f, seconds);
    EXPECT_EQ(got, net::BlockingSocket::Got::Frame) << "no frame from the server";
    // The empty `text` is the sign of a missing frame by which `drain` and `enter` stop.
    if (got != net::BlockingSocket::Got::Frame)
        return m;
    m.text = f.data;
    m.binary = f.binary;
    m.json.Parse(m.text.c_str(), m.text.size());
    return m;
}

std::vector<Message> StandinClient::drain()
{
    // A friend list when logged in, else a registration without values, which is answered as a bad request.
    int n = send(uid != 0 ? "ActionId=1007" : "ActionId=1003");
    std::vector<Message> before;
    for (int i = 0; i < 100; ++i)
    {
        Message m = next();
        // On a missing frame the failure is already recorded by `next`, so the frames so far are
        // returned.
        if (m.text.empty() || m.integer("MsgId") == n)
            return before;
        before.push_back(std::move(m));
    }
    ADD_FAILURE() << "the drain's answer never came";
    return before;
}

Message StandinClient::login(const std::string& mail, const std::string& password)
{
    int n = send("ActionId=1004&account=" + mail + "&pwd=" + password + "&lang=JP");
    // Takes the very next frame as the answer, so frames still waiting have to be read before a
    // login.
    Message m = next();
    EXPECT_EQ(m.integer("MsgId"), n);
    if (m.integer("ErrorCode") == 0)
    {
        uid = m.integer("UserID");
        sid = m.str("SessionID");
    }
    return m;
}

Message StandinClient::enter(int mode)
{
    int n = send("ActionId=2001&gameMode=" + std::to_string(mode));
    for (int i = 0; i < 100; ++i)
    {
        Message m = next();
        // Frames that arrive before the answer are dropped; use `drain` first if they matter.
        if (m.text.empty() || m.integer("MsgId") == n)
            return m;
    }
    return Message{};
}

std::unique_ptr<StandinClient> StandinTest::user(const std::string& mail)
{
    auto c = connect();
    EXPECT_EQ(c->login(mail, "pw").integer("ErrorCode"), 0) << mail;
    return c;
}

} // namespace darts_test
