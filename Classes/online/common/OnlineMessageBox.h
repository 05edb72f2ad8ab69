// The one message box an online screen shows at a time: a new box replaces the screen's earlier one
// (named "AlertDailog"). Boxes come in the online look (closed with OK) and the waiting look (shown while
// the screen waits for the connection, an answer or an upload, until the next box replaces it).
#pragma once

#include "core/AlertDailogLayer.h"
#include "engine/Node.h"

#include <functional>
#include <string>

class OnlineMessageBox
{
public:
    static constexpr const char* kOnlineLook = "OnlineAlertDailogLayer.csb";
    static constexpr const char* kWaitingLook = "PopupLayer.csb";
    // How long a waiting box may stand before it gives up, on the screen's clock.
    static constexpr float kWaitLimit = 20.0f;

    // Removes `screen`'s box (with clean-up) and adds a new one showing `text` in `look`; null when the box
    // cannot be built.
    static AlertDailogLayer* show(engine::Node* screen, const std::string& text, const char* look = kOnlineLook);

    // A waiting box that, when nothing has replaced it after `kWaitLimit` seconds or when the game
    // connection is lost first, becomes `failText` in the online look, and then runs `gaveUp` (if given):
    // an answer that never comes (lost, refused in a way the screen is not told, or cut off with the
    // connection) must not leave the user stuck behind it. A later waiting box restarts the wait.
    static AlertDailogLayer* showWaiting(engine::Node* screen, const std::string& text, const std::string& failText,
                                         std::function<void()> gaveUp = {});

    // Stops the pending give-up of `screen`'s waiting box, for a screen that ends the wait itself.
    static void cancelWait(engine::Node* screen);

    // Removes `screen`'s box when it is the failure a waiting box gave up to, for an answer that came
    // late and acts after all; true when there was one.
    static bool removeGaveUp(engine::Node* screen);

    // A wait for an answer that shows no box: after `kWaitLimit` seconds, or at once when the game
    // connection is lost, `gaveUp` runs, once. `key` names the wait on `screen`; a new wait of that key
    // restarts it.
    static void startWait(engine::Node* screen, const std::string& key, std::function<void()> gaveUp);
    static void endWait(engine::Node* screen, const std::string& key);
};
