// Text labels: a TTF font file with an optional outline, or the system font.
#pragma once

#include "engine/Node.h"

namespace engine
{

// Only stored and returned by the label; changing it does not measure the text again.
enum class TextHAlignment
{
    LEFT,
    CENTER,
    RIGHT
};

class Label : public Node
{
public:
    using Node::init;
    // A missing font file is logged once and the text drawn with the default font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    // An empty system font label of size 24, to be filled later through setString.
    static Label* create() { return createWithSystemFont("", "", 24); }

    // Returns true even when the font file is missing, so a bad path does not make creation fail.
    bool init(const std::string& text, const std::string& font, float fontSize, bool systemFont);

    // init calls this too, so an override already runs while the label is being created.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    // The content size stays as it was, since updateSize takes no account of the outline.
    void enableOutline(const Color4B& color, int width)
    {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    int getOutlineWidth() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    // Sets the one size field that both kinds of label use, so it resizes a TTF label as well.
    void setSystemFontSize(float size);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontName() const { return font_; }
    bool isSystemFont() const { return systemFont_; }
    void setAlignment(TextHAlignment alignment) { alignment_ = alignment; }
    TextHAlignment getAlignment() const { return alignment_; }

    std::string getDescriptionText() const override { return text_; }

private:
    // Must run after every change to the text, font or size, or the content size goes stale.
    void updateSize();
    std::string text_;
    // A file path or a system font name, depending on systemFont_.
    std::string font_;
    float fontSize_ = 24;
    bool systemFont_ = true;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 0;
    TextHAlignment alignment_ = TextHAlignment::CENTER;
};

} // namespace engine
