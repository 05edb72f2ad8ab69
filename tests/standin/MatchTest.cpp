// The stand-in game server's rooms, invitations and match relay between two (or three) users.
#include "StandinClient.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>

using wire::ActionId;
using wire::ErrorCode;

namespace darts_test
{

namespace
{

class MatchTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(server.control("account ann@x pw Ann A1 Lang=TW MPR=2.5 PPD=20 Total=3 HeadIcon=ann.jpg"), "ok 1");
        ASSERT_EQ(server.control("account bob@x pw Bob B1 Lang=JP"), "ok 2");
        ASSERT_EQ(server.control("account cat@x pw Cat C1"), "ok 3");
        ann = user("ann@x");
        bob = user("bob@x");
        cat = user("cat@x");
    }

    // Ann invites Bob in mode 0; Bob agrees; both have their 3001 read.
    void startMatch(bool masterFirst = true)
    {
        ann->enter(0);
        bob->enter(0);
        ann->drain();
        ann->send(invitation(2, masterFirst, false));
        EXPECT_TRUE(ann->next().flag("success"));
        EXPECT_EQ(bob->next().integer("ActionId"), ActionId::Invitation);
        bob->send(agreement(1, true));
        EXPECT_EQ(ann->next().integer("ActionId"), ActionId::MatchStart);
        EXPECT_EQ(bob->next().integer("ActionId"), ActionId::MatchStart);
        // Each also hears that the other became busy.
        ann->drain();
        bob->drain();
    }

    static std::string invitation(int to, bool masterFirst, bool isMatch, int mode = 0, int type = 1)
    {
        return "ActionId=2003&userId=" + std::to_string(to) + "&gameMode=" + std::to_string(mode) +
               "&gameType=" + std::to_string(type) + "&masterFirst=" + (masterFirst ? "true" : "false") +
               "&isRandom=false&isMatch=" + (isMatch ? "true" : "false");
    }
    static std::string agreement(int inviter, bool agree)
    {
        return "ActionId=2005&userId=" + std::to_string(inviter) + "&gameMode=0&agree=" + (agree ? "true" : "false") +
               "&gameType=1&masterFirst=true&isRandom=false&isMatch=false";
    }
    static std::string dart(int to, int action, int area, int value)
    {
        return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=" + std::to_string(action) +
               "&area=" + std::to_string(area) + "&value=" + std::to_string(value);
    }

    std::unique_ptr<StandinClient> ann, bob, cat;
};

// The member that a 2007 push carries as JSON text.
rapidjson::Document memberOf(const Message& m)
{
    rapidjson::Document d;
    if (m.has("battleUser") && m.at("battleUser").IsString())
        d.Parse(m.at("battleUser").GetString());
    return d;
}

TEST_F(MatchTest, EnteringARoomAnswersEveryMemberAndTellsTheOthers)
{
    Message first = ann->enter(0);
    ASSERT_TRUE(first.at("battleList").IsArray());
    EXPECT_EQ(first.at("battleList").Size(), 1u);

    Message second = bob->enter(0);
    EXPECT_EQ(second.integer("ErrorCode"), ErrorCode::Success);
    const auto& list = second.at("battleList");
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list[0]["UserID"].GetInt(), 1);
    EXPECT_FALSE(list[0]["isBattle"].GetBool());
    EXPECT_STREQ(list[0]["nickName"].GetString(), "Ann");
    EXPECT_STREQ(list[0]["Lang"].GetString(), "TW");
    EXPECT_STREQ(list[0]["HeadIcon"].GetString(), "ann.jpg");
    EXPECT_DOUBLE_EQ(list[0]["MPR"].GetDouble(), 2.5);
    EXPECT_DOUBLE_EQ(list[0]["PPD"].GetDouble(), 20.0);
    EXPECT_EQ(list[0]["Total"].GetInt(), 3);
    EXPECT_EQ(list[1]["UserID"].GetInt(), 2);

    Message entered = ann->next();
    EXPECT_EQ(entered.integer("ActionId"), ActionId::MemberChange);
    EXPECT_FALSE(entered.has("MsgId")) << "a push must not carry a message number";
    EXPECT_EQ(entered.integer("action"), 0);
    EXPECT_EQ(entered.integer("gameMode"), 0);
    EXPECT_EQ(memberOf(entered)["UserID"].GetInt(), 2);
    EXPECT_STREQ(memberOf(entered)["nickName"].GetString(), "Bob");

    // Another room's member hears nothing; a member who leaves is announced and gets no answer.
    cat->enter(1);
    bob->send("ActionId=2006&gameMode=0");
    Message left = ann->next();
    EXPECT_EQ(left.integer("action"), 1);
    EXPECT_EQ(memberOf(left)["UserID"].GetInt(), 2);
    EXPECT_TRUE(bob->drain().empty());
    EXPECT_TRUE(cat->drain().empty());
    EXPECT_TRUE(ann->drain().empty());
}

