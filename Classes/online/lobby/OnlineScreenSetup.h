// What every screen of the way into the online part does first: its layout at the visible size, the board
// overlay, the board lit white, and the light button tagged 1 so that the screen's handler ignores it.
#pragma once

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <string>

class OnlineScreenSetup
{
public:
    // A new scene holding a new `Screen` that carries `loginMode`: the mode its successful login leads by
    // (1 the online menu, 0 the online my page), handed on from screen to screen.
    template <class Screen>
    static engine::Scene* sceneWithMode(int loginMode)
    {
        engine::Scene* scene = engine::Scene::create();
        if (Screen* screen = Screen::create())
        {
            screen->loginMode = loginMode;
            scene->addChild(screen);
        }
        return scene;
    }

    // Loads `layoutFile` into `screen`, adds the overlay named "BleCtrlLayer", sends one steady white light
    // command and gives the button `ledButton` the tag 1 and `handler`; the layout's root.
    static engine::Node* prepare(engine::Node* screen, const char* layoutFile, const char* ledButton,
                                 const engine::ui::Widget::ccWidgetTouchCallback& handler);
    // The button at `path` below `root` with `handler`, or null (logged) when the layout lacks it.
    static engine::ui::Button* bindButton(engine::Node* root, const char* path,
                                          const engine::ui::Widget::ccWidgetTouchCallback& handler);
};
