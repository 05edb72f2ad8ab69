// The receiver of the key chosen on a menu wheel, and the direction of one wheel step.
#pragma once

#include <string>

// Which way the stack of buttons moved by one step.
enum ScrollDirection
{
    // Moved down: the list's last key moves to its front.
    SCROLL_DOWN = 0,
    // Moved up: the list's first key moves to its end.
    SCROLL_UP = 1
};

// Screens that show a wheel take this as a second base beside their layer.
class MenuCallback
{
public:
    MenuCallback() = default;
    MenuCallback(const MenuCallback&) = default;
    MenuCallback& operator=(const MenuCallback&) = default;

    // The key (not its displayed text) shown on the centre button when it was tapped.
    virtual void onSelectCallback(std::string key) {}

protected:
    // Never deleted through this interface: the screen's layer base owns its life.
    ~MenuCallback() = default;
};
