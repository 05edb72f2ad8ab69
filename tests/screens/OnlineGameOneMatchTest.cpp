// The online 01 match in one process, the loopback server playing the opponent's device: the ready
// handshake in both roles, the start checks and the start error, the turn timer, the opponent's input,
// the ways out, a lost connection, and the screen and bar as the match goes on.
#include "core/AlertDailogLayer.h"
#include "core/MyResources.h"
#include "driver/Driver.h"
#include "driver/HostCommands.h"
#include "engine/Director.h"
#include "games/OptionLayerCallback.h"
#include "layouts/01GameControlLayerLayout.h"
#include "layouts/Online01GameSceneLayout.h"
#include "online/client/NetSprite.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineGameOneControllLayer.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "online/results/OnlineEndGameScene.h"
#include "shell/MainScene.h"
#include "support/OnlineMatchFixture.h"
#include "support/WireFrames.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
using wire::ActionId;
using wire::ErrorCode;
namespace frames = darts_test::frames;

using namespace engine;
namespace L = layouts::Online01GameScene;
using Frames = std::vector<std::string>;

namespace
{

// The two ids take both player orders in these tests. The order of the ids given to the room sets
// the index in Context::mPlayerList: with (kMe, kThem) this device is player 0 and throws first,
// with (kThem, kMe) it is player 1.
constexpr int kMe = 7;
constexpr int kThem = 9;

// A ready is game action 1 with area and value at 0. The guest's test expects this frame twice,
// once to the master and once to the guest's own id.
std::string ready(int to)
{
    return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=1&area=0&value=0";
}
// The expected frame of one dart, game action 2. The area is the ring: the tests expect 1 for S5,
// 2 for D20 and 3 for T20, so dartFor(9, 3, 20) ends in "gameAction=2&area=3&value=20".
std::string dartFor(int to, int area, int value)
{
    return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=2&area=" + std::to_string(area) +
           "&value=" + std::to_string(value);
}
// A change of turn is game action 3 and carries no dart, so area and value are 0.
std::string changeFor(int to)
{
    return "ActionId=3003&toUserId=" + std::to_string(to) + "&gameAction=3&area=0&value=0";
}

// Each test enters the screen through enterMatch or startedMatch, then feeds it from two sides:
// dart() and the host calls stand for this device, action() and push() for what arrives over the
// network. Sent frames are taken out as they are checked, so a frame left unread by one step would
// turn up in the next expectation.
class OnlineGameOneMatch : public darts_test::OnlineMatchTest
{
protected:
    void TearDown() override
    {
        // The rules object is a singleton and would outlive the test with its turn and round, so
        // it goes before the fixture's own clean-up.
        OnlineGameOneLogic::removeAllData();
        OnlineMatchTest::TearDown();
    }
    // Logged in as `me`, the room record given, the rules initialised and the screen entered.
    void enterMatch(int me, int first, int last, int master, int type = 0)
    {
        // The order matters: the login and the room record come first, then a fresh rules object
        // is initialised for two players, and only then is the screen created on top of it. The
        // old rules are removed before getInstance(), or init would run on the object of an
        // earlier match.
        loginAs(me);
        startRoom(first, last, master, 0, type);
        OnlineGameOneLogic::removeAllData();
        OnlineGameOneLogic::getInstance()->init(2);
        director()->replaceScene(OnlineGameOneScene::createScene());
        frames(2);
        // Looked up only after two frames, when the replacement has taken effect and the new
        // screen is the running scene.
        screen = running<OnlineGameOneScene>();
        ASSERT_NE(screen, nullptr);
    }
    // The finished match has gone on to the results of (0, 0), which uploaded the own result first.
    void expectResults()
    {
        // Only the first frame is compared, and only its beginning, because the rest holds the
        // values of the result, which differ from match to match.
        const Frames leaving = sentAfter(1);
        ASSERT_FALSE(leaving.empty());
        EXPECT_EQ(leaving.front().rfind("ActionId=3006&gameMode=0&gameType=0&", 0), 0u) << leaving.front();
        auto* results = running<OnlineEndGameScene>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->getGameMode(), 0);
        EXPECT_EQ(results->getGameType(), 0);
    }
    // A match that has passed this device's start check: I throw first unless told.
    void startedMatch(bool iThrowFirst = true)
    {
        // This device is the master in both cases; only the throwing order changes. That is why
        // the room notice below goes to user 9 whoever begins.
        enterMatch(kMe, iThrowFirst ? kMe : kThem, iThrowFirst ? kThem : kMe, kMe);
        frames(2);
        // Reading the notice here also takes it out of the sent frames, so a test that starts from
        // this helper sees only what the match itself sends.
        ASSERT_EQ(sentAfter(1), Frames{"ActionId=3002&toUserId=9&success=true"});
        // The opponent's ready has to arrive before the 5 s pass, since the first start check
        // looks for it then.
        action(kThem, 1);
        step(5.0);
        ASSERT_TRUE(screen->relay().isStart());
    }
    Node* part(const std::string& path) { return layoutPart(screen, L::kRoot, path); }
    OnlineGameOneLogic* rules() { return OnlineGameOneLogic::getInstance(); }
    // The assertion says only that the host took the dart, not that it scored. Several tests throw
    // a dart that must be ignored, and they check the score and the sent frames afterwards.
    void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    // The way back of a match that did not end: the server told, the video call left, the 01 room entered.
    void expectLeftForTheRoom()
    {
        EXPECT_EQ(sentAfter(1), Frames{"ActionId=3005"});
        // Checked before any time is stepped: the call must be off at once, not when the room
        // scene appears.
        EXPECT_FALSE(host::Host::instance().isInCall());
        step(0.5);
        auto* room = running<OnlineRoomScene>();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->getGameMode(), 0);
    }
    // Looks only at the children of the match screen. A box that the client puts over the whole
    // scene is not found here, and the session test depends on that difference.
    bool hasBox() { return screen->getChildByName(AlertDailogLayer::kName) != nullptr; }
    void okBox()
    {
        auto* box = dynamic_cast<AlertDailogLayer*>(screen->getChildByName(AlertDailogLayer::kName));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->callback);
        // The callback is copied first because removing the box can destroy it together with the
        // callback it holds. The box is gone before the callback runs, so a box opened by the
        // callback is not mistaken for this one.
        auto run = box->callback;
        box->removeFromParent();
        run();
    }

    // Not owned, and set anew by each enterMatch. Once a match has been left, the tests look up
    // the new scene with running() and do not use this pointer.
    OnlineGameOneScene* screen = nullptr;
};

