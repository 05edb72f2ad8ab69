// What every dialog box shares: its layout sized to the screen with the panel shrunk to nothing, and the
// pop-in with the click sound when it enters the scene.
#pragma once

#include "engine/Node.h"
#include "ui/EditBox.h"
#include "ui/Widget.h"

#include <optional>
#include <span>
#include <string>

namespace dialog_look
{

// Loads the layout sized to the visible area, adds it to `box` and scales its panel (a path below the
// root) to 0; the root, or null when the layout gives none.
engine::Node* addLayout(engine::Node* box, const std::string& file, const std::string& panelPath);
// The click sound and the panel's 0.2 s growth to full size.
void popIn(engine::Node* root, const std::string& panelPath);
// Gives each button at those paths below `root` the touch callback.
void listen(engine::Node* root, std::span<const char* const> paths,
            const engine::ui::Widget::ccWidgetTouchCallback& handler);
// Of a row of choices, the chosen one (an index into `paths`) alone is disabled; -1 enables them all.
void markChosen(engine::Node* root, std::span<const char* const> paths, int chosen);
// Wires a row of choices with its OK button: each button at `choices` and the one at `ok` get the touch
// callback, and the choice in force (an index into `choices`; none when out of range) is disabled. The
// others keep the layout's state.
void listenChoices(engine::Node* root, std::span<const char* const> choices, const char* ok,
                   const engine::ui::Widget::ccWidgetTouchCallback& handler, int inForce);
// A touch on a button of a choice dialog `box` (logged under `tag`): when it ends on the button named
// `okName` the box closes; when it ends on any other button, that button's tag. Nothing else (a touch
// that has not ended, a sender that is no node, OK) gives a tag.
std::optional<int> choiceTouched(engine::Node* box, engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                 const char* okName, const char* tag);
// An edit box that takes the place of a layout's plain text field: black text of size 50 and the keyboard's
// done key, with the look and input given here.
struct EditBoxLook
{
    const char* name; // the field's name, which the box takes over
    engine::Size size;
    const char* background;
    engine::Vec2 position;
    engine::Vec2 anchor;
    const char* placeholder;
    int maxLength; // characters; 0 or less: no limit
    engine::ui::EditBox::InputMode mode;
};
// Removes `panel`'s child of that name and adds the box in its place; null when the box cannot be made.
engine::ui::EditBox* replaceByEditBox(engine::Node* panel, const EditBoxLook& look);
// The text of the node at `path` below `root`, if that node is a text.
void setText(engine::Node* root, const std::string& path, const std::string& text);

} // namespace dialog_look
