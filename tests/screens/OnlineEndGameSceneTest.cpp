// The online results screen in one process against the stand-in game server, whose control lines play the
// opponent's side: the rows and the upload, the opponent's social ids, the rematch in both directions, the
// start of the new match, next to the room, and the registrations let go on every way out.
#include "online/results/OnlineEndGameScene.h"
#include "board/BluetoothJni.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/Language.h"
#include "layouts/InviteBattleLayout.h"
#include "layouts/OnlineEndGameSceneLayout.h"
#include "online/client/NetSprite.h"
#include "online/common/InviteUserDailog.h"
#include "online/common/InviteUserResultDailog.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "shell/MainScene.h"
#include "social/ShareKit.h"
#include "support/OnlineSessionFixture.h"
#include "support/TestEnvironment.h"
#include "support/WireFrames.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>
using wire::ErrorCode;

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;
namespace L = layouts::OnlineEndGameScene;
namespace Invite = layouts::InviteBattle;

namespace
{

// Tests call session() first and results() second: session() gives the two accounts, the login and
// the room record, and results() builds a rules object on top of them and opens the screen. The
// ids in me and them tie the pushed frames to the expected ones.
class OnlineEndGameSceneTest : public darts_test::OnlineSessionTest
{
protected:
    void TearDown() override
    {
        // The rules objects and the player list are shared by the whole process, so anything left
        // here would reach the next test. All three kinds are removed because a rematch can start
        // a match of another mode than the one that ended.
        OnlineGameOneLogic::removeAllData();
        OnlineCountUpGameLogic::removeAllData();
        OnlineCricketGameLogic::removeAllData();
        Context::mPlayerList.clear();
        OnlineSessionTest::TearDown();
    }

