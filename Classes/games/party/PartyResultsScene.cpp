// The party results screens' shared frame: entry, buttons, the board's change button and sharing.
#include "games/party/PartyResultsScene.h"

#include "audio/SoundEngine.h"
#include "board/LEDDelegate.h"
#include "core/MainScene.h"
#include "core/MyUtility.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "social/ShareKit.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;

namespace
{
// Runs a results screen from entry to exit, leaving the game's own steps to discardRules,
// releaseResources, restartRules and createGameScene. loadFrame has to succeed before the screen
// is entered, because onEnter binds the buttons by looking them up in the loaded view. From then
// on touches and board messages end in the same callbacks. Two flags guard those: mLeaving lets
// only the first home or again through, and mIsCapturing allows one share at a time.
constexpr float kFadeSeconds = 0.4f;
constexpr int kLightCommandLength = 15;
constexpr int kChangeButton = 99;
} // namespace

bool PartyResultsScene::loadFrame(const char* layoutFile)
{
    Node* root = ui::LayoutLoader::loadSized(layoutFile);
    // panel() finds the view by the name "Scene", so a root with another name is refused here
    // before anything is added.
    if (!root || root->getName() != "Scene")
        return false;
    addChild(root);
    mBleCtrlLayer = BleCtrlLayer::create();
    // The board layer is optional: without it the frame still counts as loaded.
    if (mBleCtrlLayer)
        addChild(mBleCtrlLayer);
    return true;
}

// Looked up afresh on each call; null until loadFrame has added the view.
Node* PartyResultsScene::panel() const
{
    Node* root = getChildByName("Scene");
    return root ? root->getChildByName("Panel") : nullptr;
}

void PartyResultsScene::onEnter()
{
    Layer::onEnter();
    // Makes this screen the receiver, so board messages arrive in onDataResult.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
    SoundEngine::getInstance()->playEffect("audio/wingamedemo.mp3");
    registerBtnListener();
    LEDDelegate* lights = LEDDelegate::getInstance();
    lights->setAllLEDColor(1, 1, 1);
    lights->setAllLEDEnable(true);
    BleCtrlLayer::sendCommand(lights->getLedCommand(), kLightCommandLength);
    mIsCapturing = false;
}

void PartyResultsScene::registerBtnListener()
{
    Node* buttons = panel();
    if (!buttons)
        return;
    // Ties a button to a member function by name. A button the layout lacks is passed over, and
    // the others still work.
    auto bind = [this, buttons](const char* name, void (PartyResultsScene::*handler)(Ref*, ui::Widget::TouchEventType))
    {
        if (auto* button = dynamic_cast<ui::Button*>(buttons->getChildByName(name)))
            button->addTouchEventListener([this, handler](Ref* sender, ui::Widget::TouchEventType type)
                                          { (this->*handler)(sender, type); });
    };
    bind("Button_home", &PartyResultsScene::homeBtnCallback);
    bind("Button_again", &PartyResultsScene::restartGameBtnCallback);
    bind("Button_facebook", &PartyResultsScene::facebookBtnCallback);
}

// Logs every touch event but acts only when the finger lifts on the button, and only if the screen
// isn't already being left.
void PartyResultsScene::homeBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("%s::homeBtnCallback", mHomeLogName);
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    log("%s::ENDED", mHomeLogName);
    // Set before the work starts: the buttons can still report touches during the fade, and a
    // second pass would discard the rules again.
    mLeaving = true;
    discardRules();
    releaseResources();
    // A fresh stack: the game-type menu beneath the game would otherwise pile up game after game.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(kFadeSeconds, MainScene::createScene()));
}

void PartyResultsScene::restartGameBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::restartGameBtnCallback");
    if (type == ui::Widget::TouchEventType::BEGAN && logsTouchBegan())
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    log("TouchEventType::ENDED");
    // The board's change button and the again button during the fade would start the game twice.
    mLeaving = true;
    // The rules restart before createGameScene runs, so the new screen is built on a fresh game
    // and not on the finished one.
    restartRules();
    // Swaps only the running scene; those beneath it on the stack stay, unlike on the way home.
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, createGameScene()));
}

void PartyResultsScene::facebookBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::facebookBtnCallback");
    if (type == ui::Widget::TouchEventType::BEGAN && logsTouchBegan())
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    if (mIsCapturing)
        return;
    // Raised before the capture is requested, so further taps are ignored until afterCaptureScreen
    // lowers it.
    mIsCapturing = true;
    // The capture reports after the next frame; the screen may have been left by then.
    RefPtr<PartyResultsScene> keep(this);
    ScreenCapture::captureScreen(
        [keep](bool succeeded, const std::string& path) { keep->afterCaptureScreen(succeeded, path); }, "screen.png");
}

// Runs later than the tap, on a screen that the capture callback keeps alive. The flag is lowered
// last, once the share dialog has been asked for.
void PartyResultsScene::afterCaptureScreen(bool succeeded, const std::string& path)
{
    log("capture ::%s", path.c_str());
    if (!succeeded)
        log("the screen capture failed: %s", path.c_str());
    social::ShareRecord record;
    record.kind = social::ShareRecord::Kind::Photo;
    record.title = "Solvanix";
    record.imagePath = path;
    social::FacebookPlugin::getInstance()->shareOpenDialog(record);
    mIsCapturing = false;
}

void PartyResultsScene::onTest(const char*) {}

void PartyResultsScene::onConnectionStateResult(bool) {}

// The board's button takes the same path as a finished touch on again. A null sender is fine
// because that callback doesn't use it, and mLeaving absorbs repeated presses.
void PartyResultsScene::onDataResult(unsigned char* data, int length)
{
    const std::vector<int> message = MyUtility::decodeScore(data, length);
    if (!message.empty() && message[0] == kChangeButton)
        restartGameBtnCallback(nullptr, ui::Widget::TouchEventType::ENDED);
}
