// The online client against a loopback server, with held delivery and the virtual clock: the envelope and
// its numbers, routing, the 10004 end, pending requests, connection states, heartbeat and the member list.
#include "online/client/OnlineCenter.h"
#include "commands/OnlineDriverCommands.h"
#include "core/Language.h"
#include "driver/Driver.h"
#include "driver/NetCommands.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/ConnectServerCallback.h"
#include "online/client/EnterRoomProtocol.h"
#include "online/client/GameData.h"
#include "online/client/GameListener.h"
#include "online/client/GetFriendsProtocol.h"
#include "online/client/GlobalSchedule.h"
#include "online/client/InviteListener.h"
#include "online/client/LoginProtocol.h"
#include "online/client/ScutCallBack.h"
#include "online/client/SearchVexloIdProtocol.h"
#include "online/client/UserEditProtocol.h"
#include "support/LoopbackServer.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "support/WireFrames.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

using wire::ActionId;
using wire::ErrorCode;
namespace frames = darts_test::frames;

using darts_test::LoopbackServer;
using net::Event;
using net::EventQueue;
using net::WebSocket;

namespace
{
using Calls = std::vector<std::string>;

// Describes the client's state for the call records, for example " login=1 room=0 members=2".
// hasInstance() comes first because getInstance() makes a client when there is none, which would
// hide that the session has ended.
std::string snapshot()
{
    if (!OnlineCenter::hasInstance())
        return " ended";
    OnlineCenter* c = OnlineCenter::getInstance();
    return " login=" + std::to_string(c->IsLogin()) + " room=" + std::to_string(c->getBattleInfo() != nullptr) +
           " members=" + std::to_string(c->getBattleUserList().size());
}

// Writes down the action it was called with and the client's state at that moment, such as "r:1004
// login=1 room=0 members=0". This shows whether the client had stored an answer before it passed
// it on. The list is shared with the listeners below, so one comparison covers the order between
// them.
struct Receiver : ScutCallBack
{
    Receiver(Calls& c, std::string n) : calls(c), name(std::move(n)) {}
    void scutCallback(int actionId, std::string) override
    {
        calls.push_back(name + ":" + std::to_string(actionId) + snapshot());
    }
    Calls& calls;
    std::string name;
};

// Records the invitation and room calls under the prefix "invite:". The room change and ready
// calls add the snapshot, because they are expected after the client has updated its own state.
struct Invites : InviteListener
{
    explicit Invites(Calls& c) : calls(c) {}
    void inviteCallback(std::string) override { calls.push_back("invite:invite"); }
    void hasInviteListener(std::string) override { calls.push_back("invite:has"); }
    void rejectInviteListener(std::string) override { calls.push_back("invite:reject"); }
    void hasRoomUserChangeListener() override { calls.push_back("invite:roomChange" + snapshot()); }
    // The user is null when the message carried no readable record, which is written as "none". A
    // record with default values is something else and is written with its id 0.
    void battleUserChange(int action, int mode, std::shared_ptr<BattleUser> user) override
    {
        calls.push_back("invite:change:" + std::to_string(action) + ":" + std::to_string(mode) + ":" +
                        (user ? std::to_string(user->getUserID()) : "none"));
        // Kept as a weak pointer, so that this listener does not hold the record alive; the member
        // list test checks whether anything else does.
        seen = user;
        // The client does not put a changed member into its list by itself. A listener that wants
        // the change kept has to hand it back, as this does when keep is set.
        if (keep && user)
            OnlineCenter::getInstance()->changeBattleUser(user);
    }
    void readyGame() override { calls.push_back("invite:ready" + snapshot()); }
    Calls& calls;
    bool keep = false;
    std::weak_ptr<BattleUser> seen;
};

struct Match : GameListener
{
    explicit Match(Calls& c) : calls(c) {}
    void addRoom(std::string) override { calls.push_back("game:addRoom"); }
    // The text is read with the client's own GameData, so the record shows the value a match
    // screen would get.
    void BattleDataListener(std::string json) override
    {
        calls.push_back("game:data:" + std::to_string(GameData(json).getValue()));
    }
    void remoteExitGame() override { calls.push_back("game:exit"); }
    Calls& calls;
};

// Records the connection state numbers. The tests below see 0 when opening begins, 2 once the
// connection is open and 1 when it fails.
struct States : ConnectServerCallback
{
    explicit States(Calls& c) : calls(c) {}
    void connectCallback(int state) override { calls.push_back("connect:" + std::to_string(state)); }
    Calls& calls;
};

// Reads the number behind "&ActionId=", which is 10 characters long; atoi stops at the next "&". A
// frame without an action gives -1, for which no reply is set up.
int actionOfFrame(const std::string& frame)
{
    size_t at = frame.find("&ActionId=");
    return at == std::string::npos ? -1 : std::atoi(frame.c_str() + at + 10);
}

// Fixture for a real client and a real server on the loopback. Events from the socket are held in
// the queue, so nothing reaches the client until await() delivers it, and timers move when step()
// moves the clock. A test therefore decides when an answer counts as arrived.
class OnlineCenterTest : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer(server.url());
        // Looks up the reply for the frame's action and puts the frame's own number in place of
        // {msgid}, so that the client can match the answer to its request. This runs on the
        // server's thread, which is why it takes the lock. An action without a reply gets no
        // answer at all.
        server.setResponder(
            [this](const std::string& frame)
            {
                std::lock_guard<std::mutex> lock(mutex);
                std::vector<std::string> out;
                auto it = replies.find(actionOfFrame(frame));
                if (it == replies.end())
                    return out;
                std::string text = it->second;
                size_t at = text.find("{msgid}");
                if (at != std::string::npos)
                    text.replace(at, 7, std::to_string(LoopbackServer::msgIdOf(frame)));
                out.push_back(text);
                return out;
            });
    }
    void TearDown() override
    {
        // The client goes first, then the events still queued, and the hold is lifted last.
        // Lifting it before clear() would let leftovers be delivered into the next test.
        OnlineCenter::purge();
        // A static switch that the session end test changes; it would carry over to the tests that
        // follow.
        WebSocket::setCloseReportedInClose(false);
        EventQueue::instance().clear();
        EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        ScreenTest::TearDown();
    }

    // Sets the answer for an action. It stays for later requests of that action until another call
    // replaces it.
    void reply(int action, const std::string& json)
    {
        std::lock_guard<std::mutex> lock(mutex);
        replies[action] = json;
    }
    // Delivers queued events until the wanted one has been handled or five seconds have passed.
    // The events before it are delivered on the way, so waiting for the last of several messages
    // handles the earlier ones too. Action 0 stands for a message whose action could not be read.
    static bool await(Event::Kind kind, int action = 0)
    {
        return EventQueue::instance().deliverUntil(
            WebSocket::kChannel,
            [&](const Event& e)
            { return e.kind == kind && (kind != Event::Kind::Message || BaseResult(e.data).getActionID() == action); },
            std::chrono::seconds(5));
    }
    // Makes a new client when the last one has ended, so tests ask hasInstance() when they want to
    // know whether one is left.
    OnlineCenter* client() { return OnlineCenter::getInstance(); }
    void open()
    {
        client()->connect();
        ASSERT_TRUE(await(Event::Kind::Open));
    }
    // Logs in and returns once the answer has been handled. The login opens the connection itself,
    // so open() is not needed before it. On a fresh client it uses up number 0, and the next
    // request gets 1. The session id is pasted into the JSON as it is, so an escape in it is
    // decoded by the client's reader.
    void loginAs(int uid, const std::string& sid)
    {
        reply(ActionId::Login,
              frames::answerTemplate(ActionId::Login, ErrorCode::Success,
                                     R"("UserID":)" + std::to_string(uid) + R"(,"SessionID":")" + sid + "\""));
        auto login = std::make_unique<LoginProtocol>();
        login->setAccount("a@b.jp");
        login->setPwd("Secret%1 #");
        client()->login(std::move(login), nullptr);
        ASSERT_TRUE(await(Event::Kind::Message, ActionId::Login));
        ASSERT_TRUE(client()->IsLogin());
    }
    // Sends a request with the receiver; returns its frame's number.
    int request(ScutCallBack* receiver)
    {
        // Has to be read before sending: it is the number the next frame will carry, and sending
        // moves it on.
        int n = client()->getMessageNumber();
        client()->send(std::make_unique<GetFriendsProtocol>(), receiver);
        return n;
    }
    size_t boxes()
    {
        size_t n = 0;
        for (engine::Node* child : scene()->getChildren())
            n += child->getName() == "AlertDailog" ? 1 : 0;
        return n;
    }

    // Guards the replies, which the test writes and the server's thread reads.
    std::mutex mutex;
    std::map<int, std::string> replies;
    Calls calls;
    LoopbackServer server; // last: it stops before the replies its thread reads go
};
} // namespace

