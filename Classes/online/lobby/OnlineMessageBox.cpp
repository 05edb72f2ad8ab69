/*
 * Puts one message box at a time on a screen, finding the previous one by its name. A waiting box
 * also starts a timer on the screen, which swaps it for the failure text if it is still up at the
 * limit; cancelWait stops that timer.
 */
#include "online/lobby/OnlineMessageBox.h"

#include "engine/Ref.h"

using namespace engine;

namespace
{
constexpr const char* kWaitKey = "OnlineMessageBox.wait";
}

AlertDailogLayer* OnlineMessageBox::show(Node* screen, const std::string& text, const char* look)
{
    if (!screen)
        return nullptr;
    screen->removeChildByName(AlertDailogLayer::kName, true);
    AlertDailogLayer* box = AlertDailogLayer::creatDailog(text);
    if (!box)
        return nullptr;
    box->changeCsb(look);
    screen->addChild(box);
    return box;
}

AlertDailogLayer* OnlineMessageBox::showWaiting(Node* screen, const std::string& text, const std::string& failText)
{
    AlertDailogLayer* box = show(screen, text, kWaitingLook);
    if (!box)
        return nullptr;
    screen->unschedule(kWaitKey);
    // Holding the box keeps its address from being reused, so the comparison below cannot mistake
    // a newer box for this one.
    RefPtr<AlertDailogLayer> waiting(box);
    screen->scheduleOnce(
        [screen, waiting, failText](float)
        {
            if (screen->getChildByName(AlertDailogLayer::kName) == waiting.get())
                show(screen, failText, kOnlineLook);
        },
        kWaitLimit, kWaitKey);
    return box;
}

void OnlineMessageBox::cancelWait(Node* screen)
{
    if (screen)
        screen->unschedule(kWaitKey);
}
