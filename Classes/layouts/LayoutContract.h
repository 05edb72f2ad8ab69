// What the code expects of a layout file: the nodes it looks up, each with its widget class and tag.
#pragma once

#include <string>
#include <vector>

namespace layouts
{

// One node the code looks up: its path below the layout's root (names joined by '/', "#N" for the child
// with tag N), the class it must be (Node::getTypeName(): "Button", "Text", "Layout" for a panel, ...)
// and the tag it must carry (-1 for none).
struct NodeContract
{
    std::string path;
    std::string type;
    int tag;
};

struct LayoutContract
{
    std::string file; // the name the code loads, e.g. "MainScene.csb"
    std::vector<NodeContract> nodes;
    // The root's name, where the code looks the root itself up by name ("Layer"/"dailog"/...); empty where
    // it does not.
    std::string root = {};
};

} // namespace layouts