TEST_F(MatchTest, ChangingRoomsOrClosingTheConnectionLeavesTheRoom)
{
    ann->enter(0);
    bob->enter(0);
    ann->drain();
    bob->enter(2);
    Message left = ann->next();
    EXPECT_EQ(left.integer("action"), 1);
    EXPECT_EQ(left.integer("gameMode"), 0);
    cat->enter(2);
    EXPECT_EQ(bob->next().integer("action"), 0);
    cat.reset();
    Message gone = bob->next();
    EXPECT_EQ(gone.integer("action"), 1);
    EXPECT_EQ(memberOf(gone)["UserID"].GetInt(), 3);
}

TEST_F(MatchTest, AnAgreedInvitationStartsAMatchWithTheInviterAsMaster)
{
    struct Case
    {
        bool masterFirst;
        int first, last;
    } cases[] = {{true, 1, 2}, {false, 2, 1}};
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.masterFirst);
        ASSERT_EQ(server.control("reset"), "ok");
        SetUp();
        cat->enter(0);
        ann->enter(0);
        bob->enter(0);
        ann->drain();
        cat->drain();
        int n = ann->send(invitation(2, k.masterFirst, false, 2, 3));
        Message answer = ann->next();
        EXPECT_EQ(answer.integer("MsgId"), n);
        EXPECT_TRUE(answer.flag("success"));
        Message invite = bob->next();
        EXPECT_EQ(invite.integer("ActionId"), ActionId::Invitation);
        EXPECT_FALSE(invite.has("MsgId"));
        EXPECT_EQ(invite.integer("inviteId"), 1);
        EXPECT_EQ(invite.integer("gameMode"), 2);
        EXPECT_EQ(invite.integer("gameType"), 3);
        EXPECT_EQ(invite.flag("masterFirst"), k.masterFirst);
        EXPECT_FALSE(invite.flag("isRandom"));
        EXPECT_TRUE(invite.has("_isMatch"));

        // The answer's own copy of the choices does not change what the inviter chose.
        bob->send(
            "ActionId=2005&userId=1&gameMode=0&agree=true&gameType=0&masterFirst=true&isRandom=true&isMatch=false");
        for (auto* c : {ann.get(), bob.get()})
        {
            Message start = c->next();
            ASSERT_EQ(start.integer("ActionId"), ActionId::MatchStart);
            EXPECT_FALSE(start.has("MsgId"));
            const auto& info = start.at("battleinfo");
            EXPECT_EQ(info["masterId"].GetInt(), 1);
            EXPECT_STREQ(info["rtc_roomID"].GetString(), "darts-room-1");
            EXPECT_EQ(info["FirstAttackUser"]["UserID"].GetInt(), k.first);
            EXPECT_EQ(info["LastAttackUser"]["UserID"].GetInt(), k.last);
            EXPECT_TRUE(info["FirstAttackUser"]["NickName"].IsString());
            EXPECT_EQ(info["gameMode"].GetInt(), 2);
            EXPECT_EQ(info["gameType"].GetInt(), 3);
        }
        // The room's other member sees both become busy; the players keep each other listed.
        auto changes = cat->drain();
        ASSERT_EQ(changes.size(), 2u);
        for (const auto& m : changes)
        {
            EXPECT_EQ(m.integer("action"), 2);
            EXPECT_TRUE(memberOf(m)["isBattle"].GetBool());
        }
    }
}

TEST_F(MatchTest, InvitationsThatCannotStartAMatch)
{
    ann->enter(0);
    bob->enter(0);
    ann->drain();
    // Refused: the inviter hears "agree" false.
    ann->send(invitation(2, true, false));
    EXPECT_TRUE(ann->next().flag("success"));
    bob->next();
    bob->send(agreement(1, false));
    Message reject = ann->next();
    EXPECT_EQ(reject.integer("ActionId"), ActionId::InviteBattleAgree);
    EXPECT_FALSE(reject.has("MsgId"));
    EXPECT_FALSE(reject.flag("agree"));
    EXPECT_TRUE(reject.has("agree"));

    // An answer to an invitation that was never sent (or already answered) does nothing.
    bob->send(agreement(1, true));
    cat->send(agreement(1, true));
    EXPECT_TRUE(bob->drain().empty());
    EXPECT_TRUE(cat->drain().empty());
    EXPECT_TRUE(ann->drain().empty());

    // Inviting oneself, an unknown user or one who is not connected fails.
    ASSERT_EQ(server.control("account dan@x pw Dan D1"), "ok 4");
    for (int to : {1, 4, 99})
    {
        ann->send(invitation(to, true, false));
        Message m = ann->next();
        EXPECT_EQ(m.integer("ErrorCode"), ErrorCode::Success);
        EXPECT_TRUE(m.has("success"));
        EXPECT_FALSE(m.flag("success")) << to;
    }
}

