// The waiting room against the stand-in game server, with the network held and the clock virtual: the
// loading indicator, the member filters, member changes and list replacements, invitations both ways,
// the start of a match, and the ways out. The other members' side comes as the server's pushes.
#include "online/lobby/OnlineRoomScene.h"
#include "board/HostNatives.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/Player.h"
#include "host/Host.h"
#include "layouts/InviteBattleLayout.h"
#include "layouts/OnlineRoomSceneLayout.h"
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/LoginProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/common/InviteUserDailog.h"
#include "online/common/InviteUserResultDailog.h"
#include "online/common/OnlineMessageBox.h"
#include "online/lobby/OnlineMenuScene.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpGameScene.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketGameScene.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "shell/MainScene.h"
#include "support/ScreenFixture.h"
#include "support/StandinServer.h"
#include "support/TestEnvironment.h"
#include "support/WireFrames.h"
#include "ui/FindNode.h"
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;

using net::EventQueue;
namespace L = layouts::OnlineRoomScene;
namespace Card = layouts::online_room_userinfo_Layer;
namespace Invite = layouts::InviteBattle;

namespace
{

// Builds one member record by plain concatenation. Nothing is escaped, so nick and lang must hold
// no quotes or backslashes. busy becomes isBattle; the ratings are the same for every member
// because no test looks at them.
std::string member(int id, const std::string& nick, const std::string& lang, bool busy = false)
{
    return "{\"UserID\":" + std::to_string(id) + ",\"isBattle\":" + (busy ? "true" : "false") + ",\"nickName\":\"" +
           nick + "\",\"Lang\":\"" + lang + "\",\"MPR\":0,\"PPD\":20,\"Total\":3,\"HeadIcon\":\"\"}";
}

// Joins ready-made records into the room's full list. The comma goes before every record but the
// first, so an empty vector still gives a valid empty array.
std::string memberList(const std::vector<std::string>& members)
{
    std::string list = "\"battleList\":[";
    for (size_t i = 0; i < members.size(); ++i)
        list += (i ? "," : "") + members[i];
    return frames::bare(ActionId::RoomMemberList, list + "]");
}

// A member change: the member travels as JSON text inside a string.
std::string memberChange(int action, int mode, const std::string& who)
{
    // The record sits inside a JSON string, so its quotes are escaped: {"UserID":3 becomes
    // {\"UserID\":3. Backslashes are copied as they are, so who must not contain one already.
    std::string quoted;
    for (char c : who)
        quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return frames::bare(ActionId::MemberChange, "\"action\":" + std::to_string(action) + ",\"gameMode\":" +
                                                    std::to_string(mode) + ",\"battleUser\":\"" + quoted + "\"");
}

// A player of a match record. The key here is NickName, while a room member has nickName, so the
// two builders cannot stand in for each other.
std::string player(int id, const std::string& nick)
{
    return "{\"UserID\":" + std::to_string(id) + ",\"HeadIcon\":\"\",\"NickName\":\"" + nick +
           "\",\"Lang\":\"JP\",\"MPR\":1.5,\"PPD\":20,\"Total\":4}";
}

// With bothPlayers false the LastAttackUser key is left out altogether instead of being sent as
// null. The user, Ann, is both the master and the first attacker.
std::string matchStart(int mode, int type, bool bothPlayers = true)
{
    return frames::bare(ActionId::MatchStart,
                        "\"battleinfo\":{\"masterId\":1,\"rtc_roomID\":\"r1\",\"FirstAttackUser\":" + player(1, "Ann") +
                            (bothPlayers ? ",\"LastAttackUser\":" + player(2, "Bob") : std::string()) +
                            ",\"gameMode\":" + std::to_string(mode) + ",\"gameType\":" + std::to_string(type) + "}");
}

// The room's members in every test: the user (1, Ann) is from JP; 4 and 5 are friends, 5 listed twice.
const std::vector<std::string> kMembers{
    member(2, "Bob", "JP"), member(3, "Cat", "US"),       member(4, "Dan", "JP"),
    member(5, "Eve", "GB"), member(6, "Fay", "JP", true),
};
// Friend 9 is not in kMembers, so the friends filter yields 4, 5, 5 until a member with that id
// enters.
const char* const kFriends = "next 1007 raw {\"MsgId\":{msgid},\"ActionId\":1007,\"ErrorCode\":0,\"result\":"
                             "[{\"UserID\":4},{\"UserID\":5},{\"UserID\":5},{\"UserID\":9}]}";

using Ids = std::vector<int>;

// Keeps order and duplicates, so comparing two id lists also checks the order of the cards and a
// member listed twice.
Ids idsOf(const std::vector<std::shared_ptr<BattleUser>>& list)
{
    Ids ids;
    for (const auto& m : list)
        ids.push_back(m->getUserID());
    return ids;
}

class OnlineRoomSceneTest : public darts_test::ScreenTest
{
protected:
    // The order matters: the queue is held before anything connects, and the server's address and
    // the account are set before the login uses them. A failed ASSERT here makes GoogleTest skip
    // the test body, while TearDown still runs.
    void SetUp() override
    {
        ScreenTest::SetUp();
        dir_ = std::make_unique<darts_test::TempWritableDir>();
        host::Host::instance().reset();
        board::registerHostNatives();
        ASSERT_TRUE(server.ok()) << server.startError();
        EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        // The reply carries the new account's id, 1, which the later "push 1" and "drop 1" control
        // lines rely on.
        ASSERT_EQ(server.control("account ann@x pw Ann A1 Lang=JP"), "ok 1");
        // Recording starts before the login, so a test that counts frames first drains the older
        // traffic or filters by action.
        OnlineCenter::recordTraffic(true);
        auto request = std::make_unique<LoginProtocol>();
        request->setAccount("ann@x");
        request->setPwd("pw");
        OnlineCenter::getInstance()->login(std::move(request), nullptr);
        ASSERT_TRUE(await(ActionId::Login));
        ASSERT_TRUE(OnlineCenter::getInstance()->IsLogin());
    }
    // The screens go first, while the client they use still exists. Leftover notifications are
    // cleared before the hold is lifted, so that none is delivered into the next test.
    void TearDown() override
    {
        ScreenTest::TearDown();
        OnlineCenter::purge();
        OnlineCenter::recordTraffic(false);
        EventQueue::instance().clear();
        EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        host::Host::instance().reset();
        dir_.reset();
    }

