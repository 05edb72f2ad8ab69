// The stand-in game server's control lines: their answers, and what each does to the game connections.
#include "StandinClient.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using wire::ActionId;
using wire::ErrorCode;

namespace darts_test
{

namespace
{

// Ids are handed out in registration order, so in each test Ann is user 1 and Bob user 2, the
// numbers that the control lines and requests use. A test that registers one more account gets 3.
class ControlTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so without this check the account
        // lines would still run after the base set-up had failed.
        if (HasFatalFailure())
            return;
        // Tests that ask for Ann's social ids recognise the usual answer by this "annfb".
        ASSERT_EQ(server.control("account ann@x pw Ann A1 Fb=annfb"), "ok 1");
        ASSERT_EQ(server.control("account bob@x pw Bob B1"), "ok 2");
    }
};

bool startsWith(const std::string& text, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at index 0, so the rest of the text is
    // not scanned; an empty prefix matches any text.
    return text.rfind(prefix, 0) == 0;
}

// The rows run in order against one server, and some depend on what went before. The refused
// "account" rows must not use up an id, or the last row would not get 3. No game client connects
// here, so "frames" counts 0, and "drop 1" still finds user 1 unconnected after a push to it was
// accepted.
TEST_F(ControlTest, EveryLineIsAnsweredOkOrWithTheReason)
{
    struct Case
    {
        const char* line;
        const char* answer; // the answer's beginning
    } cases[] = {
        {"", "error an empty line"},
        {"bogus 1", "error unknown command bogus"},
        {"account", "error usage: account"},
        {"account a@x pw", "error usage: account"},
        {"account ann@x pw2 Other Z1", "error mail taken"},
        {"account new@x pw New A1", "error id taken"},
        {"account new@x pw New N1 Bogus=1", "error unknown key Bogus"},
        {"account new@x pw New N1 PPD=abc", "error PPD is not a number"},
        {"account new@x pw New N1 PPD=nan", "error PPD is not a number"},
        {"account new@x pw New N1 Total=1.5", "error Total is not a number"},
        {"account new@x pw New N1 Lang", "error not KEY=VALUE"},
        {"account new%zz@x pw New N1", "error a bad escape"},
        {"friend 1", "error usage: friend"},
        {"friend 1 1", "error usage: friend"},
        {"friend 1 9", "error usage: friend"},
        {"friend 1 2", "ok"},
        {"next", "error usage: next"},
        {"next 1004", "error usage: next"},
        {"next x error 5", "error usage: next"},
        {"next 1004 error", "error usage: next"},
        {"next 1004 error x", "error usage: next"},
        {"next 1004 delay -1", "error usage: next"},
        {"next 1004 delay 4000", "error usage: next"},
        {"next 1004 raw", "error usage: next"},
        {"next 1004 never now", "error usage: next"},
        {"next 1004 sometimes", "error usage: next"},
        {"next 1004 binary", "ok"},
        {"push 9 {}", "error usage: push"},
        {"push 1", "error usage: push"},
        {"push 1 {}", "ok"},
        {"drop-push", "error usage: drop-push"},
        {"drop-push x", "error usage: drop-push"},
        {"drop-push 3004 1 2", "error usage: drop-push"},
        {"drop-push 3004", "ok"},
        {"drop-push 3004 2", "ok"},
        {"drop", "error usage: drop"},
        {"drop 9", "error usage: drop"},
        {"drop 1", "error user 1 is not connected"},
        {"refuse", "error usage: refuse"},
        {"refuse maybe", "error usage: refuse"},
        {"refuse off", "ok"},
        {"frames now", "error usage: frames"},
        {"frames", "ok 0"},
        {"reset now", "error usage: reset"},
        {"account new@x pw New N1 HeadIcon=n.jpg Signature=s Lang=JP PPR=1 PPD=2.5 MPR=3 MPD=4 Total=5 Fb=f Line=l "
         "Ig=i Whats=w CountUp=700",
         "ok 3"},
    };
    for (const auto& k : cases)
    {
        std::string answer = server.control(k.line);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
        EXPECT_TRUE(startsWith(answer, k.answer)) << "\"" << k.line << "\" gave \"" << answer << "\"";
    }
}

