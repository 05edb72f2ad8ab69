// How every online screen is prepared: its layout at the visible size, the board overlay, the board lit
// white, and a "Button_LED" that the screen's handler ignores (tag 1).
#pragma once

#include "engine/Scene.h"
#include "ui/Widget.h"

#include <string>

class OnlineScreenSetup
{
public:
    static constexpr int kLedTag = 1;

    // Loads `layoutFile` into `screen`, adds the overlay "BleCtrlLayer", sends the steady white lights
    // and gives the layout's "Button_LED" (where it has one) the tag 1 and `handler`. Returns the layout's
    // root, or null (and prepares nothing) when the layout cannot be loaded.
    static engine::Node* prepare(engine::Layer* screen, const std::string& layoutFile,
                                 const engine::ui::Widget::ccWidgetTouchCallback& handler = nullptr);
};