    // Me and the opponent with the opponent's social ids, logged in as me, in the room of `mode` with the
    // opponent listed, and the room record of our match (me first).
    void session(int mode = 0, int type = 0, const std::string& theirIds = "Line=line-them")
    {
        // The order matters: both accounts must exist before their ids go into the member list and
        // the room record, and the login must be done before anything can be pushed to this
        // device. The member list marks the opponent with isBattle true; the rematch button needs
        // that entry to have somebody to invite.
        me = account("me@x pw Me ME1 Lang=JP");
        them = account("them@x pw2 Them TH2 Lang=US HeadIcon=them.jpg " + theirIds);
        login("me@x", "pw");
        pushToMe(ActionId::RoomMemberList,
                 R"("battleList":[{"UserID":)" + std::to_string(them) +
                     R"(,"isBattle":true,"nickName":"Them","Lang":"US","MPR":1,"PPD":30,"Total":4}])");
        roomRecord(mode, type);
    }
    void roomRecord(int mode, int type)
    {
        auto user = [](int id, const char* name, const char* lang)
        {
            return R"({"UserID":)" + std::to_string(id) + R"(,"NickName":")" + name + R"(","Lang":")" + lang +
                   R"(","HeadIcon":"p)" + std::to_string(id) + R"(.jpg","PPD":40,"MPR":0,"Total":3})";
        };
        // The counter gives each record a room name of its own, room-1 and then room-2, so a
        // second record with the same players, mode and type still describes another match.
        // FirstAttackUser is always me here; tests that need the opponent first push their own
        // record.
        pushToMe(ActionId::MatchStart, R"("battleinfo":{"masterId":)" + std::to_string(me) + R"(,"rtc_roomID":"room-)" +
                                           std::to_string(++rooms) + R"(","gameMode":)" + std::to_string(mode) +
                                           R"(,"gameType":)" + std::to_string(type) + R"(,"FirstAttackUser":)" +
                                           user(me, "Me", "JP") + R"(,"LastAttackUser":)" + user(them, "Them", "US") +
                                           "}");
    }
    // What the server pushes to this device, once delivered.
    void pushToMe(int action, const std::string& members)
    {
        // frames:: names the namespace alias although the fixture also has a frames() function,
        // because a name before :: is looked up among namespaces and types only. A failed ASSERT
        // leaves just this helper, and the calling test runs on.
        ASSERT_EQ(game_->control("push " + std::to_string(me) + " " + frames::bare(action, members)), "ok");
        ASSERT_TRUE(awaitAnswer(action));
    }
    // The two players of the room record with these totals, on the results screen of (mode, type).
    OnlineEndGameScene* results(int mode, int type, int myTotal, int theirTotal)
    {
        // Removing the old object first makes getInstance() build a new one, so no state of an
        // earlier call survives. init(2) has to come before the totals, since the next lines index
        // two entries of the player list. The same 01 rules object serves for Cricket and count-up
        // results too: the totals go in through the shared list.
        OnlineGameOneLogic::removeAllData();
        OnlineGameOneLogic::getInstance()->init(2);
        Context::mPlayerList[0].total_Score = myTotal;
        Context::mPlayerList[1].total_Score = theirTotal;
        Context::mPlayerList[0].ratingClass = 5;
        director()->replaceScene(OnlineEndGameScene::createScene(mode, type));
        // The scene change takes effect only as frames run. If another scene is running afterwards
        // the result is null, which is why callers check it before use.
        frames(2);
        return running<OnlineEndGameScene>();
    }
    static Node* part(OnlineEndGameScene* screen, const std::string& path)
    {
        return layoutPart(screen, L::kRoot, path);
    }
    static std::string text(OnlineEndGameScene* screen, const std::string& path)
    {
        return textOf(part(screen, path), path);
    }
    // The text "<no box>" keeps a missing box apart from a box whose text is empty; the test of an
    // empty social id depends on that difference.
    static std::string box(Node* screen)
    {
        Node* shown = screen ? screen->getChildByName(AlertDailogLayer::kName) : nullptr;
        return shown ? textOf(layoutPart(shown, "Layer", "dailog/Text"), "dailog/Text") : std::string("<no box>");
    }
    testing::AssertionResult closeBox(Node* screen)
    {
        Node* shown = screen->getChildByName(AlertDailogLayer::kName);
        if (!shown)
            return testing::AssertionFailure() << "no box";
        // The path to the button is resolved and the tap made before time moves on, because the
        // step lets the box close and its callback run. The node must not be used after that.
        testing::AssertionResult tapped = tap(layoutPart(shown, "Layer", "dailog/Button_ok"));
        step(0.1);
        return tapped;
    }
    template <class Dialog>
    static Dialog* dialog(Node* screen)
    {
        // Looks at direct children only and returns the first match in child order, so a dialog
        // nested deeper is not found.
        for (Node* child : screen->getChildren())
            if (auto* d = dynamic_cast<Dialog*>(child))
                return d;
        return nullptr;
    }
    // The frames sent since the last call that carry that action.
    static std::vector<std::string> sentOf(int action)
    {
        // sent() hands over the frames of all actions and empties the record, so those with
        // another action are dropped here. A test that needs two actions from the same moment has
        // to take sent() once and search it itself.
        std::vector<std::string> out;
        // The trailing & keeps an action from matching a longer number that starts with the same
        // digits. A frame without parameters has no &, as "ActionId=3005" when the game is left,
        // so it is compared whole.
        const std::string head = "ActionId=" + std::to_string(action) + "&";
        for (const std::string& frame : sent())
            if (frame.rfind(head, 0) == 0 || frame == "ActionId=" + std::to_string(action))
                out.push_back(frame);
        return out;
    }
    // The frames of that action the stand-in server has received since the last call, waiting (in real
    // time, 5 s at most) until `atLeast` have come: the question goes over a connection of its own, so it
    // can overtake a frame the client has only just handed to its worker.
    static size_t serverGot(const std::string& head, size_t atLeast)
    {
        // The count lives outside the loop because one poll may bring only part of the frames:
        // with one match in the first answer and one in the second, a caller waiting for 2 gets 2.
        // After the deadline the smaller count is returned, so the caller's comparison fails and
        // the test does not hang.
        size_t count = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;)
        {
            const std::string all = game_->control("frames");
            for (size_t at = all.find(head); at != std::string::npos; at = all.find(head, at + 1))
                ++count;
            if (count >= atLeast || std::chrono::steady_clock::now() > deadline)
                return count;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Both ids stay 0 until session() has stored the ones the server gave.
    int me = 0;
    int them = 0;
    int rooms = 0;
};

