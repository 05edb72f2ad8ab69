// The stand-in game server's reading of requests: malformed frames, hostile values decoded intact, and
// the answers of the profile, friend, social-id, search, guest, user-data, ranking and score requests.
#include "StandinClient.h"
#include "driver/Driver.h"
#include "driver/ServerCommands.h"
#include "net/Endpoints.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <sstream>

using wire::ActionId;
using wire::ErrorCode;

namespace darts_test
{

namespace
{

class RequestTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // A fatal failure in the base `SetUp` leaves only that function, so without this check the
        // control lines would go to a server that did not start.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(server.control("account ann@x pw Ann A1 PPD=20 MPR=2 Lang=TW Line=annline"), "ok 1");
        ASSERT_EQ(server.control("account bob@x pw Bob B1 PPD=30 Total=4 HeadIcon=bob.jpg"), "ok 2");
        ASSERT_EQ(server.control("account cat@x pw Cat C1 PPD=25"), "ok 3");
    }
};

TEST_F(RequestTest, MalformedFramesAreIgnoredOrAnsweredAsBadRequests)
{
    auto ann = user("ann@x");
    // Ann's real session is in the envelope, so a refusal comes from the parameters and not from
    // the session. The number 50 must stay clear of the drain's own: the login takes 0 and the
    // cases take 1 to 20, but a fiftieth case would drain with 50 and mistake the answer under
    // test for its own.
    const std::string head = "?d=MsgId=50&sign=&uid=1&st=st&sid=" + ann->sid + "&";
    struct Case
    {
        std::string frame;
        int errorCode; // 0: no answer at all
    } cases[] = {
        {"hello", 0},
        {"", 0},
        {"{\"ActionId\":1007}", 0},
        {"?d=sign=&uid=1&st=st&sid=" + ann->sid + "&ActionId=1007", 0}, // no MsgId
        {"?d=MsgId=x&sign=&uid=1&st=st&sid=" + ann->sid + "&ActionId=1007", 0},
        {"?d=MsgId=50&sign=&uid=1&st=st&sid=" + ann->sid, 0}, // no ActionId
        {head + "ActionId=9999", 0},
        {head + "ActionId=1003&mail=a@x&password=pw", ErrorCode::BadRequest}, // values missing
        {head + "ActionId=1003&mail=a@x&password=&name=n&vexleId=v&HeadIcon=h",
         ErrorCode::BadRequest},                                                              // an empty password
        {head + "ActionId=1004&account=ann@x&pwd=bad&lang=JP&pwd=pw", ErrorCode::BadRequest}, // a value given twice
        {head + "ActionId=1007&uid=2", ErrorCode::BadRequest},
        {head + "ActionId=1007&broken", ErrorCode::BadRequest},
        {head + "ActionId=2001&gameMode=1e3", ErrorCode::BadRequest},
        {head + "ActionId=2001", ErrorCode::BadRequest},
        {head + "ActionId=2003&userId=2&gameMode=0&gameType=0&masterFirst=yes&isRandom=false&isMatch=false",
         ErrorCode::BadRequest},
        {head + "ActionId=1013&userIds=1,2", ErrorCode::BadRequest},
        {head + "ActionId=1013&userIds=[1,x]", ErrorCode::BadRequest},
        {head + "ActionId=1013&userIds=%5B1%5D", ErrorCode::BadRequest},      // read as sent: not a list
        {head + "ActionId=3003&toUserId=abc&gameAction=2&area=1&value=1", 0}, // no answer even when bad
        {head + "ActionId=3006", 0},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.frame);
        ASSERT_TRUE(ann->socket().sendText(k.frame));
        // The drain's answer marks the end of what the frame caused, so silence is proved without
        // waiting for a timeout.
        auto before = ann->drain();
        if (k.errorCode == 0)
            EXPECT_TRUE(before.empty());
        else
        {
            // Exactly one answer may come, and it carries the number from the envelope even though
            // the parameters are bad.
            ASSERT_EQ(before.size(), 1u);
            EXPECT_EQ(before[0].integer("MsgId"), 50);
            EXPECT_EQ(before[0].integer("ErrorCode"), k.errorCode);
        }
    }
    // A binary frame is read as the text it holds.
    ASSERT_TRUE(ann->socket().sendBinary(head + "ActionId=1011&userId=1"));
    Message m = ann->next();
    EXPECT_EQ(m.integer("MsgId"), 50);
    EXPECT_EQ(m.str("Line"), "annline");
}