    // Delivers the held notifications up to the message with that ActionId.
    static bool await(int action)
    {
        // The kind is tested before the data is parsed, so a Close event is never read as a
        // message. Messages with other action ids that are queued ahead are delivered on the way.
        // The result is false when nothing matches within 5 seconds.
        return EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel,
            [&](const net::Event& e)
            { return e.kind == net::Event::Kind::Message && BaseResult(e.data).getActionID() == action; },
            std::chrono::seconds(5));
    }
    // A close carries no action id, so await cannot find it; this matches on the event's kind
    // alone.
    static bool awaitClose()
    {
        return EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Close; },
            std::chrono::seconds(5));
    }
    // The server sends `json` to the user; it is delivered.
    void push(const std::string& json)
    {
        // The action id to wait for is read from the pushed text itself, so json must carry one. A
        // failing ASSERT leaves just this helper and the test goes on, which is why the text is
        // printed with it.
        ASSERT_EQ(server.control("push 1 " + json), "ok");
        ASSERT_TRUE(await(BaseResult(json).getActionID())) << json;
    }
    // Opens the room of `mode`; with `answered` its entry answer is delivered and the fixture's members
    // arrive.
    OnlineRoomScene* enter(int mode = 0, bool answered = true)
    {
        // The director swaps scenes on the next frame, so one frame must run before the room can
        // be looked up. The result is null if another screen is running, and callers check for
        // that.
        director()->replaceScene(OnlineRoomScene::createScene(mode));
        frames(1);
        OnlineRoomScene* room = running<OnlineRoomScene>();
        if (room && answered)
        {
            // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void.
            EXPECT_TRUE(await(ActionId::EnterRoom));
            push(memberList(kMembers));
        }
        return room;
    }
    // A room past its loading, showing the filter of that button.
    OnlineRoomScene* listing(const char* filterButton = nullptr, int mode = 0)
    {
        OnlineRoomScene* room = enter(mode);
        // A new room lists the user's country already.
        if (room && filterButton && std::string(filterButton) != L::kButtonLocal)
        {
            // Compared as text, since two char pointers with equal content may still differ.
            const bool friends = std::string(filterButton) == L::kButtonFriend;
            if (friends)
            {
                // The friends answer must be prepared before the tap, because the tap is what
                // sends the request.
                EXPECT_EQ(server.control(kFriends), "ok");
            }
            EXPECT_TRUE(tapIn(room, filterButton));
            if (friends)
            {
                EXPECT_TRUE(await(ActionId::GetFriends));
            }
        }
        // A loading stands for at least 2 s, so 2.1 s is just enough to get past it with the list
        // shown.
        step(2.1);
        return room;
    }
    testing::AssertionResult tapIn(OnlineRoomScene* room, const std::string& path)
    {
        return tap(layoutPart(room, L::kRoot, path));
    }
    // The text of the room's message box; empty when it shows none.
    static std::string box(OnlineRoomScene* room)
    {
        // A null room also reads as no box, so a failed lookup shows up as a text mismatch and not
        // as a crash.
        Node* shown = room ? room->getChildByName(AlertDailogLayer::kName) : nullptr;
        return shown ? textOf(layoutPart(shown, "Layer", "dailog/Text"), "dailog/Text") : std::string();
    }
    // The sounds since the last call, without the click of a box that pops in.
    std::vector<std::string> effects()
    {
        // sounds() hands out what was played and forgets it, so calling this also resets the
        // record. The click is removed wherever it occurs; a test that cares about it must use
        // sounds() directly.
        std::vector<std::string> played = sounds();
        played.erase(std::remove(played.begin(), played.end(), "audio/btn.mp3"), played.end());
        return played;
    }
    static std::string text(const char* key) { return Language::getStringByKey(key); }
    // The strip counts as shown when it exists, is visible and has no box over it. The room must
    // not be null.
    static bool stripShown(OnlineRoomScene* room)
    {
        return room->getTableView() && room->getTableView()->isVisible() && !room->getChildByName("AlertDailog");
    }
    // The client's own member list, which the filter does not narrow; it is compared with the
    // shown list to tell the two apart.
    static Ids clientIds() { return idsOf(OnlineCenter::getInstance()->getBattleUserList()); }
    // Collects the room's direct children of type T in child order, so with several dialogs open
    // the last opened is at the back.
    template <class T>
    static std::vector<T*> dialogs(OnlineRoomScene* room)
    {
        std::vector<T*> found;
        for (Node* child : room->getChildren())
            if (auto* d = dynamic_cast<T*>(child))
                found.push_back(d);
        return found;
    }
    // Null when there is no strip yet or no cell at that index. Indexes count from 0 in the order
    // of the shown list, not by user id.
    Node* card(OnlineRoomScene* room, ssize_t idx)
    {
        ui::TableViewCell* cell = room->getTableView() ? room->getTableView()->cellAtIndex(idx) : nullptr;
        return cell ? cell->getChildByName(Card::kPanel) : nullptr;
    }
    // The frames sent since the last call that carry `action`.
    static std::vector<std::string> sent(int action)
    {
        // Taking the traffic empties the whole record, including frames of other actions. Tests
        // therefore call this once and ignore the result to start counting afresh, and cannot ask
        // for two actions in a row.
        std::vector<std::string> frames;
        const std::string mark = "ActionId=" + std::to_string(action);
        for (const std::string& line : OnlineCenter::takeTraffic())
        {
            // rfind with position 0 is a starts-with test, which leaves out lines that were not
            // sent.
            size_t at = line.rfind("sent ", 0) == 0 ? line.find(mark) : std::string::npos;
            // The id must end the line or be followed by an ampersand; otherwise a search for 200
            // would also match ActionId=2003.
            if (at != std::string::npos && (at + mark.size() == line.size() || line[at + mark.size()] == '&'))
                frames.push_back(line);
        }
        return frames;
    }

    darts_test::StandinServer server;
    std::unique_ptr<darts_test::TempWritableDir> dir_;
};