// The same request is sent after each control line, so any difference in the answer comes from the
// forced handling. Each forced handling is used up by one 1011 request; "drop" comes last because
// it ends Ann's connection.
TEST_F(ControlTest, NextForcesTheHandlingOfTheNextRequestWithThatAction)
{
    auto ann = user("ann@x");
    const std::string social = "ActionId=1011&userId=1";

    ASSERT_EQ(server.control("next 1011 error 10004"), "ok");
    // send() returns the request's message number, which the answer must repeat as MsgId even when
    // it is forced.
    int n = ann->send(social);
    Message m = ann->next();
    EXPECT_EQ(m.integer("MsgId"), n);
    EXPECT_EQ(m.integer("ActionId"), ActionId::GetSNS);
    EXPECT_EQ(m.integer("ErrorCode"), ErrorCode::SessionEnded);
    // A forced error carries none of the usual answer's data.
    EXPECT_FALSE(m.has("Fb"));
    // Only the next one: the one after is answered as usual.
    ann->send(social);
    EXPECT_EQ(ann->next().str("Fb"), "annfb");

    // Each {msgid} is replaced, inside a quoted string too, and the rest goes out as written,
    // double space included. Request 7 would get {"MsgId":7,"note":"7 and 7"}  tail.
    ASSERT_EQ(server.control("next 1011 raw {\"MsgId\":{msgid},\"note\":\"{msgid} and {msgid}\"}  tail"), "ok");
    n = ann->send(social);
    std::string id = std::to_string(n);
    EXPECT_EQ(ann->next().text, "{\"MsgId\":" + id + ",\"note\":\"" + id + " and " + id + "\"}  tail");

    ASSERT_EQ(server.control("next 1011 binary"), "ok");
    n = ann->send(social);
    m = ann->next();
    // Only the frame type changes; the content is the usual answer.
    EXPECT_TRUE(m.binary);
    EXPECT_EQ(m.integer("MsgId"), n);
    EXPECT_EQ(m.str("Fb"), "annfb");

    ASSERT_EQ(server.control("next 1011 never"), "ok");
    ann->send(social);
    // drain() sends a 1007 request of its own, as the frames test shows, so it does not use up a
    // handling set for 1011.
    EXPECT_TRUE(ann->drain().empty());

    // Two lines for one action are used in turn.
    ASSERT_EQ(server.control("next 1011 delay 1"), "ok");
    // Both lines are queued before either request is sent: the first request gets the delay with
    // its usual answer, the second the error.
    ASSERT_EQ(server.control("next 1011 error 10000"), "ok");
    // The clock starts before the send, so the measured time covers the whole delay. The 900 ms
    // bound leaves 100 ms of slack below the one second asked for.
    auto start = std::chrono::steady_clock::now();
    n = ann->send(social);
    EXPECT_TRUE(ann->drain().empty()) << "the delayed answer came at once";
    m = ann->next();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(m.integer("MsgId"), n);
    EXPECT_EQ(m.str("Fb"), "annfb");
    ann->send(social);
    EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Refused);

    ASSERT_EQ(server.control("next 1011 drop"), "ok");
    ann->send(social);
    EXPECT_TRUE(ann->socket().waitClosed(5));
}

TEST_F(ControlTest, AForcedErrorLeavesTheRequestUndone)
{
    auto ann = user("ann@x");
    ASSERT_EQ(server.control("next 1005 error 10000"), "ok");
    ann->send("ActionId=1005&nickName=Changed&signature=s");
    EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Refused);
    // Logging in again reads the name back from the server; "Ann" shows that the edit was not
    // applied.
    EXPECT_EQ(ann->login("ann@x", "pw").str("NickName"), "Ann");
}

TEST_F(ControlTest, PushSendsTheTextAsWrittenAndDropPushLosesOnePush)
{
    auto ann = user("ann@x");
    auto bob = user("bob@x");
    // The text after the user id is sent unchanged, including its trailing spaces and a sender id
    // that belongs to no account.
    ASSERT_EQ(server.control("push 1 {\"ActionId\":3004, \"fromUserId\":99}  "), "ok");
    EXPECT_EQ(ann->next().text, "{\"ActionId\":3004, \"fromUserId\":99}  ");

    // Ann must be in the room before Bob enters, as only then is there a member change to send
    // her, and so one to lose.
    ann->enter(0);
    // Only Ann's next member change is lost; Bob's arrives.
    ASSERT_EQ(server.control("drop-push 2007 1"), "ok");
    bob->enter(0);
    EXPECT_TRUE(ann->drain().empty());
    ASSERT_EQ(server.control("account cat@x pw Cat C1"), "ok 3");
    auto cat = user("cat@x");
    cat->enter(0);
    // Cat's entry reaches Ann, so the earlier drop was used up by a single push.
    EXPECT_EQ(ann->next().integer("ActionId"), ActionId::MemberChange);
    EXPECT_EQ(bob->next().integer("ActionId"), ActionId::MemberChange);
    // Without a user, the next push of that action to anyone.
    ASSERT_EQ(server.control("drop-push 2007"), "ok");
    cat->send("ActionId=2006&gameMode=0");
    // Leaving a room gets no answer, so this exchange on Cat's connection makes sure the leave was
    // handled before the others are read.
    cat->drain();
    auto a = ann->drain(), b = bob->drain();
    // Cat's leaving makes two pushes, one to Ann and one to Bob. One is lost, and since the line
    // named no user, the test checks the sum and not who missed it.
    EXPECT_EQ(a.size() + b.size(), 1u);
}

// A push for a user not yet connected waits for that user's login and follows its answer, in order.
TEST_F(ControlTest, APushForAUserNotConnectedFollowsTheLogin)
{
    ASSERT_EQ(server.control("push 2 {\"ActionId\":9001}"), "ok");
    ASSERT_EQ(server.control("push 2 {\"ActionId\":9002}"), "ok");
    auto ann = user("ann@x");
    // Ann's login must not release what is held for Bob.
    EXPECT_TRUE(ann->drain().empty());
    auto bob = user("bob@x");
    EXPECT_EQ(bob->next().text, "{\"ActionId\":9001}");
    EXPECT_EQ(bob->next().text, "{\"ActionId\":9002}");
    // Sent once: a later login finds nothing held.
    auto again = user("bob@x");
    EXPECT_TRUE(again->drain().empty());
}