TEST_F(RequestTest, AFrameOverOneMebibyteEndsTheConnection)
{
    auto ann = user("ann@x");
    std::string params = "ActionId=1005&nickName=x&signature=";
    // The parameters alone are exactly 1,048,576 bytes, so the envelope pushes the frame over the
    // limit. The frame below leaves 200 bytes for the envelope instead.
    std::string big = params + std::string((1 << 20) - params.size(), 'a');
    // Just under the limit with the envelope it is still read.
    ann->send(params + std::string((1 << 20) - 200 - params.size(), 'a'));
    EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Success);
    ann->send(big);
    EXPECT_TRUE(ann->socket().waitClosed(5));
    // The server goes on serving others.
    auto bob = user("bob@x");
    EXPECT_NE(bob->uid, 0);
}

TEST_F(RequestTest, HostileValuesArriveIntact)
{
    // Values arrive as sent: a "%" is a plain character ("%41" is not "A"). The devices never send "&" or a
    // control character, which a request cannot carry.
    const std::string values[] = {"x=y",    "100%",    "1+1", "#tag", "two words", " lead",
                                  "trail ", "日本語ç", "%41", "?d=",  "\"q\"",     "back\\slash"};
    // Counts the accounts made and keeps the mails apart: the first is "m0x=y@x". After the twelve
    // values it is 12, so the control account further down gets id 4 + 12 = 16.
    int i = 0;
    for (const std::string& v : values)
    {
        SCOPED_TRACE(v);
        // A connection of its own starts without a session, which registration does not need; the
        // login then supplies the uid and sid for the edits.
        StandinClient c(server.port());
        std::string mail = "m" + std::to_string(i++) + v + "@x";
        c.send("ActionId=1003&mail=" + mail + "&password=" + v + "&name=" + v + "&vexleId=" + ("id" + v) +
               "&HeadIcon=" + v);
        EXPECT_EQ(c.next().integer("RegErrorCode"), 0);
        Message login = c.login(mail, v);
        ASSERT_EQ(login.integer("ErrorCode"), ErrorCode::Success);
        EXPECT_EQ(login.str("NickName"), v);
        EXPECT_EQ(login.str("VexloId"), "id" + v);
        EXPECT_EQ(login.str("HeadIcon"), v);
        c.send("ActionId=1005&nickName=" + (v + "2") + "&signature=" + v);
        Message edit = c.next();
        // The added "2" tells the edited name from the registered one, which would otherwise pass
        // for it.
        EXPECT_EQ(edit.str("NickName"), v + "2");
        EXPECT_EQ(edit.str("Signature"), v);
        c.send("ActionId=1010&Whats=" + v);
        EXPECT_TRUE(c.next().flag("success"));
        c.send("ActionId=1011&userId=" + std::to_string(c.uid));
        EXPECT_EQ(c.next().str("Whats"), v);
    }
    // Control lines take percent-encoded values too, so that blanks can be given.
    ASSERT_EQ(server.control("account m%25%40x p%20w N%C3%A7%20x ID%3D1 Signature=a%20b%25"),
              "ok " + std::to_string(4 + i));
    StandinClient c(server.port());
    // The login sends the decoded forms unencoded: "m%25%40x" in the control line is the mail
    // "m%@x", and "p%20w" is the password "p w". Percent encoding belongs to control lines only,
    // not to requests.
    Message login = c.login("m%@x", "p w");
    EXPECT_EQ(login.str("NickName"), "Nç x");
    EXPECT_EQ(login.str("VexloId"), "ID=1");
    EXPECT_EQ(login.str("Signature"), "a b%");
}

