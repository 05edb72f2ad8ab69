// Typed lookups of nodes by path.
#include "ui/FindNode.h"

#include "engine/Log.h"
#include "ui/ScrollView.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <vector>

namespace engine::ui
{
namespace
{
// Resolves slash-separated paths to nodes by walking down one child at a time from a root. The
// quiet and the logging lookup share the same walk and differ only in a flag. A failed step ends
// the walk with null, and the log then names the place reached and the children found there. The
// labels in those messages follow the same name and tag notation that paths use, so they can
// mostly be copied back into a path.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> steps;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        // Empty steps are skipped, so "a//b/" gives "a" and "b", and an empty path gives no steps,
        // which makes walk return the root.
        if (slash > start)
            steps.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return steps;
}

// The node whose children a path step searches: a scroll view's steps go into its inner container.
const Node* container(const Node* node)
{
    if (auto* scroll = dynamic_cast<const ScrollView*>(node))
        return scroll->getInnerContainer();
    return node;
}

Node* childByStep(const Node* parent, const std::string& step)
{
    const Node* holder = container(parent);
    // A lone "#" is looked up as a name.
    if (step.size() > 1 && step[0] == '#')
    {
        int tag = 0;
        auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), tag);
        // The number must fill the rest of the step: "#12" looks for tag 12, while "#12a" falls
        // through to a child of that name.
        if (ec == std::errc() && end == step.data() + step.size())
            return holder->getChildByTag(tag);
    }
    return holder->getChildByName(step);
}

std::string nodeLabel(const Node* node)
{
    if (!node->getName().empty())
        return node->getName();
    if (node->getTag() != Node::INVALID_TAG)
        return "#" + std::to_string(node->getTag());
    return "<" + node->getTypeName() + ">";
}

std::string shortTypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter. If it fails, the raw
    // type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so "engine::ui::Button" becomes "Button".
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

Node* walk(Node* root, const std::string& path, bool report)
{
    if (!root)
    {
        if (report)
            log("findNode: no root to look for %s below", path.c_str());
        return nullptr;
    }
    Node* node = root;
    // Grows by each step that was found, so a failure reports the last node reached and not the
    // whole path asked for.
    std::string where = nodeLabel(root);
    for (const std::string& step : splitPath(path))
    {
        Node* next = childByStep(node, step);
        if (!next)
        {
            if (report)
                log("findNode: no %s below %s (children: %s)", step.c_str(), where.c_str(),
                    describeChildren(node).c_str());
            return nullptr;
        }
        node = next;
        where += "/" + step;
    }
    return node;
}
} // namespace

Node* lookupNode(Node* root, const std::string& path)
{
    return walk(root, path, false);
}

Node* findNodeByPath(Node* root, const std::string& path)
{
    return walk(root, path, true);
}

std::string describeChildren(const Node* node)
{
    // Goes through container as childByStep does, so a scroll view lists the children a step would
    // really search. The node must not be null.
    const auto& children = container(node)->getChildren();
    if (children.empty())
        return "none";
    std::string text;
    for (const Node* child : children)
    {
        if (!text.empty())
            text += ", ";
        text += nodeLabel(child);
    }
    return text;
}

namespace detail
{
void reportWrongType(const Node* root, const std::string& path, const Node* found, const std::type_info& wanted)
{
    // Both root and found must be non-null; findNode calls this only after the path has led to a
    // node.
    std::string where = nodeLabel(root);
    if (!path.empty())
        where += "/" + path;
    log("findNode: %s is a %s, not a %s", where.c_str(), found->getTypeName().c_str(), shortTypeName(wanted).c_str());
}
} // namespace detail

} // namespace engine::ui