// Walks one room through three kinds of loading: the entry, a filter over a list already present,
// and the friends filter that needs an answer. Steps of virtual time just short of and just past
// each limit pin down when the strip appears.
TEST_F(OnlineRoomSceneTest, TheStripComesAtTheFirstTickAfterTheListAndNeverBefore2sOfEachLoading)
{
    // The entry is left unanswered so that the request and the loading box can be seen first.
    OnlineRoomScene* room = enter(0, false);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(sent(ActionId::EnterRoom).size(), 1u);
    EXPECT_EQ(box(room), text("loading"));
    ASSERT_TRUE(await(ActionId::EnterRoom));
    EXPECT_TRUE(room->isListReady());
    ASSERT_NE(room->getTableView(), nullptr);
    EXPECT_FALSE(room->getTableView()->isVisible()) << "a strip made while loading waits for the loading's end";
    // At 1.9 s the box must still stand although the list is ready; the next step reaches 2.1 s
    // and the strip takes its place.
    step(1.9);
    EXPECT_EQ(box(room), text("loading"));
    step(0.2);
    EXPECT_TRUE(stripShown(room));

    // A filter rebuilds at once, but its loading box stands 2 s.
    push(memberList(kMembers));
    ASSERT_TRUE(tapIn(room, L::kButtonGlobal));
    // The filtered list is ready in the same frame as the tap; just its display waits.
    EXPECT_EQ(idsOf(room->getShowList()), (Ids{2, 3, 4, 5, 6}));
    EXPECT_EQ(box(room), text("loading"));
    EXPECT_FALSE(room->getTableView()->isVisible());
    step(1.0);
    // Another filter halfway: its loading lasts 2 s from its own start, not from the first.
    ASSERT_TRUE(tapIn(room, L::kButtonLocal));
    // This is 2.5 s after the first filter but 1.5 s after the second, so a timer left over from
    // the first would already have ended the loading. The next step brings the second to 2.1 s.
    step(1.5);
    EXPECT_EQ(box(room), text("loading"));
    step(0.6);
    EXPECT_TRUE(stripShown(room));

    // The friends filter waits for its answer, however long that takes.
    ASSERT_EQ(server.control(kFriends), "ok");
    ASSERT_TRUE(tapIn(room, L::kButtonFriend));
    EXPECT_EQ(sent(ActionId::GetFriends).size(), 1u);
    // Well past the 2 s minimum, so what holds the loading now is the missing answer alone.
    step(3);
    EXPECT_EQ(box(room), text("loading"));
    ASSERT_TRUE(await(ActionId::GetFriends));
    // The answer does not end the loading by itself. At 3.4 s after the tap the box still stands,
    // and by 4.1 s a tick has come and seen the list.
    step(0.4);
    EXPECT_EQ(box(room), text("loading"));
    step(0.7);
    EXPECT_EQ(box(room), "") << "the next tick after the answer ends the loading";
    EXPECT_TRUE(stripShown(room));
    EXPECT_EQ(idsOf(room->getShowList()), (Ids{4, 5, 5}));
}

// The server is told to stay silent on the entry, so no list is built and the loading runs into
// its limit. The steps check 19.9 s and 20.1 s around it.
TEST_F(OnlineRoomSceneTest, ALoadingThatNothingAnswersGivesUpAfter20sAndStaysEnded)
{
    ASSERT_EQ(server.control("next 2001 never"), "ok");
    OnlineRoomScene* room = enter(0, false);
    ASSERT_NE(room, nullptr);
    step(19.9);
    EXPECT_EQ(box(room), text("loading"));
    step(0.2);
    EXPECT_EQ(box(room), text("Connect_fail"));
    step(3);
    EXPECT_EQ(box(room), text("Connect_fail")) << "no tick ends a loading that gave up";
    // A list that comes later ends it after all: the failure goes and the strip shows.
    push(memberList(kMembers));
    // Checked without stepping the clock: the list itself brings the strip, not a later tick.
    EXPECT_TRUE(stripShown(room));
}

