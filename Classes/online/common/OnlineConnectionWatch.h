// A node that hears of the game connection's loss while it is on screen: a screen (or a box) holds one
// as a child, so the watch ends with whatever holds it, by whatever road that goes.
#pragma once

#include "engine/Node.h"
#include "online/client/ConnectionWatcher.h"

#include <functional>
#include <string>

class OnlineConnectionWatch : public engine::Node, public ConnectionWatcher
{
public:
    using Lost = std::function<void(bool sessionEndShown)>;

    // A watch named `name` added to `holder` (replacing one of that name); null when none could be made.
    static OnlineConnectionWatch* attach(engine::Node* holder, const std::string& name, Lost lost);
    // For the screens that need the session: a loss brings the box of the lost session
    // (`OnlineCenter::showLostSessionBox`), whose OK leads to the main menu.
    static void sessionScreen(engine::Node* screen);

    using Node::init;
    bool init(Lost lost);
    void onEnter() override;
    void onExit() override;
    void connectionLost(bool sessionEndShown) override;

private:
    Lost mLost;
};
