// A reader of XML property lists (dict, array, string, integer, real, true/false) into a value tree.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

struct PlistValue
{
    enum class Type
    {
        None,
        String,
        Integer,
        Real,
        Boolean,
        Dict,
        Array
    };
    Type type = Type::None;
    std::string string;
    long long integer = 0;
    double real = 0;
    bool boolean = false;
    std::map<std::string, PlistValue> dict;
    std::vector<PlistValue> array;

    const PlistValue* find(const std::string& key) const
    {
        auto it = dict.find(key);
        return it == dict.end() ? nullptr : &it->second;
    }
    bool isNumber() const { return type == Type::Integer || type == Type::Real; }
    double number() const { return type == Type::Integer ? static_cast<double>(integer) : real; }
};

// Parses the text of a property list; false (and `error` says why) when it is not one.
bool parsePlist(const std::string& text, PlistValue& out, std::string& error);

} // namespace engine