// Guards against escaping what the server reads unchanged: "%40" for "@" refused every e-mail login.
TEST_F(OnlineCenterTest, TheEnvelopeNumbersEveryFrameAndCarriesTheLoginAfterIt)
{
    loginAs(7, "s=1 %");
    client()->send(std::make_unique<EnterRoomProtocol>(), nullptr);
    step(30.1); // one heartbeat
    ASSERT_TRUE(server.waitForFrames(3));
    const std::string lang = Language::getCountry();
    const auto frames = server.frames();
    // The login goes out before the client knows who it is, so uid is 0 and sid is empty. The
    // password's percent sign, space and hash must arrive as they were typed.
    EXPECT_EQ(frames[0], "?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1004&account=a@b.jp&pwd=Secret%1 #&lang=" + lang);
    // From here on the frames carry the user id and session id from the login answer, again
    // without escaping, even though the id holds "=" and "%".
    EXPECT_EQ(frames[1], "?d=MsgId=1&sign=&uid=7&st=st&sid=s=1 %&ActionId=2001&gameMode=0");
    EXPECT_EQ(frames[2], "?d=MsgId=2&sign=&uid=7&st=st&sid=s=1 %&ActionId=1");
    // Login, room request and heartbeat took the numbers 0, 1 and 2.
    EXPECT_EQ(client()->getMessageNumber(), 3);
}