// --- the ready handshake ---------------------------------------------------------------------------

TEST_F(OnlineGameOneMatch, TheMasterJoinsTheRoomTellsTheGuestAndStartsOnTheGuestsReady)
{
    // User 7 is logged in, throws first and is the master, so it must be in the call straight
    // after entering, with no notice from anyone.
    enterMatch(kMe, kMe, kThem, kMe);
    host::Host& h = host::Host::instance();
    EXPECT_TRUE(h.isInCall());
    EXPECT_EQ(h.roomId(), "room-1");
    EXPECT_TRUE(h.isFrontCamera());
    frames(2); // the host reports the room joined
    // The notice follows the host's report that the room is joined, not the entering of the
    // screen; otherwise the guest could be called into a room the master is not in yet.
    EXPECT_EQ(sentAfter(1), Frames{"ActionId=3002&toUserId=9&success=true"});
    EXPECT_TRUE(part(L::kPanelReady)->isVisible());
    EXPECT_FALSE(part(L::kPanel3)->isVisible());

    // The ready is only remembered. The start itself waits for the timed check, so both flags are
    // tested apart.
    action(kThem, 1);
    EXPECT_TRUE(screen->relay().isReady());
    step(4.8);
    EXPECT_FALSE(screen->relay().isStart()) << "the first check is at 5 s";
    step(0.3);
    EXPECT_TRUE(screen->relay().isStart());
    EXPECT_FALSE(part(L::kPanelReady)->isVisible());
    EXPECT_TRUE(part(L::kPanel3)->isVisible());
    EXPECT_TRUE(part(L::kPanelPlayer)->isVisible());
    EXPECT_NE(part(std::string(L::kPanel3) + "/" + L::kRoundAnimation), nullptr) << "the Game Start banner";
    EXPECT_EQ(screen->getLastPlayerIndex(), 0);

    // A second report of the room joined after the start sends nothing.
    h.sendRoomJoined();
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(OnlineGameOneMatch, TheGuestJoinsOnTheRoomNoticeAndReadiesTheMasterAndItself)
{
    // The same room seen from the other device: user 9 is logged in and user 7 is the master.
    enterMatch(kThem, kMe, kThem, kMe);
    host::Host& h = host::Host::instance();
    EXPECT_FALSE(h.isInCall()) << "the guest waits for the room notice";
    push(frames::push(ActionId::AddWebRTC, R"("fromUserId":7)"));
    EXPECT_TRUE(h.isInCall());
    frames(2);
    // The guest sends its ready to both ids but does not count itself ready on sending. It becomes
    // ready when the copy addressed to itself comes back, as the lines below check.
    EXPECT_EQ(sentAfter(2), (Frames{ready(kMe), ready(kThem)}));
    EXPECT_FALSE(screen->relay().isReady());
    action(kThem, 1); // its own copy
    EXPECT_TRUE(screen->relay().isReady());
    step(5.1);
    EXPECT_TRUE(screen->relay().isStart());
}

// Sent to "LastAttackUser", the notice of a master who throws second reached the master itself and the
// guest never joined.
TEST_F(OnlineGameOneMatch, AMasterWhoThrowsSecondStillTellsTheOpponent)
{
    // User 9 is first and user 7 second here, while 7 stays the master, so the addressee must come
    // from who the opponent is and not from the throwing order.
    enterMatch(kMe, kThem, kMe, kMe);
    frames(2);
    EXPECT_EQ(sentAfter(1), Frames{"ActionId=3002&toUserId=9&success=true"});
}

TEST_F(OnlineGameOneMatch, StartChecksAt5_7And9SecondsThenTheErrorBoxLeadsToTheRoom)
{
    enterMatch(kMe, kMe, kThem, kMe);
    frames(2);
    sentAfter(1);
    // The steps add up to 5.1, 7.1 and 9.1 s, each just past one check. The first two failures are
    // only counted; the third opens the box.
    step(5.1);
    EXPECT_EQ(screen->relay().getStartCheckCount(), 1);
    step(2.0);
    EXPECT_EQ(screen->relay().getStartCheckCount(), 2);
    EXPECT_FALSE(hasBox());
    // Empties the list of played sounds, so that the error sound found below belongs to the third
    // check.
    sounds();
    step(2.0);
    ASSERT_TRUE(hasBox());
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/error.mp3"), played.end());
    // A late ready changes nothing.
    action(kThem, 1);
    step(5.0);
    EXPECT_FALSE(screen->relay().isStart());

    okBox();
    expectLeftForTheRoom();
}

// The third check used to find the board error box, show nothing and never check again: the match hung.
TEST_F(OnlineGameOneMatch, AThirdFailedCheckWaitsForAnOpenBoxThenShowsTheError)
{
    enterMatch(kMe, kMe, kThem, kMe);
    // The board error opens a box of the same name on the same screen, which is what the third
    // check then runs into.
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_TRUE(hasBox());
    step(9.5);
    // The third check was due at 9 s, but the count stays at 2 while the box is open: the check is
    // put off, not used up.
    EXPECT_EQ(screen->relay().getStartCheckCount(), 2);
    okBox();
    EXPECT_FALSE(hasBox());
    step(0.5);
    EXPECT_TRUE(hasBox()) << "the start error follows the confirmed board error";
}

TEST_F(OnlineGameOneMatch, TheReadyCardsShowBothPlayersUntilTheStart)
{
    enterMatch(kMe, kMe, kThem, kMe);
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        // Inside this loop the name is the path of one card and hides the ready() function above.
        const std::string ready = L::kReadyCards[i];
        EXPECT_EQ(textOf(part(ready + "/" + L::Ready::kTextName), "name"), i == 0 ? "First" : "Last");
        EXPECT_EQ(textOf(part(ready + "/" + L::Ready::kTextTotalBattle), "battles"), "Battle total 03");
        auto* flag = dynamic_cast<ui::ImageView*>(part(ready + "/" + L::Ready::kImageLang));
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->getRenderFile(), "Res/online/country/jp.png");
        auto* badge = dynamic_cast<ui::ImageView*>(part(ready + "/" + L::Ready::kImageClass));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getRenderFile(),
                  MyResources::getRankingClassImage(static_cast<float>(Context::mPlayerList[0].ratingClass)));
        auto* icon = dynamic_cast<NetSprite*>(part(ready + "/" + L::Ready::kImageDef + "/" + L::kImageIcon));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getWantedFileName(), "p.jpg");
        EXPECT_EQ(textOf(part(std::string(L::kPlayerCards[i]) + "/" + L::Card::kPlayerTotalScore), "total"), "501");
    }
    // The cards already show 501, but the big total of the thrower stays hidden until the match
    // has started.
    EXPECT_FALSE(part(L::kPlayerTotalScore)->isVisible());
}