TEST_F(MatchTest, ABusyUserTakesOnlyARematchFromTheOpponent)
{
    startMatch();
    cat->send(invitation(2, true, false));
    EXPECT_FALSE(cat->next().flag("success"));
    // The rematch from the results screen starts a new match between the same two.
    bob->send(invitation(1, false, true));
    EXPECT_TRUE(bob->next().flag("success"));
    Message invite = ann->next();
    EXPECT_TRUE(invite.flag("_isMatch"));
    ann->send(agreement(2, true));
    Message start = ann->next();
    EXPECT_EQ(start.at("battleinfo")["masterId"].GetInt(), 2);
    EXPECT_STREQ(start.at("battleinfo")["rtc_roomID"].GetString(), "darts-room-2");
    EXPECT_EQ(bob->next().integer("ActionId"), ActionId::MatchStart);
    // No one was told that the old match was left.
    for (const auto& m : ann->drain())
        EXPECT_NE(m.integer("ActionId"), ActionId::RemoteExitGame);
}

TEST_F(MatchTest, TheRelayCarriesActionsBetweenThePlayersWithTheSendersId)
{
    startMatch();
    struct Case
    {
        StandinClient* from;
        int to;
        StandinClient* reaches;
        int fromId;
    };
    // Ready to the master and to oneself, darts and a change both ways.
    Case cases[] = {{bob.get(), 1, ann.get(), 2},
                    {bob.get(), 2, bob.get(), 2},
                    {ann.get(), 2, bob.get(), 1},
                    {ann.get(), 1, ann.get(), 1}};
    int value = 1;
    for (const auto& k : cases)
    {
        // A "fromUserId" in the request is not the sender.
        k.from->send(dart(k.to, 2, 3, value) + "&fromUserId=3");
        Message m = k.reaches->next();
        EXPECT_EQ(m.integer("ActionId"), ActionId::OpponentAction);
        EXPECT_FALSE(m.has("MsgId"));
        EXPECT_EQ(m.integer("fromUserId"), k.fromId);
        EXPECT_EQ(m.integer("gameAction"), 2);
        EXPECT_EQ(m.integer("area"), 3);
        EXPECT_EQ(m.integer("value"), value++);
    }
    // Order per sender is kept.
    for (int i = 1; i <= 20; ++i)
        bob->send(dart(1, 2, 1, i));
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(ann->next().integer("value"), i);

    // The master's room notice reaches the second thrower, itself included.
    ann->send("ActionId=3002&toUserId=2&success=true");
    Message room = bob->next();
    EXPECT_EQ(room.integer("ActionId"), ActionId::AddWebRTC);
    EXPECT_TRUE(room.flag("success"));
    ann->send("ActionId=3002&toUserId=1&success=true");
    EXPECT_EQ(ann->next().integer("ActionId"), ActionId::AddWebRTC);

    // Nobody outside the match is reached, and the sender gets no answer of its own.
    ann->send(dart(3, 2, 1, 1));
    cat->send(dart(1, 2, 1, 1));
    cat->send("ActionId=3002&toUserId=1&success=true");
    EXPECT_TRUE(cat->drain().empty());
    EXPECT_TRUE(ann->drain().empty());
    EXPECT_TRUE(bob->drain().empty());
}

TEST_F(MatchTest, LeavingTheMatchAnswersAndTellsTheOpponentOnce)
{
    startMatch();
    int n = ann->send("ActionId=3005");
    Message answer = ann->next();
    EXPECT_EQ(answer.integer("MsgId"), n);
    EXPECT_EQ(answer.integer("ActionId"), ActionId::ExitGame);
    EXPECT_EQ(answer.integer("ErrorCode"), ErrorCode::Success);
    EXPECT_EQ(bob->next().integer("ActionId"), ActionId::RemoteExitGame);
    // The room hears that Ann is no longer busy.
    Message free = bob->next();
    EXPECT_EQ(free.integer("ActionId"), ActionId::MemberChange);
    EXPECT_EQ(free.integer("action"), 2);
    EXPECT_FALSE(memberOf(free)["isBattle"].GetBool());
    n = bob->send("ActionId=3005");
    EXPECT_EQ(bob->next().integer("MsgId"), n);
    // Bob's leaving tells Ann nothing but the change of his busy flag.
    auto later = ann->drain();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].integer("ActionId"), ActionId::MemberChange);
    // Out of the match, the relay reaches no one.
    bob->send(dart(1, 2, 1, 1));
    EXPECT_TRUE(bob->drain().empty());
    EXPECT_TRUE(ann->drain().empty());
    // A 3005 outside any match is still answered: the results screen waits for it.
    n = cat->send("ActionId=3005");
    EXPECT_EQ(cat->next().integer("MsgId"), n);
}

TEST_F(MatchTest, AnOpponentWhoseConnectionEndsIsGoneFromTheMatch)
{
    startMatch();
    bob.reset();
    Message left = ann->next();
    EXPECT_EQ(left.integer("ActionId"), ActionId::MemberChange);
    EXPECT_EQ(left.integer("action"), 1);
    EXPECT_EQ(ann->next().integer("ActionId"), ActionId::RemoteExitGame);
    EXPECT_TRUE(ann->drain().empty());
}

} // namespace

} // namespace darts_test
