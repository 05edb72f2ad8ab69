// UTF-8 code points and grapheme clusters.
#include "engine/TextClusters.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <memory>

namespace engine
{

// Decodes UTF-8 into code points and cuts texts where grapheme clusters meet. Decoding also yields
// the byte offset of each code point, and segmentation yields boundaries as code point indices;
// the two cutting functions chain these to get from a cluster boundary to a byte position.
// Malformed input still decodes, one byte at a time.
std::vector<uint32_t> utf8CodePoints(const std::string& utf8, std::vector<size_t>* starts)
{
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < utf8.size();)
    {
        if (starts)
            starts->push_back(i);
        cps.push_back(utf8Next(utf8, i));
    }
    if (starts)
        starts->push_back(utf8.size());
    return cps;
}

uint32_t utf8Next(const std::string& s, size_t& i)
{
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && c < 0xC0)
        extra = 0;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask
    // 0x0F, leaving 2; the two following bytes then give 0x82 and 0x20AC.
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j)
    {
        if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80)
        {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded
            // afresh and the caller's loop still advances.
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

std::vector<size_t> graphemeBoundaries(const std::vector<uint32_t>& cps)
{
    std::vector<size_t> bounds{0};
    if (cps.empty())
        return bounds;
    // ICU reads UTF-16: each code point's first unit is remembered to map its boundaries back.
    std::vector<UChar> units;
    std::vector<size_t> cpAt; // the code point of each unit
    for (size_t i = 0; i < cps.size(); ++i)
    {
        uint32_t cp = cps[i] <= 0x10FFFF && (cps[i] < 0xD800 || cps[i] > 0xDFFF) ? cps[i] : 0xFFFD;
        if (cp >= 0x10000)
        {
            units.push_back(static_cast<UChar>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<UChar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            // A surrogate pair needs two entries for one code point: U+1F600 becomes D83D DE00,
            // and both units map to i.
            cpAt.push_back(i);
        }
        else
            units.push_back(static_cast<UChar>(cp));
        cpAt.push_back(i);
    }
    struct Closer
    {
        void operator()(UBreakIterator* it) const { ubrk_close(it); }
    };
    // Opening an iterator costs more than using one: each thread keeps its own.
    thread_local std::unique_ptr<UBreakIterator, Closer> iterator;
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator)
        iterator.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    status = U_ZERO_ERROR;
    // The iterator outlives this call but refers to the local units, so the text must be set anew
    // before each walk.
    if (iterator)
        ubrk_setText(iterator.get(), units.data(), static_cast<int32_t>(units.size()), &status);
    if (!iterator || U_FAILURE(status))
    {
        // No segmentation: every code point is a cluster of its own.
        for (size_t i = 1; i <= cps.size(); ++i)
            bounds.push_back(i);
        return bounds;
    }
    for (int32_t at = ubrk_next(iterator.get()); at != UBRK_DONE; at = ubrk_next(iterator.get()))
        bounds.push_back(static_cast<size_t>(at) >= units.size() ? cps.size() : cpAt[static_cast<size_t>(at)]);
    if (bounds.back() != cps.size())
        bounds.push_back(cps.size());
    return bounds;
}

std::string utf8Prefix(const std::string& utf8, size_t count)
{
    std::vector<size_t> starts;
    std::vector<uint32_t> cps = utf8CodePoints(utf8, &starts);
    if (count >= cps.size())
        return utf8;
    std::vector<size_t> bounds = graphemeBoundaries(cps);
    size_t cut = 0;
    // Bounds ascend, so the last one within count wins. For "e", U+0301, "x" the bounds are 0, 2,
    // 3, and a count of 1 gives an empty text.
    for (size_t b : bounds)
        if (b <= count)
            cut = b;
    return utf8.substr(0, starts[cut]);
}

std::string utf8DropLastCluster(const std::string& utf8)
{
    std::vector<size_t> starts;
    std::vector<uint32_t> cps = utf8CodePoints(utf8, &starts);
    std::vector<size_t> bounds = graphemeBoundaries(cps);
    // An empty text has the single bound 0, and so no cluster to drop.
    if (bounds.size() < 2)
        return std::string();
    return utf8.substr(0, starts[bounds[bounds.size() - 2]]);
}

} // namespace engine
