// Texts laid out in their real fonts, the same headless and in the window: the bidirectional order of each
// line (right-to-left names read as typed), shaping (joined Arabic letters, ligatures, kerning), and a fallback
// font for every grapheme cluster the named font lacks (Chinese, emoji). Layouts are worked out in em (a font
// size of 1), so one layout serves every size; they are kept, and made again only for a new text or font.
#pragma once

#include "engine/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// A glyph of a laid-out line: `x` from the line's left edge to the glyph's origin, `y` up from the baseline,
// both in em.
struct ShapedGlyph
{
    uint16_t face = 0; // TextShaper::facePath
    uint32_t glyph = 0;
    float x = 0;
    float y = 0;
};

struct ShapedLine
{
    std::vector<ShapedGlyph> glyphs; // in visual order, left to right
    float width = 0;                 // em, the sum of the advances
};

struct ShapedText
{
    std::vector<ShapedLine> lines; // one per line of the text ('\n'); none for an empty text
    float ascent = 0;              // em from a line's top to its baseline
    float lineHeight = 0;          // em from one line's top to the next

    float widthEm() const;
    // The text's box at a font size: its widest line by its lines' height.
    Size size(float fontSize) const;
};

class TextShaper
{
public:
    static TextShaper& getInstance();

    // The font file a text in `fontName` is drawn with: a font file found through the resource search order,
    // else the default font ("" and system font names such as "Arial" are no files of ours).
    std::string fontFileFor(const std::string& fontName);
    // `utf8` laid out in the font `fontName` names (as fontFileFor finds it).
    std::shared_ptr<const ShapedText> shape(const std::string& utf8, const std::string& fontName);
    // The same, in a font file already found.
    std::shared_ptr<const ShapedText> shapeInFile(const std::string& utf8, const std::string& fontFile);

    // The font file of a face of ShapedGlyph::face, and whether its glyphs are colour pictures (emoji).
    std::string facePath(uint16_t face);
    bool faceIsColour(uint16_t face);

    // The fonts every text falls back on, in this order after its own.
    static const char* defaultFontPath();
    static const char* cjkFontPath();
    static const char* emojiFontPath();

    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

private:
    TextShaper();
    ~TextShaper();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The box a text takes in its font at a size.
Size measureText(const std::string& utf8, const std::string& fontName, float fontSize);

} // namespace engine