// --- the turn timer --------------------------------------------------------------------------------

TEST_F(OnlineGameOneMatch, TheTimerCountsDownTheLast15SecondsAndEndsTheTurnAt30)
{
    startedMatch();
    // The countdown of 30 s starts at 2 s, so from here 14 s leave 16 and the timer is still
    // hidden; one more second leaves 15 and the picture for 15 appears.
    step(2.05); // the banners: the countdown starts 2 s into the round
    auto* timer = dynamic_cast<ui::ImageView*>(part(L::kImageTimer));
    ASSERT_NE(timer, nullptr);
    sounds();
    step(14.0);
    EXPECT_FALSE(timer->isVisible()) << "16 s left";
    step(1.0);
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getRenderFile(), "Res/online/online_01/0524_VS_time_15.png");
    // Exactly one sound in the whole stretch: it marks the moment the timer appears and is not
    // played on each second before it.
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/timer.mp3"});

    // A dart hides the countdown and restarts the 30 s.
    dart("S5");
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(sentAfter(1), Frames{dartFor(kThem, 1, 5)});
    // Counted from the dart, 29 s leave one: the turn is still this device's and the picture is
    // the one for 1. If the dart had not restarted the count, the turn would have ended long
    // before.
    step(29.0);
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0);
    EXPECT_EQ(timer->getRenderFile(), "Res/online/online_01/0524_VS_time_01.png");
    step(1.0);
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)}) << "the change is sent, then made";
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);

    // On the opponent's turn this device counts nothing.
    step(40.0);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(screen->relay().getTimerCount(), 0);
    // The rules announce a countdown for the opponent's dart too, but the screen must not run one
    // for it. After 31 s, more than a whole countdown, nothing may be sent and the turn must not
    // move.
    action(kThem, 2, 1, 20);
    step(31.0);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);
}

