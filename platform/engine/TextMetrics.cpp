// Text fitting.
#include "engine/TextMetrics.h"

#include "engine/TextShaper.h"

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
} // namespace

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
    std::vector<uint32_t> cps = utf8CodePoints(paragraph, &starts);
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

Size measureText(const std::string& utf8, const std::string& fontName, float fontSize)
{
    if (utf8.empty())
        return Size();
    return TextShaper::getInstance().shape(utf8, fontName)->size(fontSize);
}

} // namespace engine
