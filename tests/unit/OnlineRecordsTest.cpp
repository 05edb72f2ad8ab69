// The answer and push records: members taken only by exact name and type, the defaults otherwise.
#include "core/MyUtility.h"
#include "online/client/BaseResult.h"
#include "online/client/BattleRoomInfo.h"
#include "online/client/BattleUser.h"
#include "online/client/BattleUserAction.h"
#include "online/client/GameData.h"
#include "online/client/InviteBattleInfo.h"
#include "online/client/OnlineUserFriendsProfile.h"
#include "online/client/OnlineUserProfile.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using wire::ActionId;

// A missing number reads as 0, which is also a legal value, so the has functions are the only way
// to tell the two apart. The good header shows it with an error code of 0 that was really sent.
TEST(OnlineRecords, TheHeaderAndItsMissingNumber)
{
    BaseResult h(R"({"MsgId":5,"ActionId":1004,"ErrorCode":0})");
    EXPECT_EQ(h.getMsgID(), 5);
    EXPECT_TRUE(h.hasMsgID());
    EXPECT_EQ(h.getActionID(), ActionId::Login);
    EXPECT_EQ(h.getErrorCode(), 0);

    // Three texts are no JSON object at all, one has members of the wrong type, and the last holds
    // 2 to the power of 32. That number does not fit an int and would wrap to 0 if it were simply
    // cut down, so it has to count as missing.
    for (const char* text :
         {"not json", "[1,2]", "", R"({"MsgId":"5","ActionId":2.0,"ErrorCode":null})", R"({"MsgId":4294967296})"})
    {
        SCOPED_TRACE(text);
        BaseResult bad(text);
        EXPECT_FALSE(bad.hasMsgID());
        EXPECT_FALSE(bad.hasActionID());
        EXPECT_EQ(bad.getActionID(), 0);
        EXPECT_EQ(bad.getErrorCode(), 0);
    }
}

// One table over the type rules: what each kind of JSON value gives an int, a number, a bool and a text.
TEST(OnlineRecords, TheTypeRulesOfEveryKindOfField)
{
    // The same piece of JSON is placed in an int, a number and a text member at once, so each row
    // shows which of the three accept it. A refused member keeps its default and does not stop the
    // others from being read: 3.5 leaves Total at 0 yet sets PPD.
    struct Case
    {
        const char* value;
        int total;        // an int field: "Total"
        float ppd;        // a number field: "PPD"
        std::string lang; // a text field: "Lang"
    };
    const Case cases[] = {
        {"30", 30, 30.0f, ""},   {"3.5", 0, 3.5f, ""},      {"-7", -7, -7.0f, ""}, {"2147483648", 0, 2147483648.0f, ""},
        {"1e39", 0, 0.0f, ""}, // beyond float range: the default stays
        {"-1e300", 0, 0.0f, ""}, {"\"12\"", 0, 0.0f, "12"}, {"null", 0, 0.0f, ""}, {"true", 0, 0.0f, ""},
        {"[1]", 0, 0.0f, ""},    {"{}", 0, 0.0f, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        const std::string v = c.value;
        // The value is pasted in unquoted, so the quotes around "12" in the table are part of the
        // JSON and make it a string.
        OnlineUserProfile p(R"({"Total":)" + v + R"(,"PPD":)" + v + R"(,"Lang":)" + v + "}");
        EXPECT_EQ(p.getTotal(), c.total);
        EXPECT_FLOAT_EQ(p.getPPD(), c.ppd);
        EXPECT_EQ(p.getLang(), c.lang);
        InviteBattleInfo i(R"({"masterFirst":)" + v + "}");
        // Only the literal true sets the flag. Numbers, strings and containers leave it false
        // instead of being converted.
        EXPECT_EQ(i.isMasterFirst(), v == "true");
    }
    InviteBattleInfo yes(
        R"({"masterFirst":true,"isRandom":false,"inviteId":3,"gameMode":1,"gameType":5,"_isMatch":true})");
    EXPECT_TRUE(yes.isMasterFirst());
    EXPECT_FALSE(yes.isRandom());
    EXPECT_EQ(yes.getUserId(), 3);
    EXPECT_EQ(yes.getGameMode(), 1);
    EXPECT_EQ(yes.getGameType(), 5);
    // Without its member a flag reads false, the same as one sent as false.
    InviteBattleInfo none(R"({"inviteId":3,"isMatch":true})");
    EXPECT_FALSE(none.isMasterFirst());
    EXPECT_FALSE(none.isRandom());
}

// Names are compared with their case: the trailing nickName does not replace NickName. UserID and
// UserId are both accepted for one field, and the checks further down show that each works alone.
// Whole numbers are fine for the rating fields, as PPD 22 shows.
TEST(OnlineRecords, AProfileTakesEveryMemberByItsExactName)
{
    OnlineUserProfile p(R"({"VexloId":"ann1","NickName":"Ann","SessionID":"s1","Signature":"hi","Lang":"JP",
        "HeadIcon":"a.jpg","UserID":7,"UserId":9,"PPR":1.5,"PPD":22,"MPR":2.25,"MPD":3,"Total":12,
        "LoginTime":1700000000123,"nickName":"wrong"})");
    EXPECT_EQ(p.getVexloId(), "ann1");
    EXPECT_EQ(p.getNickName(), "Ann");
    EXPECT_EQ(p.getSessionID(), "s1");
    EXPECT_EQ(p.getSignature(), "hi");
    EXPECT_EQ(p.getLang(), "JP");
    EXPECT_EQ(p.getHeadIcon(), "a.jpg");
    EXPECT_EQ(p.getUserID(), 9) << "the second of UserID and UserId wins";
    EXPECT_FLOAT_EQ(p.getPPR(), 1.5f);
    EXPECT_FLOAT_EQ(p.getPPD(), 22.0f);
    EXPECT_FLOAT_EQ(p.getMPR(), 2.25f);
    EXPECT_FLOAT_EQ(p.getMPD(), 3.0f);
    EXPECT_EQ(p.getTotal(), 12);
    EXPECT_EQ(OnlineUserProfile(R"({"UserId":9})").getUserID(), 9);
    EXPECT_EQ(OnlineUserProfile(R"({"UserID":7})").getUserID(), 7);
    OnlineUserProfile nulls(R"({"Lang":null,"HeadIcon":null})");
    EXPECT_EQ(nulls.getLang(), "");
    EXPECT_EQ(nulls.getHeadIcon(), "");
}

