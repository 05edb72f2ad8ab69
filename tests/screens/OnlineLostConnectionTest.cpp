// The online screens against a game connection that goes (cut by the server, refused, or ended with the
// session) and against answers that come after a wait has given up: the boxes the user reads, whether the
// way out still works, and that nothing waits 20 s for what cannot come.
#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "engine/Director.h"
#include "layouts/LoginSceneLayout.h"
#include "layouts/OnlineRoomSceneLayout.h"
#include "layouts/OnlineSettingSceneLayout.h"
#include "online/common/OnlineMessageBox.h"
#include "online/lobby/OnlineLoginScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/OnlineSettingScene.h"
#include "online/social/OnlineMyPageScene.h"
#include "shell/MainScene.h"
#include "support/OnlineSessionFixture.h"
#include "ui/EditBox.h"
#include "ui/TableView.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
namespace Room = layouts::OnlineRoomScene;
namespace Setting = layouts::OnlineSettingScene;

namespace
{

std::string key(const char* k)
{
    return Language::getStringByKey(k);
}

class OnlineLostConnection : public darts_test::OnlineSessionTest
{
protected:
    void loginAnn()
    {
        uid = account("ann@x pw Ann A1 Lang=JP");
        login("ann@x", "pw");
    }
    // Cuts the user's connection and delivers its close.
    void drop()
    {
        ASSERT_EQ(game_->control("drop " + std::to_string(uid)), "ok");
        ASSERT_TRUE(awaitClose());
    }
    static bool awaitOpen()
    {
        return net::EventQueue::instance().deliverUntil(
            net::WebSocket::kChannel, [](const net::Event& e) { return e.kind == net::Event::Kind::Open; },
            std::chrono::seconds(5));
    }
    // The text of the box a screen shows ("" without one).
    static std::string boxOf(Node* screen)
    {
        Node* box = screen ? screen->getChildByName(AlertDailogLayer::kName) : nullptr;
        return box ? textOf(layoutPart(box, "Layer", "dailog/Text"), "dailog/Text") : "";
    }
    // Every message box in the running scene, by text, the screens' and the scene's alike.
    std::vector<std::string> allBoxes() const
    {
        std::vector<std::string> texts;
        std::function<void(Node*)> walk = [&](Node* node)
        {
            for (Node* child : node->getChildren())
            {
                if (dynamic_cast<AlertDailogLayer*>(child))
                    texts.push_back(textOf(layoutPart(child, "Layer", "dailog/Text"), "dailog/Text"));
                walk(child);
            }
        };
        if (Scene* s = scene())
            walk(s);
        return texts;
    }
    // Presses OK of the scene's own box (the lost session's) once it has popped in.
    testing::AssertionResult okSessionBox()
    {
        Node* box = scene()->getChildByName(AlertDailogLayer::kName);
        if (!box)
            return testing::AssertionFailure() << "no box over the scene";
        frames(15);
        return tap(layoutPart(box, "Layer", "dailog/Button_ok"));
    }
    OnlineLoginScene* loginScreenLoggingIn()
    {
        director()->replaceScene(OnlineLoginScene::createScene(1));
        frames(2);
        auto* screen = running<OnlineLoginScene>();
        if (!screen)
            return nullptr;
        Node* root = screen->getChildByName(layouts::LoginScene::kRoot);
        dynamic_cast<ui::EditBox*>(root->getChildByName("Account"))->setText("ann@x");
        dynamic_cast<ui::EditBox*>(root->getChildByName("Password"))->setText("pw");
        EXPECT_TRUE(tap(layoutPart(screen, layouts::LoginScene::kRoot, layouts::LoginScene::kButtonLogin)));
        EXPECT_TRUE(awaitOpen());
        return screen;
    }
    OnlineSettingScene* editor()
    {
        director()->replaceScene(OnlineSettingScene::createScene());
        frames(2);
        EXPECT_TRUE(awaitAnswer(1011));
        return running<OnlineSettingScene>();
    }
    Node* editorPart(const char* path) const { return layoutPart(running<OnlineSettingScene>(), Setting::kRoot, path); }
    OnlineRoomScene* room(bool listed)
    {
        director()->replaceScene(OnlineRoomScene::createScene(0));
        frames(1);
        if (listed)
        {
            EXPECT_TRUE(awaitAnswer(2001));
            step(2.1);
        }
        return running<OnlineRoomScene>();
    }
    static bool stripShown(OnlineRoomScene* r) { return r->getTableView() && r->getTableView()->isVisible(); }