TEST_F(OnlineEndGameSceneTest, EntryUploadsTheOwnRowAsksForTheOpponentsIdsAndTakesTheBoard)
{
    session();
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> out = sent();
    // Entry sends exactly two frames in a fixed order, the score upload and then the question for
    // the opponent's ids, so they are checked by index. The record is kept in a variable because
    // reading it empties it.
    ASSERT_EQ(out.size(), 2u);
    // rfind with position 0 is a prefix test. In an 01 match ppr and ppd carry a number, while mpr
    // and mpd are present but empty.
    EXPECT_EQ(out[0].rfind("ActionId=3006&gameMode=0&gameType=0&ppr=0&ppd=0&mpr=&mpd=&", 0), 0u) << out[0];
    EXPECT_NE(out[0].find("&local=2"), std::string::npos);
    EXPECT_EQ(out[1], "ActionId=1011&userId=" + std::to_string(them));
    // The frame in the client's own record proves only that it was handed over; this asks the
    // server whether it arrived.
    EXPECT_EQ(serverGot("ActionId=3006&", 1), 1u);
    const std::vector<std::string> played = sounds();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "audio/wingamedemo.mp3");
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), screen) << "the screen takes the board from its overlay";
    for (const host::BoardLight& light : host::Host::instance().lights())
        EXPECT_EQ(light.describe(), "white");

    // The user out, the opponent on 40: the user's row is the winner's.
    EXPECT_EQ(text(screen, "Panel_win/Text_name"), "Me");
    EXPECT_EQ(text(screen, "Panel_win/Text_score"), "0");
    EXPECT_EQ(text(screen, "Panel_win/Text_rt"), "PPD 0.00");
    EXPECT_TRUE(part(screen, "Panel_win/Text_rt")->isVisible());
    EXPECT_EQ(text(screen, "Panel_lose/Text_name"), "Them");
    EXPECT_EQ(text(screen, "Panel_lose/Text_score"), "40");
    // The picture names are derived from the record: Lang "JP" becomes jp.png in lower case, and
    // the ratingClass of 5 set by results() becomes 05.png with two digits.
    EXPECT_EQ(part(screen, "Panel_win/Image_lang")->getDescriptionTexture(), "Res/online/country/jp.png");
    EXPECT_EQ(part(screen, "Panel_lose/Image_lang")->getDescriptionTexture(), "Res/online/country/us.png");
    EXPECT_EQ(part(screen, "Panel_win/Image_class")->getDescriptionTexture(), "Res/online/Class/05.png");
    EXPECT_NE(dynamic_cast<NetSprite*>(part(screen, "Panel_lose/image_def/image_icon")), nullptr);

    // Darts and the change button mean nothing here.
    std::string error;
    // The rules object made by results() is still alive with its totals. The dart and the button
    // must change neither them nor the running scene, and must send nothing to the opponent.
    ASSERT_TRUE(host::Host::instance().sendDart("T20", error)) << error;
    ASSERT_TRUE(host::Host::instance().sendChangeButton());
    frames(2);
    EXPECT_EQ(running<OnlineEndGameScene>(), screen);
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(OnlineEndGameSceneTest, EqualCountUpTotalsFillTheRowsByTagWithNoRate)
{
    session(2, 3);
    OnlineEndGameScene* screen = results(2, 3, 412, 412);
    ASSERT_NE(screen, nullptr);
    // With 412 against 412 there is no winner's or loser's row, so the rows are found by player
    // index: me at 0 as the first thrower, the opponent at 1.
    EXPECT_EQ(text(screen, "#0/Text_name"), "Me");
    EXPECT_EQ(text(screen, "#1/Text_name"), "Them");
    EXPECT_FALSE(part(screen, "#0/Text_rt")->isVisible());
    EXPECT_FALSE(part(screen, "#1/Text_rt")->isVisible());
    const std::vector<std::string> uploads = sentOf(ActionId::SendScore);
    ASSERT_EQ(uploads.size(), 1u);
    // Type 3 is the Cricket count-up, as the rematch test below also shows, so the 412 goes out
    // under CCountUp and CountUp stays 0.
    EXPECT_NE(uploads[0].find("&CCountUp=412&CountUp=0&local=2"), std::string::npos) << uploads[0];
}

