// Checking what a user typed before it goes to a server: requests carry values unchanged, so a text
// holding a byte that they cannot carry (see ParamText::uncarried) is refused where it was typed.
#pragma once

#include <initializer_list>
#include <string>

class TypedValue
{
public:
    // The text of the box that refuses the first of `values` holding such a byte, naming the byte (the
    // dictionary's "text_not_carried"); empty when every value can be sent.
    static std::string refusal(std::initializer_list<const std::string*> values);
};