TEST_F(OnlineRoomSceneTest, EachFilterListsItsMembers)
{
    struct Case
    {
        // Must be one of the layout constants, because the check of the disabled button further
        // down compares pointers and not text.
        const char* button;
        Ids shown;
    };
    // The local filter comes last because a new room starts with it and its button is then
    // disabled; the other filters enable it again first.
    const std::vector<Case> cases{
        {L::kButtonGlobal, {2, 3, 4, 5, 6}},
        {L::kButtonFriend, {4, 5, 5}}, // a friend listed twice is shown twice
        {L::kButtonVsHistory, {}},
        {L::kButtonLocal, {2, 4, 6}},
    };
    OnlineRoomScene* room = listing();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(idsOf(room->getShowList()), (Ids{2, 4, 6})) << "a new room lists the user's country";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        const bool friends = std::string(c.button) == L::kButtonFriend;
        if (friends)
        {
            // Prepared anew for each request, before the tap that sends it.
            ASSERT_EQ(server.control(kFriends), "ok");
        }
        ASSERT_TRUE(tapIn(room, c.button));
        if (friends)
        {
            ASSERT_TRUE(await(ActionId::GetFriends));
        }
        step(2.1);
        // The room's list, the adapter behind the strip and the cells on screen are checked
        // separately, since a filter could update one and leave another stale.
        EXPECT_EQ(idsOf(room->getShowList()), c.shown);
        EXPECT_EQ(idsOf(room->getAdapter()->getDataSource()), c.shown);
        // The strip shows at most six cells at once. The longest list here has five, so every card
        // is visible: 5, 3, 0 and 3 cells in the order of the cases.
        EXPECT_EQ(room->getTableView()->getVisibleCells().size(), std::min<size_t>(c.shown.size(), 6));
        // The chosen filter's button alone is disabled.
        for (const char* b : {L::kButtonLocal, L::kButtonGlobal, L::kButtonFriend, L::kButtonVsHistory})
            EXPECT_EQ(dynamic_cast<ui::Widget*>(layoutPart(room, L::kRoot, b))->isEnabled(), b != c.button) << b;
    }

    // The connection closes: no profile any more, so nobody shares the user's country. (The box of the lost
    // session that now stands over the room is put aside to reach the filters.)
    ASSERT_EQ(server.control("drop 1"), "ok");
    // The close is held like any other notification, so the profile goes when it is delivered and
    // not when the server drops the connection.
    ASSERT_TRUE(awaitClose());
    ASSERT_EQ(OnlineCenter::getInstance()->getUserProfile(), nullptr);
    ASSERT_NE(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
    scene()->removeChildByName(AlertDailogLayer::kName);
    // The members are put back by hand. The global filter then shows all five, which proves that
    // the empty local list comes from the missing profile and not from an empty member list.
    std::vector<std::shared_ptr<BattleUser>> kept;
    for (const std::string& m : kMembers)
        kept.push_back(std::make_shared<BattleUser>(m));
    OnlineCenter::getInstance()->setBattleUserList(kept);
    ASSERT_TRUE(tapIn(room, L::kButtonGlobal));
    EXPECT_EQ(idsOf(room->getShowList()), (Ids{2, 3, 4, 5, 6}));
    ASSERT_TRUE(tapIn(room, L::kButtonLocal));
    EXPECT_EQ(idsOf(room->getShowList()), Ids{});
}

