// Fitting texts into boxes by their real fonts (engine/TextShaper), the same headless and in the window, so
// layouts do not depend on whether a display is present; and the UTF-8 helpers of texts and edit fields.
#pragma once

#include "engine/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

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

// How a text in the font `fontName` names is shown in a box, measured by that font. Wrapping breaks at spaces
// (dropping the space), a word wider than the box between grapheme clusters, and wide (CJK) characters between
// any two; line breaks of the text stay. The font never grows; a text that fits comes back as it is.
TextFit fitText(const std::string& utf8, const std::string& fontName, float fontSize, const Size& box,
                TextOverflow overflow);
// The code point at byte `i` of a UTF-8 text, advancing `i` past it; a malformed byte counts as itself.
uint32_t utf8Next(const std::string& utf8, size_t& i);
// The number of characters (code points) of a UTF-8 text.
size_t utf8Length(const std::string& utf8);
// The longest start of a UTF-8 text of at most `count` characters (code points) that ends between two
// grapheme clusters: never half an emoji, a letter without its accent, or a dangling joiner.
std::string utf8Prefix(const std::string& utf8, size_t count);
// The text without its last grapheme cluster (what a backspace takes).
std::string utf8DropLastCluster(const std::string& utf8);
// Where the grapheme clusters of a line of code points begin, and its end: 0, ..., cps.size() (an empty line
// gives {0}).
std::vector<size_t> graphemeBoundaries(const std::vector<uint32_t>& cps);

} // namespace engine
