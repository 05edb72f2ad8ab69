// A frame event of a timeline as its listener sees it: the node it names and the event's name.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine::ui
{

class Frame
{
public:
    Frame(Node* node, std::string event, int frameIndex)
        : node_(node), event_(std::move(event)), frameIndex_(frameIndex)
    {
    }

    // The node the event names (null when the layout has no such node).
    Node* getNode() const { return node_; }
    const std::string& getEvent() const { return event_; }
    int getFrameIndex() const { return frameIndex_; }

private:
    Node* node_;
    std::string event_;
    int frameIndex_;
};

} // namespace engine::ui