// Guards against a value the frame cannot carry adding or splitting pairs: such a request stays unsent,
// uses up no number and leaves no receiver behind for the next request's answer.
TEST_F(OnlineCenterTest, ARequestWithAValueTheFrameCannotCarryIsNotSent)
{
    loginAs(7, "s1");
    Receiver refused(calls, "refused");
    auto search = std::make_unique<SearchVexloIdProtocol>();
    search->setVexloId("x&userId=1");
    {
        darts_test::LogCapture log;
        client()->send(std::move(search), &refused);
        EXPECT_TRUE(log.containsSubstring(
            "Request 1008 not sent: the value of \"vexloid\" holds \"&\", which a request cannot carry"));
    }
    // The login took 0, so 1 is still free: the refused request did not use it.
    EXPECT_EQ(client()->getMessageNumber(), 1);
    reply(ActionId::GetFriends, frames::answerTemplate(ActionId::GetFriends, ErrorCode::Success, R"("result":[])"));
    client()->send(std::make_unique<GetFriendsProtocol>(), nullptr);
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::GetFriends));
    // This request gets the number the refused one would have had. If that one had left its
    // receiver behind, the answer just delivered would have reached it and calls would not be
    // empty.
    EXPECT_EQ(server.frames().back(), "?d=MsgId=1&sign=&uid=7&st=st&sid=s1&ActionId=1007");
    EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);

    // A session id the server gave that a frame cannot carry keeps every request back.
    loginAs(8, "s\\u0026uid=1");
    // The answer wrote the "&" as a JSON escape, so the client now holds the session id "s&uid=1".
    // In a frame, that would add a second uid pair.
    const int number = client()->getMessageNumber();
    darts_test::LogCapture log;
    client()->send(std::make_unique<GetFriendsProtocol>(), nullptr);
    EXPECT_TRUE(log.containsSubstring("Request not sent: the session id holds \"&\""));
    EXPECT_EQ(client()->getMessageNumber(), number);
}

