// The local my page screen.
#include "players/MyPageScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/EffectSprite.h"
#include "core/Screens.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/MyPageSceneLayout.h"
#include "players/MasterInfoLayer.h"
#include "players/OtherInfoLayer.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::MyPageScene;

namespace
{
constexpr int kTagBack = 2;
constexpr const char* kTabSound = "audio/selectmodedemo.mp3";
} // namespace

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

// The two tabs are made children of root because BtnCallBack later looks them up there by name. A
// tab that could not be created is left out, and the screen still opens.
bool MyPageScene::init()
{
    if (!Layer::init())
        return false;
    root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    BleCtrlLayer::addTo(this);
    backButton = ui::findNode<ui::Button>(root, L::kButtonBack);
    // Under the layout's root, so that the overlay stays above both tabs.
    if (MasterInfoLayer* master = MasterInfoLayer::createLayer())
        root->addChild(master);
    if (OtherInfoLayer* others = OtherInfoLayer::createLayer())
        root->addChild(others);

    // This pass over the names and icon paths feeds nothing but the log. A name without an entry
    // in the map gets its Name line and no Path line.
    const std::map<std::string, std::string> icons = SqlUtil::getAllPlayerIconPath();
    log("<%s> List:%d", logTag, static_cast<int>(icons.size()));
    for (const std::string& name : SqlUtil::getNameList())
    {
        log("<%s> Name:%s", logTag, name.c_str());
        if (auto it = icons.find(name); it != icons.end())
            log("<%s> Path:%s", logTag, it->second.c_str());
    }
    return true;
}

void MyPageScene::onEnter()
{
    Layer::onEnter();
    installEventListener();
    // The timer is dropped before it is set, so every entry starts again from one fresh 5 s wait,
    // whatever an earlier entry left scheduled.
    unschedule(&MyPageScene::showButtonAnimation);
    schedule(&MyPageScene::showButtonAnimation, kBackAnimationInterval);
    SoundEngine::getInstance()->preloadEffect(kTabSound);
}

void MyPageScene::installEventListener()
{
    if (backButton)
        backButton->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BackMenuCallBack(sender, type); });
    // Both tab buttons share one handler, which tells them apart by their tags. A button absent
    // from the layout is passed over.
    for (const char* path : {L::kButtonOtherInfo, L::kButtonPersonal})
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BtnCallBack(sender, type); });
}

void MyPageScene::BtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", logTag);
    auto* node = dynamic_cast<Node*>(sender);
    // A null sender, or one that is no Node, makes the cast give null, so the tag below is read
    // from a real node.
    if (type != ui::Widget::TouchEventType::ENDED || !node)
        return;
    const int tag = node->getTag();
    if (tag == kTagBack)
    {
        backToMenu("audio/back_listdemo.mp3");
        return;
    }
    if (tag != L::kTagPersonal && tag != L::kTagOtherInfo)
        return;
    // The chosen tab's button is disabled and the other enabled, so the tab on show cannot be
    // chosen again until the other has been.
    for (const char* path : {L::kButtonOtherInfo, L::kButtonPersonal})
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->setEnabled(button->getTag() != tag);
    // The tabs lie side by side and slide together. With a visible size of 1280 x 720, choosing
    // the rankings moves the owner's tab to (-1280, 360) and the rankings to (0, 360). Choosing
    // the owner's tab moves them to (0, 360) and (1280, 360). The height stays at the middle,
    // which matches the left-middle anchor OtherInfoLayer sets.
    const Size visible = Director::getInstance()->getVisibleSize();
    const float middle = visible.height / 2;
    Node* master = root->getChildByName(MasterInfoLayer::kName);
    Node* others = root->getChildByName(OtherInfoLayer::kName);
    const bool personal = tag == L::kTagPersonal;
    if (master)
        master->runAction(MoveTo::create(kTabMoveSeconds, Vec2(personal ? 0 : -visible.width, middle)));
    if (others)
        others->runAction(MoveTo::create(kTabMoveSeconds, Vec2(personal ? visible.width : 0, middle)));
    SoundEngine::getInstance()->playEffect(kTabSound);
}

void MyPageScene::BackMenuCallBack(Ref*, ui::Widget::TouchEventType type)
{
    log("< %s >BackMenuCallBack", logTag);
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    backToMenu("audio/decision4demo.mp3");
}

// Both ways back end here and differ just in the sound. All scenes are replaced, not one popped,
// so nothing remains under the main menu after the 0.4 s fade.
void MyPageScene::backToMenu(const char* sound)
{
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, screens::mainMenu()));
    SoundEngine::getInstance()->playEffect(sound);
}

void MyPageScene::showButtonAnimation(float)
{
    if (!backButton)
        return;
    // An effect still held is removed before the next one is stored, since btnAnimationSprite can
    // keep track of a single sprite.
    effects::remove(btnAnimationSprite);
    btnAnimationSprite = effects::playOn(backButton, "btn_option", 2.0f, [this](Node*) { btnBackAnimationEnd(); });
}

// Runs as the end function handed to effects::playOn, so the sprite goes as soon as its animation
// is over and not at the next 5 s tick.
void MyPageScene::btnBackAnimationEnd()
{
    log("btnOptionAnimationEnd");
    effects::remove(btnAnimationSprite);
}
