// Text size estimates and UTF-8 helpers.
#include "engine/TextMetrics.h"

#include <algorithm>

namespace engine
{
uint32_t utf8Next(const std::string& s, size_t& i)
{
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && c < 0xC0)
        extra = 0;
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j)
    {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80)
        {
            i += 1;
            return c;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
    }
    i = j;
    return cp;
}

size_t utf8Length(const std::string& utf8)
{
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++n)
        utf8Next(utf8, i);
    return n;
}

std::string utf8Prefix(const std::string& utf8, size_t count)
{
    size_t i = 0;
    for (size_t n = 0; n < count && i < utf8.size(); ++n)
        utf8Next(utf8, i);
    return utf8.substr(0, i);
}

Size estimateTextSize(const std::string& utf8, float fontSize)
{
    float lineWidth = 0, width = 0;
    int lines = utf8.empty() ? 0 : 1;
    for (size_t i = 0; i < utf8.size();)
    {
        uint32_t cp = utf8Next(utf8, i);
        if (cp == '\n')
        {
            width = std::max(width, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        bool wide = cp >= 0x2E80;
        lineWidth += fontSize * (wide ? 1.0f : 0.6f);
    }
    width = std::max(width, lineWidth);
    return Size(width, static_cast<float>(lines) * fontSize * 1.2f);
}

} // namespace engine