// The outer masterId of 1 is a decoy; the room must take the 3 inside battleinfo. The user
// pointers belong to the room object, so they are used only while it is in scope.
TEST(OnlineRecords, TheRoomRecordReadsOnlyBattleinfoAndOwnsItsPlayers)
{
    BattleRoomInfo room(R"({"masterId":1,"battleinfo":{"masterId":3,"rtc_roomID":"r-9",
        "FirstAttackUser":{"UserID":3,"HeadIcon":"h.jpg","NickName":"Ann","Lang":"JP","MPR":2,"PPD":20.5,"Total":4},
        "LastAttackUser":{"UserID":4},"gameMode":2,"gameType":4}})");
    EXPECT_EQ(room.getMasterID(), 3);
    EXPECT_TRUE(room.isRoomMaster(3));
    EXPECT_FALSE(room.isRoomMaster(4));
    EXPECT_EQ(room.getRTCRoomID(), "r-9");
    ASSERT_NE(room.getFirstUser(), nullptr);
    EXPECT_EQ(room.getFirstUser()->userId, 3);
    EXPECT_EQ(room.getFirstUser()->headIcon, "h.jpg");
    EXPECT_EQ(room.getFirstUser()->nickName, "Ann");
    EXPECT_EQ(room.getFirstUser()->lang, "JP");
    EXPECT_FLOAT_EQ(room.getFirstUser()->mpr, 2.0f);
    EXPECT_FLOAT_EQ(room.getFirstUser()->ppd, 20.5f);
    EXPECT_EQ(room.getFirstUser()->total, 4);
    ASSERT_NE(room.getLastUser(), nullptr);
    EXPECT_EQ(room.getLastUser()->userId, 4);
    EXPECT_EQ(room.getLastUser()->nickName, "");
    EXPECT_EQ(room.getGameMode(), 2);
    EXPECT_EQ(room.getGameType(), 4);

    // A player given as text and not as an object is left null without spoiling the other one.
    // Callers therefore have to check each pointer separately.
    BattleRoomInfo half(R"({"battleinfo":{"FirstAttackUser":{"UserID":3},"LastAttackUser":"4"}})");
    EXPECT_NE(half.getFirstUser(), nullptr);
    EXPECT_EQ(half.getLastUser(), nullptr);
    BattleRoomInfo none(R"({"battleinfo":[]})");
    EXPECT_EQ(none.getMasterID(), 0);
    EXPECT_EQ(none.getFirstUser(), nullptr);
}

// The member is a JSON text inside a JSON string, so it is parsed a second time after the outer
// object. Its name key here is nickName with a small n, unlike NickName in the profiles.
TEST(OnlineRecords, AMemberChangeCarriesItsMemberAsText)
{
    BattleUserAction change(
        R"({"action":2,"gameMode":1,"battleUser":"{\"UserID\":5,\"isBattle\":true,\"nickName\":\"Bo\",\"Lang\":null,\"PPD\":30,\"MPR\":1.5,\"Total\":8,\"HeadIcon\":null}"})");
    EXPECT_EQ(change.getAction(), 2);
    EXPECT_EQ(change.getGameMode(), 1);
    auto user = change.getUesr();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getUserID(), 5);
    EXPECT_TRUE(user->isBattle());
    EXPECT_EQ(user->getName(), "Bo");
    EXPECT_EQ(user->getLang(), "") << "this reader keeps a null country empty, unlike the list reader";
    EXPECT_EQ(user->getHeadIcon(), "");
    EXPECT_FLOAT_EQ(user->getPPD(), 30.0f);
    EXPECT_FLOAT_EQ(user->getMPR(), 1.5f);
    EXPECT_EQ(user->getTotal(), 8);

    // The same member sent as a plain object is not accepted, and a missing one is no error
    // either. Both give an empty pointer, so it must be tested before use.
    EXPECT_FALSE(BattleUserAction(R"({"action":0,"battleUser":{"UserID":5,"isBattle":false}})").getUesr());
    EXPECT_FALSE(BattleUserAction(R"({"action":0})").getUesr());
}

