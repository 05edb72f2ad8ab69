// The common preparation of the login and choice screens.
#include "online/lobby/OnlineScreenSetup.h"

#include "board/BleCtrlLayer.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;

Node* OnlineScreenSetup::prepare(Node* screen, const char* layoutFile, const char* ledButton,
                                 const ui::Widget::ccWidgetTouchCallback& handler)
{
    Node* root = ui::LayoutLoader::loadSized(layoutFile);
    screen->addChild(root);
    if (BleCtrlLayer* overlay = BleCtrlLayer::create())
    {
        overlay->setName("BleCtrlLayer");
        screen->addChild(overlay);
    }
    BleCtrlLayer::sendSteadyWhite();
    if (ui::Button* led = bindButton(root, ledButton, handler))
        led->setTag(1);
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
