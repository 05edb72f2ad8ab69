// The parameter text of a request: name=value pairs whose text values are percent-encoded, so that no
// value can add, split or change a pair; the server decodes them.
#pragma once

#include <string>

class ParamText
{
public:
    // Starts with "ActionId=" and the request's ActionId.
    explicit ParamText(const std::string& actionId);

    // A text value, percent-encoded (RFC 3986 unreserved characters kept).
    ParamText& text(const char* name, const std::string& value);
    ParamText& number(const char* name, int value);
    ParamText& flag(const char* name, bool value);
    // A value written as it is (lists of numbers built by the request itself).
    ParamText& raw(const char* name, const std::string& value);

    const std::string& str() const { return text_; }

    static std::string escape(const std::string& value);
    static void escapeInto(std::string& out, const std::string& value);

private:
    std::string text_;
};
