// The text widget.
#include "ui/Text.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "engine/TextShaper.h"

#include <set>

namespace engine::ui
{

// Keeps a string with its font, size, colours and alignment, and tells the widget base when its
// measured size may have changed. Setters that affect the measurement store their value and then
// call updateAutoSize, while colour and outline changes skip it. getShownText works separately and
// on demand: it keeps the last fit and compares the inputs stored beside it before fitting again.
Text* Text::create()
{
    return createRef<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return createRef<Text>(text, fontName, fontSize);
}

bool Text::init()
{
    return init("", "", 10);
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize)
{
    Widget::init();
    ignoreSize_ = true;
    // Stored directly, because the two setters below each run updateAutoSize; the last of them
    // measures with text, font and size all in place.
    fontSize_ = fontSize;
    setFontName(fontName);
    setString(text);
    return true;
}

void Text::setString(const std::string& text)
{
    text_ = text;
    updateAutoSize();
}

size_t Text::getStringLength() const
{
    return utf8Length(text_);
}

void Text::setFontName(const std::string& fontName)
{
    fontName_ = fontName;
    // The text's size is measured in its font.
    updateAutoSize();
    if (fontName.empty() || FileUtils::getInstance()->isFileExist(fontName))
        return;
    // Once per font: a layout full of texts in a missing font would otherwise flood the log.
    static std::set<std::string> reported;
    // insert reports true only for a name not yet in the set, which all texts share for the life
    // of the program.
    if (reported.insert(fontName).second)
        log("Text: font not found: %s; using the default font", fontName.c_str());
}

void Text::setFontSize(float size)
{
    fontSize_ = size;
    updateAutoSize();
}

void Text::enableOutline(const Color4B& color, int width)
{
    outlineColor_ = color;
    outlineWidth_ = width;
}

const TextFit& Text::getShownText() const
{
    TextOverflow overflow = ignoreSize_ ? TextOverflow::NONE : overflow_;
    if (shownSize_ != fontSize_ || shownFor_ != text_ || shownOverflow_ != overflow || !(shownArea_ == contentSize_))
    {
        shown_ = fitText(text_, fontName_, fontSize_, contentSize_, overflow);
        shownFor_ = text_;
        shownSize_ = fontSize_;
        shownArea_ = contentSize_;
        shownOverflow_ = overflow;
    }
    return shown_;
}

Size Text::getAutoRenderSize() const
{
    return measureText(text_, fontName_, fontSize_);
}

void Text::copySpecialProperties(const Widget* model)
{
    // A null model or another widget type gives null here, and nothing is copied.
    auto* from = dynamic_cast<const Text*>(model);
    if (!from)
        return;
    text_ = from->text_;
    fontName_ = from->fontName_;
    fontSize_ = from->fontSize_;
    textColor_ = from->textColor_;
    outlineColor_ = from->outlineColor_;
    outlineWidth_ = from->outlineWidth_;
    hAlignment_ = from->hAlignment_;
    vAlignment_ = from->vAlignment_;
    overflow_ = from->overflow_;
    updateAutoSize();
}

} // namespace engine::ui
