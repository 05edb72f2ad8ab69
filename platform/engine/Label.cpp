// Text labels.
#include "engine/Label.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextShaper.h"

#include <set>

namespace engine
{

// The final false marks the font as a file path, which makes init check that the file exists.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize)
{
    return createRef<Label>(text, fontFile, fontSize, false);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize)
{
    return createRef<Label>(text, fontName, fontSize, true);
}

bool Label::init(const std::string& text, const std::string& font, float fontSize, bool systemFont)
{
    // Font, size and kind are stored before setString runs, because setString measures the text
    // with them.
    anchorPoint_ = Vec2(0.5f, 0.5f);
    font_ = font;
    fontSize_ = fontSize;
    systemFont_ = systemFont;
    if (!systemFont && !FileUtils::getInstance()->isFileExist(font))
    {
        // Shared by all labels: insert reports true only the first time a path is seen, so many
        // labels with the same missing font log one line.
        static std::set<std::string> reported;
        if (reported.insert(font).second)
            log("Label: font not found: %s; using the default font", font.c_str());
    }
    setString(text);
    return true;
}

void Label::setString(const std::string& text)
{
    text_ = text;
    updateSize();
}

void Label::setSystemFontSize(float size)
{
    fontSize_ = size;
    updateSize();
}

void Label::updateSize()
{
    // A system font's stored name is not passed to the measuring, so only text and size count
    // there.
    setContentSize(measureText(text_, systemFont_ ? std::string() : font_, fontSize_));
}

} // namespace engine
