// What the party games' results screens share: competition ranking, the lines of a result list, the
// entry (board link, sound, white lights), the wiring of home, again and share, and the share itself.
#pragma once

#include "board/BleCtrlLayer.h"
#include "board/CCBluetooth.h"
#include "board/CCBluetoothDelegate.h"
#include "engine/Node.h"
#include "ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace party_results
{

// Competition ranks of `values`, highest first: equal values share a place and the next value's place
// counts them all (30, 30, 12 give 1, 1, 3). The ranks are in the order of `values`.
std::vector<int> rankHighFirst(const std::vector<int>& values);

// A yellow result line of the results lists ("Blood: %d").
engine::Node* resultLine(const std::string& text);

// On entry: a new board link for `receiver` (which becomes the board receiver, kept in `link`), a scan,
// the win sound, and every board light white and on.
void enter(bluetooth_plugin::CCBluetoothDelegate* receiver, std::unique_ptr<bluetooth_plugin::CCBluetooth>& link);

// Calls `handler` with every touch event of the button at `path` below `root`; false when it is missing.
bool bind(engine::Node* root, const char* path, std::function<void(engine::ui::Widget::TouchEventType)> handler);

// Captures the screen into "screen.png" and opens the photo share; false (nothing done) while a capture
// of `capturing` is under way. `screen` is kept until the capture reports.
bool share(engine::Node* screen, bool& capturing);

// Whether a board message is the board's change button.
bool isChangeButton(unsigned char* data, int length);

} // namespace party_results
