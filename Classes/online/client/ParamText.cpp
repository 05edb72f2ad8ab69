// Building request parameter texts.
#include "online/client/ParamText.h"

#include "engine/Log.h"

#include <cstdio>

ParamText::ParamText(const std::string& actionId) : actionId_(actionId)
{
    text_.reserve(96);
    text_ = "ActionId=";
    text_ += actionId;
}

// Only "&", 0x00 to 0x1F and 0x7F are refused; "=" and the bytes from 0x80 up pass, so UTF-8 text
// is carried.
std::optional<char> ParamText::uncarried(const std::string& value)
{
    for (char c : value)
    {
        // Where char is signed, a byte such as 0xC3 would be negative without the cast, count as
        // less than 0x20 and be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&' || byte < 0x20 || byte == 0x7F)
            return c;
    }
    return std::nullopt;
}

std::string ParamText::describe(char byte)
{
    if (byte == '&')
        return "\"&\"";
    char code[8];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    return std::string("the control character U+") + code;
}

ParamText& ParamText::text(const char* name, const std::string& value)
{
    if (const std::optional<char> bad = uncarried(value))
    {
        // The value itself stays out of the log: it may be a password.
        if (!refused_)
            engine::log("Request %s not sent: the value of \"%s\" holds %s, which a request cannot carry",
                        actionId_.c_str(), name, describe(*bad).c_str());
        // Never cleared again: one refused value empties str() for good, whatever is added later,
        // and only the first is logged.
        refused_ = true;
    }
    return raw(name, value);
}

ParamText& ParamText::number(const char* name, int value)
{
    return raw(name, std::to_string(value));
}

ParamText& ParamText::flag(const char* name, bool value)
{
    return raw(name, value ? "true" : "false");
}

// Nothing is checked here, so a caller passing its own text must keep "&" and control characters
// out of it.
ParamText& ParamText::raw(const char* name, const std::string& value)
{
    text_ += '&';
    text_ += name;
    text_ += '=';
    text_ += value;
    return *this;
}
