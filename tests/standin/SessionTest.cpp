// The stand-in game server's accounts and sessions: registration, login, ids in order, and 10004 for
// requests outside this connection's session.
#include "StandinClient.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <memory>

using wire::ActionId;
using wire::ErrorCode;

namespace darts_test
{

namespace
{

using SessionTest = StandinTest;

// Checks who may log in and which requests count as part of a session. Accounts come either from
// control lines or from registration requests built here, and both draw on one id counter. A login
// stores the uid and sid in the client, which puts them into the envelope of later requests; the
// tests change these fields, or log in on a second connection, to step outside the session.
// Registration and login work without a session.
std::string registration(const std::string& mail, const std::string& pwd, const std::string& name,
                         const std::string& id)
{
    return "ActionId=1003&mail=" + mail + "&password=" + pwd + "&name=" + name + "&vexleId=" + id + "&HeadIcon=def.jpg";
}

TEST_F(SessionTest, UserIdsAreGivenInOrderToControlAccountsAndRegistrationsAlike)
{
    EXPECT_EQ(server.control("account a@x pw Ann A1"), "ok 1");
    auto c = connect();
    c->send(registration("b@x", "pw", "Bob", "B1"));
    Message reg = c->next();
    EXPECT_EQ(reg.integer("RegErrorCode"), 0);
    EXPECT_EQ(server.control("account c@x pw Cat C1"), "ok 3");
    // The registration's answer is checked only for its code, so the login shows which id it took:
    // 2, between the control accounts 1 and 3.
    EXPECT_EQ(c->login("b@x", "pw").integer("UserID"), 2);
    // After a reset the ids start again from 1.
    EXPECT_EQ(server.control("reset"), "ok");
    EXPECT_EQ(server.control("account d@x pw Dan D1"), "ok 1");
}

TEST_F(SessionTest, RegistrationRefusesATakenMailOrPublicId)
{
    ASSERT_EQ(server.control("account a@x pw Ann A1"), "ok 1");
    // Code 1 means the mail is taken and 2 the public id; when both are taken the mail decides.
    // The order matters: the fourth case creates "new@x", which makes the fifth fail.
    struct Case
    {
        const char* mail;
        const char* id;
        int code;
    } cases[] = {{"a@x", "Z9", 1}, {"new@x", "A1", 2}, {"a@x", "A1", 1}, {"new@x", "N1", 0}, {"new@x", "N2", 1}};
    auto c = connect();
    for (const auto& k : cases)
    {
        int n = c->send(registration(k.mail, "pw", "Nick", k.id));
        Message m = c->next();
        EXPECT_EQ(m.integer("MsgId"), n);
        EXPECT_EQ(m.integer("ActionId"), ActionId::Register);
        // A refused registration still has ErrorCode Success; the refusal is only in RegErrorCode.
        EXPECT_EQ(m.integer("ErrorCode"), ErrorCode::Success);
        EXPECT_EQ(m.integer("RegErrorCode"), k.code) << k.mail << " " << k.id;
    }
}

TEST_F(SessionTest, LoginAnswersTheProfileWithASessionOrRefusesWith10000)
{
    ASSERT_EQ(server.control("account a@x secret Ann A1 Signature=hi HeadIcon=a.jpg PPD=23.5 MPR=2.25 Total=7"),
              "ok 1");
    auto c = connect();
    // A wrong password, an unknown mail, an empty password and a mail in other letter case all get
    // the same code, so the answer does not tell which part was wrong.
    struct Case
    {
        const char* mail;
        const char* pwd;
    } refused[] = {{"a@x", "wrong"}, {"nobody@x", "secret"}, {"a@x", ""}, {"A@X", "secret"}};
    for (const auto& k : refused)
        EXPECT_EQ(c->login(k.mail, k.pwd).integer("ErrorCode"), ErrorCode::Refused) << k.mail << " " << k.pwd;
    Message m = c->login("a@x", "secret");
    EXPECT_EQ(m.integer("ErrorCode"), ErrorCode::Success);
    EXPECT_EQ(m.integer("ActionId"), ActionId::Login);
    // The id is sent under both spellings, and both have to hold the same number.
    EXPECT_EQ(m.integer("UserID"), 1);
    EXPECT_EQ(m.integer("UserId"), 1);
    EXPECT_EQ(m.str("NickName"), "Ann");
    EXPECT_EQ(m.str("VexloId"), "A1");
    EXPECT_EQ(m.str("Signature"), "hi");
    EXPECT_EQ(m.str("HeadIcon"), "a.jpg");
    EXPECT_EQ(m.str("Lang"), "JP"); // taken from the login when the account has none
    EXPECT_EQ(m.integer("Total"), 7);
    EXPECT_DOUBLE_EQ(m.at("PPD").GetDouble(), 23.5);
    EXPECT_DOUBLE_EQ(m.at("MPR").GetDouble(), 2.25);
    EXPECT_TRUE(m.at("LoginTime").IsInt64());
    EXPECT_GE(m.str("SessionID").size(), 16u);
    // A second login gives a new session.
    std::string first = c->sid;
    c->login("a@x", "secret");
    EXPECT_NE(c->sid, first);
}

TEST_F(SessionTest, RequestsOutsideTheSessionGet10004AndHeartbeatsNothing)
{
    ASSERT_EQ(server.control("account a@x pw Ann A1"), "ok 1");
    // Actions 3003 and 3006 get no answer inside a session, even when malformed, but outside one
    // they are answered with 10004 like the rest.
    const char* requests[] = {
        "ActionId=1005&nickName=x&signature=y",
        "ActionId=1007",
        "ActionId=1011&userId=1",
        "ActionId=2001&gameMode=0",
        "ActionId=2003&userId=1&gameMode=0&gameType=0&masterFirst=true&isRandom=false&isMatch=false",
        "ActionId=2006&gameMode=0",
        "ActionId=3003&toUserId=1&gameAction=1&area=0&value=0",
        "ActionId=3005",
        "ActionId=3006&gameMode=0&gameType=0"};
    // This client has not logged in, so its envelope carries uid 0 and an empty sid.
    auto c = connect();
    for (const char* r : requests)
    {
        int n = c->send(r);
        Message m = c->next();
        EXPECT_EQ(m.integer("MsgId"), n) << r;
        EXPECT_EQ(m.integer("ErrorCode"), ErrorCode::SessionEnded) << r;
    }
    // A heartbeat outside a session is not answered either.
    c->send("ActionId=1");
    // With uid 0 the drain sends an empty registration, which is answered without a session, so it
    // works here too.
    EXPECT_TRUE(c->drain().empty());

    // Logged in, a wrong sid or uid is outside the session too.
    c->login("a@x", "pw");
    std::string sid = c->sid;
    // Only the sid is wrong here, and further down only the uid, so either mismatch alone is
    // enough for a refusal.
    c->sid = "forged";
    c->send("ActionId=1007");
    EXPECT_EQ(c->next().integer("ErrorCode"), ErrorCode::SessionEnded);
    c->sid = sid;
    c->uid = 2;
    c->send("ActionId=1007");
    EXPECT_EQ(c->next().integer("ErrorCode"), ErrorCode::SessionEnded);
    c->uid = 1;
    c->send("ActionId=1007");
    // With both values restored the same session works again: the refused requests did not end it.
    EXPECT_EQ(c->next().integer("ErrorCode"), ErrorCode::Success);
}

TEST_F(SessionTest, ALoginElsewhereEndsTheFirstConnectionsSession)
{
    ASSERT_EQ(server.control("account a@x pw Ann A1"), "ok 1");
    auto first = connect();
    auto second = connect();
    first->login("a@x", "pw");
    second->login("a@x", "pw");
    first->send("ActionId=1007");
    Message m = first->next();
    EXPECT_EQ(m.integer("ErrorCode"), ErrorCode::SessionEnded);
    // The text tells this case from the other ways to be outside a session, which share the code.
    EXPECT_EQ(m.str("ErrorInfo"), "logged in elsewhere");
    second->send("ActionId=1007");
    EXPECT_EQ(second->next().integer("ErrorCode"), ErrorCode::Success);
    // The first connection closing does not end the second one's session.
    first.reset();
    second->send("ActionId=1007");
    EXPECT_EQ(second->next().integer("ErrorCode"), ErrorCode::Success);
}

} // namespace

} // namespace darts_test
