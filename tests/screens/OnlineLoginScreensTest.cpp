// The login choice and the login screen against the stand-in game server, with the network's notifications
// held until a test delivers them and the virtual clock stepped by hand.
#include "audio/SoundEngine.h"
#include "board/HostNatives.h"
#include "commands/OnlineDriverCommands.h"
#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "driver/Driver.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "layouts/LoginRegisterSceneLayout.h"
#include "layouts/LoginSceneLayout.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/OnlineCenter.h"
#include "online/common/OnlineMessageBox.h"
#include "online/lobby/OnlineLoginRegisterScene.h"
#include "online/lobby/OnlineLoginScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/OnlineRegisterScene.h"
#include "online/social/OnlineMyPageScene.h"
#include "shell/MainScene.h"
#include "shell/OnlineWayIn.h"
#include "support/OnlineScreenTest.h"
#include "support/StandinServer.h"
#include "support/TestEnvironment.h"
#include "support/WireFrames.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
using wire::ErrorCode;

using wire::ActionId;
namespace frames = darts_test::frames;

using namespace engine;

using net::EventQueue;

namespace
{

// Expected texts go through the same language table as the screens, so the checks name a key and
// hold whatever wording the table gives it.
std::string key(const char* k)
{
    return Language::getStringByKey(k);
}

// A path that cannot be opened gives "", in which every search fails. A check that some text is
// absent therefore needs a check beside it that finds something in the same file.
std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Drives the login screens against a server that the tests script through its control lines. The
// helpers look up the running screen on each call and keep no pointers, so they can be used again
// after a scene change.
class OnlineLoginTest : public darts_test::OnlineServerTest
{
protected:
    // The base set-up has to run first because the account is created through its server. A failed
    // assertion here makes the framework skip the test body, so no test runs without the account
    // ann@x with password pw.
    void SetUp() override
    {
        OnlineServerTest::SetUp();
        ASSERT_EQ(server.control("account ann@x pw Ann A1"), "ok 1");
    }