TEST_F(OnlineEndGameSceneTest, OneUploadPerMatchAndNoneWithoutASession)
{
    session();
    ASSERT_NE(results(0, 0, 0, 40), nullptr);
    // The same match asking for its results again uploads nothing more.
    ASSERT_NE(results(0, 0, 0, 40), nullptr);
    // One read covers both screens, so a count of 1 proves that the second sent nothing. results()
    // renews the rules object each time, so a new rules object alone does not make a new match;
    // the room record pushed next does.
    EXPECT_EQ(sentOf(ActionId::SendScore).size(), 1u);
    // The next match uploads its own.
    roomRecord(0, 0);
    ASSERT_NE(results(0, 0, 0, 40), nullptr);
    EXPECT_EQ(sentOf(ActionId::SendScore).size(), 1u);

    // The connection closes: no profile and no room record to read.
    ASSERT_EQ(game_->control("drop " + std::to_string(me)), "ok");
    // The close must have been handled by the client before the next screen is built, otherwise
    // that screen could still find the session.
    ASSERT_TRUE(awaitClose());
    director()->replaceScene(OnlineEndGameScene::createScene(0, 0));
    frames(2);
    OnlineEndGameScene* screen = running<OnlineEndGameScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(tap(part(screen, L::kButtonRematch)));
    EXPECT_EQ(dialog<InviteUserDailog>(screen), nullptr);
    frames(2);
    EXPECT_TRUE(sentOf(ActionId::SendScore).empty());
    EXPECT_TRUE(sentOf(ActionId::GetSNS).empty());
}

TEST_F(OnlineEndGameSceneTest, TheSocialButtonsShowTheIdsThatCame)
{
    session(0, 0, "Line=line-them");
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    // Before the answer the buttons have no action.
    ASSERT_TRUE(tap(part(screen, L::kButtonLi)));
    EXPECT_EQ(box(screen), "<no box>");
    ASSERT_TRUE(awaitAnswer(ActionId::GetSNS));
    EXPECT_EQ(screen->getLineId(), "line-them");
    const std::pair<const char*, const char*> pictures[] = {{L::kButtonFb, "Res/online/onlineEnd/icon_fb_touch.png"},
                                                            {L::kButtonLi, "Res/online/onlineEnd/icon_li.png"},
                                                            {L::kButtonIg, "Res/online/onlineEnd/icon_ig_touch.png"},
                                                            {L::kButtonWs, "Res/online/onlineEnd/icon_ws_touch.png"}};
    // Only the Line id was in the account, so its button alone gets the plain icon; the three
    // without an id get the picture ending in _touch.
    for (const auto& [name, picture] : pictures)
        EXPECT_EQ(dynamic_cast<ui::Button*>(part(screen, name))->getNormalFile(), picture) << name;
    // The capture starts after the earlier tap, so it counts this one alone. One tap is at least a
    // press and a release, hence two lines or more.
    darts_test::LogCapture log;
    ASSERT_TRUE(tap(part(screen, L::kButtonLi)));
    EXPECT_EQ(box(screen), "line-them");
    // Every touch event of a social button writes the line as it is spelt everywhere ("CallBack").
    EXPECT_GE(std::count(log.lines().begin(), log.lines().end(), "<OnlineEndGameScene> BtnCallBack"), 2);
    // An empty id still opens a box, in place of the earlier one.
    screen->SNSBtnCallBack(part(screen, L::kButtonFb), ui::Widget::TouchEventType::ENDED);
    // box() returns the text of one box only, so the count that follows is needed to show that the
    // box with "line-them" is gone and not merely covered.
    EXPECT_EQ(box(screen), "");
    EXPECT_EQ(std::count_if(screen->getChildren().begin(), screen->getChildren().end(),
                            [](Node* n) { return n->getName() == AlertDailogLayer::kName; }),
              1);
}

