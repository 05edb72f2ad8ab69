// The online mode menu screen.
#include "online/lobby/OnlineMenuScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/MainScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/OnlineMenuSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::OnlineMenuScene;

Scene* OnlineMenuScene::createScene()
{
    Scene* scene = Scene::create();
    if (OnlineMenuScene* layer = OnlineMenuScene::create())
        scene->addChild(layer);
    return scene;
}

OnlineMenuScene* OnlineMenuScene::create()
{
    return createRef<OnlineMenuScene>();
}

bool OnlineMenuScene::init()
{
    if (!Layer::init())
        return false;
    log("OnlineMenuScene::init");
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    if (BleCtrlLayer* overlay = BleCtrlLayer::create())
    {
        overlay->setName("BleCtrlLayer");
        addChild(overlay);
    }
    BleCtrlLayer::sendSteadyWhite();

    backButton = ui::findNode<ui::Button>(root, L::kButtonBack);
    if (backButton)
        backButton->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { newBtnCallback(sender, type); });
    return true;
}

void OnlineMenuScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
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