    // Puts up a fresh login screen and throws away the sounds made on the way in, so a later sound
    // check starts from nothing. The result is null when another screen is running.
    OnlineLoginScene* openLogin(int mode)
    {
        director()->replaceScene(OnlineLoginScene::createScene(mode));
        frames(2);
        sounds();
        return running<OnlineLoginScene>();
    }
    // Gives null when the login screen is not running, or when the named part is missing or is not
    // an edit box.
    ui::EditBox* box(const char* name)
    {
        auto* screen = running<OnlineLoginScene>();
        return screen ? dynamic_cast<ui::EditBox*>(layoutPart(screen, layouts::LoginScene::kRoot, name)) : nullptr;
    }
    // The boxes are emptied first because a screen may come up filled with the last login, and
    // insertText adds to what is there. A failed assertion leaves only this helper, so the calling
    // test goes on.
    void typeLogin(const std::string& account, const std::string& password)
    {
        ASSERT_NE(box("Account"), nullptr);
        ASSERT_NE(box("Password"), nullptr);
        box("Account")->setText("");
        box("Password")->setText("");
        box("Account")->insertText(account);
        box("Password")->insertText(password);
    }
    // Returns the outcome instead of asserting, so the caller can wrap it in ASSERT_TRUE and stop
    // its own test at once.
    testing::AssertionResult tapLogin()
    {
        auto* screen = running<OnlineLoginScene>();
        if (!screen)
            return testing::AssertionFailure() << "the login screen is not running";
        return tap(layoutPart(screen, layouts::LoginScene::kRoot, layouts::LoginScene::kButtonLogin));
    }
    // The screen's message box: its text, with "(waiting)" after it in the waiting look; "" without a box.
    std::string shownBox()
    {
        auto* screen = running<OnlineLoginScene>();
        Node* box = screen ? screen->getChildByName(AlertDailogLayer::kName) : nullptr;
        if (!box)
            return "";
        std::string text = textOf(layoutPart(box, "Layer", "dailog/Text"), "dailog/Text");
        // The waiting look is told by its missing OK button. That is why a test can compare one
        // string and check both the words and whether the user may close the box.
        bool waiting = layoutPart(box, "Layer", "dailog/Button_ok") == nullptr;
        return waiting ? text + " (waiting)" : text;
    }
    // The expected value to hold against shownBox() while a wait is on. A finished box is compared
    // with the plain key() text instead.
    std::string waiting(const char* k) { return key(k) + " (waiting)"; }
    // Closes the screen's box in the online look with its OK, as the user does before pressing again.
    testing::AssertionResult closeBox()
    {
        auto* screen = running<OnlineLoginScene>();
        Node* box = screen ? screen->getChildByName(AlertDailogLayer::kName) : nullptr;
        if (!box)
            return testing::AssertionFailure() << "no box";
        frames(15); // the box pops in
        // The result is kept while one more frame runs, so the screen has moved on before the
        // caller presses anything else.
        testing::AssertionResult tapped = tap(layoutPart(box, "Layer", "dailog/Button_ok"));
        frames(1);
        return tapped;
    }
    // The sound effects since the last call, without the message boxes' own entry sound.
    std::vector<std::string> effects()
    {
        std::vector<std::string> played;
        for (std::string& sound : sounds())
            if (sound != "audio/btn.mp3")
                played.push_back(std::move(sound));
        return played;
    }
    // The login frames the server received, as sent.
    std::vector<std::string> loginFrames()
    {
        std::vector<std::string> logins;
        std::istringstream lines(server.control("frames"));
        std::string line;
        while (std::getline(lines, line))
            if (line.find("ActionId=1004") != std::string::npos)
                logins.push_back(line);
        return logins;
    }
};

TEST_F(OnlineLoginTest, TheChoiceShowsItsTextsAndOpensEachScreenWithTheModeItWasGiven)
{
    namespace L = layouts::LoginRegisterScene;
    // The check is a function and not a type, so that a case can also compare the mode the opened
    // screen holds.
    struct Case
    {
        const char* button;
        int mode;
        std::function<bool(Node*)> opened;
        const char* sound;
    };
    // The returned check holds its own copy of the mode, so it stays valid in the table after this
    // call ends. A node of another type makes the cast null and the check false.
    auto loginWith = [](int mode)
    {
        return [mode](Node* n)
        {
            auto* s = dynamic_cast<OnlineLoginScene*>(n);
            return s && s->getLoginMode() == mode;
        };
    };
    auto registerWith = [](int mode)
    {
        return [mode](Node* n)
        {
            auto* s = dynamic_cast<OnlineRegisterScene*>(n);
            return s && s->getLoginMode() == mode;
        };
    };
    const std::vector<Case> cases{
        {L::kButtonLogin, 1, loginWith(1), "audio/decision4demo.mp3"},
        {L::kButtonLogin, 0, loginWith(0), "audio/decision4demo.mp3"},
        {L::kButtonRegi, 0, registerWith(0), "audio/decision4demo.mp3"},
        {L::kButtonRegi, 1, registerWith(1), "audio/decision4demo.mp3"},
        {L::kButtonBack, 1, [](Node* n) { return dynamic_cast<MainScene*>(n) != nullptr; }, "audio/back_listdemo.mp3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + " mode " + std::to_string(c.mode));
        director()->replaceScene(OnlineLoginRegisterScene::createScene(c.mode));
        frames(2);
        // Drops what sounded while the screen came up. The light button's check below expects no
        // sound at all.
        sounds();
        auto* screen = running<OnlineLoginRegisterScene>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(textOf(layoutPart(screen, L::kRoot, L::kText1), L::kText1), key("online_title1"));
        EXPECT_EQ(textOf(layoutPart(screen, L::kRoot, L::kText2), L::kText2), key("online_title2"));
        EXPECT_EQ(dynamic_cast<ui::Button*>(layoutPart(screen, L::kRoot, L::kButtonRegi))->getTitleText(),
                  key("Register"));
        EXPECT_EQ(dynamic_cast<ui::Button*>(layoutPart(screen, L::kRoot, L::kButtonLogin))->getTitleText(),
                  key("Login"));

        // The light button carries tag 1 and does nothing.
        Node* led = layoutPart(screen, L::kRoot, L::kButtonLed);
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(led->getTag(), 1);
        ASSERT_TRUE(tap(led));
        step(0.5);
        // Compares the pointer and not just the type: a new choice screen put in place of this one
        // would fail.
        EXPECT_EQ(running<OnlineLoginRegisterScene>(), screen);
        EXPECT_TRUE(sounds().empty());

        ASSERT_TRUE(tap(layoutPart(screen, L::kRoot, c.button)));
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});
        // The change of scene begins on the next frame, so the transition can be looked at only
        // after this one. It lasts 0.4 seconds, and the step of 0.5 below carries the clock past
        // its end.
        frames(1);
        ASSERT_NE(director()->getTransition(), nullptr);
        EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
        step(0.5);
        // Taking the front of an empty child list is undefined, so an empty scene has to end the
        // test here.
        ASSERT_FALSE(scene()->getChildren().empty());
        EXPECT_TRUE(c.opened(scene()->getChildren().front()));
    }
}