TEST_F(OnlineEndGameSceneTest, SocialIdsThatAreNullMissingOrUnreadable)
{
    struct Case
    {
        std::string answer;
        const char* facebook;
        const char* line;
        bool installed;
    };
    const Case cases[] = {
        {frames::answerTemplate(ActionId::GetSNS, ErrorCode::Success, R"("Fb":null,"Line":"L1")"), "", "L1", true},
        {frames::answerTemplate(ActionId::GetSNS), "", "", true},
        {frames::answerTemplate(ActionId::GetSNS, ErrorCode::Success, R"("Fb":7,"Line":["x"])"), "", "", true},
    };
    session();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        // The forced answer must be in place before the screen opens, since the question goes out
        // on entry. The new room record then makes each case a match of its own.
        ASSERT_EQ(game_->control(std::string("next 1011 raw ") + c.answer), "ok");
        roomRecord(0, 0);
        OnlineEndGameScene* screen = results(0, 0, 0, 40);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(awaitAnswer(ActionId::GetSNS));
        // A null, a missing member, a number and an array all end as an empty id, and a bad Fb
        // does not spoil a good Line: the first case still yields "L1".
        EXPECT_EQ(screen->getFacebookId(), c.facebook);
        EXPECT_EQ(screen->getLineId(), c.line);
        EXPECT_EQ(dynamic_cast<ui::Button*>(part(screen, L::kButtonFb))->getNormalFile(),
                  "Res/online/onlineEnd/icon_fb_touch.png");
    }
    // An answer that is no JSON object leaves the buttons as the layout has them, with no action.
    roomRecord(0, 0);
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    // The two calls cover text that does not parse and JSON that parses but is an array. The
    // server's own answer is not awaited here, since a valid one would change the pictures and
    // give the buttons their action.
    screen->scutCallback(ActionId::GetSNS, "not json");
    screen->scutCallback(ActionId::GetSNS, R"(["Fb"])");
    EXPECT_EQ(dynamic_cast<ui::Button*>(part(screen, L::kButtonFb))->getNormalFile(),
              "Res/online/onlineEnd/icon_fb.png");
    ASSERT_TRUE(tap(part(screen, L::kButtonFb)));
    EXPECT_EQ(box(screen), "<no box>");
}