// Each case opens a fresh room, pushes one change and compares three lists: the shown one, the
// adapter's and the client's. The first two follow the filter, while the client's follows the
// whole room.
TEST_F(OnlineRoomSceneTest, MemberChangesReachTheStripAndTheClientsList)
{
    struct Case
    {
        const char* name;
        const char* filter;
        // 0 is a member entering, 1 leaving and 2 a changed record; the last case sends 5 to show
        // that other values are ignored.
        int action;
        // The room the change is about. Every case here stands in room 0, so a change with mode 1
        // must leave it alone.
        int mode;
        std::string who;
        Ids shown;
        Ids client;
    };
    const Ids all{2, 3, 4, 5, 6};
    // A record whose id is already shown is replaced in place without asking the filter again: Bob
    // stays among the JP members although his new record says US. The filter decides just about
    // ids not shown yet, and entering members go to the end.
    const std::vector<Case> cases{
        {"entering replaces a shown card whatever the filter",
         L::kButtonLocal,
         0,
         0,
         member(2, "Bob2", "US"),
         {2, 4, 6},
         all},
        {"a newcomer of the user's country",
         L::kButtonLocal,
         0,
         0,
         member(7, "Gil", "JP"),
         {2, 4, 6, 7},
         {2, 3, 4, 5, 6, 7}},
        {"a newcomer of another country", L::kButtonLocal, 0, 0, member(8, "Hal", "US"), {2, 4, 6}, {2, 3, 4, 5, 6, 8}},
        {"a friend enters", L::kButtonFriend, 0, 0, member(9, "Ivy", "US"), {4, 5, 5, 9}, {2, 3, 4, 5, 6, 9}},
        {"a stranger enters among friends",
         L::kButtonFriend,
         0,
         0,
         member(7, "Gil", "JP"),
         {4, 5, 5},
         {2, 3, 4, 5, 6, 7}},
        {"a hidden member leaves", L::kButtonLocal, 1, 0, member(3, "Cat", "US"), {2, 4, 6}, {2, 4, 5, 6}},
        {"a shown member leaves", L::kButtonLocal, 1, 0, member(4, "Dan", "JP"), {2, 6}, {2, 3, 5, 6}},
        {"a change never adds a card", L::kButtonLocal, 2, 0, member(3, "Cat", "JP"), {2, 4, 6}, all},
        {"another room's push changes nothing", L::kButtonLocal, 0, 1, member(7, "Gil", "JP"), {2, 4, 6}, all},
        {"an unknown action changes nothing", L::kButtonLocal, 5, 0, member(7, "Gil", "JP"), {2, 4, 6}, all},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new room and a new member list for every case, so one case's change cannot leak into
        // the next.
        OnlineRoomScene* room = listing(c.filter);
        ASSERT_NE(room, nullptr);
        push(memberChange(c.action, c.mode, c.who));
        EXPECT_EQ(idsOf(room->getShowList()), c.shown);
        EXPECT_EQ(idsOf(room->getAdapter()->getDataSource()), c.shown);
        EXPECT_EQ(clientIds(), c.client);
        // No time passes between the push and this check, so even a brief loading would be seen.
        EXPECT_TRUE(stripShown(room)) << "member changes start no loading";
    }

    // The entering record takes the card's place; a change reaches the card at once.
    OnlineRoomScene* room = listing(L::kButtonGlobal);
    push(memberChange(0, 0, member(3, "Cat2", "US")));
    // Under the global filter card 0 is Bob and card 1 is Cat. The card's own text is read here,
    // since the id lists would be the same if the old record had stayed.
    EXPECT_EQ(textOf(ui::lookupNode(card(room, 1), Card::kTextName), "Text_name"), "Cat2");
    EXPECT_FALSE(ui::lookupNode(card(room, 0), Card::kPanelIsBattle)->isVisible());
    push(memberChange(2, 0, member(2, "Bob", "JP", true)));
    EXPECT_TRUE(ui::lookupNode(card(room, 0), Card::kPanelIsBattle)->isVisible());
    // The client's record must change too, not just the card; Bob is the first in its list.
    EXPECT_TRUE(OnlineCenter::getInstance()->getBattleUserList().front()->isBattle());

    // A new list replaces the strip at once, by the filter in force, without a loading.
    push(memberList({member(3, "Cat", "US"), member(7, "Gil", "JP")}));
    // The global filter is in force, so Cat from the US and Gil from JP both appear.
    EXPECT_EQ(idsOf(room->getShowList()), (Ids{3, 7}));
    EXPECT_EQ(room->getTableView()->getVisibleCells().size(), 2u);
    EXPECT_TRUE(stripShown(room));
}