// --- the opponent's input --------------------------------------------------------------------------

TEST_F(OnlineGameOneMatch, OnlyTheOpponentsDartsAndChangesInTheirTurnApply)
{
    // One relayed action each, with the turn it arrives in and its sender. Just the first two
    // apply; the others each break one condition: the turn, the range of the dart, the sender or
    // the kind of action.
    struct Case
    {
        const char* name;
        bool theirTurn;
        int from;
        int gameAction;
        int area;
        int value;
        bool applies;
    };
    const int stranger = 44;
    const std::vector<Case> cases{
        {"their dart in their turn", true, kThem, 2, 3, 20, true},
        {"their change in their turn", true, kThem, 3, 0, 0, true},
        {"their dart in my turn", false, kThem, 2, 3, 20, false},
        {"their change in my turn", false, kThem, 3, 0, 0, false},
        {"a dart the board cannot report", true, kThem, 2, 9, 20, false},
        {"a number off the board", true, kThem, 2, 3, 1000, false},
        {"a stranger's dart", true, stranger, 2, 3, 20, false},
        {"my own id's dart", true, kMe, 2, 3, 20, false},
        {"an unknown action", true, kThem, 7, 3, 20, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The opponent throws first when the case needs their turn, so no turn has to be played to
        // reach the wanted state.
        startedMatch(!c.theirTurn);
        const int thrower = rules()->getNowDartPlayerIndex();
        const int remaining = Context::mPlayerList[static_cast<size_t>(thrower)].total_Score;
        action(c.from, c.gameAction, c.area, c.value);
        // Either effect counts: a change moves the index, a dart lowers the thrower's total, as
        // T20 takes 501 to 441. Both are compared with the values read before the action.
        const bool changed = rules()->getNowDartPlayerIndex() != thrower ||
                             Context::mPlayerList[static_cast<size_t>(thrower)].total_Score != remaining;
        EXPECT_EQ(changed, c.applies);
        EXPECT_TRUE(sentNow().empty()) << "a relayed action is never sent back";
        // The next case logs in and starts a match again, so the rules and the client of this one
        // must be gone first.
        OnlineGameOneLogic::removeAllData();
        OnlineCenter::purge();
    }
}

// A change dropped while the board error box was open left both devices waiting for ever: the box of an
// error in the own turn stays open when the change button ends that turn.
TEST_F(OnlineGameOneMatch, TheOpponentsChangeAppliesWhileTheBoardErrorBoxIsOpen)
{
    startedMatch();
    ASSERT_TRUE(host::Host::instance().sendBoardError());
    ASSERT_TRUE(hasBox());
    ASSERT_TRUE(rules()->sendChangePlayer()) << "the change button does not look at the error";
    EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
    // Forgets the calls made by the own change just before, so the count of one below belongs to
    // the opponent's change alone.
    host::Host::instance().clearCalls();
    action(kThem, 3);
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0) << "my turn again";
    ASSERT_EQ(host::Host::instance().countCalls("switchRemoteScreen"), 1u);
    EXPECT_FALSE(host::Host::instance().isRemoteScreenMain()) << "the own view is the main one in the own turn";
    EXPECT_TRUE(rules()->isErrorState()) << "the box still blocks my board";
    dart("T20");
    // The host accepts the dart, but the rules are still in the error state: the total stays at
    // 501 and no frame goes out, even though it is this device's turn.
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 501);
    EXPECT_TRUE(sentNow().empty());
}