TEST_F(OnlineEndGameSceneTest, ARematchInvitationAndItsAnswers)
{
    session();
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    sent();
    struct Case
    {
        const char* what;
        std::string answer; // forced on the next 2003, empty: the server's own (the opponent is offline)
        const char* key;
    };
    const Case cases[] = {
        {"accepted for delivery",
         frames::answerTemplate(ActionId::InviteBattle, ErrorCode::Success, R"("success":true)"), "wait_invite"},
        {"the server's own answer: the opponent is not connected", "", "invite_fail"},
        {"no success member", frames::answerTemplate(ActionId::InviteBattle), "invite_fail"},
    };
    // The answer decides the box: success true shows the waiting text, while a success code
    // without the success member counts as a failure, just as the server's reply for an absent
    // opponent does.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (!c.answer.empty())
        {
            ASSERT_EQ(game_->control("next 2003 raw " + c.answer), "ok");
        }
        ASSERT_TRUE(tap(part(screen, L::kButtonRematch)));
        auto* invite = dialog<InviteUserDailog>(screen);
        ASSERT_NE(invite, nullptr);
        EXPECT_EQ(invite->getMember().getUserID(), them);
        EXPECT_EQ(invite->getGameMode(), 0);
        step(0.3);
        ASSERT_TRUE(tap(layoutPart(invite, Invite::kRoot, Invite::kButtonStart)));
        // This local hides the fixture's frames() for the rest of the loop body, so time is moved
        // on with step() there.
        const std::vector<std::string> frames = sentOf(ActionId::InviteBattle);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_NE(frames[0].find("userId=" + std::to_string(them) + "&gameMode=0&"), std::string::npos) << frames[0];
        EXPECT_NE(frames[0].find("&isMatch=true"), std::string::npos) << frames[0];
        ASSERT_TRUE(awaitAnswer(ActionId::InviteBattle));
        EXPECT_EQ(box(screen), Language::getStringByKey(c.key));
        step(0.3);
        ASSERT_TRUE(closeBox(screen));
    }

    // The opponent refuses.
    pushToMe(ActionId::InviteBattleAgree, R"("agree":false)");
    EXPECT_EQ(box(screen), Language::getStringByKey("invite_reject"));
    // The refusal's box is left open on purpose: if the agreement opened or replaced a box, the
    // text checked next would differ.
    pushToMe(ActionId::InviteBattleAgree, R"("agree":true)");
    EXPECT_EQ(box(screen), Language::getStringByKey("invite_reject")) << "an agreement shows nothing";
    step(0.3);
    ASSERT_TRUE(closeBox(screen));

    // The opponent leaves the room: the rematch button does nothing.
    pushToMe(ActionId::MemberChange, R"("action":1,"gameMode":0,"battleUser":"{\"UserID\":)" + std::to_string(them) +
                                         R"(,\"isBattle\":false,\"nickName\":\"Them\"}")");
    // The pushed change carried the member as JSON text inside a string, hence its escaped quotes,
    // with isBattle now false. The button still takes the tap but finds nobody to invite.
    ASSERT_TRUE(tap(part(screen, L::kButtonRematch)));
    EXPECT_EQ(dialog<InviteUserDailog>(screen), nullptr);
    EXPECT_EQ(running<OnlineEndGameScene>(), screen);
}

TEST_F(OnlineEndGameSceneTest, ASessionEndedOnTheRematchLeadsToTheMainMenu)
{
    session();
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    // The error is armed for the next invitation only, so it has to be set before the start button
    // sends one.
    ASSERT_EQ(game_->control("next 2003 error 10004"), "ok");
    ASSERT_TRUE(tap(part(screen, L::kButtonRematch)));
    auto* invite = dialog<InviteUserDailog>(screen);
    ASSERT_NE(invite, nullptr);
    step(0.3);
    // Empties the list of played sounds, so the error sound found below can only come from the
    // answer or from the tap that led to it.
    sounds();
    ASSERT_TRUE(tap(layoutPart(invite, Invite::kRoot, Invite::kButtonStart)));
    ASSERT_TRUE(awaitAnswer(ActionId::InviteBattle));
    EXPECT_FALSE(OnlineCenter::hasInstance()) << "the client closes the connection";
    EXPECT_EQ(box(screen), Language::getStringByKey("online_logined"));
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "audio/error.mp3"), played.end());
    step(0.3);
    ASSERT_TRUE(closeBox(screen));
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_NE(bluetooth_plugin::currentDelegate(), static_cast<bluetooth_plugin::CCBluetoothDelegate*>(screen));
}

