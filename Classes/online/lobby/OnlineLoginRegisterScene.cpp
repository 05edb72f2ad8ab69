// The login-or-register choice screen.
#include "online/lobby/OnlineLoginRegisterScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/Language.h"
#include "core/MainScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/LoginRegisterSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::LoginRegisterScene;

Scene* OnlineLoginRegisterScene::createScene(int mode)
{
    Scene* scene = Scene::create();
    if (OnlineLoginRegisterScene* layer = OnlineLoginRegisterScene::create())
    {
        layer->loginMode = mode;
        scene->addChild(layer);
    }
    return scene;
}

OnlineLoginRegisterScene* OnlineLoginRegisterScene::create()
{
    return createRef<OnlineLoginRegisterScene>();
}

bool OnlineLoginRegisterScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    if (BleCtrlLayer* overlay = BleCtrlLayer::create())
    {
        overlay->setName("BleCtrlLayer");
        addChild(overlay);
    }
    BleCtrlLayer::sendSteadyWhite();

    if (auto* title = ui::findNode<ui::Text>(root, L::kText1))
        title->setString(Language::getStringByKey("online_title1"));
    if (auto* subtitle = ui::findNode<ui::Text>(root, L::kText2))
        subtitle->setString(Language::getStringByKey("online_title2"));

    backButton = ui::findNode<ui::Button>(root, L::kButtonBack);
    if (backButton)
        backButton->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { newBtnCallback(sender, type); });
    return true;
}

void OnlineLoginRegisterScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    log("TouchEventType::newBtnCallback");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    auto* node = dynamic_cast<Node*>(sender);
    if (!node || node->getTag() != L::kTagBack)
        return;
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, MainScene::createScene()));
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
}
