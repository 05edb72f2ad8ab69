// Text size estimates and UTF-8 helpers.
#include "engine/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{
// Wide (CJK) characters: a full em, and a line may break between any two.
bool isWide(uint32_t cp)
{
    return cp >= 0x2E80;
}

float emWidth(uint32_t cp)
{
    return isWide(cp) ? 1.0f : 0.6f;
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
        lineWidth += fontSize * emWidth(cp);
    }
    width = std::max(width, lineWidth);
    return Size(width, static_cast<float>(lines) * fontSize * 1.2f);
}

namespace
{
// The pieces a line may break between: words, runs of spaces, and wide characters one by one.
struct Piece
{
    std::string text;
    float em = 0;
    bool space = false;
};

std::vector<Piece> piecesOf(const std::string& paragraph)
{
    std::vector<Piece> pieces;
    bool open = false; // the last piece may take the next character
    for (size_t i = 0; i < paragraph.size();)
    {
        size_t from = i;
        uint32_t cp = utf8Next(paragraph, i);
        bool space = cp == ' ', wide = isWide(cp);
        if (!open || pieces.back().space != space || wide)
            pieces.push_back({"", 0, space});
        pieces.back().text += paragraph.substr(from, i - from);
        pieces.back().em += emWidth(cp);
        open = !wide;
    }
    return pieces;
}

// Greedy lines of at most `maxEm` em; a line holds at least one character.
std::vector<std::string> wrapLines(const std::string& utf8, float maxEm)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;)
    {
        size_t end = utf8.find('\n', start);
        std::string paragraph = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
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
            // A piece wider than a whole line is broken between its characters.
            for (size_t i = 0; i < piece.text.size();)
            {
                size_t from = i;
                uint32_t cp = utf8Next(piece.text, i);
                if (!line.empty() && lineEm + emWidth(cp) > maxEm)
                    endLine();
                line += piece.text.substr(from, i - from);
                lineEm += emWidth(cp);
            }
        };
        for (const Piece& piece : piecesOf(paragraph))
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
                place(piece);
            }
            gap.clear();
            gapEm = 0;
        }
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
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

float widestEm(const std::vector<std::string>& lines)
{
    float widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, estimateTextSize(line, 1.0f).width);
    return widest;
}
} // namespace

TextFit fitText(const std::string& utf8, float fontSize, const Size& box, TextOverflow overflow)
{
    TextFit fit{utf8, fontSize};
    Size size = estimateTextSize(utf8, fontSize);
    if (overflow == TextOverflow::NONE || utf8.empty() || fontSize <= 0 ||
        (size.width <= box.width && size.height <= box.height))
        return fit;
    if (overflow == TextOverflow::SHRINK)
    {
        float scale = std::min(size.width > 0 ? box.width / size.width : 1.0f, box.height / size.height);
        fit.fontSize = std::max(0.0f, fontSize * std::min(1.0f, scale));
        return fit;
    }
    // Wrapping at a size, then the largest size whose lines fit the height too (fewer lines as the font
    // shrinks, so the search may halve its range).
    auto fits = [&](float fs, std::vector<std::string>& lines)
    {
        lines = wrapLines(utf8, box.width / fs);
        return widestEm(lines) * fs <= box.width + 1e-3f &&
               static_cast<float>(lines.size()) * fs * 1.2f <= box.height + 1e-3f;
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
        best = wrapLines(utf8, low > 0 ? box.width / low : 0);
    fit.text = joined(best);
    fit.fontSize = low;
    return fit;
}

} // namespace engine