// Opens two dialogs first, then uses them up one answer at a time. Every answer must end in
// exactly one box, and just a success that is the boolean true gives the waiting one.
TEST_F(OnlineRoomSceneTest, TouchedFreeCardsOpenInvitationsWhoseAnswersShowTheirBox)
{
    OnlineRoomScene* room = listing(L::kButtonGlobal);
    ASSERT_NE(room, nullptr);
    // Card 4 is Fay, the one member marked as busy.
    ASSERT_TRUE(tap(card(room, 4)));
    EXPECT_TRUE(dialogs<InviteUserDailog>(room).empty()) << "a busy member is not invited";
    ASSERT_TRUE(tap(card(room, 0)));
    frames(1);
    ASSERT_TRUE(tap(card(room, 1)));
    std::vector<InviteUserDailog*> open = dialogs<InviteUserDailog>(room);
    ASSERT_EQ(open.size(), 2u) << "a second card opens a second dialog over the first";
    EXPECT_EQ(open[0]->getMember().getUserID(), 2);
    EXPECT_EQ(open[1]->getMember().getUserID(), 3);
    step(0.3);

    struct Case
    {
        const char* name;
        const char* answer; // a control line for the next 2003; empty: the server's own answer
        const char* key;
    };
    // Left without its closing brace, so that a case can add a success field before it is closed.
    const std::string head = "next 2003 raw {\"MsgId\":{msgid},\"ActionId\":2003,\"ErrorCode\":0";
    const std::vector<Case> cases{
        {"success", "true", "wait_invite"},
        {"refused", "false", "invite_fail"},
        {"success as a text", "\"true\"", "invite_fail"},
        {"no success", "", "invite_fail"},
        {"the server's own (Cat is not connected)", nullptr, "invite_fail"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Null prepares nothing and lets the server answer by itself. An empty text prepares an
        // answer without the success field. Any other text becomes the field's value, so "true"
        // ends the answer with ,"success":true}.
        if (c.answer)
        {
            ASSERT_EQ(server.control(head + (c.answer[0] ? std::string(",\"success\":") + c.answer : "") + "}"), "ok");
        }
        // The box of the round before still lies over the room and would take the taps, so it is
        // closed through its own button.
        if (Node* earlier = room->getChildByName(AlertDailogLayer::kName))
        {
            ASSERT_TRUE(tap(layoutPart(earlier, "Layer", "dailog/Button_ok")));
        }
        // The first two rounds use the dialogs opened above, Cat's and then Bob's. From the third
        // on none is left, and Cat's is opened again.
        if (dialogs<InviteUserDailog>(room).empty())
        {
            ASSERT_TRUE(tap(card(room, 1)));
            step(0.3);
        }
        // Called for its side effect: it drops the older frames, so the count below is this tap's
        // alone.
        sent(ActionId::InviteBattle);
        const size_t before = dialogs<InviteUserDailog>(room).size();
        InviteUserDailog* top = dialogs<InviteUserDailog>(room).back();
        // Read before the tap, because the tap closes the dialog and top must not be used
        // afterwards.
        const std::string invited = std::to_string(top->getMember().getUserID());
        ASSERT_TRUE(tap(layoutPart(top, Invite::kRoot, Invite::kButtonStart)));
        EXPECT_EQ(dialogs<InviteUserDailog>(room).size(), before - 1) << "only the dialog started closes";
        std::vector<std::string> frames = sent(ActionId::InviteBattle);
        ASSERT_EQ(frames.size(), 1u);
        // Without touching the dialog's choices the invitation goes out with its defaults: game
        // type 0 and the inviter first.
        EXPECT_NE(frames[0].find("&userId=" + invited +
                                 "&gameMode=0&gameType=0&masterFirst=true&isRandom=false&isMatch=false"),
                  std::string::npos)
            << frames[0];
        ASSERT_TRUE(await(ActionId::InviteBattle));
        EXPECT_EQ(box(room), text(c.key));
        step(0.3);
    }
    // An answer that is no JSON object at all.
    for (const char* answer : {"not json", "[true]", "{\"success\":tru"})
    {
        SCOPED_TRACE(answer);
        // Another text is put up first, so that an invite_fail box left from the round before
        // cannot make the check pass.
        OnlineMessageBox::show(room, "earlier");
        room->inviteCallback(answer);
        EXPECT_EQ(box(room), text("invite_fail"));
    }
}

// Covers the receiving side: an invitation pushed by the server, accepting it, and the other
// member's reply to one's own invitation.
TEST_F(OnlineRoomSceneTest, InvitationsFromMembersOpenTheAnswerDialogAndRefusalsShowTheirBox)
{
    OnlineRoomScene* room = listing(L::kButtonLocal);
    ASSERT_NE(room, nullptr);
    sounds();
    // Cat is hidden by the filter, but a member of the room.
    push("{\"ActionId\":2004,\"inviteId\":3,\"gameMode\":0,\"gameType\":1,\"masterFirst\":true,"
         "\"isRandom\":false,\"_isMatch\":false}");
    std::vector<InviteUserResultDailog*> open = dialogs<InviteUserResultDailog>(room);
    ASSERT_EQ(open.size(), 1u);
    // The push carries just an id, so the name shows that the inviter was looked up among all the
    // room's members and not among the filtered cards.
    EXPECT_EQ(open[0]->getInviter().getName(), "Cat");
    // The full record is compared, including the click of the dialog popping in, so effects()
    // would not do here.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"audio/btn.mp3", "audio/option.mp3"}));
    // Id 99 belongs to no member, so there is nobody to show; neither a second dialog nor a sound
    // may come.
    push("{\"ActionId\":2004,\"inviteId\":99,\"gameMode\":0,\"gameType\":1}");
    EXPECT_EQ(dialogs<InviteUserResultDailog>(room).size(), 1u) << "an invitation from outside the room is dropped";
    EXPECT_TRUE(sounds().empty());
    step(0.3);
    sent(ActionId::InviteBattleAgree);
    ASSERT_TRUE(tap(layoutPart(open[0], Invite::kRoot, Invite::kButtonStart)));
    std::vector<std::string> frames = sent(ActionId::InviteBattleAgree);
    ASSERT_EQ(frames.size(), 1u);
    // The reply repeats the invitation's own terms, here game type 1 and the master first, so both
    // sides agree on the match.
    EXPECT_NE(frames[0].find("&userId=3&gameMode=0&agree=true&gameType=1&masterFirst=true&isRandom=false"),
              std::string::npos)
        << frames[0];
    EXPECT_TRUE(dialogs<InviteUserResultDailog>(room).empty());

    struct Case
    {
        const char* push;
        bool refused;
    };
    // Agreement is the boolean true alone. A missing field and the number 1 both count as a
    // refusal.
    const std::vector<Case> cases{
        {"{\"ActionId\":2005,\"agree\":true}", false},
        {"{\"ActionId\":2005,\"agree\":false}", true},
        {"{\"ActionId\":2005}", true},
        {"{\"ActionId\":2005,\"agree\":1}", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.push);
        // The box of the case before is removed, because the agreeing case expects none and a
        // refusal must bring its own.
        room->removeChildByName(AlertDailogLayer::kName);
        sounds();
        push(c.push);
        EXPECT_EQ(box(room), c.refused ? text("invite_reject") : "");
        EXPECT_EQ(effects(), c.refused ? std::vector<std::string>{"audio/error.mp3"} : std::vector<std::string>{});
    }
}

// Lets two things overlap: the invitation's answer, which ends the session, and a filter's loading
// that is about to finish. The loading must not clear the box that replaced it.
TEST_F(OnlineRoomSceneTest, ASessionEndedOnAnInvitationLeavesTheBoxWhoseOkLeadsHome)
{
    OnlineRoomScene* room = listing(L::kButtonGlobal);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(server.control("next 2003 error 10004"), "ok");
    ASSERT_TRUE(tap(card(room, 0)));
    step(0.3);
    ASSERT_TRUE(tap(layoutPart(dialogs<InviteUserDailog>(room).back(), Invite::kRoot, Invite::kButtonStart)));
    // A loading with its list built stands when the answer comes.
    ASSERT_TRUE(tapIn(room, L::kButtonLocal));
    // With the list ready, only the 2 s minimum still holds the loading, so it would end during
    // the 3 s step below.
    ASSERT_TRUE(room->isListReady());
    sounds();
    ASSERT_TRUE(await(ActionId::InviteBattle));
    EXPECT_FALSE(OnlineCenter::hasInstance()) << "the server ended the session";
    EXPECT_EQ(box(room), text("online_logined"));
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/error.mp3"});
    step(3);
    ASSERT_EQ(box(room), text("online_logined")) << "the loading's end must not take the only way home";
    ASSERT_TRUE(tap(layoutPart(room->getChildByName(AlertDailogLayer::kName), "Layer", "dailog/Button_ok")));
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
}

// The same ending, but on the entry itself, where no list was ever built and the loading's 20 s
// limit is the rival.
TEST_F(OnlineRoomSceneTest, ASessionEndedOnTheEntryLeavesTheBoxWhoseOkLeadsHome)
{
    ASSERT_EQ(server.control("next 2001 error 10004"), "ok");
    OnlineRoomScene* room = enter(0, false);
    ASSERT_NE(room, nullptr);
    sounds();
    ASSERT_TRUE(await(ActionId::EnterRoom));
    EXPECT_EQ(box(room), text("online_start_error"));
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/error.mp3"});
    // Beyond the 20 s after which an unanswered loading reports a failed connection; that report
    // must not replace this box.
    step(25);
    ASSERT_EQ(box(room), text("online_start_error"));
    ASSERT_TRUE(tap(layoutPart(room->getChildByName(AlertDailogLayer::kName), "Layer", "dailog/Button_ok")));
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
}

// What a screen made by one of the match screens' createScene looks like: its class.
std::string screenKind(Scene* scene)
{
    if (!scene || scene->getChildren().empty())
        return "none";
    // typeid on the dereferenced node gives the class of the actual object, so two scenes compare
    // equal when their first children are of the same class.
    Node* screen = scene->getChildren().front();
    return typeid(*screen).name();
}

// For every mode and type this first leaves misleading rules and players behind, then pushes the
// start and checks the rules, the players, the sound and the screen's class. Rows without a screen
// check that nothing changed and the room still listens.
TEST_F(OnlineRoomSceneTest, AMatchStartOpensTheScreenOfItsModeAndType)
{
    // What the rules object of the match's mode was started with: its players, and the score or game.
    auto zeroOne = [](int start)
    {
        // The rules object is fetched when the check runs and not when the table is built, since a
        // match start makes a new one.
        return [start]
        {
            OnlineGameOneLogic* rules = OnlineGameOneLogic::getInstance();
            return rules->getPlayerCount() == 2 && rules->getStandarScore() == start;
        };
    };
    auto cricket = []
    {
        OnlineCricketGameLogic* rules = OnlineCricketGameLogic::getInstance();
        return rules->getPlayerCount() == 2 && rules->getGameType() == CRICKET_STANDARD;
    };
    auto countUp = [](CountUpType type)
    {
        return [type]
        {
            OnlineCountUpGameLogic* rules = OnlineCountUpGameLogic::getInstance();
            return rules->getPlayerCount() == 2 && rules->getCountUpType() == type;
        };
    };
    struct Case
    {
        int mode;
        int type;
        std::function<Scene*()> screen; // null: the room stays
        std::function<bool()> started;
    };
    // Wrapped in functions so that a screen is made just when its row is compared; building them
    // with the table would create them before any match has started.
    auto zeroOneScreen = [] { return OnlineGameOneScene::createScene(); };
    auto cricketScreen = [] { return OnlineCricketGameScene::createScene(); };
    auto countUpScreen = [] { return OnlineCountUpGameScene::createScene(); };
    // In mode 0 type 0 means 501 and type 1 means 701. Count-up accepts types 2, 3 and 4, and with
    // the others, here 0 and 5, no match starts.
    const std::vector<Case> cases{
        {0, 0, zeroOneScreen, zeroOne(501)},
        {0, 1, zeroOneScreen, zeroOne(701)},
        {7, 1, zeroOneScreen, zeroOne(701)}, // any other mode plays 01
        {1, 5, cricketScreen, cricket},
        {1, 1, cricketScreen, cricket}, // Cricket is standard whatever the type
        {2, 2, countUpScreen, countUp(COUNT_UP)},
        {2, 3, countUpScreen, countUp(CRICKET_COUNT_UP)},
        {2, 4, countUpScreen, countUp(HALF_IT)},
        {2, 5, nullptr, nullptr},
        {2, 0, nullptr, nullptr},
        {-1, 0, nullptr, nullptr}, // a record lacking its second player
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.type));
        // The mode -1 is just a mark for this row and is never sent; the push below uses mode 0
        // and leaves out the second player.
        const bool lacking = c.mode == -1;
        // Modes without a room of their own in this test, 7 and the marked row, are pushed into
        // room 0. A start therefore follows the mode in its record and not the room's.
        OnlineRoomScene* room = listing(nullptr, c.mode == 7 || lacking ? 0 : c.mode);
        ASSERT_NE(room, nullptr);
        // Rules objects left from an earlier match: the start must make fresh ones.
        OnlineGameOneLogic::getInstance()->init(2);
        // The leftover holds HALF_IT, so a row expecting COUNT_UP fails if the old object is kept.
        OnlineCountUpGameLogic::getInstance()->init(2, HALF_IT);
        // Four blank players: a start leaves exactly two, so a size of 4 later proves that no
        // start touched the list.
        Context::mPlayerList.assign(4, Player());
        sounds();
        push(lacking ? matchStart(0, c.type, false) : matchStart(c.mode, c.type));
        if (!c.screen)
        {
            EXPECT_TRUE(effects().empty());
            EXPECT_EQ(Context::mPlayerList.size(), 4u) << "no rules object was started";
            // Longer than the 0.4 s transition, so a wrongly started scene change would be
            // complete by now.
            step(0.5);
            EXPECT_EQ(running<OnlineRoomScene>(), room) << "no match from a count-up game the rules do not know";
            // The room is still the invitation listener.
            push("{\"ActionId\":2005,\"agree\":false}");
            EXPECT_EQ(box(room), text("invite_reject"));
            continue;
        }
        // Checked before c.screen() builds another screen for comparison, so what is seen is the
        // push's work alone.
        EXPECT_TRUE(c.started());
        ASSERT_EQ(Context::mPlayerList.size(), 2u);
        EXPECT_EQ(Context::mPlayerList[0].userId, 1);
        EXPECT_EQ(Context::mPlayerList[0].name, "Ann");
        EXPECT_EQ(Context::mPlayerList[1].userId, 2);
        EXPECT_EQ(Context::mPlayerList[1].name, "Bob");
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/game_start.mp3"});
        // The replacement takes effect on the next frame; the transition exists from then on.
        frames(1);
        ASSERT_NE(director()->getTransition(), nullptr);
        EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
        Scene* next = director()->getRunningScene();
        // Held by a RefPtr because this scene is never run and nothing else here owns it.
        RefPtr<Scene> wanted(c.screen());
        EXPECT_EQ(screenKind(next), screenKind(wanted.get()));
        // The transition lasts 0.4 s, so after this step it is over and the room is gone.
        step(0.5);
        // The room no longer listens: a push now reaches nobody.
        push("{\"ActionId\":2005,\"agree\":false}");
    }

    // Without a room record (the connection has closed) nothing starts.
    OnlineRoomScene* room = listing();
    ASSERT_EQ(server.control("drop 1"), "ok");
    ASSERT_TRUE(awaitClose());
    sounds();
    // Called directly, as no push can arrive once the connection is closed.
    room->readyGame();
    EXPECT_TRUE(sounds().empty());
    step(0.5);
    EXPECT_EQ(running<OnlineRoomScene>(), room);
}

