// The text widget: a string in a font, size and colour, with an optional outline and alignment in its area.
#pragma once

#include "engine/Label.h"
#include "engine/TextMetrics.h"
#include "ui/Widget.h"

namespace engine::ui
{

enum class TextVAlignment
{
    TOP,
    CENTER,
    BOTTOM
};

class Text : public Widget
{
public:
    static Text* create();
    // `fontName` is a font file ("Res/fonts/Arial Bold.ttf") or "" for the platform's default font.
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The number of characters (not bytes).
    size_t getStringLength() const;

    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int width = 1);
    void disableEffect() { outlineWidth_ = 0; }
    int getOutlineSize() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }
    // A fixed area for the text (the widget no longer follows the text's size).
    void setTextAreaSize(const Size& size) { setContentSize(size); }
    Size getTextAreaSize() const { return contentSize_; }
    // What a text too big for its fixed area does; a text that follows its own size always fits.
    void setOverflow(TextOverflow overflow) { overflow_ = overflow; }
    TextOverflow getOverflow() const { return overflow_; }
    // The lines and font size the text is shown with in its area (the text itself where nothing is fitted).
    const TextFit& getShownText() const;

    std::string getDescriptionText() const override { return text_; }

protected:
    Size getAutoRenderSize() const override;
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string text_;
    std::string fontName_;
    float fontSize_ = 10;
    Color4B textColor_ = Color4B::WHITE;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    TextOverflow overflow_ = TextOverflow::NONE;
    // The last fit, with what it was worked out for.
    mutable TextFit shown_;
    mutable std::string shownFor_;
    mutable float shownSize_ = -1;
    mutable Size shownArea_;
    mutable TextOverflow shownOverflow_ = TextOverflow::NONE;
};

} // namespace engine::ui