TEST_F(OnlineLoginTest, TheLoginScreenMakesItsBoxesHidesTheLayoutTextsAndGoesHomeNotBack)
{
    namespace L = layouts::LoginScene;
    OnlineLoginScene* screen = openLogin(1);
    ASSERT_NE(screen, nullptr);
    Node* root = screen->getChildByName(L::kRoot);
    ASSERT_NE(root, nullptr);
    // What differs between the two edit boxes. Size, anchor, background, font and return key are
    // the same for both and are checked in the loop without a column.
    struct Case
    {
        const char* name;
        Vec2 at;
        const char* placeholder;
        ui::EditBox::InputMode mode;
        bool masked;
    };
    for (const Case& c :
         {Case{"Account", {894.1f, 614.08f}, "input account", ui::EditBox::InputMode::EMAIL_ADDRESS, false},
          Case{"Password", {894.1f, 426.85f}, "input password", ui::EditBox::InputMode::SINGLE_LINE, true}})
    {
        SCOPED_TRACE(c.name);
        auto* edit = dynamic_cast<ui::EditBox*>(root->getChildByName(c.name));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->getContentSize(), Size(664, 100));
        EXPECT_EQ(edit->getPosition(), c.at);
        EXPECT_EQ(edit->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(edit->getBackgroundFile(), "Res/online/frame53.png");
        EXPECT_EQ(edit->getPlaceHolder(), c.placeholder);
        EXPECT_FLOAT_EQ(edit->getFontSize(), 50);
        EXPECT_EQ(edit->getFontColor(), Color4B::BLACK);
        EXPECT_EQ(edit->getInputMode(), c.mode);
        // Comparing the two truth values checks both ways: the password box must be masked and the
        // account box must not be.
        EXPECT_EQ(edit->getInputFlag() == ui::EditBox::InputFlag::PASSWORD, c.masked);
        EXPECT_EQ(edit->getReturnType(), ui::EditBox::KeyboardReturnType::DONE);
        EXPECT_LE(edit->getMaxLength(), 0);
        EXPECT_EQ(edit->getText(), "");
    }
    // The edit boxes take over from these two texts of the layout, which stay in the tree but must
    // not be drawn.
    EXPECT_FALSE(layoutPart(screen, L::kRoot, L::kTextMail)->isVisible());
    EXPECT_FALSE(layoutPart(screen, L::kRoot, L::kTextPassword)->isVisible());
    EXPECT_EQ(dynamic_cast<ui::Button*>(layoutPart(screen, L::kRoot, L::kButtonLogin))->getTitleText(), key("Login"));
    EXPECT_NE(screen->getChildByName("BleCtrlLayer"), nullptr);

    Node* led = layoutPart(screen, L::kRoot, L::kButtonLed);
    EXPECT_EQ(led->getTag(), 1);
    ASSERT_TRUE(tap(led));
    step(0.5);
    EXPECT_EQ(running<OnlineLoginScene>(), screen);
    EXPECT_EQ(shownBox(), "");
    EXPECT_TRUE(sounds().empty());

    ASSERT_TRUE(tap(layoutPart(screen, L::kRoot, L::kButtonBack)));
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/back_listdemo.mp3"});
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
}