TEST_F(RequestTest, ProfileAndSocialIds)
{
    auto ann = user("ann@x");
    int n = ann->send("ActionId=1005&nickName=Annie&signature=Hello&HeadIcon=new.jpg");
    Message edit = ann->next();
    EXPECT_EQ(edit.integer("MsgId"), n);
    EXPECT_EQ(edit.str("NickName"), "Annie");
    EXPECT_EQ(edit.str("Signature"), "Hello");
    // Without a picture name the picture stays.
    ann->send("ActionId=1005&nickName=Annie&signature=Hello");
    ann->next();
    // A new login reads the picture back from the account. It also replaces the client's sid, so
    // the requests that follow belong to the new session.
    EXPECT_EQ(ann->login("ann@x", "pw").str("HeadIcon"), "new.jpg");

    struct Case
    {
        const char* params;
        bool success;
    } edits[] = {{"ActionId=1010&Fb=fb1", true}, {"ActionId=1010&Ig=ig1", true}, {"ActionId=1010", false}};
    for (const auto& k : edits)
    {
        ann->send(k.params);
        Message m = ann->next();
        EXPECT_EQ(m.integer("ActionId"), ActionId::EditSNS);
        // `flag` gives false for a missing key too, so the key's presence is checked separately
        // for the refused edit.
        EXPECT_TRUE(m.has("success"));
        EXPECT_EQ(m.flag("success"), k.success) << k.params;
    }
    ann->send("ActionId=1011&userId=1");
    Message own = ann->next();
    // The two edits were sent one by one, so both values being here shows that an edit leaves the
    // other ids alone.
    EXPECT_EQ(own.str("Fb"), "fb1");
    EXPECT_EQ(own.str("Ig"), "ig1");
    EXPECT_EQ(own.str("Line"), "annline");
    EXPECT_EQ(own.str("Whats"), "");
    ann->send("ActionId=1011&userId=2");
    EXPECT_EQ(ann->next().str("Fb"), "");
    ann->send("ActionId=1011&userId=99");
    EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Refused);
}

TEST_F(RequestTest, FriendsFromControlLinesAndFriendRequests)
{
    auto ann = user("ann@x");
    ann->send("ActionId=1007");
    Message none = ann->next();
    // Having no friends has to give an empty list, not a missing or null result.
    ASSERT_TRUE(none.at("result").IsArray());
    EXPECT_EQ(none.at("result").Size(), 0u);

    ASSERT_EQ(server.control("friend 1 3"), "ok");
    ann->send("ActionId=1009&userId=2&action=0");
    EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Success);
    ann->send("ActionId=1007");
    Message list = ann->next();
    // This refers into `list`, which therefore has to outlive it.
    const auto& result = list.at("result");
    ASSERT_EQ(result.Size(), 2u);
    // Bob comes first although the friendship with Cat was made earlier, so the list is in the
    // order of the ids and not of the requests.
    EXPECT_EQ(result[0]["UserID"].GetInt(), 2);
    EXPECT_STREQ(result[0]["NickName"].GetString(), "Bob");
    EXPECT_EQ(result[0]["Total"].GetInt(), 4);
    EXPECT_DOUBLE_EQ(result[0]["PPD"].GetDouble(), 30);
    // Bob's account was made without MPD and Lang, yet both keys come with their proper types.
    EXPECT_TRUE(result[0]["MPD"].IsNumber());
    EXPECT_TRUE(result[0]["Lang"].IsString());
    EXPECT_EQ(result[1]["UserID"].GetInt(), 3);
    // Friendship goes both ways.
    auto cat = user("cat@x");
    cat->send("ActionId=1007");
    EXPECT_EQ(cat->next().at("result")[0]["UserID"].GetInt(), 1);

    struct Case
    {
        const char* params;
        int code;
    } requests[] = {{"ActionId=1009&userId=99&action=0", ErrorCode::Refused},
                    {"ActionId=1009&userId=1&action=0", ErrorCode::Refused},
                    {"ActionId=1009&userId=2&action=5", ErrorCode::Refused},
                    {"ActionId=1009&userId=3&action=1", 0}};
    for (const auto& k : requests)
    {
        ann->send(k.params);
        Message m = ann->next();
        EXPECT_EQ(m.integer("ActionId"), ActionId::AddFriend);
        EXPECT_EQ(m.integer("ErrorCode"), k.code) << k.params;
    }
    ann->send("ActionId=1007");
    EXPECT_EQ(ann->next().at("result").Size(), 1u);
}