TEST_F(ControlTest, DropCutsTheUsersConnectionAndEndsItsSession)
{
    auto ann = user("ann@x");
    auto bob = user("bob@x");
    ann->enter(0);
    bob->enter(0);
    // Discards the news of Bob's entry, so that the next message is his leaving.
    ann->drain();
    ASSERT_EQ(server.control("drop 2"), "ok");
    EXPECT_TRUE(bob->socket().waitClosed(5));
    Message left = ann->next();
    EXPECT_EQ(left.integer("ActionId"), ActionId::MemberChange);
    EXPECT_EQ(left.integer("action"), 1);
    // The user counts as unconnected once cut, so a second drop is an error.
    EXPECT_TRUE(startsWith(server.control("drop 2"), "error user 2 is not connected"));
}

TEST_F(ControlTest, RefuseTurnsNewGameConnectionsAwayButNotControlLines)
{
    auto ann = user("ann@x");
    ASSERT_EQ(server.control("refuse on"), "ok");
    {
        net::BlockingSocket s;
        std::string error;
        EXPECT_FALSE(s.connect(server.port(), "/", 5, error));
        EXPECT_FALSE(error.empty());
    }
    // A connection made before goes on.
    ann->send("ActionId=1007");
    EXPECT_EQ(ann->next().integer("ErrorCode"), ErrorCode::Success);
    ASSERT_EQ(server.control("refuse off"), "ok");
    // A fresh socket shows that new connections are accepted again, and that the control line got
    // through while they were refused.
    net::BlockingSocket s;
    std::string error;
    EXPECT_TRUE(s.connect(server.port(), "/", 5, error)) << error;
}

TEST_F(ControlTest, FramesListsWhatArrivedSinceTheLastAsking)
{
    StandinClient c(server.port());
    c.login("ann@x", "pw");
    // The newline and the backslash are there to be escaped in the listing, which keeps each frame
    // on one line.
    c.socket().sendText("line one\nline two \\ end");
    c.socket().sendBinary("?d=bytes");
    // Adds the fourth frame, a 1007 request, and its exchange makes sure the two raw frames have
    // arrived before the list is asked for.
    c.drain();
    std::string frames = server.control("frames");
    // The count comes first, then the frames in order of arrival. The login goes out with uid 0
    // and no sid; the 1007 after it carries the uid and sid that the login gave.
    EXPECT_EQ(frames, "ok 4\n"
                      "?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1004&account=ann@x&pwd=pw&lang=JP\n"
                      "line one\\nline two \\\\ end\n"
                      "(binary) ?d=bytes\n"
                      "?d=MsgId=1&sign=&uid=1&st=st&sid=" +
                          c.sid + "&ActionId=1007");
    // Asking empties the list, and control lines are not counted as frames.
    EXPECT_EQ(server.control("frames"), "ok 0");
}

TEST_F(ControlTest, ResetClosesTheGameConnectionsAndForgetsEverything)
{
    auto ann = user("ann@x");
    ASSERT_EQ(server.control("next 1004 error 10000"), "ok");
    ASSERT_EQ(server.control("refuse on"), "ok");
    ASSERT_EQ(server.control("reset"), "ok");
    EXPECT_TRUE(ann->socket().waitClosed(5));
    // The same mail and id can be registered again and numbering restarts at 1, so the old
    // accounts are gone.
    ASSERT_EQ(server.control("account ann@x pw Ann A1"), "ok 1");
    // Neither the forced answer nor the refusal survives.
    auto again = user("ann@x");
    EXPECT_EQ(again->uid, 1);
}

TEST_F(ControlTest, SocialIdsCanBeAnsweredAsNullOrLeftOutUntilEdited)
{
    // "(null)" makes the answer carry a JSON null and "(none)" leaves the member out, while a key
    // not given, such as Whats, is answered as an empty text.
    ASSERT_EQ(server.control("account cat@x pw Cat C1 Fb=(null) Line=(none) Ig=ig"), "ok 3");
    auto ann = user("ann@x");
    ann->send("ActionId=1011&userId=3");
    Message m = ann->next();
    ASSERT_TRUE(m.has("Fb"));
    EXPECT_TRUE(m.json["Fb"].IsNull());
    EXPECT_FALSE(m.has("Line"));
    EXPECT_EQ(m.str("Ig"), "ig");
    EXPECT_EQ(m.str("Whats"), "");
    auto cat = user("cat@x");
    cat->send("ActionId=1010&Line=cat-line");
    // Cat's answer is read before Ann asks, because the two use separate connections and Ann's
    // request could otherwise be handled before the edit.
    cat->next();
    ann->send("ActionId=1011&userId=3");
    EXPECT_EQ(ann->next().str("Line"), "cat-line") << "an edited id is a text again";
}

} // namespace

} // namespace darts_test
