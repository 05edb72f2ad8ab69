// The local my page screen.
#include "players/MyPageScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/MainScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/MyPageSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::MyPageScene;

Scene* MyPageScene::createScene()
{
    Scene* scene = Scene::create();
    if (MyPageScene* layer = MyPageScene::create())
        scene->addChild(layer);
    return scene;
}

MyPageScene* MyPageScene::create()
{
    return createRef<MyPageScene>();
}

bool MyPageScene::init()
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
    backButton = ui::findNode<ui::Button>(root, L::kButtonBack);
    return true;
}

void MyPageScene::onEnter()
{
    Layer::onEnter();
    installEventListener();
}

void MyPageScene::installEventListener()
{
    if (backButton)
        backButton->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BackMenuCallBack(sender, type); });
}

void MyPageScene::BackMenuCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s >BackMenuCallBack", logTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, MainScene::createScene()));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}
