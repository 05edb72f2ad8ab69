// XML property lists read with pugixml.
#include "engine/Plist.h"

#include <cstdlib>
#include <pugixml.hpp>

namespace engine
{
namespace
{
// Turns property list text into a tree of PlistValue by recursive descent. parsePlist loads the
// XML, finds the first element under <plist> and hands it to readValue, which calls itself for
// each dict value and array item. A failure at any level fills in the error and returns false
// through all the callers, leaving the output partly filled. readValue sets the type and the one
// field that goes with it, so it counts on being given a fresh value.
bool readValue(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth)
{
    // Bounds the recursion, and so the stack. The outermost value has depth 0, so 65 nested levels
    // pass and a value at depth 65 fails.
    if (depth > 64)
    {
        error = "nested too deeply";
        return false;
    }
    std::string name = node.name();
    if (name == "string")
    {
        out.type = PlistValue::Type::String;
        out.string = node.child_value();
    }
    else if (name == "integer")
    {
        out.type = PlistValue::Type::Integer;
        // Reading stops at the first character that is not part of the number: "12ab" gives 12,
        // and an empty element gives 0.
        out.integer = std::strtoll(node.child_value(), nullptr, 10);
    }
    else if (name == "real")
    {
        out.type = PlistValue::Type::Real;
        out.real = std::strtod(node.child_value(), nullptr);
    }
    else if (name == "true" || name == "false")
    {
        out.type = PlistValue::Type::Boolean;
        out.boolean = name == "true";
    }
    else if (name == "dict")
    {
        out.type = PlistValue::Type::Dict;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string(child.name()) != "key")
            {
                error = std::string("expected <key> in <dict>, found <") + child.name() + ">";
                return false;
            }
            std::string key = child.child_value();
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element)
                valueNode = valueNode.next_sibling();
            if (!valueNode)
            {
                error = "key without a value: " + key;
                return false;
            }
            // A key given again replaces the earlier value wholly, never mixed with it.
            PlistValue& slot = out.dict[key];
            slot = PlistValue();
            if (!readValue(valueNode, slot, error, depth + 1))
                return false;
            // Steps onto the value, so that the loop goes on to the next key; otherwise the value
            // itself would be rejected as a missing <key>.
            child = valueNode;
        }
    }
    else if (name == "array")
    {
        out.type = PlistValue::Type::Array;
        for (pugi::xml_node child : node.children())
        {
            if (child.type() != pugi::node_element)
                continue;
            out.array.emplace_back();
            // The reference to the last item stays valid during the call, because the recursion
            // only grows the item's own containers.
            if (!readValue(child, out.array.back(), error, depth + 1))
                return false;
        }
    }
    else
    {
        error = "unknown element <" + name + ">";
        return false;
    }
    return true;
}
} // namespace

bool parsePlist(const std::string& text, PlistValue& out, std::string& error)
{
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result)
    {
        error = result.description();
        return false;
    }
    pugi::xml_node root = doc.child("plist");
    if (!root)
    {
        error = "no <plist> element";
        return false;
    }
    pugi::xml_node value = root.first_child();
    while (value && value.type() != pugi::node_element)
        value = value.next_sibling();
    if (!value)
    {
        error = "empty <plist>";
        return false;
    }
    // Reset only once there is a value to read: the earlier failures leave the caller's value as
    // it was.
    out = PlistValue();
    return readValue(value, out, error, 0);
}

} // namespace engine
