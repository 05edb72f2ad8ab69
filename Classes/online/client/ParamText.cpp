// Building request parameter texts.
#include "online/client/ParamText.h"

ParamText::ParamText(const std::string& actionId)
{
    text_.reserve(96);
    text_ = "ActionId=";
    escapeInto(text_, actionId);
}

void ParamText::escapeInto(std::string& out, const std::string& value)
{
    static const char* kHex = "0123456789ABCDEF";
    for (unsigned char c : value)
    {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved)
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

std::string ParamText::escape(const std::string& value)
{
    std::string out;
    out.reserve(value.size());
    escapeInto(out, value);
    return out;
}

ParamText& ParamText::text(const char* name, const std::string& value)
{
    text_ += '&';
    text_ += name;
    text_ += '=';
    escapeInto(text_, value);
    return *this;
}

ParamText& ParamText::number(const char* name, int value)
{
    text_ += '&';
    text_ += name;
    text_ += '=';
    text_ += std::to_string(value);
    return *this;
}

ParamText& ParamText::flag(const char* name, bool value)
{
    text_ += '&';
    text_ += name;
    text_ += '=';
    text_ += value ? "true" : "false";
    return *this;
}

ParamText& ParamText::raw(const char* name, const std::string& value)
{
    text_ += '&';
    text_ += name;
    text_ += '=';
    text_ += value;
    return *this;
}
