// Loads the layouts the code names ("MainScene.csb") from their JSON descriptions below the resource root
// ("layouts/MainScene.json"): the node tree, and the timeline where a layout has one. The format is in
// Resources/layouts/FORMAT.md.
#pragma once

#include "engine/Node.h"
#include "ui/Timeline.h"

#include <string>

namespace engine::ui
{

class LayoutLoader
{
public:
    // The layout's node tree. A missing, unreadable or malformed file gives one log line naming the file, the
    // node and what is wrong, and instead of the tree a node that shows "missing layout NAME".
    static Node* load(const std::string& name);
    // As load, with the root's size set to the visible area and the widget layout pass run over it.
    static Node* loadSized(const std::string& name);
    // The layout's timeline, to run on the node that load gave; an empty timeline (and a log line) when the
    // file has none or cannot be read.
    static Timeline* loadTimeline(const std::string& name);
    // The file of a layout name: "X.csb" (or "X.json", or "X") below any folders -> "layouts/<folders>/X.json";
    // "" for a name that is absolute or climbs out with "..".
    static std::string resolve(const std::string& name);
};

} // namespace engine::ui