// The sounds are drained before each tap, so silence after the LED button and the single sound
// after the back button belong to those taps alone.
TEST_F(OnlineRoomSceneTest, BackLeavesTheRoomAtOnceAndTheLedButtonDoesNothing)
{
    OnlineRoomScene* room = listing(L::kButtonGlobal);
    ASSERT_NE(room, nullptr);
    sounds();
    ASSERT_TRUE(tapIn(room, L::kButtonLed));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(running<OnlineRoomScene>(), room);
    sent(ActionId::ExitRoom);
    ASSERT_TRUE(tapIn(room, L::kButtonBack));
    // Read right after the tap, before any answer is delivered, so the client must have emptied
    // the list itself.
    EXPECT_EQ(clientIds(), Ids{}) << "the member list empties without waiting for the server";
    EXPECT_EQ(sent(ActionId::ExitRoom).size(), 1u);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/back_listdemo.mp3"});
    step(0.5);
    EXPECT_NE(running<OnlineMenuScene>(), nullptr);
}

// Replaces the scene from outside, without the back button, while a friends answer is outstanding.
// That answer and two pushes then arrive with the room gone, so a listener still registered would
// reach a destroyed object.
TEST_F(OnlineRoomSceneTest, ARoomThatGoesByAnotherRoadHearsNoMore)
{
    OnlineRoomScene* room = listing(L::kButtonGlobal);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(server.control(kFriends), "ok");
    ASSERT_TRUE(tapIn(room, L::kButtonFriend)); // its answer is still on the way
    // Capturing starts before the scene changes, so whatever the late messages log is included.
    darts_test::LogCapture log;
    director()->replaceScene(MainScene::createScene());
    step(0.5);
    ASSERT_TRUE(await(ActionId::GetFriends));
    push(memberList(kMembers));
    push("{\"ActionId\":2004,\"inviteId\":3,\"gameMode\":0,\"gameType\":1}");
    // The client must find no listener for either kind of push, so neither line may appear in the
    // log.
    EXPECT_FALSE(log.contains("hasRoomUserChangeListener"));
    EXPECT_FALSE(log.containsSubstring("hasInviteListener"));
}

} // namespace