TEST_F(OnlineCenterTest, NeitherPasswordsNorSessionIdsReachTheLog)
{
    std::vector<std::string> lines;
    int sink = engine::logging::addSink([&](const std::string& l) { lines.push_back(l); });
    loginAs(7, "S3ss10n");
    // The session id sits in JSON that is itself carried as text inside the answer, so blanking
    // the outer members would not be enough.
    reply(ActionId::SearchVexloId, frames::answerTemplate(ActionId::SearchVexloId, ErrorCode::Success,
                                                          R"("result":"{\"UserID\":2,\"SessionID\":\"S3ss10n\"}")"));
    Receiver r(calls, "r");
    auto search = std::make_unique<SearchVexloIdProtocol>();
    search->setVexloId("x");
    client()->send(std::move(search), &r);
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::SearchVexloId));
    server.push(frames::bare(ActionId::MemberChange,
                             R"("battleUser":"{\"UserID\":2,\"isBattle\":false,\"SessionID\":\"S3ss10n\"}")"));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::MemberChange));
    // The sink writes into a local list, so it has to be removed before that list goes away.
    engine::logging::removeSink(sink);
    bool sent = false;
    for (const std::string& l : lines)
    {
        EXPECT_EQ(l.find("Secret"), std::string::npos) << l;
        EXPECT_EQ(l.find("S3ss10n"), std::string::npos) << l;
        // find() giving 0 means that the line starts with this text. The password is blanked while
        // the account stays.
        sent = sent || l.find("Send Command to "
                              "netWork:?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1004&account=a@b.jp&pwd=&lang=") == 0;
    }
    // Without this, a log that had recorded nothing would pass the checks above.
    EXPECT_TRUE(sent);
}

// Who is called, in what order, for each error code and action, and that the entry is gone afterwards.
TEST_F(OnlineCenterTest, TheRoutingMatrix)
{
    const std::string players =
        R"("battleinfo":{"masterId":3,"FirstAttackUser":{"UserID":3},"LastAttackUser":{"UserID":4},"gameMode":0})";
    const std::string list = R"("battleList":[{"UserID":5,"isBattle":false}])";
    const std::string member = R"("action":0,"gameMode":1,"battleUser":"{\"UserID\":5,\"isBattle\":false}")";
    // One message and what must follow from it: the calls in order, whether the client ends, and
    // how many message boxes are left on the scene.
    struct Row
    {
        int error;
        int action;
        std::string body;
        Calls expected;
        bool closes;
        size_t boxes;
    };
    using enum wire::ActionId;
    using enum wire::ErrorCode;
    // On success the listener for the action is called before the receiver of the request, and the
    // room or member list is already stored by then. Of the refused rows, login, search and add
    // friend still reach the receiver, the others nobody. A session end closes the client in each
    // row and shows the box in the rows where nobody was called. The last two codes are dropped
    // silently.
    const std::vector<Row> rows = {
        {Success, Login, R"("UserID":7,"SessionID":"s")", {"r:1004 login=1 room=0 members=0"}, false, 0},
        {Success,
         MatchStart,
         players,
         {"invite:ready login=0 room=1 members=0", "r:3001 login=0 room=1 members=0"},
         false,
         0},
        {Success, Invitation, "", {"invite:has", "r:2004 login=0 room=0 members=0"}, false, 0},
        {Success, InviteBattleAgree, "", {"invite:reject", "r:2005 login=0 room=0 members=0"}, false, 0},
        {Success, InviteBattle, "", {"invite:invite", "r:2003 login=0 room=0 members=0"}, false, 0},
        {Success, AddWebRTC, "", {"game:addRoom", "r:3002 login=0 room=0 members=0"}, false, 0},
        {Success, OpponentAction, R"("value":20)", {"game:data:20", "r:3004 login=0 room=0 members=0"}, false, 0},
        {Success, ExitGame, "", {"r:3005 login=0 room=0 members=0"}, false, 0},
        {Success, RemoteExitGame, "", {"game:exit", "r:3007 login=0 room=0 members=0"}, false, 0},
        {Success,
         RoomMemberList,
         list,
         {"invite:roomChange login=0 room=0 members=1", "r:2002 login=0 room=0 members=1"},
         false,
         0},
        {Success, EnterRoom, list, {"r:2001 login=0 room=0 members=1"}, false, 0},
        {Success, MemberChange, member, {"invite:change:0:1:5", "r:2007 login=0 room=0 members=0"}, false, 0},
        {Success, UserEdit, "", {"r:1005 login=0 room=0 members=0"}, false, 0},
        {Refused, Login, "", {"r:1004 login=0 room=0 members=0"}, false, 0},
        {Refused, SearchVexloId, "", {"r:1008 login=0 room=0 members=0"}, false, 0},
        {Refused, AddFriend, "", {"r:1009 login=0 room=0 members=0"}, false, 0},
        {Refused, UserEdit, "", {}, false, 0},
        {Refused, InviteBattle, "", {}, false, 0},
        {SessionEnded, InviteBattle, "", {"invite:invite"}, true, 0},
        {SessionEnded, EnterRoom, "", {"r:2001 login=0 room=0 members=0"}, true, 0},
        {SessionEnded, UserEdit, "", {}, true, 1},
        {SessionEnded, OpponentAction, "", {}, true, 1},
        {BadRequest, Login, "", {}, false, 0},
        {404, InviteBattle, "", {}, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.error) + " " + std::to_string(row.action));
        calls.clear();
        Receiver r(calls, "r");
        Invites invites(calls);
        Match match(calls);
        // The row connects without logging in, which is why the snapshots show login=0 except
        // after a login answer.
        open();
        client()->setInviteListener(&invites);
        client()->setBattleListener(&match);
        // The server keeps the frames of the earlier rows, so the wait below counts from here.
        const size_t framesBefore = server.frames().size();
        const int n = request(&r);
        // The answer carries the request's number but the row's action. The number finds the
        // receiver and the action finds the listener, so one friends request serves for all rows.
        const std::string text = frames::answer(n, row.action, row.error, row.body);
        // The request has reached the server on this row's connection, so the push goes to that one.
        ASSERT_TRUE(server.waitForFrames(framesBefore + 1));
        server.push(text);
        ASSERT_TRUE(await(Event::Kind::Message, row.action));
        EXPECT_EQ(calls, row.expected);
        EXPECT_EQ(!OnlineCenter::hasInstance(), row.closes);
        EXPECT_EQ(boxes(), row.boxes);
        if (!row.closes)
        {
            // The entry is gone whether or not the receiver was called.
            calls.clear();
            // Sends a second answer with the same number. A successful user edit calls just the
            // receiver, as its row above shows, so silence means the entry has been used up.
            server.push(frames::answer(n, ActionId::UserEdit));
            ASSERT_TRUE(await(Event::Kind::Message, ActionId::UserEdit));
            EXPECT_TRUE(calls.empty());
        }
        // Boxes left here would be counted again in the next row.
        while (engine::Node* box = scene()->getChildByName("AlertDailog"))
            box->removeFromParent();
        // The next row starts with a new client without login, room or listeners.
        OnlineCenter::purge();
    }
}

TEST_F(OnlineCenterTest, SessionEndShowsTheBoxClosesAndTheNextClientStartsAtZero)
{
    // Runs the same ending with the socket reporting its close during the close() call and after
    // it; the result must not depend on that order.
    for (bool closeInsideClose : {false, true})
    {
        SCOPED_TRACE(closeInsideClose ? "close reported inside close()" : "close reported later");
        WebSocket::setCloseReportedInClose(closeInsideClose);
        sounds();
        loginAs(7, "s");
        Receiver r(calls, "r");
        request(&r);
        // The number is 1 because the login before it used 0.
        server.push(frames::answer(1, ActionId::UserEdit, ErrorCode::SessionEnded));
        ASSERT_TRUE(await(Event::Kind::Message, ActionId::UserEdit));
        EXPECT_FALSE(OnlineCenter::hasInstance());
        EXPECT_FALSE(GlobalSchedule::isRunning());
        engine::Node* box = scene()->getChildByName("AlertDailog");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getLocalZOrder(), 999);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"audio/btn.mp3", "audio/error.mp3"})); // the box, then the alarm
        // The client has ended, so this call makes a new one; it must know nothing of the old
        // login and count from 0.
        EXPECT_FALSE(client()->IsLogin());
        EXPECT_EQ(client()->getMessageNumber(), 0);
        EXPECT_EQ(client()->getUserProfile(), nullptr);
        frames(2);
        ASSERT_TRUE(tap("//Button_ok"));
        step(0.5);
        // The button has to take the box away, so a lookup must no longer find the same one.
        EXPECT_NE(scene()->getChildByName("AlertDailog"), box);
        // Drops the client made by the checks above, and the new scene below gives the second
        // round an empty screen.
        OnlineCenter::purge();
        director()->runWithScene(engine::Scene::create());
        frames(1);
    }
    // A session end that answers a user edit does not reach the receiver that was waiting for it.
    EXPECT_TRUE(calls.empty());
}

