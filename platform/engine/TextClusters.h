// The UTF-8 helpers of texts and edit fields: code points and grapheme clusters, below the text shaper and
// the text fitting that both use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

// The code points of a UTF-8 text; with `starts`, the byte at which each begins (and the text's size last).
std::vector<uint32_t> utf8CodePoints(const std::string& utf8, std::vector<size_t>* starts);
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
