// The game-type menu (title and the way home).
#include "setup/SelectGameScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/MainScene.h"
#include "engine/Director.h"
#include "layouts/SelectGameSceneLayout.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::SelectGameScene;

Scene* SelectGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (auto* layer = create())
        scene->addChild(layer);
    return scene;
}

SelectGameScene* SelectGameScene::create()
{
    return createRef<SelectGameScene>();
}

bool SelectGameScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    auto* overlay = BleCtrlLayer::create();
    overlay->setName("BleCtrlLayer");
    addChild(overlay);
    if (auto* back = ui::findNode<ui::Button>(root, L::kButtonBack))
        back->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { backCallback(sender, type); });
    return true;
}

void SelectGameScene::backCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
    Director::getInstance()->replaceScene(TransitionFade::create(0.4f, MainScene::createScene()));
}
