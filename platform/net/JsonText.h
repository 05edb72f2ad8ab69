// Reading JSON that comes from outside (a server's message, a picture server's answer): parsed without
// recursion and refused when nested deeper than any message of ours, so that no text can exhaust the
// stack of the parse or of a later walk or write over the result.
#pragma once

#include <rapidjson/document.h>

#include <string_view>

namespace net
{

// Deeper than any answer or push of the protocol (three levels at most), low enough that a recursive
// walk over a parsed value, repeated for JSON carried as text inside it, stays small on any stack.
constexpr int kMaxJsonDepth = 32;

// Parses `text` into `doc`. False, with `doc` null, when the text is not one valid JSON value or when
// arrays and objects are nested more than `maxDepth` deep (such a text counts as malformed).
bool parseJson(rapidjson::Document& doc, std::string_view text, int maxDepth = kMaxJsonDepth);

} // namespace net
