// The board link overlay that a screen puts over its layout: the same layer, under the same name, on every
// screen that shows it.
#pragma once

#include "engine/Node.h"

class BleCtrlLayer;

namespace board_overlay
{

// Adds the overlay "BleCtrlLayer" to `screen`, above what it holds so far; null (and nothing added) when
// the overlay cannot be made.
BleCtrlLayer* addTo(engine::Node* screen);

} // namespace board_overlay