// Requests made before the connection is open have to wait. One place is kept for an ordinary
// request, where a later one replaces the earlier, and the login has its own. On opening the login
// goes out first, although here it was asked for last, since the other request needs a logged-in
// user.
TEST_F(OnlineCenterTest, AnEarlierPendingRequestIsReplacedAndALoginGoesFirst)
{
    Receiver first(calls, "first"), second(calls, "second"), login(calls, "login");
    States states(calls);
    client()->setConnectCallback(&states);
    // The raw-pointer forms hand the request over as the owning ones do: the replaced request is deleted
    // (which the sanitizer build's leak check sees) and the kept ones go out.
    client()->send(new GetFriendsProtocol(), &first);
    // Takes the waiting place of the friends request, so that one never gets a number or an
    // answer.
    client()->send(new UserEditProtocol(), &second);
    client()->login(new LoginProtocol(), &login);
    ASSERT_TRUE(await(Event::Kind::Open));
    ASSERT_TRUE(server.waitForFrames(2));
    auto frames = server.frames();
    // Three requests were handed over and two frames came out.
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(actionOfFrame(frames[0]), ActionId::Login);
    EXPECT_EQ(LoopbackServer::msgIdOf(frames[0]), 0);
    EXPECT_EQ(actionOfFrame(frames[1]), ActionId::UserEdit);
    EXPECT_EQ(LoopbackServer::msgIdOf(frames[1]), 1);
    // The answers come back in the opposite order of the requests, so the receivers must be found
    // by number. This one has no ErrorCode, which counts as success.
    server.push(R"({"MsgId":1,"ActionId":1005})");
    server.push(frames::answer(0, ActionId::Login, ErrorCode::Refused));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::Login));
    EXPECT_EQ(calls, (Calls{"connect:0", "connect:2", "second:1005 login=0 room=0 members=0",
                            "login:1004 login=0 room=0 members=0"}));
}

TEST_F(OnlineCenterTest, ConnectionStatesOpeningOpenAndFailed)
{
    States states(calls);
    client()->setConnectCallback(&states);
    // The login starts opening the connection by itself, which gives the first state.
    client()->login(std::make_unique<LoginProtocol>(), nullptr);
    client()->connect(); // already being opened: nothing
    ASSERT_TRUE(await(Event::Kind::Open));
    client()->connect(); // open: nothing
    EXPECT_EQ(calls, (Calls{"connect:0", "connect:2"}));
    // The second half needs a client that has no connection yet, because it is to use another
    // address.
    OnlineCenter::purge();

    calls.clear();
    // Nothing listens on this port, so the attempt to connect fails.
    const unsigned short port = darts_test::closedPort();
    net::Endpoints::setGameServer("ws://127.0.0.1:" + std::to_string(port));
    Receiver r(calls, "r");
    client()->setConnectCallback(&states);
    client()->send(std::make_unique<GetFriendsProtocol>(), &r);
    ASSERT_TRUE(await(Event::Kind::Error));
    EXPECT_TRUE(OnlineCenter::hasInstance()) << "an error alone resets nothing";
    // The close that follows the error is what ends the client.
    ASSERT_TRUE(await(Event::Kind::Close));
    EXPECT_FALSE(OnlineCenter::hasInstance());
    // The failure is reported once, although an error and a close were both delivered, and the
    // receiver of the waiting request is not called.
    EXPECT_EQ(calls, (Calls{"connect:0", "connect:1"}));
}

TEST_F(OnlineCenterTest, TheHeartbeatRunsEvery30SecondsAfterALoginWithOneTimer)
{
    loginAs(7, "s");
    ASSERT_TRUE(server.waitForFrames(1));
    step(29.9);
    // The server reads on its own thread, so 100 real milliseconds give a frame sent too early the
    // chance to show up.
    EXPECT_FALSE(server.waitForFrames(2, std::chrono::milliseconds(100)));
    // Brings the virtual clock to 30.1 seconds, just past the first heartbeat.
    step(0.2);
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames()[1], "?d=MsgId=1&sign=&uid=7&st=st&sid=s&ActionId=1");
    // A second login restarts it: still one timer.
    client()->login(std::make_unique<LoginProtocol>(), nullptr);
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::Login));
    // Covers the beats at 30 and 60 seconds after the second login. A timer left over from the
    // first login would add beats of its own.
    step(60.05);
    // The five frames are login, heartbeat, login and two heartbeats; the check after this one
    // makes sure that no sixth follows.
    ASSERT_TRUE(server.waitForFrames(5));
    EXPECT_FALSE(server.waitForFrames(6, std::chrono::milliseconds(100)));
    auto frames = server.frames();
    EXPECT_EQ(actionOfFrame(frames[3]), ActionId::Hearbeat);
    EXPECT_EQ(actionOfFrame(frames[4]), ActionId::Hearbeat);
}

TEST_F(OnlineCenterTest, TheHeartbeatStopsOnErrorAndOnClose)
{
    for (bool byError : {true, false})
    {
        SCOPED_TRACE(byError ? "error" : "close");
        loginAs(7, "s");
        ASSERT_TRUE(GlobalSchedule::isRunning());
        // Frames from the first round are still counted by the server, so the comparison starts
        // from this number.
        const size_t before = server.frames().size();
        if (byError)
        {
            // One byte over the limit makes the client's socket report an error, with no need for
            // the server to close.
            server.push(std::string(WebSocket::kMaxMessage + 1, ' '));
            ASSERT_TRUE(await(Event::Kind::Error));
            // The timer stops with the error already, before the close arrives and resets the
            // rest.
            EXPECT_FALSE(GlobalSchedule::isRunning());
            EXPECT_TRUE(client()->IsLogin()) << "only the close resets";
        }
        else
            server.closeAll();
        ASSERT_TRUE(await(Event::Kind::Close));
        EXPECT_FALSE(OnlineCenter::hasInstance());
        // Long enough for two heartbeats, had the timer gone on.
        step(61);
        EXPECT_FALSE(server.waitForFrames(before + 1, std::chrono::milliseconds(100)));
        EXPECT_FALSE(OnlineCenter::hasInstance()) << "no heartbeat made a new client";
    }
}