    int uid = 0;
};

// Fault: a waiting box stood its whole 20 s although the client knew at once that the connection had gone.
TEST_F(OnlineLostConnection, AWaitEndsAtOnceWhenItsConnectionGoes)
{
    struct Case
    {
        const char* name;
        std::function<Node*()> wait; // shows the waiting box, the connection about to go
        std::string waiting;
        std::string failure;
        bool sessionBox; // the screen needs the session: its loss brings the box that leads home
    };
    const std::vector<Case> cases{
        {"logging in",
         [this]
         {
             account("ann@x pw Ann A1");
             EXPECT_EQ(game_->control("next 1004 drop"), "ok");
             return loginScreenLoggingIn();
         },
         key("Logining"), key("Connect_fail"), false},
        {"updating the profile",
         [this]() -> Node*
         {
             loginAnn();
             Node* screen = editor();
             EXPECT_EQ(game_->control("next 1005 drop"), "ok");
             EXPECT_TRUE(tap(editorPart(Setting::kButtonEditName)));
             EXPECT_TRUE(tap(editorPart(Setting::kNameFinish)));
             return screen;
         },
         OnlineSettingScene::kUpdating, OnlineSettingScene::kUpdateFailed, true},
        {"loading the room",
         [this]() -> Node*
         {
             loginAnn();
             EXPECT_EQ(game_->control("next 2001 drop"), "ok");
             return room(false);
         },
         key("loading"), key("Connect_fail"), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineCenter::purge();
        ASSERT_EQ(game_->control("reset"), "ok");
        Node* screen = c.wait();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(boxOf(screen), c.waiting);
        ASSERT_TRUE(awaitClose());
        EXPECT_EQ(boxOf(screen), c.failure) << "no time has passed";
        std::vector<std::string> shown{c.failure};
        if (c.sessionBox)
            shown.push_back(key("online_start_error"));
        EXPECT_EQ(allBoxes(), shown);
        step(OnlineMessageBox::kWaitLimit + 1);
        EXPECT_EQ(allBoxes(), shown) << "the wait has ended: nothing more comes of it";
    }
}

// Fault: a login answered after the wait had given up opened the online menu under "Could not connect".
TEST_F(OnlineLostConnection, ALoginThatComesAfterTheGiveUpTakesTheFailureAway)
{
    account("ann@x pw Ann A1");
    OnlineLoginScene* screen = loginScreenLoggingIn();
    ASSERT_NE(screen, nullptr);
    step(OnlineMessageBox::kWaitLimit + 0.1);
    EXPECT_EQ(boxOf(screen), key("Connect_fail"));
    ASSERT_TRUE(awaitAnswer(1004));
    EXPECT_EQ(boxOf(screen), "");
    step(0.5);
    EXPECT_NE(running<OnlineMenuScene>(), nullptr);
    EXPECT_TRUE(allBoxes().empty());
}

// Fault: a connection lost on these screens went unnoticed (the menu still offered the rooms, the room
// still showed its members); after a session the server ended a second box must not follow its own.
TEST_F(OnlineLostConnection, AScreenThatNeedsTheSessionShowsItsLossOnceAndLeadsHome)
{
    struct Screen
    {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Screen> screens{
        {"online menu",
         [this]
         {
             director()->replaceScene(OnlineMenuScene::createScene());
             frames(2);
         }},
        {"waiting room", [this] { room(true); }},
        {"profile editor", [this] { editor(); }},
        {"online my page",
         [this]
         {
             director()->replaceScene(OnlineMyPageScene::createScene());
             frames(2);
         }},
        {"the menu fading into the room",
         [this]
         {
             director()->replaceScene(OnlineMenuScene::createScene());
             frames(2);
             director()->replaceScene(TransitionFade::create(0.4f, OnlineRoomScene::createScene(0)));
             frames(2);
         }},
    };
    for (bool sessionEnded : {false, true})
        for (const Screen& s : screens)
        {
            SCOPED_TRACE(std::string(s.name) + (sessionEnded ? ", the session ended" : ", the connection cut"));
            OnlineCenter::purge();
            ASSERT_EQ(game_->control("reset"), "ok");
            director()->replaceScene(Scene::create());
            frames(2);
            loginAnn();
            s.open();
            ASSERT_TRUE(allBoxes().empty() || allBoxes() == std::vector<std::string>{key("loading")});
            sounds();
            if (sessionEnded)
            {
                ASSERT_EQ(game_->control("push " + std::to_string(uid) + R"( {"ActionId":3004,"ErrorCode":10004})"),
                          "ok");
                ASSERT_TRUE(awaitAnswer(3004));
                ASSERT_FALSE(OnlineCenter::hasInstance());
            }
            else
                drop();
            std::vector<std::string> shown = allBoxes();
            std::erase(shown, key("Connect_fail")); // the room's loading, if it was still loading
            EXPECT_EQ(shown, std::vector<std::string>{key("online_start_error")});
            std::vector<std::string> played = sounds();
            std::erase(played, "audio/btn.mp3"); // a box popping in
            EXPECT_EQ(played, std::vector<std::string>{"audio/error.mp3"});
            step(0.5);
            ASSERT_TRUE(okSessionBox());
            step(0.5);
            EXPECT_NE(running<MainScene>(), nullptr);
        }
}

// Fault: a room list answered after the loading had given up filled the list but left the strip hidden
// under the failure until a filter was touched.
TEST_F(OnlineLostConnection, AListThatComesAfterTheGiveUpShowsTheStripAndTakesTheFailureAway)
{
    struct Case
    {
        const char* name;
        int action;
        std::function<OnlineRoomScene*()> load;
    };
    const std::vector<Case> cases{
        {"the room's entry", 2001, [this] { return room(false); }},
        {"the friend list", 1007,
         [this]
         {
             OnlineRoomScene* r = room(true);
             EXPECT_TRUE(stripShown(r));
             EXPECT_TRUE(tap(layoutPart(r, Room::kRoot, Room::kButtonFriend)));
             return r;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineCenter::purge();
        ASSERT_EQ(game_->control("reset"), "ok");
        loginAnn();
        OnlineRoomScene* r = c.load();
        ASSERT_NE(r, nullptr);
        step(OnlineMessageBox::kWaitLimit + 0.1);
        EXPECT_EQ(boxOf(r), key("Connect_fail"));
        EXPECT_FALSE(r->getTableView() && r->getTableView()->isVisible());
        ASSERT_TRUE(awaitAnswer(c.action));
        EXPECT_TRUE(stripShown(r));
        EXPECT_EQ(boxOf(r), "");
        EXPECT_TRUE(r->isListReady());
    }
}

// Fault: the signature panel, which covers Back, closed only with the edit's answer: a refused edit (the
// client passes no refusal on) or a lost connection kept the user there for good.
TEST_F(OnlineLostConnection, TheSignaturePanelClosesWhenItsEditIsRefusedOrItsConnectionGoes)
{
    struct Case
    {
        const char* name;
        const char* next;
        bool connectionGoes;
    };
    const std::vector<Case> cases{
        {"refused", "next 1005 error 5", false},
        {"never answered", "next 1005 never", false},
        {"connection gone", "next 1005 drop", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineCenter::purge();
        ASSERT_EQ(game_->control("reset"), "ok");
        loginAnn();
        OnlineSettingScene* screen = editor();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(game_->control(c.next), "ok");
        ASSERT_TRUE(tap(editorPart(Setting::kButtonEditSignature)));
        ASSERT_TRUE(tap(editorPart(Setting::kSignFinish)));
        Node* panel = editorPart(Setting::kPanelEditSign);
        if (c.connectionGoes)
        {
            ASSERT_TRUE(awaitClose());
        }
        else
        {
            if (std::string(c.next).find("error") != std::string::npos)
            {
                ASSERT_TRUE(awaitAnswer(1005));
            }
            step(OnlineMessageBox::kWaitLimit - 0.1);
            EXPECT_TRUE(panel->isVisible());
            EXPECT_EQ(boxOf(screen), "");
            step(0.2);
        }
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(boxOf(screen), OnlineSettingScene::kUpdateFailed);
        if (c.connectionGoes)
            continue; // the lost session's box stands over it all and leads home
        frames(15);
        ASSERT_TRUE(tap(layoutPart(screen->getChildByName(AlertDailogLayer::kName), "Layer", "dailog/Button_ok")));
        frames(1);
        ASSERT_TRUE(tap(editorPart(Setting::kButtonBack)));
        step(0.5);
        EXPECT_NE(running<OnlineMenuScene>(), nullptr) << "Back works again";
    }

    // An edit answered in time ends the wait: no failure follows the success.
    OnlineCenter::purge();
    ASSERT_EQ(game_->control("reset"), "ok");
    loginAnn();
    OnlineSettingScene* screen = editor();
    ASSERT_TRUE(tap(editorPart(Setting::kButtonEditSignature)));
    ASSERT_TRUE(tap(editorPart(Setting::kSignFinish)));
    ASSERT_TRUE(awaitAnswer(1005));
    EXPECT_EQ(boxOf(screen), OnlineSettingScene::kUpdated);
    step(OnlineMessageBox::kWaitLimit + 1);
    EXPECT_EQ(boxOf(screen), OnlineSettingScene::kUpdated);
}

} // namespace
