#include "online/common/OnlineMessageBox.h"

#include "engine/Ref.h"
#include "online/common/OnlineConnectionWatch.h"

using namespace engine;

namespace
{
constexpr const char* kWaitKey = "OnlineMessageBox.wait";
// The tag of a box that a waiting box gave up to.
constexpr int kGaveUpTag = 0x6a7e;

// Arms the two ends of a wait kept under `key`: the screen's timer and a watch of the connection held by
// `holder` (the screen itself, or the waiting box, so that a box that goes takes its watch along). The
// first to come stops the other and runs `gaveUp`.
void arm(Node* screen, Node* holder, const std::string& key, std::function<void()> gaveUp)
{
    screen->unschedule(key);
    // A box may be gone (replaced) when the time is up: the timer keeps it. The screen's own timer needs
    // no hold on the screen.
    RefPtr<Node> kept(holder == screen ? nullptr : holder);
    screen->scheduleOnce(
        [holder, kept, key, gaveUp](float)
        {
            holder->removeChildByName(key, true);
            gaveUp();
        },
        OnlineMessageBox::kWaitLimit, key);
    // The watch is the holder's child: it holds the holder only by this plain pointer.
    OnlineConnectionWatch::attach(holder, key,
                                  [screen, holder, key, gaveUp](bool)
                                  {
                                      screen->unschedule(key);
                                      holder->removeChildByName(key, true);
                                      gaveUp();
                                  });
}
} // namespace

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

AlertDailogLayer* OnlineMessageBox::showWaiting(Node* screen, const std::string& text, const std::string& failText,
                                                std::function<void()> gaveUp)
{
    AlertDailogLayer* box = show(screen, text, kWaitingLook);
    if (!box)
        return nullptr;
    AlertDailogLayer* waiting = box;
    arm(screen, box, kWaitKey,
        [screen, waiting, failText, gaveUp]
        {
            // Only the box that still stands gives up; one that was replaced has been answered.
            if (screen->getChildByName(AlertDailogLayer::kName) != waiting)
                return;
            if (AlertDailogLayer* failed = show(screen, failText, kOnlineLook))
                failed->setTag(kGaveUpTag);
            if (gaveUp)
                gaveUp();
        });
    return box;
}

void OnlineMessageBox::cancelWait(Node* screen)
{
    if (!screen)
        return;
    screen->unschedule(kWaitKey);
    if (Node* box = screen->getChildByName(AlertDailogLayer::kName))
        box->removeChildByName(kWaitKey, true);
}

bool OnlineMessageBox::removeGaveUp(Node* screen)
{
    Node* box = screen ? screen->getChildByName(AlertDailogLayer::kName) : nullptr;
    if (!box || box->getTag() != kGaveUpTag)
        return false;
    screen->removeChild(box, true);
    return true;
}

void OnlineMessageBox::startWait(Node* screen, const std::string& key, std::function<void()> gaveUp)
{
    if (screen)
        arm(screen, screen, key, std::move(gaveUp));
}

void OnlineMessageBox::endWait(Node* screen, const std::string& key)
{
    if (!screen)
        return;
    screen->unschedule(key);
    screen->removeChildByName(key, true);
}
