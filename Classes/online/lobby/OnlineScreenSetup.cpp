/*
 * Gives the online screens a common start and common button handling. prepare() puts the layout
 * and the board overlay on a screen and lights the board; bindButton() then attaches handlers
 * below the returned root, and endedPress() lets those handlers act on finished touches alone.
 */
#include "online/lobby/OnlineScreenSetup.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/MainScene.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;

Node* OnlineScreenSetup::prepare(Layer* screen, const std::string& layoutFile,
                                 const ui::Widget::ccWidgetTouchCallback& handler)
{
    Node* root = ui::LayoutLoader::loadSized(layoutFile);
    // Nothing has been added to the screen yet, so the caller's init can simply fail.
    if (!root)
        return nullptr;
    screen->addChild(root);
    // Added after the layout, so it lies above it; without an overlay the screen is still
    // prepared.
    if (BleCtrlLayer* overlay = BleCtrlLayer::create())
    {
        overlay->setName("BleCtrlLayer");
        screen->addChild(overlay);
    }
    BleCtrlLayer::sendSteadyWhite();
    if (auto* led = dynamic_cast<ui::Widget*>(ui::lookupNode(root, "Button_LED")))
    {
        led->setTag(kLedTag);
        if (handler)
            led->addTouchEventListener(handler);
    }
    return root;
}

ui::Button* OnlineScreenSetup::bindButton(Node* root, const char* path,
                                          const ui::Widget::ccWidgetTouchCallback& handler)
{
    auto* button = ui::findNode<ui::Button>(root, path);
    // A missing button gives null, which the caller must test before use.
    if (button)
        button->addTouchEventListener(handler);
    return button;
}

Node* OnlineScreenSetup::endedPress(Ref* sender, ui::Widget::TouchEventType type)
{
    log("TouchEventType::newBtnCallback");
    if (type != ui::Widget::TouchEventType::ENDED)
        return nullptr;
    return dynamic_cast<Node*>(sender);
}

void OnlineScreenSetup::goHome()
{
    // Home leaves nothing beneath it, however the screen was reached.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, MainScene::createScene()));
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
}
