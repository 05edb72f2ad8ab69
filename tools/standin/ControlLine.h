// Reading the stand-in servers' control lines: words, the free text after them, numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin
{

// The line's words, split at blanks.
std::vector<std::string> splitWords(const std::string& line);
// The text after the first `count` words, as written (inner blanks kept).
std::string restAfter(const std::string& line, size_t count);
// A finite decimal number and nothing else.
std::optional<double> parseReal(const std::string& text);

} // namespace standin