TEST_F(OnlineGameOneMatch, AGuestsOwnReadyCopyIsTheOnlyActionFromItsOwnId)
{
    enterMatch(kThem, kMe, kThem, kMe);
    // A dart under the own id must neither score nor pass for a ready; only game action 1 is taken
    // from this id.
    action(kThem, 2, 1, 20);
    EXPECT_FALSE(screen->relay().isReady());
    action(kThem, 1);
    EXPECT_TRUE(screen->relay().isReady());
}

// --- own input -------------------------------------------------------------------------------------

// Before the start check the darts were scored behind the ready cards, and lost on a device not yet
// listening.
TEST_F(OnlineGameOneMatch, OwnDartsAndChangesCountOnlyAfterThisDevicesStartCheck)
{
    enterMatch(kMe, kMe, kThem, kMe);
    frames(2);
    sentAfter(1);
    // The board, the change button and the test entry are three separate ways in, and each has to
    // be held back before the start. The entry "3%20" is area and value, the same dart as T20.
    dart("T20");
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    ASSERT_TRUE(host::Host::instance().sendTestText("3%20"));
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 501);
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 0);

    action(kThem, 1);
    step(5.1);
    dart("T20");
    EXPECT_EQ(sentAfter(1), Frames{dartFor(kThem, 3, 20)});
    // 501 less 60. The dart thrown before the start has left no trace, or this would be 381.
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 441);
    ASSERT_TRUE(host::Host::instance().sendTestText("1%1"));
    EXPECT_EQ(sentAfter(1), Frames{dartFor(kThem, 1, 1)}) << "the test entry scores, then sends";
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 440);
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);

    // The opponent's turn: the local board, the test entry and the test change do nothing.
    dart("T20");
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    ASSERT_TRUE(host::Host::instance().sendTestText("3%20"));
    EXPECT_TRUE(sentNow().empty());
    EXPECT_EQ(Context::mPlayerList[1].total_Score, 501);
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);
}

TEST_F(OnlineGameOneMatch, TheChangeButtonShowsOnTheThrowersDeviceOnlyAndSendsFirst)
{
    startedMatch();
    Node* bar = screen->getCtrlLayer()->getChildByName(layouts::ZeroOneGameControlLayer::kRoot);
    ASSERT_NE(bar, nullptr);
    auto* change = ui::findNode<Node>(bar, layouts::ZeroOneGameControlLayer::kBtnChange);
    auto* option = ui::findNode<Node>(bar, layouts::ZeroOneGameControlLayer::kBtnOption);
    auto* state = ui::findNode<Node>(bar, layouts::ZeroOneGameControlLayer::kButtonState);
    ASSERT_TRUE(change && option && state);
    EXPECT_FALSE(option->isVisible());
    EXPECT_FLOAT_EQ(state->getPosition().x, 1800);
    for (const char* d : {"S1", "S1", "S1"})
        dart(d);
    // Takes out the frames of the three darts, so that the tap below is answered by the change
    // frame alone.
    sentAfter(3);
    step(1.0);
    ASSERT_TRUE(change->isVisible());
    ASSERT_TRUE(tap(change));
    EXPECT_EQ(sentAfter(1), Frames{changeFor(kThem)});
    EXPECT_FALSE(change->isVisible());
    EXPECT_EQ(rules()->getNowDartPlayerIndex(), 1);

    // The opponent's third dart shows no button on this device.
    for (int k = 0; k < 3; ++k)
        action(kThem, 2, 1, 1);
    // The same second that brought the button after the own third dart passes here, so its absence
    // is not just a matter of being early.
    step(1.0);
    EXPECT_FALSE(change->isVisible());
}

// --- the ways out ----------------------------------------------------------------------------------

TEST_F(OnlineGameOneMatch, TheOpponentLeavingTakesThisDeviceBackToTheRoom)
{
    startedMatch();
    push(frames::push(ActionId::RemoteExitGame));
    expectLeftForTheRoom();
}

TEST_F(OnlineGameOneMatch, ALostConnectionStopsTheMatchAndItsBoxLeadsHome)
{
    startedMatch();
    // The server cuts the socket, and the test waits for the close event to arrive before it looks
    // at the screen.
    server.closeAll();
    ASSERT_TRUE(await(net::Event::Kind::Close));
    step(1.1);
    ASSERT_TRUE(hasBox());
    EXPECT_TRUE(screen->relay().isConnectionLost());
    dart("T20");
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 501) << "no own user any more: the board is not read";
    okBox();
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
}

TEST_F(OnlineGameOneMatch, ASessionTheServerEndsShowsOnlyTheClientsBox)
{
    startedMatch();
    push(frames::push(ActionId::OpponentAction, {}, ErrorCode::SessionEnded));
    // The client deletes itself when the session ends, so the screen has to notice the loss
    // without an instance to ask.
    EXPECT_FALSE(OnlineCenter::hasInstance());
    step(1.1);
    EXPECT_TRUE(screen->relay().isConnectionLost());
    EXPECT_FALSE(hasBox()) << "no second box over the client's";
    // The client's own box hangs on the scene, not on the match screen, which is why hasBox() is
    // false while this lookup finds one.
    ASSERT_NE(scene()->getChildByName(AlertDailogLayer::kName), nullptr);
    step(5.0);
    EXPECT_FALSE(hasBox());
}