TEST_F(OnlineEndGameSceneTest, AnInvitationFromTheOpponentAcceptedStartsAFreshMatch)
{
    session();
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    // The match that ended.
    OnlineGameOneLogic* ended = OnlineGameOneLogic::getInstance();
    // Marks the old rules object as started, so the check further down can tell a new object from
    // it. Comparing addresses would not do, because a new object may be placed where the old one
    // was.
    ended->startMatch();
    sounds();
    // An invitation from someone outside the room only plays its sound.
    pushToMe(ActionId::Invitation, R"("inviteId":999,"gameMode":0,"gameType":1,"masterFirst":true,"isRandom":false,)"
                                   R"("_isMatch":true)");
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/error.mp3"});
    EXPECT_EQ(dialog<InviteUserResultDailog>(screen), nullptr);

    pushToMe(ActionId::Invitation,
             R"("inviteId":)" + std::to_string(them) +
                 R"(,"gameMode":0,"gameType":1,"masterFirst":false,"isRandom":false,"_isMatch":true)");
    auto* answer = dialog<InviteUserResultDailog>(screen);
    ASSERT_NE(answer, nullptr);
    // The invitation carries only an id; name and ratings come from the room's member list. That
    // is why the id 999, which is not listed, opened no dialog.
    EXPECT_EQ(answer->getInviter().getUserID(), them);
    step(0.3);
    sent();
    ASSERT_TRUE(tap(layoutPart(answer, Invite::kRoot, Invite::kButtonStart)));
    const std::vector<std::string> frames = sentOf(ActionId::InviteBattleAgree);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NE(frames[0].find("userId=" + std::to_string(them) + "&gameMode=0&agree=true&gameType=1"), std::string::npos)
        << frames[0];
    EXPECT_NE(frames[0].find("&isMatch=true"), std::string::npos) << frames[0];

    // Both agreed: the server starts the 701 rematch, the opponent first.
    sounds();
    auto user = [](int id, const char* name)
    { return R"({"UserID":)" + std::to_string(id) + R"(,"NickName":")" + name + R"(","Lang":"JP"})"; };
    // Master and first thrower are both the opponent this time, the reverse of the match that
    // ended, so the checks below cannot pass on a player list left over from it.
    pushToMe(ActionId::MatchStart, R"("battleinfo":{"masterId":)" + std::to_string(them) +
                                       R"(,"rtc_roomID":"rematch","gameMode":0,"gameType":1,"FirstAttackUser":)" +
                                       user(them, "Them") + R"(,"LastAttackUser":)" + user(me, "Me") + "}");
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/game_start.mp3"});
    step(0.5);
    EXPECT_NE(running<OnlineGameOneScene>(), nullptr);
    OnlineGameOneLogic* fresh = OnlineGameOneLogic::getInstance();
    EXPECT_FALSE(fresh->isMatchStarted()) << "a fresh rules object";
    ASSERT_EQ(Context::mPlayerList.size(), 2u);
    // The list follows the order of throw, so index 0 is now the opponent. Type 1 gives the start
    // score of 701, where the ended match had type 0.
    EXPECT_EQ(Context::mPlayerList[0].userId, them);
    EXPECT_EQ(Context::mPlayerList[0].total_Score, 701);
    // The board passes from the results screen to the new rules object; otherwise darts of the
    // rematch would still go to the screen that has been left.
    EXPECT_EQ(bluetooth_plugin::currentDelegate(), static_cast<bluetooth_plugin::CCBluetoothDelegate*>(fresh));
}

