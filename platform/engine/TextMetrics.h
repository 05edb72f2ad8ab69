// Fitting texts into boxes by their real fonts (engine/TextShaper), the same headless and in the window, so
// layouts do not depend on whether a display is present (the UTF-8 helpers come with it).
#pragma once

#include "engine/TextClusters.h"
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
} // namespace engine
