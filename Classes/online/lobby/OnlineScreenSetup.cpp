#include "online/lobby/OnlineScreenSetup.h"

#include "board/BleCtrlLayer.h"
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
