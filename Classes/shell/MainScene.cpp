// The main menu.
#include "shell/MainScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "board/LEDDelegate.h"
#include "core/DatabaseNotice.h"
#include "core/MenuBtnLayer.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "layouts/MainSceneLayout.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineLoginRegisterScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "players/DailogSetNameLayer.h"
#include "players/MyPageScene.h"
#include "setup/SelectGameScene.h"
#include "shell/SettingScene.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::MainScene;

namespace
{
// The retry is scheduled under this key, so that isScheduled() and unschedule() can find it again.
constexpr const char* kOwnerCheck = "ownerCheck";
constexpr float kOwnerCheckInterval = 1.0f;
} // namespace

// These entries must match the keys onSelectCallback() compares with, letter for letter; an entry
// it does not know would open nothing.
MainScene::MainScene() : mMenuList{"SETTING", "SELECT GAME", "MY PAGE"} {}

Scene* MainScene::createScene()
{
    Scene* scene = Scene::create();
    // A failed create() still returns a scene, only an empty one, so the caller gets no null from
    // this branch.
    if (MainScene* layer = MainScene::create())
        scene->addChild(layer);
    return scene;
}

MainScene* MainScene::create()
{
    return createRef<MainScene>();
}

bool MainScene::init()
{
    if (!Layer::init())
        return false;
    mRoot = ui::LayoutLoader::loadSized(L::kFile);
    addChild(mRoot);

    // newBtnCallback() later looks among this layer's children for the overlay, by name, to send
    // the light test through it.
    BleCtrlLayer::addTo(this);

    BleCtrlLayer::sendSteadyWhite();

    if (auto* button = ui::findNode<ui::Button>(mRoot, L::kButtonLed))
    {
        button->setTag(1);
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { newBtnCallback(sender, type); });
    }
    if (auto* version = ui::findNode<ui::Text>(mRoot, L::kVersion))
        version->setString(kVersion);
    return true;
}

void MainScene::onEnter()
{
    Layer::onEnter();
    // Every entry builds the wheel (and, before a name is saved, the name dialog) anew: drop the ones of
    // an earlier entry so that they do not pile up.
    if (mNameDialog && mNameDialog->getParent())
        mNameDialog->removeFromParentAndCleanup(true);
    // Cleared before offerNameDialog() runs, which treats a dialog that still has a parent as
    // already shown and would otherwise not build a new one.
    mNameDialog.reset();
    const bool dialog = offerNameDialog();
    // The notice is told whether the name dialog came up in this same entry, so the offer has to
    // be made first.
    DatabaseNotice::showAtStart(this, dialog);
    if (mMenu && mMenu->getParent())
        mMenu->removeFromParentAndCleanup(true);
    MenuBtnLayer* menu = MenuBtnLayer::create();
    if (!menu)
        return;
    menu->changeMenuList(mMenuList);
    // The wheel reports a choice through the MenuCallback interface, which ends in
    // onSelectCallback() with the entry's text as the key.
    menu->setCallback(this);
    mRoot->addChild(menu);
    mMenu = menu;
}

bool MainScene::offerNameDialog()
{
    // A database started afresh (the old one was damaged) has no owner, whatever the settings remember. A file
    // that cannot be read tells nothing: no dialog then, or its OK would rename the stored owner; the main
    // menu asks again a moment later.
    const bool owner = SqlUtil::hasOwner();
    // hasOwner() alone cannot tell "no owner" from "could not read", so the failure is asked for
    // right after it, before another query can change the answer.
    if (SqlUtil::lastFailure() != SqlUtil::Failure::None)
    {
        log("<MainScene> the database cannot be read; whether an owner is stored is asked again later");
        // The retry calls this same method and comes through here again while the database stays
        // unreadable. The check keeps it to a single timer.
        if (!isScheduled(kOwnerCheck))
            schedule(
                [this](float)
                {
                    // The offer runs first, so the failure looked at is that of the fresh query.
                    // The timer ends once the dialog is shown or the database could be read: two
                    // failed reads followed by one that finds the owner stop it on the third run.
                    if (offerNameDialog() || SqlUtil::lastFailure() == SqlUtil::Failure::None)
                        unschedule(kOwnerCheck);
                },
                kOwnerCheckInterval, kOwnerCheck);
        return false;
    }
    // Both the saved flag and a stored owner are needed to skip the dialog. With the flag set but
    // no owner the dialog is still offered, unless the owner has been given up.
    if ((UserDefault::getInstance()->getBoolForKey("FirstStart", false) && owner) || DatabaseNotice::ownerGivenUp())
        return false;
    if (mNameDialog && mNameDialog->getParent())
        return true;
    DailogSetNameLayer* dialog = DailogSetNameLayer::creatDailog();
    if (!dialog)
        return false;
    // The order of 1 keeps the dialog above the wheel, which onEnter() adds to mRoot only
    // afterwards.
    addChild(dialog, 1);
    mNameDialog = dialog;
    return true;
}

void MainScene::onSelectCallback(std::string key)
{
    log("onSelectCallback: %s", key.c_str());
    // Stays null for an unknown key: the menu then remains on screen, though the sound below is
    // still played.
    Scene* next = nullptr;
    if (key == "MY PAGE")
        next = MyPageScene::createScene();
    else if (key == "SELECT GAME")
        next = SelectGameScene::createScene();
    else if (key == "SETTING")
        next = SettingScene::createScene();
    else if (key == "ONLINE BATTLE")
        next = OnlineCenter::getInstance()->IsLogin() ? OnlineMenuScene::createScene()
                                                      : OnlineLoginRegisterScene::createScene(1);
    if (next)
        Director::getInstance()->replaceScene(TransitionFade::create(0.4f, next));
    SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
}

void MainScene::newBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::newBtnCallback");
    if (type == ui::Widget::TouchEventType::BEGAN)
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    LEDDelegate* led = LEDDelegate::getInstance();
    // The list is emptied before recording, so that the script holds just the two colour steps
    // that follow, and emptied again at the end to leave nothing for the next user of the shared
    // delegate.
    led->clearScriptList();
    led->setAllLEDEnable(true);
    led->setAllLEDColor(1, 0, 0);
    led->saveNowLedStatusWithScript(100);
    led->setAllLEDColor(0, 0, 1);
    led->saveNowLedStatusWithScript(100);
    // The script has to be fetched before the list is cleared. The array is the caller's to pass
    // on: sendCommand() gets it, or, with no overlay to take it, it is freed here.
    unsigned char* script = led->getScriptCommand();
    if (auto* overlay = dynamic_cast<BleCtrlLayer*>(getChildByName("BleCtrlLayer")))
        overlay->sendCommand(script, 28);
    else
        delete[] script;
    led->clearScriptList();
}

void MainScene::menuCloseCallback(Ref*)
{
    Director::getInstance()->end();
}

void MainScene::idle()
{
    log("over");
    removeChildByTag(101);
}
