// How every online screen is prepared: its layout at the visible size, the board overlay, the board lit
// white, and a "Button_LED" that the screen's handler ignores (tag 1).
#pragma once

#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Widget.h"

#include <string>

class OnlineScreenSetup
{
public:
    static constexpr int kLedTag = 1;

    // One of the account screens' edit boxes: 664 x 100 on "Res/online/frame53.png", black text of size
    // 50, the return key "done".
    struct EditBoxPlace
    {
        const char* name;
        engine::Vec2 position;
        engine::Vec2 anchor;
        const char* placeholder;
        engine::ui::EditBox::InputMode mode;
        bool password;
        int maxLength;           // characters; 0 for none
        int placeholderFontSize; // 0 for the box's own
    };
    // Makes that box and adds it to `parent`; null when it cannot be made.
    static engine::ui::EditBox* addEditBox(engine::Node* parent, const EditBoxPlace& place);

    // Loads `layoutFile` into `screen`, adds the overlay "BleCtrlLayer", sends the steady white lights
    // and gives the layout's "Button_LED" (where it has one) the tag 1 and `handler`. Returns the layout's
    // root, or null (and prepares nothing) when the layout cannot be loaded.
    static engine::Node* prepare(engine::Layer* screen, const std::string& layoutFile,
                                 const engine::ui::Widget::ccWidgetTouchCallback& handler = nullptr);

    // What every online screen's button handler starts with: the log line of a press, then the pressed node
    // once the touch has ended (null before that, or for a sender that is no node).
    static engine::Node* endedPress(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The way home: the main menu in place of every scene (a 0.4 s fade), with the back sound.
    static void goHome();

    // The button at `path` below `root` with `handler`, or null (logged) when the layout lacks it.
    static engine::ui::Button* bindButton(engine::Node* root, const char* path,
                                          const engine::ui::Widget::ccWidgetTouchCallback& handler);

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
};