TEST_F(OnlineEndGameSceneTest, TheRematchStartsTheMatchOfItsModeOrRefusesAsTheRoomDoes)
{
    session(2, 2);
    OnlineEndGameScene* screen = results(2, 2, 300, 200);
    ASSERT_NE(screen, nullptr);
    // The players carry nothing but their ids, so the start must also cope with records that lack
    // a name, a language and ratings.
    auto start = [&](int mode, int type)
    {
        pushToMe(ActionId::MatchStart, R"("battleinfo":{"masterId":)" + std::to_string(me) +
                                           R"(,"rtc_roomID":"r","gameMode":)" + std::to_string(mode) +
                                           R"(,"gameType":)" + std::to_string(type) +
                                           R"(,"FirstAttackUser":{"UserID":)" + std::to_string(me) +
                                           R"(},"LastAttackUser":{"UserID":)" + std::to_string(them) + "}}");
    };
    // A count-up game the rules do not know starts nothing; the screen stays the listener.
    start(2, 9);
    // Half a second is the time the successful start below is given for its scene change, so a
    // wrongly started match would show by now.
    step(0.5);
    EXPECT_EQ(running<OnlineEndGameScene>(), screen);
    // This second start works only if the refused one left the screen registered for pushes. The
    // ended match was of type 2, so the type read at the end must come from the new record.
    start(2, 3);
    step(0.5);
    EXPECT_EQ(running<OnlineEndGameScene>(), nullptr);
    EXPECT_EQ(OnlineCountUpGameLogic::getInstance()->getCountUpType(), CRICKET_COUNT_UP);
}

TEST_F(OnlineEndGameSceneTest, NextLeavesTheMatchForTheRoomAndLetsEverythingGo)
{
    session(1, 5);
    OnlineEndGameScene* screen = results(1, 5, 60, 90);
    ASSERT_NE(screen, nullptr);
    // In Cricket the higher total wins, so 90 beats 60 and the opponent takes the upper row, the
    // opposite of the 01 case. No Cricket turn was recorded in this test, hence the rate of 0.00.
    EXPECT_EQ(text(screen, "Panel_win/Text_name"), "Them");
    EXPECT_EQ(text(screen, "Panel_win/Text_rt"), "MPR 0.00");
    // Waits until the answer to the entry's question is in, so that the wait after Next deals with
    // the exit alone.
    ASSERT_TRUE(awaitAnswer(ActionId::GetSNS));
    sent();
    ASSERT_TRUE(tap(part(screen, L::kButtonNext)));
    // Next tells the server first. The room record is gone once the answer has come, and the room
    // then opens in the mode of the match just left.
    EXPECT_EQ(sentOf(ActionId::ExitGame), std::vector<std::string>{"ActionId=3005"});
    ASSERT_TRUE(awaitAnswer(ActionId::ExitGame));
    EXPECT_EQ(OnlineCenter::getInstance()->getBattleInfo(), nullptr);
    step(0.5);
    auto* room = running<OnlineRoomScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getGameMode(), 1);
    EXPECT_NE(bluetooth_plugin::currentDelegate(), static_cast<bluetooth_plugin::CCBluetoothDelegate*>(screen));
    // An invitation now reaches the room, not the results.
    sounds();
    pushToMe(ActionId::Invitation, R"("inviteId":999,"gameMode":1,"gameType":5)");
    // On the results screen the same unknown id 999 plays the error sound, so its absence shows
    // that the old screen no longer receives invitations. Other sounds may be in the list.
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::find(played.begin(), played.end(), "audio/error.mp3"), played.end());
}

TEST_F(OnlineEndGameSceneTest, TheShareStepOpensThePhotoShareAsTheOfflineResultsDo)
{
    session();
    OnlineEndGameScene* screen = results(0, 0, 0, 40);
    ASSERT_NE(screen, nullptr);
    // The plugin is one shared object, so records of earlier tests are cleared before the count is
    // checked.
    social::FacebookPlugin::getInstance()->reset();
    // A failed capture still opens the dialog with the path.
    screen->afterCaptureScreen(false, "/tmp/screen.png");
    const std::vector<social::ShareRecord>& shared = social::FacebookPlugin::getInstance()->shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].title, "Solvanix");
    EXPECT_EQ(shared[0].imagePath, "/tmp/screen.png");
    // shared is a reference obtained from the plugin, so the reset has to come after its last use.
    social::FacebookPlugin::getInstance()->reset();
}

} // namespace
