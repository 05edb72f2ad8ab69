// Texts of name=value pairs joined by "&" (the game server's request frames): the log's copy of a frame
// with chosen values blanked. Header only, so that the stand-in server shares it without the platform.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace net
{

// The text with the values of the named pairs removed; their names and "=" stay. A pair is blanked by
// its name as the reader of the frames reads it: `readName(raw, name)` gives that name (false when the
// raw name cannot be read, which then counts as written).
template <typename ReadName>
std::string blankValues(std::string_view text, std::initializer_list<std::string_view> names, ReadName readName)
{
    std::string out;
    out.reserve(text.size());
    std::string read;
    size_t start = 0;
    while (true)
    {
        size_t amp = text.find('&', start);
        std::string_view pair =
            text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        size_t eq = pair.find('=');
        bool blank = false;
        if (eq != std::string_view::npos)
        {
            std::string_view raw = pair.substr(0, eq);
            std::string_view name = readName(raw, read) ? std::string_view(read) : raw;
            for (std::string_view secret : names)
                blank = blank || name == secret || raw == secret;
        }
        out.append(blank ? pair.substr(0, eq + 1) : pair);
        if (amp == std::string_view::npos)
            return out;
        out += '&';
        start = amp + 1;
    }
}

// The same for a frame whose names are read as they are written.
inline std::string blankValues(std::string_view text, std::initializer_list<std::string_view> names)
{
    return blankValues(text, names, [](std::string_view, std::string&) { return false; });
}

} // namespace net