// Fault (privacy): a match lost to the connection, cut or ended by the server, led home with the camera and
// the video call still on.
TEST_F(OnlineGameOneMatch, EveryWayOutOfAMatchLeavesTheVideoCall)
{
    host::Host& h = host::Host::instance();
    auto home = [this] { return running<MainScene>() != nullptr; };
    auto room = [this] { return running<OnlineRoomScene>() != nullptr; };
    // The OK of the box over the scene (the client's) or over the screen.
    auto ok = [this](Node* parent)
    {
        auto* box = dynamic_cast<AlertDailogLayer*>(parent->getChildByName(AlertDailogLayer::kName));
        ASSERT_NE(box, nullptr);
        auto run = box->callback;
        box->removeFromParent();
        ASSERT_TRUE(run);
        run();
    };
    // Each case says whether the match must have started, how it is left and which scene it must
    // reach. The checks on the call are the same for all and stand in the loop.
    struct Case
    {
        const char* name;
        bool started;
        std::function<void()> leave;
        std::function<bool()> arrived;
    };
    const std::vector<Case> cases{
        {"finished", true,
         [this]
         {
             // With 40 left, D20 takes the total to 0 and ends the match; the results follow 2 s
             // later.
             Context::mPlayerList[0].setStandardScore(40);
             dart("D20");
             step(2.1);
         },
         [this] { return running<OnlineEndGameScene>() != nullptr; }},
        {"the opponent left", true, [this] { push(R"({"ActionId":3007,"ErrorCode":0})"); }, room},
        {"the start failed", false,
         [this, ok]
         {
             step(9.1);
             ok(screen);
         },
         room},
        {"the connection cut", true,
         [this, &h, ok]
         {
             server.closeAll();
             ASSERT_TRUE(await(net::Event::Kind::Close));
             EXPECT_FALSE(h.isInCall()) << "off with the loss, before any OK";
             ok(screen);
         },
         home},
        {"the session ended, OK at once", true,
         [this, ok]
         {
             // No time is stepped between the message and the OK, so the call must be left even if
             // the player confirms before the screen has had its next check.
             push(R"({"ActionId":3004,"ErrorCode":10004})");
             ok(scene());
         },
         home},
        {"the match forgotten by the server", true,
         [this, ok]
         {
             push(R"({"ActionId":3005,"ErrorCode":0})");
             step(1.1);
             ok(screen);
         },
         home},
        {"back to the main view", true,
         [this] { screen->getCtrlLayer()->optionCallback(OptionLayerCallback::BACK_MAINVIEW); }, home},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineCenter::purge();
        // An empty scene replaces whatever the last case arrived at, so that arriving is proved by
        // this case and not by a scene left standing.
        director()->replaceScene(Scene::create());
        frames(2);
        if (c.started)
            startedMatch();
        else
        {
            enterMatch(kMe, kMe, kThem, kMe);
            frames(2);
        }
        // Without this the checks at the end would also pass for a match that had never joined the
        // call.
        ASSERT_TRUE(h.isInCall());
        c.leave();
        step(0.5);
        EXPECT_TRUE(c.arrived());
        EXPECT_FALSE(h.isInCall());
        EXPECT_FALSE(h.isRoomJoined());
    }
}

// Fault: a device whose start check passed after the opponent had begun still showed player 0 throwing:
// the highlight, player 0's total on the own-turn background and player 0's banner.
TEST_F(OnlineGameOneMatch, AStartAfterTheOpponentHasBegunShowsTheThrowerOfTheRules)
{
    // The opponent is player 0 here and this device player 1, so a screen that simply begins with
    // player 0 would show the wrong thrower.
    enterMatch(kMe, kThem, kMe, kMe);
    frames(2);
    sentAfter(1);
    opponentTurnBeforeTheStart(kThem);
    ASSERT_EQ(rules()->getNowDartPlayerIndex(), 1);
    // The opponent's turn took 180 from 501. The big total below must show 501, this device's own,
    // and not 321.
    ASSERT_EQ(Context::mPlayerList[0].total_Score, 321);
    step(5.1);
    ASSERT_TRUE(screen->relay().isStart());
    EXPECT_EQ(screen->getLastPlayerIndex(), 1);
    EXPECT_EQ(textOf(part(L::kPlayerTotalScore), L::kPlayerTotalScore), "501");
    step(1.1); // the round's banner ends, the player's follows
    EXPECT_EQ(bannerText(part(std::string("Panel_3/") + L::kChangePlayerAnimation)), "Last THROW");
}

