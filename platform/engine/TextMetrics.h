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
// The code point at byte `i` of a UTF-8 text, advancing `i` past it; a malformed byte counts as itself.
uint32_t utf8Next(const std::string& utf8, size_t& i);
// The number of characters (code points) of a UTF-8 text.
size_t utf8Length(const std::string& utf8);
// The first `count` characters of a UTF-8 text, never cutting one in half.
std::string utf8Prefix(const std::string& utf8, size_t count);

} // namespace engine
