/*
 * Ties a function to run on connection loss to the time its holder is on screen. attach adds the
 * watch as a child, onEnter registers it with OnlineCenter and onExit takes it off again, and
 * connectionLost runs the stored function.
 */
#include "online/common/OnlineConnectionWatch.h"

#include "engine/Ref.h"
#include "online/client/OnlineCenter.h"

using namespace engine;

OnlineConnectionWatch* OnlineConnectionWatch::attach(Node* holder, const std::string& name, Lost lost)
{
    if (!holder)
        return nullptr;
    // The earlier watch goes first, so one loss does not run both the old and the new function.
    holder->removeChildByName(name, true);
    auto* watch = createRef<OnlineConnectionWatch>(std::move(lost));
    if (!watch)
        return nullptr;
    watch->setName(name);
    holder->addChild(watch);
    return watch;
}

void OnlineConnectionWatch::sessionScreen(Node* screen)
{
    attach(screen, "OnlineConnectionWatch.session",
           [](bool sessionEndShown)
           {
               // True means the user has already been told that the session ended, so a second box
               // is left out.
               if (!sessionEndShown)
                   OnlineCenter::showLostSessionBox();
           });
}

bool OnlineConnectionWatch::init(Lost lost)
{
    if (!Node::init())
        return false;
    mLost = std::move(lost);
    return true;
}

void OnlineConnectionWatch::onEnter()
{
    Node::onEnter();
    OnlineCenter::watchConnection(this);
}

void OnlineConnectionWatch::onExit()
{
    OnlineCenter::unwatchConnection(this);
    Node::onExit();
}

void OnlineConnectionWatch::connectionLost(bool sessionEndShown)
{
    // What the loss does may remove this watch with its holder.
    RefPtr<OnlineConnectionWatch> keep(this);
    Lost lost = mLost;
    if (lost)
        lost(sessionEndShown);
}