TEST_F(RequestTest, SearchGuestUserDataRankingAndScore)
{
    auto ann = user("ann@x");
    ann->send("ActionId=1008&vexloid=B1");
    Message found = ann->next();
    // The profile is JSON inside a JSON string, so it has to be parsed a second time.
    ASSERT_TRUE(found.at("result").IsString());
    rapidjson::Document profile;
    profile.Parse(found.at("result").GetString());
    EXPECT_EQ(profile["UserID"].GetInt(), 2);
    EXPECT_STREQ(profile["VexloId"].GetString(), "B1");
    EXPECT_FALSE(profile.HasMember("SessionID")) << "another user's session must not be handed out";
    for (const char* id : {"ZZ", ""})
    {
        ann->send(std::string("ActionId=1008&vexloid=") + id);
        EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Refused) << id;
    }

    // A guest is checked on Ann's connection with `send`, not `login`, so the client keeps Ann's
    // uid and sid for the requests that follow.
    ann->send("ActionId=1012&account=bob@x&password=pw");
    Message guest = ann->next();
    EXPECT_EQ(guest.integer("ErrorCode"), ErrorCode::Success);
    EXPECT_TRUE(guest.flag("success"));
    EXPECT_EQ(guest.integer("UserID"), 2);
    EXPECT_EQ(guest.str("NickName"), "Bob");
    EXPECT_FALSE(guest.has("SessionID"));
    ann->send("ActionId=1012&account=bob@x&password=wrong");
    Message refused = ann->next();
    // Unlike action 1004, a wrong guest password is no error: ErrorCode stays Success and only
    // `success` turns false.
    EXPECT_EQ(refused.integer("ErrorCode"), ErrorCode::Success);
    EXPECT_TRUE(refused.has("success"));
    EXPECT_FALSE(refused.flag("success"));

    struct Case
    {
        const char* params;
        std::vector<int> ids;
    } data[] = {{"ActionId=1013&userIds=[3,1,99]", {3, 1}},
                {"ActionId=1013&userIds=[2]", {2}},
                {"ActionId=1013&userIds=[]", {}},
                {"ActionId=1013", {}}};
    for (const auto& k : data)
    {
        ann->send(k.params);
        Message m = ann->next();
        const auto& result = m.at("result");
        ASSERT_TRUE(result.IsArray()) << k.params;
        std::vector<int> ids;
        for (const auto& e : result.GetArray())
            ids.push_back(e["UserId"].GetInt());
        EXPECT_EQ(ids, k.ids) << k.params;
    }

    ann->send("ActionId=1006&s=PPD");
    Message ranking = ann->next();
    EXPECT_EQ(ranking.str("filter"), "PPD");
    const auto& rows = ranking.at("result");
    ASSERT_EQ(rows.Size(), 3u);
    // Highest PPD first: Bob with 30, Cat with 25, Ann with 20.
    EXPECT_EQ(rows[0]["UserID"].GetInt(), 2);
    EXPECT_STREQ(rows[0]["nickName"].GetString(), "Bob");
    EXPECT_DOUBLE_EQ(rows[0]["value"].GetDouble(), 30);
    EXPECT_EQ(rows[1]["UserID"].GetInt(), 3);
    EXPECT_EQ(rows[2]["UserID"].GetInt(), 1);
    EXPECT_TRUE(rows[2]["lang"].IsString());

    // The score upload is taken without an answer.
    ann->send("ActionId=3006&gameMode=0&gameType=0&ppr=23.5&ppd=nan&mpr=&mpd=&HighTon=1&LowTon=0&Ton80=0&DB=0&SB=0&"
              "HT=0&WH=0&TITB=0&TIAB=0&CCountUp=0&CountUp=0&local=2");
    // "nan" and empty numbers do not lead to a bad-request answer either.
    EXPECT_TRUE(ann->drain().empty());
}

TEST_F(RequestTest, TheDriversServerCommandSendsOneControlLine)
{
    // The address is shared by the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the test early and so let it reach that line.
    std::string saved = net::Endpoints::gameServer();
    net::Endpoints::setGameServer(server.url());
    driver::Driver d;
    driver::registerServerCommands(d);
    struct Case
    {
        const char* line;
        driver::Result::Status status;
        const char* out;
    } cases[] = {
        {"server account dan@x pw Dan D1", driver::Result::Status::Ok, "ok 4\n"},
        {"server   friend 1 4", driver::Result::Status::Ok, "ok\n"},
        {"server account dan@x pw Dan D1", driver::Result::Status::Failed, "error mail taken\n"},
        {"server", driver::Result::Status::Error, ""},
    };
    for (const auto& k : cases)
    {
        std::ostringstream out;
        EXPECT_EQ(d.runLine(k.line, out).status, k.status) << k.line;
        EXPECT_EQ(out.str(), k.out) << k.line;
    }
    // No server at the address: the command fails and says why.
    net::Endpoints::setGameServer("ws://127.0.0.1:1");
    std::ostringstream out;
    // Here no server has refused anything, so the reason is in the result's message rather than in
    // the output.
    driver::Result r = d.runLine("server frames", out);
    EXPECT_EQ(r.status, driver::Result::Status::Failed);
    EXPECT_FALSE(r.message.empty());
    net::Endpoints::setGameServer(saved);
}

} // namespace

} // namespace darts_test
