// The connection overlay: link state on the state button, the board receiver, and the connect sweep.
#include "board/BleCtrlLayer.h"

#include "board/LEDDelegate.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "layouts/BleStateLayerLayout.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <array>
#include <string>
#include <utility>

using namespace engine;
namespace L = layouts::BleStateLayer;

namespace
{
// Goes into each sweep frame as its single duration byte, so it has to stay between 0 and 255.
constexpr int kSweepFrameDuration = 3;
// Timed here by the scheduler and not derived from the frame count or kSweepFrameDuration. A
// change to the sweep's length needs a matching change to this wait.
constexpr float kSweepSeconds = 3.0f;
// Four header bytes, ten bytes of light cells and one check byte, which is the size that
// LEDDelegate::getLedCommand allocates.
constexpr int kLedCommandLength = 15;
} // namespace

BleCtrlLayer* BleCtrlLayer::create()
{
    return createRef<BleCtrlLayer>();
}

BleCtrlLayer* BleCtrlLayer::addTo(Node* screen)
{
    BleCtrlLayer* overlay = create();
    if (overlay)
    {
        overlay->setName("BleCtrlLayer");
        screen->addChild(overlay);
    }
    return overlay;
}

BleCtrlLayer::~BleCtrlLayer() = default;

bool BleCtrlLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    stateButton = ui::findNode<ui::Button>(root, L::kButtonState);
    // The button is enabled while there is no link and disabled while there is one. This sets the
    // first state; later changes come through onConnectionStateResult.
    if (stateButton)
        stateButton->setEnabled(!bluetooth_plugin::CCBluetooth::getBLeConnectState());
    registerBtnListener();
    return true;
}

void BleCtrlLayer::onEnter()
{
    Layer::onEnter();
    // A new link handle makes this layer the board receiver; the one of an earlier entry goes.
    bluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    // CCBluetooth skips the scan when the board is already connected, so entering another screen
    // does not scan over a live link.
    bluetooth->startLeScan();
}

void BleCtrlLayer::onExit()
{
    Layer::onExit();
    // Leaving in the middle of the sweep must not leave its timer pending; the steady white that
    // it would have sent goes out on the next line instead.
    unschedule(&BleCtrlLayer::ledScriptEnd);
    sendSteadyWhite();
}

void BleCtrlLayer::onTest(const char*) {}

void BleCtrlLayer::onDataResult(unsigned char*, int) {}

void BleCtrlLayer::onConnectionStateResult(bool connected)
{
    log("<%s> onConnectionStateResult", tag);
    if (ui::Button* button = findStateButton())
        button->setEnabled(!connected);
    if (!connected)
        return;

    LEDDelegate* led = LEDDelegate::getInstance();
    led->setAllLEDEnable(true);
    // The colour has to be set before the script is built: setPairSweepScript only switches lights
    // on and off, so its pairs show whatever colour is stored.
    led->setAllLEDColor(1, 1, 1);
    led->setPairSweepScript(kSweepFrameDuration);
    // The length is known only once the script is built.
    unsigned char* script = led->getScriptCommand();
    sendCommand(script, led->getScriptCommandlen());

    // A second connection during the sweep starts the wait again.
    unschedule(&BleCtrlLayer::ledScriptEnd);
    scheduleOnce(&BleCtrlLayer::ledScriptEnd, kSweepSeconds);
}

// A null buffer from a failed light builder may be passed on as it is; sendCommandJni drops it.
void BleCtrlLayer::sendCommand(unsigned char* data, int length)
{
    bluetooth_plugin::CCBluetooth::sendCommand(data, length);
}

void BleCtrlLayer::ledScriptEnd(float)
{
    sendSteadyWhite();
}

void BleCtrlLayer::BtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    bluetooth_plugin::CCBluetooth::startLeScan();
}

void BleCtrlLayer::registerBtnListener() {}

void BleCtrlLayer::showButtonAnimation(float)
{
    ui::Button* button = findStateButton();
    if (!button)
        return;
    // An animation that is still playing is taken off first, so the button carries one animation
    // sprite at a time.
    if (animationSprite)
    {
        animationSprite->removeFromParent();
        animationSprite = nullptr;
    }
    Animation* animation = AnimationCache::getInstance()->getAnimation("btn_bleState");
    Animate* animate = animation ? Animate::create(animation) : nullptr;
    if (!animate)
        return;
    Sprite* sprite = Sprite::create();
    // The sprite becomes a child of the button, so half the button's size is its centre: an 80 by
    // 60 button gives (40, 30).
    sprite->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    sprite->setScale(2.0f);
    button->addChild(sprite);
    animationSprite = sprite;
    sprite->runAction(Sequence::create({animate, CallFuncN::create([this](Node* node) { buttonAnimationEnd(node); })}));
}

void BleCtrlLayer::buttonAnimationEnd(Node* sprite)
{
    // The pointer is cleared only if it still names the sprite that ended; a newer animation keeps
    // its own.
    if (sprite == animationSprite)
        animationSprite = nullptr;
    sprite->removeFromParent();
}

ui::Button* BleCtrlLayer::findStateButton() const
{
    Node* root = getChildByName(L::kRoot);
    return root ? ui::findNode<ui::Button>(root, L::kButtonState) : nullptr;
}

// Also repairs the shared light state: building the sweep leaves only its last pair switched on in
// LEDDelegate, and later commands start from that state.
void BleCtrlLayer::sendSteadyWhite()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    led->setAllLEDEnable(true);
    led->setAllLEDColor(1, 1, 1);
    sendCommand(led->getLedCommand(), kLedCommandLength);
}