TEST_F(OnlineCenterTest, TheMemberListRules)
{
    // Logs in as user 7, who also stands in the list below and must be left out of it.
    loginAs(7, "s");
    Invites invites(calls);
    client()->setInviteListener(&invites);
    server.push(frames::bare(ActionId::RoomMemberList, R"("battleList":[
        {"UserID":7,"isBattle":false},
        {"UserID":5,"isBattle":true,"nickName":"Bo","Lang":null,"HeadIcon":null,"MPR":1.5,"PPD":20,"Total":3},
        {"UserID":6},
        {"UserID":8,"isBattle":false,"Lang":"JP","HeadIcon":"h.jpg","Total":2.5},
        "x"])"));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::RoomMemberList));
    auto members = client()->getBattleUserList();
    // Of the five entries, 5 and 8 remain. User 6 has no isBattle, and "x" is not an object.
    ASSERT_EQ(members.size(), 2u) << "not the user, not an entry without isBattle";
    EXPECT_EQ(members[0]->getUserID(), 5);
    EXPECT_TRUE(members[0]->isBattle());
    // A null language gives TW and a null icon an empty text, as if the members had been missing.
    EXPECT_EQ(members[0]->getLang(), "TW");
    EXPECT_EQ(members[0]->getHeadIcon(), "");
    EXPECT_FLOAT_EQ(members[0]->getMPR(), 1.5f);
    EXPECT_EQ(members[0]->getTotal(), 3);
    EXPECT_EQ(members[1]->getLang(), "JP");
    EXPECT_EQ(members[1]->getHeadIcon(), "h.jpg");
    // 2.5 is not a whole number, so the total keeps its default of 0.
    EXPECT_EQ(members[1]->getTotal(), 0);
    EXPECT_EQ(client()->getBattleUserList()[0], members[0]) << "shared records";

    // A member change that the listener does not keep is let go; one it keeps replaces its namesake.
    server.push(frames::bare(ActionId::MemberChange,
                             R"("action":2,"gameMode":0,"battleUser":"{\"UserID\":5,\"isBattle\":false}")"));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::MemberChange));
    // The listener saw the record, but nobody kept it, so it is gone once the message has been
    // handled.
    EXPECT_TRUE(invites.seen.expired());
    invites.keep = true;
    server.push(frames::bare(ActionId::MemberChange,
                             R"("action":2,"gameMode":0,"battleUser":"{\"UserID\":5,\"isBattle\":false}")"));
    server.push(frames::bare(ActionId::MemberChange,
                             R"("action":0,"gameMode":0,"battleUser":"{\"UserID\":9,\"isBattle\":false}")"));
    // Both pushes have the same action, so one wait would stop after the first.
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::MemberChange));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::MemberChange));
    members = client()->getBattleUserList();
    // User 5 was replaced in its old place and user 9 was added at the end, which gives 5, 8, 9.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_FALSE(members[0]->isBattle());
    EXPECT_EQ(members[2]->getUserID(), 9);
    EXPECT_TRUE(members[1]->getLang() == "JP");
    members.pop_back();
    // The list handed out is a copy, so pop_back() alone does not change the client; this call
    // replaces its whole list.
    client()->setBattleUserList(members);
    EXPECT_EQ(client()->getBattleUserList().size(), 2u);
    // Clearing the battle info empties the member list as well.
    client()->clearBattleInfo();
    EXPECT_TRUE(client()->getBattleUserList().empty());
}

TEST_F(OnlineCenterTest, LeavingTheMatchSilencesItsPushesAndForgetsTheRoom)
{
    loginAs(3, "s");
    Match match(calls);
    client()->setBattleListener(&match);
    // User 3 is logged in and named as the first player, so the opponent is the other one, 4.
    server.push(frames::bare(ActionId::MatchStart,
                             R"("battleinfo":{"FirstAttackUser":{"UserID":3},"LastAttackUser":{"UserID":4}})"));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::MatchStart));
    EXPECT_EQ(OnlineCenter::getMatchUserId(), 4);
    server.push(frames::bare(ActionId::OpponentAction, R"("value":1)"));
    // Ends the match from this side. The two pushes after it are still delivered but must no
    // longer reach the match listener.
    server.push(frames::bare(ActionId::ExitGame));
    server.push(frames::bare(ActionId::OpponentAction, R"("value":2)"));
    server.push(frames::bare(ActionId::RemoteExitGame));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::RemoteExitGame));
    // The value 1 came before the exit; the value 2 and the remote exit came after it.
    EXPECT_EQ(calls, Calls{"game:data:1"});
    EXPECT_EQ(client()->getBattleInfo(), nullptr);
    // -1 means that there is no opponent.
    EXPECT_EQ(OnlineCenter::getMatchUserId(), -1);
}

TEST_F(OnlineCenterTest, MalformedMessagesChangeNothing)
{
    loginAs(4, "s");
    Receiver r(calls, "r");
    Invites invites(calls);
    client()->setInviteListener(&invites);
    const int n = request(&r);
    ASSERT_TRUE(server.waitForFrames(2));
    server.push("not json");
    // Readable JSON, but a list and not an object, so it has no number and no action.
    server.push("[1,2]");
    server.push(frames::bare(ActionId::Invitation));       // no number: the listener, no receiver
    server.push(R"({"MsgId":)" + std::to_string(n) + "}"); // no action: the receiver, no listener
    server.push(frames::bare(ActionId::MatchStart, R"("battleinfo":{"FirstAttackUser":{"UserID":3}})"));
    // The user record is expected as text that holds JSON. An object in its place cannot be read,
    // so the listener is called with no user, and the missing game mode is given as 0.
    server.push(frames::bare(ActionId::MemberChange, R"("action":0,"battleUser":{"UserID":5,"isBattle":false})"));
    server.push(frames::bare(ActionId::InviteBattleAgree), true); // a binary frame is read as text
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::InviteBattleAgree));
    // Messages are handled in the order they were pushed, so the last one marks the end. The
    // records show which of them reached somebody; the text that is not JSON and the list did not.
    EXPECT_EQ(calls, (Calls{"invite:has", "r:0 login=1 room=0 members=0", "invite:change:0:0:none", "invite:reject"}));
    EXPECT_EQ(client()->getBattleInfo(), nullptr) << "a match start without both players is dropped";
    EXPECT_EQ(OnlineCenter::getMatchUserId(), -1);
    EXPECT_TRUE(client()->IsLogin());
}