// Converting a float outside the int range is undefined in C++, so the limits have to be applied
// before the conversion: 3e9 becomes 2147483647. NaN fits neither limit and becomes 0. Truncation
// goes towards zero, so -12.9 gives -12.
TEST(OnlineRecords, SetTotalTruncatesAndClamps)
{
    struct Case
    {
        float in;
        int out;
    };
    const Case cases[] = {{12.9f, 12},
                          {-12.9f, -12},
                          {0.0f, 0},
                          {3e9f, std::numeric_limits<int>::max()},
                          {-3e9f, std::numeric_limits<int>::min()},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
                          {std::nanf(""), 0}};
    for (const Case& c : cases)
    {
        BattleUser u(1, false);
        u.setTotal(c.in);
        EXPECT_EQ(u.getTotal(), c.out) << c.in;
    }
}

TEST(OnlineRecords, GameDataAndItsSender)
{
    GameData d(R"({"fromUserId":4,"gameAction":2,"area":3,"value":20})");
    EXPECT_EQ(d.getFromUserId(), 4);
    EXPECT_EQ(d.getGameAction(), 2);
    EXPECT_EQ(d.getArea(), 3);
    EXPECT_EQ(d.getValue(), 20);
    // A number in quotes and a fraction are both refused for int members, and the fraction is not
    // truncated to 2.
    GameData bad(R"({"fromUserId":"4","gameAction":2.5})");
    EXPECT_EQ(bad.getFromUserId(), 0);
    EXPECT_EQ(bad.getGameAction(), 0);
}

// Of the four entries, the 5 and the "x" are dropped without leaving gaps, so the profile of user
// 2 moves up to index 1. Positions in the list are therefore not positions in the answer.
TEST(OnlineRecords, AFriendListSkipsWhatIsNotAProfileAndSharesItsEntries)
{
    OnlineUserFriendsProfile list(
        R"({"result":[{"UserID":1,"NickName":"A","PPD":20,"PPR":60,"MPR":2,"MPD":2.5,"Lang":null,"Total":3,"HeadIcon":"x.jpg","Signature":"s"},
            5, "x", {"UserID":2,"Lang":"JP"}]})");
    auto friends = list.getFriendList();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0]->getUserID(), 1);
    EXPECT_EQ(friends[0]->getNickName(), "A");
    EXPECT_FLOAT_EQ(friends[0]->getPPR(), 60.0f);
    EXPECT_FLOAT_EQ(friends[0]->getMPD(), 2.5f);
    EXPECT_EQ(friends[0]->getLang(), "");
    EXPECT_EQ(friends[0]->getTotal(), 3);
    EXPECT_EQ(friends[0]->getHeadIcon(), "") << "a list entry reads no picture";
    EXPECT_EQ(friends[0]->getSignature(), "");
    EXPECT_EQ(friends[1]->getLang(), "JP");
    // Each call may return a new list, but its entries point to the same profiles, so a change
    // made through one list is seen through the other.
    EXPECT_EQ(list.getFriendList()[0], friends[0]) << "the same shared profile";
    EXPECT_TRUE(OnlineUserFriendsProfile(R"({"result":{"UserID":1}})").getFriendList().empty());
    EXPECT_TRUE(OnlineUserFriendsProfile("[]").getFriendList().empty());
}

// The class comes from PPD and MPD; MPR is set but has no effect, as the first row shows, where an
// MPR of 5 alone still gives class 1. A single positive value decides by itself, and two give the
// mean of their classes.
TEST(OnlineRecords, TheRankingClassOfAProfile)
{
    struct Case
    {
        float ppd, mpd, mpr;
        int expected;
    };
    // The rating functions return classes in floating point while getRanking is compared as an
    // int. Taking the expected values from those functions keeps this test on how the classes are
    // combined; the bounds have their own test.
    auto ppdClass = [](float v) { return static_cast<int>(MyUtility::getPPDRanking(v)); };
    auto mprClass = [](float v) { return static_cast<int>(MyUtility::getMPRRanking(v)); };
    const Case cases[] = {
        {0, 0, 5, 1},
        {25, 0, 0, ppdClass(25)},
        {0, 2.5f, 0, mprClass(2.5f)},
        {25, 2.5f, 9, static_cast<int>((MyUtility::getPPDRanking(25) + MyUtility::getMPRRanking(2.5f)) / 2)},
        {-3, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        OnlineUserProfile p;
        p.setPPD(c.ppd);
        p.setMPD(c.mpd);
        p.setMPR(c.mpr);
        EXPECT_EQ(p.getRanking(), c.expected) << c.ppd << " " << c.mpd;
    }
}
