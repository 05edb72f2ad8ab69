// The login-or-register choice screen.
#include "online/lobby/OnlineLoginRegisterScene.h"

#include "audio/SoundEngine.h"
#include "core/Language.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/LoginRegisterSceneLayout.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/lobby/OnlineLoginScene.h"
#include "online/lobby/OnlineRegisterScene.h"
#include "ui/FindNode.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::LoginRegisterScene;

// The mode is stored after create() has run init, so init cannot rely on loginMode, while the
// button handler can.
Scene* OnlineLoginRegisterScene::createScene(int mode)
{
    return OnlineScreenSetup::sceneWithMode<OnlineLoginRegisterScene>(mode);
}

OnlineLoginRegisterScene* OnlineLoginRegisterScene::create()
{
    return createRef<OnlineLoginRegisterScene>();
}

// A layout that cannot be loaded makes init fail, and create() then gives no screen; createScene
// still returns a scene in that case, but an empty one.
bool OnlineLoginRegisterScene::init()
{
    if (!Layer::init())
        return false;
    // The same handler serves the LED button and the three bound below. It holds this screen by a
    // plain pointer, which works because the buttons belong to the screen's own node tree.
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    Node* root = OnlineScreenSetup::prepare(this, L::kFile, handler);
    if (!root)
        return false;

    if (auto* title = ui::findNode<ui::Text>(root, L::kText1))
        title->setString(Language::getStringByKey("online_title1"));
    if (auto* subtitle = ui::findNode<ui::Text>(root, L::kText2))
        subtitle->setString(Language::getStringByKey("online_title2"));

    backButton = OnlineScreenSetup::bindButton(root, L::kButtonBack, handler);
    regiButton = OnlineScreenSetup::bindButton(root, L::kButtonRegi, handler);
    loginButton = OnlineScreenSetup::bindButton(root, L::kButtonLogin, handler);
    // bindButton gives null for a button the layout lacks, so each title is set only on a button
    // that was found.
    if (regiButton)
        regiButton->setTitleText(Language::getStringByKey("Register"));
    if (loginButton)
        loginButton->setTitleText(Language::getStringByKey("Login"));
    return true;
}

// Hands loginMode on, as the login branch does, so the mode chosen when this screen was opened
// still decides where a later login leads.
Scene* OnlineLoginRegisterScene::registrationScene() const
{
    return OnlineRegisterScene::createScene(loginMode);
}

void OnlineLoginRegisterScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    Node* node = OnlineScreenSetup::endedPress(sender, type);
    if (!node)
        return;
    Scene* next = nullptr;
    // Tags that belong to none of the three buttons, such as the LED button's, end in the default
    // branch and change nothing.
    switch (node->getTag())
    {
    case L::kTagBack:
        // goHome starts its own transition and sound, so this branch must return; going on would
        // replace the scene again with a null next.
        OnlineScreenSetup::goHome();
        return;
    case L::kTagRegi:
        next = registrationScene();
        break;
    case L::kTagLogin:
        next = OnlineLoginScene::createScene(loginMode);
        break;
    default:
        return;
    }
    // The scene is replaced, not pushed, so this screen does not stay beneath the next one.
    Director::getInstance()->replaceScene(TransitionFade::create(0.4f, next));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

void OnlineLoginRegisterScene::idle()
{
    log("over");
    removeChildByTag(101, true);
}