// Guards the stack overflow of the recursive parse (JsonReader <- BaseResult <- handleMessage) and of the
// log's redaction: text nested 200,000 deep (200 KB, under the frame limit), as the answer to a waiting
// request or as a push, is malformed. It reaches no receiver and no listener, the log shows it without its
// content, and the session goes on; such text carried inside a readable answer leaves the answer readable.
TEST_F(OnlineCenterTest, DeeplyNestedAnswersAndPushesAreMalformedAndHarmless)
{
    std::vector<std::string> lines;
    int sink = engine::logging::addSink([&](const std::string& l) { lines.push_back(l); });
    loginAs(4, "s");
    Receiver r(calls, "r");
    Invites invites(calls);
    Match match(calls);
    client()->setInviteListener(&invites);
    client()->setBattleListener(&match);
    // This text is never closed, while the balanced one below is valid JSON that is merely too
    // deep. Both kinds have to be turned away.
    const std::string deep(200000, '[');
    const std::string balanced = deep + std::string(200000, ']');
    const std::string header = R"({"MsgId":{msgid},"ActionId":1007,"ErrorCode":0,"result":)";
    for (const std::string& answer : {deep, header + balanced + "}", deep + R"("SessionID":"s")"})
    {
        reply(1007, answer);
        request(&r);
        // Nothing can be read from such a message, not even the action that stands before the deep
        // part, so the wait is for action 0.
        ASSERT_TRUE(await(Event::Kind::Message, 0));
    }
    for (const std::string& push :
         {deep, R"({"ActionId":2004,"x":)" + balanced + "}", R"({"ActionId":3004,"MsgId":)" + deep})
    {
        server.push(push);
        ASSERT_TRUE(await(Event::Kind::Message, 0));
    }
    // Six messages were delivered, and neither the receiver nor a listener was called.
    EXPECT_TRUE(calls.empty());
    // Carried as text, the deep part is only a text: the member read from it keeps its defaults.
    server.push(R"({"ActionId":2007,"action":0,"battleUser":")" + deep + R"("})");
    ASSERT_TRUE(await(Event::Kind::Message, 2007));
    reply(1007, R"({"MsgId":{msgid},"ActionId":1007,"ErrorCode":0,"result":")" + balanced + R"("})");
    request(&r);
    ASSERT_TRUE(await(Event::Kind::Message, 1007));
    engine::logging::removeSink(sink);
    // The change gives user 0 and not "none": the record exists but has its default values. The
    // answer reaches its receiver, because the deep part is just a text in it.
    EXPECT_EQ(calls, (Calls{"invite:change:0:0:0", "r:1007 login=1 room=0 members=0"}));
    EXPECT_TRUE(client()->IsLogin());
    int unreadable = 0;
    for (const std::string& l : lines)
    {
        // 64 opening brackets in a row are enough to tell that the nested content got into the
        // log.
        EXPECT_EQ(l.find(std::string(64, '[')), std::string::npos) << l.substr(0, 200);
        unreadable += l.find("not readable as JSON") != std::string::npos ? 1 : 0;
    }
    // The three answers and three pushes make six, and the two texts carried inside readable
    // messages make eight.
    EXPECT_GE(unreadable, 8);
}

// Guards a session id in the log: a login answer whose key is written "Session\u0049D" is read as the
// session id (the heartbeat sends it), so the log blanks secrets by their parsed names, not by the raw
// text; the same for escaped names inside JSON carried as text.
TEST_F(OnlineCenterTest, AnEscapedSessionIdKeyIsReadAndNeverLogged)
{
    std::vector<std::string> lines;
    int sink = engine::logging::addSink([&](const std::string& l) { lines.push_back(l); });
    // In a raw string the escape stays as written, so it is the JSON reader that turns it into the
    // "I" of SessionID.
    reply(1004, R"({"MsgId":{msgid},"ActionId":1004,"ErrorCode":0,"UserID":7,"Session\u0049D":"S3ss10n"})");
    auto login = std::make_unique<LoginProtocol>();
    login->setAccount("a@b.jp");
    login->setPwd("Secret!1"); // "&" cannot be carried and would hold the login back
    client()->login(std::move(login), nullptr);
    ASSERT_TRUE(await(Event::Kind::Message, 1004));
    server.push(
        R"({"ActionId":2007,"battleUser":"{\"UserID\":2,\"isBattle\":false,\"\\u0053essionID\":\"S3ss10n\"}"})");
    // Covers a name in lower case and an escaped password name in the same message.
    server.push(R"({"ActionId":2004,"inviteId":2,"sessionid":"S3ss10n","pass\u0077ord":"Secret!1"})");
    ASSERT_TRUE(await(Event::Kind::Message, 2004));
    step(30.1); // one heartbeat
    ASSERT_TRUE(server.waitForFrames(2));
    engine::logging::removeSink(sink);
    // The frame that was really sent carries the id, which shows that the escaped name was
    // understood.
    EXPECT_EQ(server.frames()[1], "?d=MsgId=1&sign=&uid=7&st=st&sid=S3ss10n&ActionId=1");
    bool heartbeat = false;
    for (const std::string& l : lines)
    {
        EXPECT_EQ(l.find("S3ss10n"), std::string::npos) << l;
        EXPECT_EQ(l.find("Secret"), std::string::npos) << l;
        // The same frame as it stands in the log, with sid left empty.
        heartbeat = heartbeat || l == "Send Command to netWork:?d=MsgId=1&sign=&uid=7&st=st&sid=&ActionId=1";
    }
    EXPECT_TRUE(heartbeat);
}