TEST_F(OnlineGameOneMatch, AFinishedMatchEndsOnceAndLeavesForTheResults)
{
    startedMatch();
    // Down to 40 with a bust-free path, then the finish.
    Context::mPlayerList[0].setStandardScore(40);
    // D20 is worth the 40 that remain, so the single dart finishes the match and round 1 shows 40.
    dart("D20");
    EXPECT_EQ(sentAfter(1), Frames{dartFor(kThem, 2, 20)});
    EXPECT_TRUE(rules()->isGameEnd());
    // The checkout's turn is the last round shown: no empty round follows it before the results (a
    // stored winner's turn showed one).
    EXPECT_EQ(textOf(part(L::kRoundTitleRows[0]), "row 0"), "R1");
    EXPECT_EQ(textOf(part(L::kRoundScoreRows[0]), "row 0"), "40");
    for (int row = 1; row < 8; ++row)
        EXPECT_NE(textOf(part(L::kRoundTitleRows[row]), "row"), "R2") << row;
    // After the end the bar, the test change and the board change nothing and send nothing.
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    EXPECT_FALSE(rules()->sendChangePlayer());
    EXPECT_TRUE(sentNow().empty());
    step(2.1);
    expectResults();
}

TEST_F(OnlineGameOneMatch, AWhole701MatchRunsItsFifteenRoundsOnTheScreenAndLeavesForTheResults)
{
    // Type 1 is the 701 match, with the opponent throwing first.
    enterMatch(kMe, kThem, kMe, kMe, 1);
    frames(2);
    sentAfter(1);
    action(kThem, 1);
    step(5.1);
    ASSERT_TRUE(screen->relay().isStart());
    for (int round = 1; round <= 15; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_EQ(rules()->getNowRound(), round);
        // Three single ones cost the opponent 3 a round. This device throws T1 and S1, 4 a round,
        // and ends its turn by the button after two darts. After 15 rounds that leaves 701 - 45 =
        // 656 and 701 - 60 = 641.
        for (int k = 0; k < 3; ++k)
            action(kThem, 2, 1, 1);
        action(kThem, 3);
        step(2.1);
        dart("T1");
        dart("S1");
        ASSERT_TRUE(host::Host::instance().sendChangeButton());
        // Exactly the own two darts and the change; the opponent's four actions before them must
        // not have been echoed.
        EXPECT_EQ(sentAfter(3), (Frames{dartFor(kThem, 3, 1), dartFor(kThem, 1, 1), changeFor(kThem)}));
        step(2.1);
    }
    EXPECT_TRUE(rules()->isGameEnd());
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 701 - 15 * 3);
    EXPECT_EQ(Context::mPlayerList[1].total_Score, 701 - 15 * 4);
    for (const Player& p : Context::mPlayerList)
        EXPECT_EQ(p.roundScores.size(), 15u);
    // 701 ends as game type 0, like 501.
    expectResults();
}

// --- the screen as the match goes on ----------------------------------------------------------------

TEST_F(OnlineGameOneMatch, TheLatestDartShowsItsColourAndEffect)
{
    // The colour follows the ring, while the effect is kept for T20 and the two bulls: T14 is red
    // like T20 but has none.
    struct Case
    {
        const char* dart;
        const char* text;
        Color4B colour;
        bool effect;
    };
    const Color4B red(255, 0, 0, 255), gold(255, 210, 0, 255), green(0, 255, 0, 255), white(255, 255, 255, 255);
    const std::vector<Case> cases{
        {"T20", "T-20", red, true},  {"SB", "S-B", gold, true},   {"DB", "D-B", red, true},
        {"D5", "D-5", green, false}, {"T14", "T-14", red, false}, {"S7", "S-7", white, false},
    };
    // The effects' frames, as the start-up loads them.
    MyResources::loadBullAnimation();
    startedMatch();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dart);
        dart(c.dart);
        Node* text = part(L::kFirstDart);
        EXPECT_EQ(textOf(text, L::kFirstDart), c.text);
        EXPECT_EQ(colourOf(text), c.colour);
        EXPECT_EQ(screen->getChildByName("Bull") != nullptr, c.effect);
        // The next own turn.
        ASSERT_TRUE(rules()->sendChangePlayer());
        // The opponent's change with no dart gives the turn straight back, so each case throws the
        // first dart of a fresh turn. The six cases use six rounds, well inside the 15.
        action(kThem, 3);
        // Takes out the dart and the change of this case before the next one.
        sentAfter(2);
    }
    dart("T20");
    step(2.1);
    EXPECT_EQ(screen->getChildByName("Bull"), nullptr) << "an effect goes after 2 s";
    MyResources::unloadBullAnimation();
}

