/*
 * Creates the link overlay and, if that succeeds, names it before attaching it to the given
 * screen.
 */
#include "board/BoardOverlay.h"

#include "board/BleCtrlLayer.h"

namespace board_overlay
{

BleCtrlLayer* addTo(engine::Node* screen)
{
    BleCtrlLayer* overlay = BleCtrlLayer::create();
    if (overlay)
    {
        overlay->setName("BleCtrlLayer");
        screen->addChild(overlay);
    }
    return overlay;
}

} // namespace board_overlay