TEST_F(OnlineLoginTest, ASuccessfulLoginOpensTheScreenOfItsModeWithTheDecisionSound)
{
    struct Case
    {
        int mode;
        std::function<bool(Node*)> next;
    };
    const std::vector<Case> cases{
        {1, [](Node* n) { return dynamic_cast<OnlineMenuScene*>(n) != nullptr; }},
        {0, [](Node* n) { return dynamic_cast<OnlineMyPageScene*>(n) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        // Drops the client that the first case left logged in and connected. With a live
        // connection the press would go out at once, and the connection box expected below would
        // not appear.
        OnlineCenter::purge();
        openLogin(c.mode);
        typeLogin("ann@x", "pw");
        ASSERT_TRUE(tapLogin());
        // Each notification waits until the test delivers it, so both waiting looks can be read:
        // the connection box before Open, the login box after it and before the answer.
        EXPECT_EQ(shownBox(), waiting("Server_connection"));
        ASSERT_TRUE(await(net::Event::Kind::Open));
        EXPECT_EQ(shownBox(), waiting("Logining"));
        // This read proves that the decision sound belongs to the answer, since neither the press
        // nor the opening made one.
        EXPECT_TRUE(effects().empty());
        ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
        EXPECT_EQ(effects(), std::vector<std::string>{"audio/decision4demo.mp3"});
        EXPECT_TRUE(OnlineCenter::getInstance()->IsLogin());
        step(0.5);
        ASSERT_FALSE(scene()->getChildren().empty());
        EXPECT_TRUE(c.next(scene()->getChildren().front()));
    }
    // The next visit finds what was typed.
    openLogin(1);
    // The screen is newly built, so these texts can come only from what the earlier logins stored.
    EXPECT_EQ(box("Account")->getText(), "ann@x");
    EXPECT_EQ(box("Password")->getText(), "pw");
}

TEST_F(OnlineLoginTest, ARefusalShowsErrorLoginAndRemembersWhatWasSentThePasswordOnlyInTheProtectedFile)
{
    openLogin(1);
    typeLogin("ann@x", "wrong-secret");
    ASSERT_TRUE(tapLogin());
    ASSERT_TRUE(await(net::Event::Kind::Open));
    // Typing on while the answer is on its way must not change what is remembered.
    box("Account")->insertText("zzz");
    // The boxes now read "ann@xzzz" and "wrong-secretzzz", while the request already sent carries
    // the shorter texts.
    box("Password")->insertText("zzz");
    ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
    EXPECT_EQ(shownBox(), key("Error_login"));
    EXPECT_FALSE(OnlineCenter::getInstance()->IsLogin());
    EXPECT_NE(running<OnlineLoginScene>(), nullptr);

    // Both files are read from disk, so the checks cover what was really written and not just
    // values held in memory.
    const std::string settings = fileText(UserDefault::getInstance()->filePath());
    const std::string secure = fileText(SecureStore::getInstance()->filePath());
    EXPECT_NE(settings.find("ann@x"), std::string::npos);
    // The search for "ann@x" would also succeed inside "ann@xzzz", so this second search is what
    // rules out the text typed later.
    EXPECT_EQ(settings.find("ann@xzzz"), std::string::npos);
    EXPECT_EQ(settings.find("wrong-secret"), std::string::npos);
    // The quotes pin the whole value: had "wrong-secretzzz" been stored, no closing quote would
    // follow "wrong-secret" and the search would fail.
    EXPECT_NE(secure.find("\"wrong-secret\""), std::string::npos);
    EXPECT_EQ(secure.find("ann@x"), std::string::npos);

    // The connection stays open: the next press goes out at once, with no connection box, and the next
    // thing shown is the online menu.
    ASSERT_TRUE(closeBox());
    typeLogin("ann@x", "pw");
    ASSERT_TRUE(tapLogin());
    EXPECT_EQ(shownBox(), "");
    ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
    step(0.5);
    EXPECT_NE(running<OnlineMenuScene>(), nullptr);
    // The accepted password has replaced the refused one. The quotes again make the match cover
    // the full value.
    EXPECT_NE(fileText(SecureStore::getInstance()->filePath()).find("\"pw\""), std::string::npos);
}

TEST_F(OnlineLoginTest, EmptyBoxesAreCheckedInOrderAndBlanksAreSentAsTyped)
{
    struct Case
    {
        const char* account;
        const char* password;
        const char* shown;
    };
    openLogin(1);
    // With both boxes empty the account is the one asked for, which fixes the order of the two
    // checks.
    for (const Case& c : {Case{"", "", "pls_enter_account"}, Case{"", "pw", "pls_enter_account"},
                          Case{"ann@x", "", "pls_enter_password"}})
    {
        SCOPED_TRACE(std::string(c.account) + "/" + c.password);
        typeLogin(c.account, c.password);
        ASSERT_TRUE(tapLogin());
        EXPECT_EQ(shownBox(), key(c.shown));
        ASSERT_TRUE(closeBox());
    }
    // Guards against sending what a request cannot carry: "&" would start a pair of its own.
    for (const auto& [account, password, named] :
         {std::tuple{"ann&uid=1@x", "pw", "\"&\""}, std::tuple{"ann@x", "p\tw", "the control character U+0009"}})
    {
        SCOPED_TRACE(named);
        typeLogin(account, password);
        ASSERT_TRUE(tapLogin());
        EXPECT_EQ(shownBox(), std::string("The text cannot contain ") + named + ".");
        ASSERT_TRUE(closeBox());
    }
    // None of the five presses so far may have started a connection. This has to be checked before
    // the blank login below, which opens one.
    EXPECT_FALSE(OnlineCenter::getInstance()->isConnect());
    EXPECT_EQ(OnlineCenter::getInstance()->connectionState(), "none");

    // Two blanks and one blank are not empty, so they pass the checks and the server is the one to
    // refuse them. The different counts show in the frame that neither text was trimmed.
    typeLogin("  ", " ");
    ASSERT_TRUE(tapLogin());
    ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
    EXPECT_EQ(shownBox(), key("Error_login"));
    std::vector<std::string> logins = loginFrames();
    // Exactly one login frame also proves that the five refused presses sent nothing, and it makes
    // the index below valid.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].find("&account=  &pwd= &"), std::string::npos) << logins[0];
}

TEST_F(OnlineLoginTest, AnEndedSessionShowsTheClientsBoxWhoseOkLeadsHomeLoggedOut)
{
    // Scripts the answer in advance: the next login gets error 10004 even though the account and
    // password are right.
    ASSERT_EQ(server.control("next 1004 error 10004"), "ok");
    openLogin(1);
    typeLogin("ann@x", "pw");
    ASSERT_TRUE(tapLogin());
    ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
    // Asks whether a client exists without making one, which getInstance() would do. Ending the
    // session must have removed it.
    EXPECT_FALSE(OnlineCenter::hasInstance());
    // This box hangs on the scene and not on the login screen, so shownBox() would not find it.
    Node* alert = scene()->getChildByName(AlertDailogLayer::kName);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getLocalZOrder(), 999);
    EXPECT_EQ(effects(), std::vector<std::string>{"audio/error.mp3"});
    frames(15);
    ASSERT_TRUE(tap(layoutPart(alert, "Layer", "dailog/Button_ok")));
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
    // Either outcome counts as logged out: no client at all, or a new one that has not logged in.
    // The order matters, since asking getInstance() first would create a client.
    EXPECT_FALSE(OnlineCenter::hasInstance() && OnlineCenter::getInstance()->IsLogin());
}

TEST_F(OnlineLoginTest, ARefusedConnectionShowsConnectFailAndARetryShowsItsBoxesAgain)
{
    ASSERT_EQ(server.control("refuse on"), "ok");
    openLogin(1);
    typeLogin("ann@x", "pw");
    // The texts are typed once, before the loop, so the second press also shows that a failed
    // connection leaves the boxes filled.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(tapLogin());
        EXPECT_EQ(shownBox(), waiting("Server_connection"));
        ASSERT_TRUE(await(net::Event::Kind::Close));
        EXPECT_EQ(shownBox(), key("Connect_fail"));
        // With the client gone, the next press has to start a new connection, which is why the
        // second round sees the connection box again.
        EXPECT_FALSE(OnlineCenter::hasInstance());
        ASSERT_TRUE(closeBox());
    }
}