// The receivers are destroyed while the client still has them registered and a request is open.
// Their end must withdraw them from the client, because a pointer left behind would be used by the
// pushes below.
TEST_F(OnlineCenterTest, ReceiversThatGoAwayAreWithdrawn)
{
    loginAs(4, "s");
    auto r = std::make_unique<Receiver>(calls, "r");
    auto invites = std::make_unique<Invites>(calls);
    auto match = std::make_unique<Match>(calls);
    auto states = std::make_unique<States>(calls);
    client()->setInviteListener(invites.get());
    client()->setBattleListener(match.get());
    client()->setConnectCallback(states.get());
    const int n = request(r.get());
    r.reset();
    invites.reset();
    match.reset();
    states.reset();
    // This answer has both the request's number and an invitation's action, so it would call the
    // receiver and the invite listener if they were still known.
    server.push(R"({"MsgId":)" + std::to_string(n) + R"(,"ActionId":2004})");
    server.push(frames::bare(ActionId::OpponentAction));
    // The close is there for the connection callback, which is told when a connection is lost.
    server.closeAll();
    ASSERT_TRUE(await(Event::Kind::Close));
    EXPECT_TRUE(calls.empty());
}

TEST_F(OnlineCenterTest, AfterACloseEverythingIsForgotten)
{
    loginAs(3, "s");
    // This time the user is the last player, so the opponent has to be taken from the first one.
    server.push(frames::bare(ActionId::MatchStart,
                             R"("battleinfo":{"FirstAttackUser":{"UserID":4},"LastAttackUser":{"UserID":3}})"));
    server.push(frames::bare(ActionId::EnterRoom, R"("battleList":[{"UserID":5,"isBattle":false}])"));
    ASSERT_TRUE(await(Event::Kind::Message, ActionId::EnterRoom));
    EXPECT_EQ(OnlineCenter::getMatchUserId(), 4);
    auto kept = client()->getBattleUserList();
    server.closeAll();
    ASSERT_TRUE(await(Event::Kind::Close));
    // The close ended the client, so this asks a newly made one, which must start out empty.
    EXPECT_FALSE(client()->IsLogin());
    EXPECT_EQ(client()->getUserProfile(), nullptr);
    EXPECT_EQ(client()->getBattleInfo(), nullptr);
    EXPECT_TRUE(client()->getBattleUserList().empty());
    EXPECT_EQ(kept.size(), 1u) << "a copy keeps its records";
    EXPECT_EQ(kept[0]->getUserID(), 5);
    // Sending without a connection opens one and keeps the request until it is open.
    client()->send(std::make_unique<GetFriendsProtocol>(), nullptr);
    ASSERT_TRUE(await(Event::Kind::Open));
    ASSERT_TRUE(server.waitForFrames(2));
    // The number, user id and session id are back at their starting values, as before a login.
    EXPECT_EQ(server.frames()[1], "?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1007");
}

// Runs the commands a script would use to wait for traffic and to print it. The waits come first,
// because held events have to be delivered before the client's state can be shown.
TEST_F(OnlineCenterTest, TheDriverAwaitsShowsTheTrafficAndTheClient)
{
    driver::Driver d;
    driver::registerNetCommands(d);
    registerOnlineDriverCommands(d);
    reply(ActionId::Login,
          frames::answerTemplate(ActionId::Login, ErrorCode::Success, R"("UserID":7,"SessionID":"S")"));
    auto login = std::make_unique<LoginProtocol>();
    login->setPwd("pw");
    client()->login(std::move(login), nullptr);
    std::ostringstream out;
    EXPECT_EQ(d.runLine("await in 1004 5", out).status, driver::Result::Status::Ok);
    // No such message comes, so the wait ends after 0.2 seconds as Failed. The command itself was
    // well formed; one that cannot be understood gives Error, as the next line shows.
    EXPECT_EQ(d.runLine("await in 1005 0.2", out).status, driver::Result::Status::Failed);
    EXPECT_EQ(d.runLine("await sometime", out).status, driver::Result::Status::Error);
    ASSERT_EQ(d.runLine("net", out).status, driver::Result::Status::Ok);
    ASSERT_EQ(d.runLine("client", out).status, driver::Result::Status::Ok);
    const std::string lang = Language::getCountry();
    // The waits print nothing here, so the output is that of the two printing commands. The
    // password was set but is shown empty, and the session id does not appear.
    EXPECT_EQ(out.str(), "sent ?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1004&account=&pwd=&lang=" + lang +
                             "\nreceived MsgId=0 ActionId=1004 ErrorCode=0\nstate open\nlogin yes\nuser 7\nmembers\n");
    server.closeAll();
    std::ostringstream more;
    EXPECT_EQ(d.runLine("await closed", more).status, driver::Result::Status::Ok);
    // The recording is switched on the class and not on this test's driver, so it would otherwise
    // outlive the test.
    OnlineCenter::recordTraffic(false);
}
