// The game-type menu: the wheel's lists and levels, the screens it opens, back, and the back button's effect.
#include "setup/SelectGameScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/EffectSprite.h"
#include "core/Language.h"
#include "core/Screens.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "games/party/SelectBoxingPlayerScene.h"
#include "games/party/SelectRPGPlayerScene.h"
#include "layouts/SelectGameSceneLayout.h"
#include "setup/MatchModeGameScene.h"
#include "setup/SelectPlayerScene.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::SelectGameScene;

namespace
{
// Drives a two-level menu with a single wheel. The wheel hands the chosen key to
// onSelectCallback(), where menuLevel decides whether the key swaps in another list through
// showList() or opens a screen through pushNext(). Screens are pushed, so this one stays beneath
// them with its level and list, while leaving from the main list replaces the whole scene stack. A
// repeating timer, set on entry, plays the effect on the back button.
constexpr float kFade = 0.4f;
constexpr float kBackAnimationInterval = 5.0f;
} // namespace

// These strings are more than labels: onSelectCallback() compares them, the group names serve as
// title keys, and most game names travel on as the mode of SelectPlayerScene. A string changed
// here has to change in those places too.
SelectGameScene::SelectGameScene()
    : mainList{"PARTY GAME", "01 GAME", "CRICKET", "MATCH MODE", "PRACTICE"}, zeroOneList{"1501", "301", "501",
                                                                                          "701",  "901", "1101"},
      practiceList{"CRICKET COUNT UP", "COUNT UP"}, partyList{"RPG", "BOXING", "BEYOND TOP"}, cricketList{
                                                                                                  "CUT THROAT",
                                                                                                  "STANDARD CRICKET"}
{
}

Scene* SelectGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (SelectGameScene* layer = create())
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

    BleCtrlLayer::addTo(this);

    mBackBtn = ui::findNode<ui::Button>(root, L::kButtonBack);
    if (mBackBtn)
        mBackBtn->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                        { newBtnCallback(sender, type); });

    mMenu = MenuBtnLayer::create();
    if (mMenu)
    {
        mMenu->changeMenuList(mainList);
        mMenu->setCallback(this);
        root->addChild(mMenu);
    }
    // Has to follow addChild(root), because setTitle() looks the root up by name among this
    // layer's children.
    setTitle("SELECT GAME");
    return true;
}

void SelectGameScene::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect("audio/selectmodedemo.mp3");
    // onEnter() runs again when a pushed screen is popped, so the old timer is taken off first and
    // only one runs.
    unschedule(&SelectGameScene::showButtonAnimation);
    schedule(&SelectGameScene::showButtonAnimation, kBackAnimationInterval);
}

void SelectGameScene::setTitle(const std::string& key)
{
    Node* root = getChildByName(L::kRoot);
    if (auto* title = root ? ui::findNode<ui::Text>(root, L::kTextSelect) : nullptr)
        title->setString(Language::getStringByKey(key.c_str()));
}

void SelectGameScene::showList(int level, const std::string& titleKey, std::vector<std::string>& list)
{
    menuLevel = level;
    setTitle(titleKey);
    if (mMenu)
        mMenu->changeMenuList(list);
}

void SelectGameScene::pushNext(Scene* scene)
{
    // A null scene is not pushed, which leaves the menu showing, but the sound below still plays.
    if (scene)
        Director::getInstance()->pushScene(TransitionFade::create(kFade, scene));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

void SelectGameScene::onSelectCallback(std::string key)
{
    switch (menuLevel)
    {
    case LEVEL_MAIN:
        SoundEngine::getInstance()->playEffect("audio/btn.mp3");
        if (key == "PARTY GAME")
            showList(LEVEL_PARTY, key, partyList);
        else if (key == "01 GAME")
            showList(LEVEL_ZERO_ONE, key, zeroOneList);
        else if (key == "CRICKET")
            showList(LEVEL_CRICKET, key, cricketList);
        else if (key == "PRACTICE")
            showList(LEVEL_PRACTICE, key, practiceList);
        else if (key == "MATCH MODE")
            pushNext(MatchModeGameScene::createScene());
        break;
    case LEVEL_ZERO_ONE:
    case LEVEL_CRICKET:
    case LEVEL_PRACTICE:
        // The key itself becomes the mode: choosing "701" opens a player choice whose mGmemode is
        // "701".
        pushNext(SelectPlayerScene::createScene(key));
        break;
    case LEVEL_PARTY:
        if (key == "RPG")
            pushNext(SelectRPGPlayerScene::createScene());
        else if (key == "BOXING")
            pushNext(SelectBoxingPlayerScene::createScene());
        else if (key == "BEYOND TOP")
            pushNext(SelectPlayerScene::createScene(key));
        break;
    default:
        break;
    }
}

void SelectGameScene::newBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    // Back climbs one step at a time: from a group's list to the main list, and only from there
    // out to the main menu.
    if (menuLevel != LEVEL_MAIN)
    {
        showList(LEVEL_MAIN, "SELECT GAME", mainList);
        SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
        return;
    }
    Scene* home = screens::mainMenu();
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
    Director::getInstance()->replaceAllScenes(TransitionFade::create(kFade, home));
}

void SelectGameScene::showButtonAnimation(float)
{
    if (!mBackBtn)
        return;
    // A sprite left from the last run is removed before its pointer is overwritten; on the first
    // run the pointer is still null.
    effects::remove(mBtnAnimationSprite);
    mBtnAnimationSprite = effects::playOn(mBackBtn, "btn_option", 2.0f, [this](Node*) { btnBackAnimationEnd(); });
}

void SelectGameScene::btnBackAnimationEnd()
{
    effects::remove(mBtnAnimationSprite);
}

void SelectGameScene::menuCloseCallback(Ref*)
{
    Director::getInstance()->end();
}
