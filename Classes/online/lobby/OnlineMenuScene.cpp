// The online menu screen: the overlay and white lights, the wheel of the game modes, the room, the profile
// editor and the way back.
#include "online/lobby/OnlineMenuScene.h"
#include "core/Screens.h"

#include "audio/SoundEngine.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "layouts/OnlineMenuSceneLayout.h"
#include "online/common/OnlineConnectionWatch.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/lobby/OnlineMenuBtnLayer.h"
#include "online/lobby/OnlineSettingScene.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

using namespace engine;
namespace L = layouts::OnlineMenuScene;

namespace
{
constexpr float kFadeSeconds = 0.4f;
// The room-entry answer.
constexpr int kRoomEntryAction = wire::ActionId::EnterRoom;
constexpr int kIdleSpriteTag = 101;

void fadeTo(Scene* next)
{
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, next));
}
} // namespace

// The scene is returned even when the layer cannot be made; it is then empty.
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

// onSelectCallback compares these titles letter by letter to find the mode, because the wheel
// rotates the list and a place in it says nothing about the mode. A title changed here has to
// change there too.
OnlineMenuScene::OnlineMenuScene() : mEntryList{"01 GAME", "STANDARD CRICKET", "PRACTICE"} {}

bool OnlineMenuScene::init()
{
    if (!Layer::init())
        return false;
    log("OnlineMenuScene::init");
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    // onEnter adds the wheel to mRoot without a test, so init must fail when the layout gives no
    // root.
    mRoot = OnlineScreenSetup::prepare(this, L::kFile, handler);
    if (!mRoot)
        return false;
    backButton = ui::findNode<ui::Button>(mRoot, L::kButtonBack);
    if (backButton)
        backButton->addTouchEventListener(handler);
    if (auto* setting = ui::findNode<ui::Button>(mRoot, L::kButtonSetting))
        setting->addTouchEventListener(handler);
    OnlineConnectionWatch::sessionScreen(this);
    return true;
}

void OnlineMenuScene::onEnter()
{
    Layer::onEnter();
    // Every entry builds the wheel anew: drop the one of an earlier entry so that they do not pile up.
    if (mWheel && mWheel->getParent())
        mWheel->removeFromParentAndCleanup(true);
    mWheel.reset();
    OnlineMenuBtnLayer* wheel = OnlineMenuBtnLayer::create();
    if (!wheel)
        return;
    // The wheel works on the scene's own list, so a new wheel starts from the order in which the
    // last one left it.
    wheel->changeMenuList(mEntryList);
    wheel->setCallback(this);
    mRoot->addChild(wheel);
    mWheel = wheel;
}

void OnlineMenuScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    Node* node = OnlineScreenSetup::endedPress(sender, type);
    if (!node)
        return;
    if (node->getTag() == L::kTagBack)
    {
        Director::getInstance()->replaceAllScenes(TransitionFade::create(kFadeSeconds, screens::mainMenu()));
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
    }
    else if (node->getTag() == L::kTagSetting)
        fadeTo(OnlineSettingScene::createScene());
}

// The mode is set before the room opens, as both the room and a later room-entry answer read it:
// "PRACTICE" sets 2 and opens the room for mode 2. A title that matches none keeps the mode of the
// last selection.
void OnlineMenuScene::onSelectCallback(std::string title)
{
    log("onSelectCallback: %s", title.c_str());
    if (title == "01 GAME")
        mGameMode = 0;
    else if (title == "STANDARD CRICKET")
        mGameMode = 1;
    else if (title == "PRACTICE")
        mGameMode = 2;
    fadeTo(screens::onlineRoom(mGameMode));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

// Opens the room of the last selection, or of mode 0 when nothing was selected yet; answers to
// other actions are only logged.
void OnlineMenuScene::scutCallback(int actionId, std::string)
{
    log("OnlineMenuScene scutCallback: %d", actionId);
    if (actionId == kRoomEntryAction)
        fadeTo(screens::onlineRoom(mGameMode));
}

void OnlineMenuScene::idle()
{
    log("over");
    // Only a sprite is removed; another kind of child with this tag stays.
    if (dynamic_cast<Sprite*>(getChildByTag(kIdleSpriteTag)))
        removeChildByTag(kIdleSpriteTag);
}