// The screen is gone (and freed) before the connection opens: neither the state nor the answer may reach it.
TEST_F(OnlineLoginTest, AStateAndAnAnswerAfterTheScreenHasGoneReachNothing)
{
    openLogin(1);
    typeLogin("ann@x", "pw");
    ASSERT_TRUE(tapLogin());
    director()->replaceScene(MainScene::createScene());
    // Lets the replacement take effect before anything is delivered, so that the login screen is
    // already gone when Open and the answer arrive.
    frames(2);
    ASSERT_EQ(running<OnlineLoginScene>(), nullptr);
    ASSERT_NE(running<MainScene>(), nullptr);
    sounds();
    // Both notifications still have to come through: the login goes on in the client without its
    // screen, and the test would prove nothing if they did not.
    ASSERT_TRUE(await(net::Event::Kind::Open));
    ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
    step(0.5);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_TRUE(effects().empty());
    // The login succeeded, yet neither value is stored, because remembering them is the work of
    // the screen that has gone.
    EXPECT_FALSE(UserDefault::getInstance()->hasKey(OnlineLoginScene::kAccountKey));
    EXPECT_FALSE(SecureStore::getInstance()->hasKey(OnlineLoginScene::kPasswordKey));
}

TEST_F(OnlineLoginTest, AWaitThatLastsGivesUpToConnectFailAndALateAnswerStillLogsIn)
{
    openLogin(1);
    typeLogin("ann@x", "pw");
    ASSERT_TRUE(tapLogin());
    ASSERT_TRUE(await(net::Event::Kind::Open));
    EXPECT_EQ(shownBox(), waiting("Logining"));
    // Brackets the limit: half a second before it the box still waits, and the further second ends
    // half a second past it, where the box must have given up.
    step(OnlineMessageBox::kWaitLimit - 0.5);
    EXPECT_EQ(shownBox(), waiting("Logining"));
    step(1.0);
    EXPECT_EQ(shownBox(), key("Connect_fail"));
    // Giving up changes the box but does not cancel the request, so the held answer still logs in
    // and opens the menu.
    ASSERT_TRUE(await(net::Event::Kind::Message, ActionId::Login));
    step(0.5);
    EXPECT_NE(running<OnlineMenuScene>(), nullptr);
}

} // namespace

