// The widget layout pass over a loaded tree.
#pragma once

#include "engine/Node.h"

namespace engine::ui
{

class Helper
{
public:
    // Brings the widgets below `root` up to date with their sizes: list views place their items again
    // (scroll views fit their inner containers whenever their size is set). Positions from the layout file stay as they
    // are (no widget here places itself relative to its parent).
    static void doLayout(Node* root);
};

} // namespace engine::ui