TEST_F(OnlineGameOneMatch, TheScreenFollowsWhoseTurnItIsAndScrollsTheRounds)
{
    startedMatch();
    auto* bg = dynamic_cast<ui::ImageView*>(part(L::kBg));
    Node* total = part(L::kPlayerTotalScore);
    ASSERT_TRUE(bg && total);
    EXPECT_EQ(bg->getRenderFile(), "0524_VS_BG.png");
    EXPECT_TRUE(total->isVisible());
    EXPECT_TRUE(part(std::string(L::kPlayerCards[0]) + "/" + L::Card::kBg)->isVisible());
    ASSERT_TRUE(rules()->sendChangePlayer());
    // The background changes with the turn, and in the opponent's turn the big total is hidden and
    // the highlight moves to the other card.
    EXPECT_EQ(bg->getRenderFile(), "0524_VS_BG_01.png");
    EXPECT_FALSE(total->isVisible()) << "the opponent's remaining is not shown big";
    EXPECT_FALSE(part(std::string(L::kPlayerCards[0]) + "/" + L::Card::kBg)->isVisible());
    EXPECT_TRUE(part(std::string(L::kPlayerCards[1]) + "/" + L::Card::kBg)->isVisible());

    // Ten saved rounds and the current one: rows 0 to 7 show rounds 4 to 11.
    Player& me = Context::mPlayerList[0];
    Score bust;
    // An area of -1 marks a dart of a bust turn and makes the row read "BUST". An area of 0 is a
    // miss, and three of them read "0".
    bust.setDart(1, -1, 0);
    bust.setDart(2, -1, 0);
    bust.setDart(3, -1, 0);
    Score misses;
    misses.setDart(1, 0, 0);
    misses.setDart(2, 0, 0);
    misses.setDart(3, 0, 0);
    me.roundScores.assign(10, misses);
    // Index 8 is round 9. With round 4 in row 0 it lands in row 9 - 4 = 5; round 10, all misses,
    // is row 6.
    me.roundScores[8] = bust;
    // The rounds were written past the rules, so nothing has told the screen to draw them; it has
    // to be called directly.
    screen->updateScreen(0);
    EXPECT_EQ(textOf(part(L::kRoundTitleRows[0]), "row 0"), "R4");
    EXPECT_EQ(textOf(part(L::kRoundTitleRows[7]), "row 7"), "R11");
    EXPECT_EQ(textOf(part(L::kRoundScoreRows[5]), "row 5"), "BUST");
    EXPECT_EQ(textOf(part(L::kRoundScoreRows[6]), "row 6"), "0");
    EXPECT_EQ(textOf(part(L::kRoundScoreRows[7]), "row 7"), "") << "the current round has no dart yet";
}

// --- the driver's view of the video call ----------------------------------------------------------

TEST_F(OnlineGameOneMatch, TheDriverShowsTheVideoCallAndDelaysItsJoin)
{
    driver::Driver d;
    driver::registerHostCommands(d);
    std::ostringstream out;
    // A word and a negative number are both refused, by the status of the result.
    EXPECT_EQ(d.runLine("video-delay soon", out).status, driver::Result::Status::Error);
    EXPECT_EQ(d.runLine("video-delay -1", out).status, driver::Result::Status::Error);
    ASSERT_EQ(d.runLine("video-delay 2", out).status, driver::Result::Status::Ok);
    enterMatch(kMe, kMe, kThem, kMe);
    step(1.0);
    EXPECT_TRUE(sentNow().empty()) << "no notice before the room is joined";
    ASSERT_EQ(d.runLine("video", out).status, driver::Result::Status::Ok);
    // The stream is shared with the lines before, so the exact match also shows that those printed
    // nothing. After 1 s of the 2 s delay the call is on but the room is not joined.
    EXPECT_EQ(out.str(), "call on\nroom room-1\ncamera front\njoined no\nremote small\n");
    // Brings the time to 2.1 s, past the delay, and the notice goes out.
    step(1.1);
    EXPECT_EQ(sentAfter(1), Frames{"ActionId=3002&toUserId=9&success=true"});

    // A room never joined: nothing is sent, and the start fails in the end.
    ASSERT_EQ(d.runLine("video-delay never", out).status, driver::Result::Status::Ok);
    OnlineCenter::purge();
    enterMatch(kMe, kMe, kThem, kMe);
    // Past the third check at 9 s: without the join there is no notice, so no guest can answer and
    // the start error opens.
    step(9.5);
    EXPECT_TRUE(sentNow().empty());
    EXPECT_TRUE(hasBox());
}

} // namespace
