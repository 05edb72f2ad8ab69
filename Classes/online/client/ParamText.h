// The parameter text of a request: name=value pairs joined by "&", every value written byte for byte as
// the server reads it (it decodes nothing). A value holding a byte that the text cannot carry ("&" would
// end its pair; a control character has no place in a request) is not written: the text is refused as a
// whole, so that no value can add, split or change a pair, and the request is not sent.
#pragma once

#include <optional>
#include <string>

class ParamText
{
public:
    // Starts with "ActionId=" and the request's ActionId.
    explicit ParamText(const std::string& actionId);

    // A text value, unchanged; one that cannot be carried refuses the whole text (logged with its name).
    ParamText& text(const char* name, const std::string& value);
    ParamText& number(const char* name, int value);
    ParamText& flag(const char* name, bool value);
    // A value written as it is (lists of numbers built by the request itself).
    ParamText& raw(const char* name, const std::string& value);

    // The text, or empty when a value was refused: an empty parameter text is never sent.
    std::string str() const { return refused_ ? std::string() : text_; }

    // The first byte of `value` that a parameter text cannot carry; none when it carries all of it.
    static std::optional<char> uncarried(const std::string& value);
    // How a message or the log names such a byte: "\"&\"", or "the control character U+000A".
    static std::string describe(char byte);

private:
    std::string actionId_;
    std::string text_;
    bool refused_ = false;
};
