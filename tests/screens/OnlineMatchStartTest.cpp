// The start of an online match: the rules objects take the two players, start scores, rounds and types
// from the room record, and the match screens meet a record without players without breaking.
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Director.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpGameScene.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketGameScene.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "online/matches/OnlineMatchPlayers.h"
#include "support/LoopbackServer.h"
#include "support/ScreenFixture.h"
#include "support/WireFrames.h"
#include "ui/FindNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;

namespace
{

// A 3001 push naming two players and the game; `last` empty leaves the last thrower out.
std::string roomPush(int mode, int type, const std::string& first, const std::string& last)
{
    // `first` and `last` are pasted in unquoted, so each must already be a complete JSON object,
    // as kAnn and kBob are.
    std::string info = R"("masterId":7,"rtc_roomID":"r1","gameMode":)" + std::to_string(mode) + R"(,"gameType":)" +
                       std::to_string(type) + R"(,"FirstAttackUser":)" + first;
    // An empty `last` has to drop the key as well: a bare "LastAttackUser": would make the frame
    // malformed JSON, while the test wants a well-formed record that merely lacks a player.
    if (!last.empty())
        info += R"(,"LastAttackUser":)" + last;
    return frames::push(ActionId::MatchStart, R"("battleinfo":{)" + info + "}");
}

// Ann has only a PPD and Bob only an MPR, so each takes a one-sided path of ratingClass. No field
// has the same value in both, so swapped players show up in the checks.
const std::string kAnn =
    R"({"UserID":7,"NickName":"Ann","Lang":"JP","HeadIcon":"ann.jpg","PPD":25.5,"MPR":0,"Total":12})";
const std::string kBob =
    R"({"UserID":9,"NickName":"Bob","Lang":"US","HeadIcon":"bob.jpg","PPD":0,"MPR":3.1,"Total":4})";

// The rules objects, Context::mPlayerList and the client are static state that outlives a test, so
// whatever a test leaves in them would reach the next one unless TearDown clears it.
class OnlineMatchStartTest : public darts_test::ScreenTest
{
protected:
    void TearDown() override
    {
        OnlineGameOneLogic::removeAllData();
        OnlineCountUpGameLogic::removeAllData();
        OnlineCricketGameLogic::removeAllData();
        Context::mPlayerList.clear();
        OnlineCenter::purge();
        ScreenTest::TearDown();
    }
    // The record as the client stores it from the server's push.
    static void startRoom(int mode, int type, const std::string& last = kBob)
    {
        // The frame goes straight into the client without a server, and the record can be read as
        // soon as this returns. Call it before a rules object's init, which reads the record.
        // Passing "" for `last` gives the record that lacks the last thrower.
        OnlineCenter::getInstance()->receive(roomPush(mode, type, kAnn, last), false);
    }
};

TEST_F(OnlineMatchStartTest, TheRatingClassMixesPpdAndMprClasses)
{
    // The expected classes come from MyUtility, so this test pins how the two are mixed and not
    // the ranking tables themselves.
    const float ppdClass = MyUtility::getPPDRanking(25.5f);
    const float mprClass = MyUtility::getMPRRanking(3.1f);
    // A figure of 0 counts as absent: the other class stands alone and is not halved.
    EXPECT_EQ(OnlineMatchPlayers::ratingClass(25.5f, 0), static_cast<int>(ppdClass));
    EXPECT_EQ(OnlineMatchPlayers::ratingClass(0, 3.1f), static_cast<int>(mprClass));
    // The mean is taken on the fractional classes and cut to an int last. Classes of 5.6 and 6.6
    // would give 6.1 and so 6; cutting them first would give (5 + 6) / 2 = 5.5 and so 5.
    EXPECT_EQ(OnlineMatchPlayers::ratingClass(25.5f, 3.1f), static_cast<int>((ppdClass + mprClass) / 2));
}

TEST_F(OnlineMatchStartTest, EachRulesObjectTakesThePlayersScoresRoundsAndTypeOfTheRecord)
{
    struct Case
    {
        const char* name;
        int mode;
        int type;
        std::function<void()> init;
        std::function<int()> start;
        std::function<int()> rounds;
        int wantStart;
        // The default lets rows with nothing further to check leave this member out.
        int wantRounds;
        // The type the rules object keeps, and its per-player records.
        std::function<bool()> kept = [] { return true; };
    };
    // These fetch the instance on every call, so no row holds on to an object across the
    // removeAllData calls in the loop.
    auto one = [] { return OnlineGameOneLogic::getInstance(); };
    auto countUp = [] { return OnlineCountUpGameLogic::getInstance(); };
    auto cricket = [] { return OnlineCricketGameLogic::getInstance(); };
    auto oneInit = [one] { one()->init(2); };
    auto oneStart = [one] { return one()->getStandarScore(); };
    auto oneRounds = [one] { return one()->getTotalRound(); };
    // Builds the init function for one count-up type; `t` is copied because the returned function
    // runs long after this call has ended.
    auto countUpInit = [countUp](CountUpType t) { return [countUp, t] { countUp()->init(2, t); }; };
    auto countUpStart = [countUp] { return countUp()->getStandarScore(); };
    auto countUpRounds = [countUp] { return countUp()->getTotalRound(); };
    // The type only has meaning within its mode: 0 is 501 in mode 0 but standard cricket in mode
    // 1. The 01 init receives just the player count, so 501 or 701 must come from the record.
    // Cricket's `start` is a constant 0; its start score is checked on the players instead.
    const std::vector<Case> cases{
        {"501", 0, 0, oneInit, oneStart, oneRounds, 501, 15},
        {"701", 0, 1, oneInit, oneStart, oneRounds, 701, 15},
        {"unknown 01 type plays 501", 0, 6, oneInit, oneStart, oneRounds, 501, 15},
        {"count up", 2, 2, countUpInit(COUNT_UP), countUpStart, countUpRounds, 0, 8,
         [countUp] { return countUp()->getCountUpType() == COUNT_UP; }},
        {"cricket count up", 2, 3, countUpInit(CRICKET_COUNT_UP), countUpStart, countUpRounds, 0, 8,
         [countUp] { return countUp()->getCountUpType() == CRICKET_COUNT_UP; }},
        {"half it", 2, 4, countUpInit(HALF_IT), countUpStart, countUpRounds, 40, 9,
         [countUp] { return countUp()->getCountUpType() == HALF_IT && countUp()->getPlayerCount() == 2; }},
        {"cricket", 1, 0, [cricket] { cricket()->init(CRICKET_STANDARD, 2); }, [] { return 0; },
         [cricket] { return cricket()->getTotalRound(); }, 0, 20,
         [cricket]
         {
             return cricket()->getGameType() == CRICKET_STANDARD && cricket()->getAreaList().size() == 2 &&
                    cricket()->getPlayerCount() == 2;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineGameOneLogic::removeAllData();
        OnlineCountUpGameLogic::removeAllData();
        OnlineCricketGameLogic::removeAllData();
        // Four blank players stand for an earlier game. An init that appended would leave six and
        // one that filled in place would leave four; only a rebuilt list has two.
        Context::mPlayerList.assign(4, Player());
        startRoom(c.mode, c.type);
        c.init();
        EXPECT_EQ(c.start(), c.wantStart);
        EXPECT_EQ(c.rounds(), c.wantRounds);
        EXPECT_TRUE(c.kept());
        // Must be an ASSERT, since the references below index entries 0 and 1. A failure here ends
        // the whole test, so later rows do not run.
        ASSERT_EQ(Context::mPlayerList.size(), 2u) << "the list holds the two players only";
        // List order is throwing order: FirstAttackUser comes first, LastAttackUser second.
        const Player& first = Context::mPlayerList[0];
        const Player& last = Context::mPlayerList[1];
        EXPECT_EQ(first.userId, 7);
        EXPECT_EQ(first.name, "Ann");
        EXPECT_EQ(first.lang, "JP");
        EXPECT_EQ(first.headIconUrl, "ann.jpg");
        EXPECT_EQ(first.battleTotal, 12);
        EXPECT_EQ(first.ratingClass, OnlineMatchPlayers::ratingClass(25.5f, 0));
        EXPECT_EQ(last.userId, 9);
        EXPECT_EQ(last.name, "Bob");
        EXPECT_EQ(last.lang, "US");
        EXPECT_EQ(last.headIconUrl, "bob.jpg");
        EXPECT_EQ(last.battleTotal, 4);
        EXPECT_EQ(last.ratingClass, OnlineMatchPlayers::ratingClass(0, 3.1f));
        for (const Player& p : Context::mPlayerList)
        {
            // Both scores begin at the start score, so in the half-it row each player holds 40 in
            // both.
            EXPECT_EQ(p.standardScore, c.wantStart);
            EXPECT_EQ(p.total_Score, c.wantStart);
            EXPECT_EQ(p.inOption, 0);
            EXPECT_EQ(p.outOption, 0);
            EXPECT_EQ(p.bullEye, 0);
        }
    }
}

// The client keeps no record that lacks a player, so the rules objects meet that case as no record at all
// (also after the connection closed): no stale players of an earlier game stay behind, and nothing breaks.
TEST_F(OnlineMatchStartTest, WithoutARecordOfBothPlayersNoMatchHasPlayers)
{
    for (bool lacking : {false, true})
    {
        SCOPED_TRACE(lacking ? "a record lacking the last thrower" : "no record");
        OnlineCenter::purge();
        if (lacking)
            startRoom(0, 0, "");
        // The precondition for everything below. In the second round it also shows that the client
        // refused the incomplete record.
        ASSERT_EQ(OnlineCenter::getInstance()->getBattleInfo(), nullptr);
        // As many stale entries as init(2) asks for, so a list left untouched would look
        // plausible; only an empty one passes.
        Context::mPlayerList.assign(2, Player());
        OnlineGameOneLogic::removeAllData();
        OnlineGameOneLogic::getInstance()->init(2);
        EXPECT_TRUE(Context::mPlayerList.empty());
        // The count follows the record and not the argument: init was given 2 and still reports 0.
        EXPECT_EQ(OnlineGameOneLogic::getInstance()->getPlayerCount(), 0);
        OnlineCountUpGameLogic::getInstance()->init(2, HALF_IT);
        EXPECT_EQ(OnlineCountUpGameLogic::getInstance()->getPlayerCount(), 0);
        OnlineCricketGameLogic::getInstance()->init(CRICKET_STANDARD, 2);
        EXPECT_TRUE(OnlineCricketGameLogic::getInstance()->getAreaList().empty());
        // The screens meet no players and break nothing.
        director()->replaceScene(OnlineGameOneScene::createScene());
        // Inside the fixture this is the inherited member function, not the namespace alias that
        // roomPush uses.
        frames(2);
        // Ten seconds let the scene's timed steps run with an empty player list, beyond merely
        // being built.
        step(10.0);
        director()->replaceScene(OnlineCountUpGameScene::createScene());
        frames(2);
        step(10.0);
        director()->replaceScene(OnlineCricketGameScene::createScene());
        frames(2);
        step(10.0);
        // Reaching this line shows that the first two scenes ran through; the last must also still
        // be the running scene.
        EXPECT_NE(running<OnlineCricketGameScene>(), nullptr);
    }
}

} // namespace
