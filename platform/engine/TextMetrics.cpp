// Text fitting and UTF-8 helpers.
#include "engine/TextMetrics.h"

#include "engine/TextShaper.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <memory>

namespace engine
{
namespace
{
// Wide (CJK) characters: a line may break between any two.
bool isWide(uint32_t cp)
{
    return cp >= 0x2E80;
}

// The code points of a UTF-8 text, with the byte at which each begins (and the text's size last).
std::vector<uint32_t> decode(const std::string& utf8, std::vector<size_t>* starts)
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
} // namespace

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
    std::vector<uint32_t> cps = decode(utf8, &starts);
    if (count >= cps.size())
        return utf8;
    std::vector<size_t> bounds = graphemeBoundaries(cps);
    size_t cut = 0;
    for (size_t b : bounds)
        if (b <= count)
            cut = b;
    return utf8.substr(0, starts[cut]);
}

std::string utf8DropLastCluster(const std::string& utf8)
{
    std::vector<size_t> starts;
    std::vector<uint32_t> cps = decode(utf8, &starts);
    std::vector<size_t> bounds = graphemeBoundaries(cps);
    if (bounds.size() < 2)
        return std::string();
    return utf8.substr(0, starts[bounds[bounds.size() - 2]]);
}

namespace
{
// Widths in em of texts in one font file.
struct Measure
{
    std::string file;
    float em(const std::string& text) const { return TextShaper::getInstance().shapeInFile(text, file)->widthEm(); }
};

// The pieces a line may break between: words, runs of spaces, and wide characters one by one; each made of
// grapheme clusters, where a word wider than a line breaks.
struct Piece
{
    std::string text;
    float em = 0;
    bool space = false;
    std::vector<std::pair<std::string, float>> clusters;
};

std::vector<Piece> piecesOf(const std::string& paragraph, const Measure& measure)
{
    std::vector<size_t> starts;
    std::vector<uint32_t> cps = decode(paragraph, &starts);
    std::vector<size_t> bounds = graphemeBoundaries(cps);
    std::vector<Piece> pieces;
    bool open = false; // the last piece may take the next cluster
    for (size_t b = 0; b + 1 < bounds.size(); ++b)
    {
        uint32_t cp = cps[bounds[b]];
        bool space = cp == ' ', wide = isWide(cp);
        if (!open || pieces.back().space != space || wide)
            pieces.push_back({"", 0, space, {}});
        std::string cluster = paragraph.substr(starts[bounds[b]], starts[bounds[b + 1]] - starts[bounds[b]]);
        pieces.back().text += cluster;
        if (!space)
            pieces.back().clusters.emplace_back(cluster, measure.em(cluster));
        open = !wide;
    }
    for (Piece& piece : pieces)
        piece.em = measure.em(piece.text);
    return pieces;
}

// Greedy lines of at most `maxEm` em; a line holds at least one cluster.
std::vector<std::string> wrapLines(const std::vector<std::vector<Piece>>& paragraphs, float maxEm)
{
    std::vector<std::string> lines;
    for (const std::vector<Piece>& pieces : paragraphs)
    {
        std::string line, gap;
        float lineEm = 0, gapEm = 0;
        auto endLine = [&]
        {
            lines.push_back(line);
            line.clear();
            lineEm = 0;
        };
        auto place = [&](const Piece& piece)
        {
            // A piece wider than a whole line is broken between its clusters.
            for (const auto& [cluster, em] : piece.clusters)
            {
                if (!line.empty() && lineEm + em > maxEm)
                    endLine();
                line += cluster;
                lineEm += em;
            }
        };
        for (const Piece& piece : pieces)
        {
            if (piece.space)
            {
                gap += piece.text;
                gapEm += piece.em;
                continue;
            }
            if (!line.empty() && lineEm + gapEm + piece.em <= maxEm)
            {
                line += gap + piece.text;
                lineEm += gapEm + piece.em;
            }
            else
            {
                // The spaces at a break are dropped; those that open a paragraph stay.
                if (!line.empty())
                    endLine();
                else if (!gap.empty())
                {
                    line = gap;
                    lineEm = gapEm;
                }
                if (!line.empty() && lineEm + piece.em > maxEm)
                    endLine();
                if (lineEm + piece.em <= maxEm)
                {
                    line += piece.text;
                    lineEm += piece.em;
                }
                else
                    place(piece);
            }
            gap.clear();
            gapEm = 0;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}
} // namespace

TextFit fitText(const std::string& utf8, const std::string& fontName, float fontSize, const Size& box,
                TextOverflow overflow)
{
    TextFit fit{utf8, fontSize};
    if (overflow == TextOverflow::NONE || utf8.empty() || fontSize <= 0)
        return fit;
    TextShaper& shaper = TextShaper::getInstance();
    const Measure measure{shaper.fontFileFor(fontName)};
    std::shared_ptr<const ShapedText> whole = shaper.shapeInFile(utf8, measure.file);
    Size size = whole->size(fontSize);
    if (size.width <= box.width && size.height <= box.height)
        return fit;
    if (overflow == TextOverflow::SHRINK)
    {
        // The layout is linear in the font size: the scale that fits is exact.
        float scale = std::min(size.width > 0 ? box.width / size.width : 1.0f, box.height / size.height);
        fit.fontSize = std::max(0.0f, fontSize * std::min(1.0f, scale));
        return fit;
    }
    // Wrapping at a size, then the largest size whose lines fit the height too (fewer lines as the font
    // shrinks, so the search may halve its range). The lines are measured whole, as they are drawn.
    std::vector<std::vector<Piece>> paragraphs;
    for (size_t start = 0;;)
    {
        size_t end = utf8.find('\n', start);
        paragraphs.push_back(
            piecesOf(utf8.substr(start, end == std::string::npos ? std::string::npos : end - start), measure));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const float lineHeight = whole->lineHeight;
    auto fits = [&](float fs, std::vector<std::string>& lines)
    {
        lines = wrapLines(paragraphs, box.width / fs);
        float widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, measure.em(line));
        return widest * fs <= box.width + 1e-3f &&
               static_cast<float>(lines.size()) * fs * lineHeight <= box.height + 1e-3f;
    };
    std::vector<std::string> lines;
    if (fits(fontSize, lines))
    {
        fit.text = joined(lines);
        return fit;
    }
    float low = 0, high = fontSize;
    std::vector<std::string> best;
    for (int step = 0; step < 24; ++step)
    {
        float mid = (low + high) / 2;
        if (mid <= 0)
            break;
        if (fits(mid, lines))
        {
            low = mid;
            best = lines;
        }
        else
            high = mid;
    }
    if (best.empty())
        best = wrapLines(paragraphs, low > 0 ? box.width / low : 0);
    fit.text = joined(best);
    fit.fontSize = low;
    return fit;
}

} // namespace engine