namespace
{

// Runs the online command through a driver of its own. Each test gets a new driver with the
// command registered, and starts its client from nothing because the one before was removed.
class OnlineWayInTest : public darts_test::HostScreenTest
{
protected:
    void SetUp() override
    {
        HostScreenTest::SetUp();
        registerOnlineWayInCommand(driver);
    }
    void TearDown() override
    {
        // The client is shared by the whole process, so a login faked in one test would otherwise
        // reach the next. It goes before the base takes down the rest.
        OnlineCenter::purge();
        HostScreenTest::TearDown();
    }
    // The printed output is dropped. The tests judge a command by the status and message of its
    // result.
    driver::Result run(const std::string& line)
    {
        std::ostringstream out;
        return driver.runLine(line, out);
    }

    driver::Driver driver;
};

TEST_F(OnlineWayInTest, OnlineRunsTheMainMenusCaseByTheLoginAndOnlyFromTheMainMenu)
{
    struct Case
    {
        const char* name;
        bool loggedIn;
        std::function<bool(Node*)> opened;
    };
    const std::vector<Case> cases{
        {"logged out", false,
         [](Node* n)
         {
             auto* s = dynamic_cast<OnlineLoginRegisterScene*>(n);
             return s && s->getLoginMode() == 1;
         }},
        {"logged in", true, [](Node* n) { return dynamic_cast<OnlineMenuScene*>(n) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnlineCenter::purge();
        // Fakes the login by handing the client a successful login answer directly, so this case
        // needs no connection. The logged out case keeps the state that the purge left.
        if (c.loggedIn)
            OnlineCenter::getInstance()->receive(
                frames::answer(0, ActionId::Login, ErrorCode::Success, R"("UserID":7,"SessionID":"s")"), false);
        director()->replaceScene(MainScene::createScene());
        frames(2);
        sounds();
        ASSERT_EQ(run("online").status, driver::Result::Status::Ok);
        EXPECT_EQ(sounds(), std::vector<std::string>{"audio/decision4demo.mp3"});
        step(0.5);
        ASSERT_FALSE(scene()->getChildren().empty());
        EXPECT_TRUE(c.opened(scene()->getChildren().front()));

        // Anywhere else the command is refused and changes nothing.
        Node* shown = scene()->getChildren().front();
        // The screen opened by the first run is still showing, so this run starts away from the
        // main menu in both cases.
        driver::Result again = run("online");
        EXPECT_EQ(again.status, driver::Result::Status::Error);
        // The refusal has to name the type of the screen that is showing, so that whoever typed
        // the command can see where they are.
        EXPECT_NE(again.message.find(shown->getTypeName()), std::string::npos) << again.message;
        step(0.5);
        // The same node after half a second, longer than the change of scene took above, shows
        // that the refused command did not start one.
        EXPECT_EQ(scene()->getChildren().front(), shown);
    }
}

} // namespace
