/*
 * Gathers the steps that online screens share, from loading the layout to going home. A screen
 * calls prepare first and binds its buttons on the root it returns; its button handler then passes
 * each touch event to endedPress and acts on the node that comes back. Nothing is kept between
 * calls.
 */
#include "online/common/OnlineScreenSetup.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;

Node* OnlineScreenSetup::prepare(Layer* screen, const std::string& layoutFile,
                                 const ui::Widget::ccWidgetTouchCallback& handler)
{
    Node* root = ui::LayoutLoader::loadSized(layoutFile);
    if (!root)
        return nullptr;
    screen->addChild(root);
    BleCtrlLayer::addTo(screen);
    BleCtrlLayer::sendSteadyWhite();
    if (auto* led = dynamic_cast<ui::Widget*>(ui::lookupNode(root, "Button_LED")))
    {
        // The LED button shares the screen's handler, so a handler that tells buttons apart by tag
        // must not give this tag a meaning of its own.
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
    if (button)
        button->addTouchEventListener(handler);
    return button;
}

// The log line comes before the filter, so it is written for every touch event passed in, not just
// for a finished press.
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
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, screens::mainMenu()));
    SoundEngine::getInstance()->playEffect("audio/back_listdemo.mp3");
}

ui::EditBox* OnlineScreenSetup::addEditBox(Node* parent, const EditBoxPlace& place)
{
    // A null parent takes the same exit as a failed creation, so no box is made that has nowhere
    // to go.
    ui::EditBox* box = parent ? ui::EditBox::create(Size(664, 100), "Res/online/frame53.png") : nullptr;
    if (!box)
        return nullptr;
    box->setName(place.name);
    box->setAnchorPoint(place.anchor);
    box->setPosition(place.position);
    box->setFontSize(50);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder(place.placeholder);
    // A size of 0 or less skips the call and leaves the box's own size; maxLength below works the
    // same way, so 0 sets no limit.
    if (place.placeholderFontSize > 0)
        box->setPlaceholderFontSize(place.placeholderFontSize);
    box->setInputMode(place.mode);
    if (place.password)
        box->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    if (place.maxLength > 0)
        box->setMaxLength(place.maxLength);
    parent->addChild(box);
    return box;
}
