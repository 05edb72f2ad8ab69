// The my page, online menu and login-or-register screens: each opens with its title and the board overlay,
// and its back button fades to the main menu with the screen's own sound.
#include "board/BluetoothJni.h"
#include "board/CCBluetoothDelegate.h"
#include "board/HostNatives.h"
#include "host/Host.h"
#include "layouts/LoginRegisterSceneLayout.h"
#include "layouts/MyPageSceneLayout.h"
#include "layouts/OnlineMenuSceneLayout.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineLoginRegisterScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "online/lobby/OnlineRoomScene.h"
#include "players/MyPageScene.h"
#include "shell/MainScene.h"
#include "support/HostScreenTest.h"
#include "support/TestEnvironment.h"
#include "ui/FindNode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// One row of the table test. The root is a direct child of the screen's layer, while title and
// back button are searched for below that root. The scene is held as a function so that it is
// built when its turn comes, not together with the others.
struct ScreenCase
{
    const char* name;
    std::function<Scene*()> make;
    const char* root;
    const char* title;
    const char* titleText;
    const char* back;
    const char* backSound;
};

class HomeBound : public darts_test::HostScreenTest
{
protected:
    // The base class takes its scenes down first; purging after that also drops a client that was
    // still in use until then.
    void TearDown() override
    {
        HostScreenTest::TearDown();
        // A match's way back enters a room, which opens a connection of its own.
        OnlineCenter::purge();
    }
};

TEST_F(HomeBound, EachScreenShowsItsTitleAndGoesHomeThroughAFade)
{
    const std::vector<ScreenCase> cases{
        {"my page", [] { return MyPageScene::createScene(); }, layouts::MyPageScene::kRoot,
         layouts::MyPageScene::kTextTitle, "MY PAGE", layouts::MyPageScene::kButtonBack, "audio/decision4demo.mp3"},
        {"online menu", [] { return OnlineMenuScene::createScene(); }, layouts::OnlineMenuScene::kRoot,
         layouts::OnlineMenuScene::kTextTitle, "ONLINE BATTLE", layouts::OnlineMenuScene::kButtonBack,
         "audio/back_listdemo.mp3"},
        {"login or register", [] { return OnlineLoginRegisterScene::createScene(1); },
         layouts::LoginRegisterScene::kRoot, layouts::LoginRegisterScene::kText1, "Play darts online",
         layouts::LoginRegisterScene::kButtonBack, "audio/back_listdemo.mp3"},
    };
    for (const ScreenCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        director()->replaceScene(c.make());
        frames(2);
        // Drops the sounds of opening, so that the check after the tap sees the back sound alone.
        sounds();
        Scene* screen = scene();
        // front() on an empty list is undefined, hence the test for children first.
        Node* layer = screen->getChildren().empty() ? nullptr : screen->getChildren().front();
        ASSERT_NE(layer, nullptr);
        Node* root = layer->getChildByName(c.root);
        ASSERT_NE(root, nullptr);
        Node* title = ui::findNode<Node>(root, c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getDescriptionText(), c.titleText);
        Node* overlay = layer->getChildByName("BleCtrlLayer");
        ASSERT_NE(overlay, nullptr);
        // The overlay must also be the delegate in charge of the board, so a screen cannot leave
        // the one before it in that role.
        EXPECT_EQ(dynamic_cast<bluetooth_plugin::CCBluetoothDelegate*>(overlay), bluetooth_plugin::currentDelegate());

        ASSERT_TRUE(tap(ui::findNode<Node>(root, c.back)));
        EXPECT_EQ(sounds(), std::vector<std::string>{c.backSound});
        // The tap asks for the scene change; the transition is looked up one frame later.
        frames(1);
        ASSERT_NE(director()->getTransition(), nullptr);
        EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
        // 0.5 seconds is longer than the fade of 0.4, so scene() now gives the main menu and no
        // longer the transition.
        step(0.5);
        ASSERT_FALSE(scene()->getChildren().empty());
        EXPECT_NE(dynamic_cast<MainScene*>(scene()->getChildren().front()), nullptr);
    }
}

TEST_F(HomeBound, TheLoginChoiceKeepsTheModeItWasGiven)
{
    // Two values are needed: a screen that kept a fixed mode would pass with one of them.
    for (int mode : {0, 1})
    {
        director()->replaceScene(OnlineLoginRegisterScene::createScene(mode));
        frames(2);
        auto* screen = dynamic_cast<OnlineLoginRegisterScene*>(scene()->getChildren().front());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLoginMode(), mode);
    }
}

} // namespace
