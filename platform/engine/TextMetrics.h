// The size a text takes, estimated the same way headless and in the window, so layouts do not depend on
// whether a display is present.
#pragma once

#include "engine/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine
{

// Wide (CJK) characters take a full em, others 0.6 em; lines are 1.2 em high.
Size estimateTextSize(const std::string& utf8, float fontSize);

// What a text does that does not fit its box.
enum class TextOverflow
{
    NONE,   // runs over
    WRAP,   // breaks into lines at the box's width, and shrinks where the lines are still too high
    SHRINK, // keeps its lines and takes a smaller font size
};

struct TextFit
{
    std::string text; // the lines as shown, joined by '\n'
    float fontSize = 0;
};

// How a text is shown in a box by the estimate above. Wrapping breaks at spaces (dropping the space), a word
// wider than the box between characters, and wide characters between any two; line breaks of the text stay.
// The font never grows; a text that fits comes back as it is.
TextFit fitText(const std::string& utf8, float fontSize, const Size& box, TextOverflow overflow);
// The code point at byte `i` of a UTF-8 text, advancing `i` past it; a malformed byte counts as itself.
uint32_t utf8Next(const std::string& utf8, size_t& i);
// The number of characters (code points) of a UTF-8 text.
size_t utf8Length(const std::string& utf8);
// The first `count` characters of a UTF-8 text, never cutting one in half.
std::string utf8Prefix(const std::string& utf8, size_t count);

} // namespace engine
