// Texts of name=value pairs joined by "&" (the game server's request frames): the log's copy of a frame
// with chosen values blanked. Header only, so that the stand-in server shares it without the platform.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace net
{

// The text with the values of the named pairs removed; their names and "=" stay.
inline std::string blankValues(std::string_view text, std::initializer_list<std::string_view> names)
{
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true)
    {
        size_t amp = text.find('&', start);
        std::string_view pair =
            text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        size_t eq = pair.find('=');
        bool blank = false;
        if (eq != std::string_view::npos)
            for (std::string_view name : names)
                blank = blank || pair.substr(0, eq) == name;
        out.append(blank ? pair.substr(0, eq + 1) : pair);
        if (amp == std::string_view::npos)
            return out;
        out += '&';
        start = amp + 1;
    }
}

} // namespace net
