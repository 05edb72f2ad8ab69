// Typed lookups of nodes by path ("Panel_3/Round_Title", "#N" for a tag) that say clearly what is missing.
#pragma once

#include "engine/Node.h"

#include <string>
#include <typeinfo>

namespace engine::ui
{

namespace detail
{
void reportWrongType(const Node* root, const std::string& path, const Node* found, const std::type_info& wanted);
} // namespace detail

// The node at `path` below `root` without a word when it is missing: each step is a direct child by name
// (case-sensitive) or "#N" for the child with tag N; a scroll or list view's steps go into its inner
// container. An empty path is the root itself.
Node* lookupNode(Node* root, const std::string& path);

// As lookupNode, but a missing step logs "findNode: no X below Y (children: a, b, c)".
Node* findNodeByPath(Node* root, const std::string& path);

// The node at `path` as a T; null, with a log line, when it is missing or of another class
// ("findNode: Layer/dailog/Text is a Button, not a Text").
template <class T>
T* findNode(Node* root, const std::string& path)
{
    Node* node = findNodeByPath(root, path);
    if (!node)
        return nullptr;
    if (auto* typed = dynamic_cast<T*>(node))
        return typed;
    detail::reportWrongType(root, path, node, typeid(T));
    return nullptr;
}

// "a, b, #3, <Text>": a node's children as lookups see them (names; tags or classes of unnamed ones).
std::string describeChildren(const Node* node);

} // namespace engine::ui
