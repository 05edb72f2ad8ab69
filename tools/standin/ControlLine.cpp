// Reading the stand-in servers' control lines.
#include "ControlLine.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace standin
{

// Cuts a control line into words, returns the free text behind a given number of them, and turns
// one word into a number; bad input gives an empty result, not an exception.
std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

std::string restAfter(const std::string& line, size_t count)
{
    size_t pos = 0;
    for (size_t i = 0; i < count; ++i)
    {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos)
            return "";
        // With count 2, "push 7  a  b" ends behind "7"; the last search then skips the blanks and
        // returns "a  b".
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

std::optional<double> parseReal(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // "2.5x" stops short of the end, and "1e999" becomes infinite.
    if (end != text.c_str() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace standin
