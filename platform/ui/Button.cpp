// The button widget.
#include "ui/Button.h"

#include "ui/ImageView.h"

#include "engine/TextMetrics.h"

#include <algorithm>

namespace engine::ui
{

// Keeps the pictures and title of a touchable widget and works out, from the widget's present
// state, which picture and which title size to show. The normal picture alone gives the button its
// automatic size; the other two are merely looked up. The title size is fitted on request and
// cached in mutable fields, so asking again with nothing changed measures nothing.
Button* Button::create()
{
    return createRef<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    return createRef<Button>(normal, pressed, disabled, type);
}

bool Button::init()
{
    Widget::init();
    ignoreSize_ = true;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type)
{
    // Runs first so that ignoreSize_ is already set when loadTextureNormal calls updateAutoSize.
    init();
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& picture, TextureResType type)
{
    normal_ = picture;
    type_ = type;
    normalSize_ = pictureSize(picture, type);
    updateAutoSize();
}

void Button::loadTexturePressed(const std::string& picture, TextureResType type)
{
    pressed_ = picture;
    pictureSize(picture, type); // reports a missing picture now
}

void Button::loadTextureDisabled(const std::string& picture, TextureResType type)
{
    disabled_ = picture;
    pictureSize(picture, type);
}

const std::string& Button::getCurrentFile() const
{
    // The disabled look wins over a press. Without a disabled picture a dimmed button falls
    // through to the normal one, even while highlighted, because the pressed look also requires
    // bright_.
    if (!bright_ && !disabled_.empty())
        return disabled_;
    if (bright_ && highlighted_ && !pressed_.empty())
        return pressed_;
    return normal_;
}

void Button::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const Button*>(model);
    if (!from)
        return;
    normal_ = from->normal_;
    pressed_ = from->pressed_;
    disabled_ = from->disabled_;
    type_ = from->type_;
    normalSize_ = from->normalSize_;
    scale9_ = from->scale9_;
    titleText_ = from->titleText_;
    titleFontName_ = from->titleFontName_;
    titleFontSize_ = from->titleFontSize_;
    titleColor_ = from->titleColor_;
    titleOutlineColor_ = from->titleOutlineColor_;
    titleOutlineWidth_ = from->titleOutlineWidth_;
    titleAlignment_ = from->titleAlignment_;
    // Comes after normalSize_ is copied, since getAutoRenderSize returns that field. The cached
    // title fit is not copied; this button works out its own.
    updateAutoSize();
}

float Button::getShownTitleFontSize() const
{
    if (titleText_.empty() || contentSize_.width <= 0 || contentSize_.height <= 0)
        return titleFontSize_;
    // Worked out again only when the title, its font or the button's size changed.
    if (shownTitle_ != titleText_ || shownTitleFont_ != titleFontName_ || shownTitleSize_ != titleFontSize_ ||
        !(shownTitleBox_ == contentSize_))
    {
        shownTitle_ = titleText_;
        shownTitleFont_ = titleFontName_;
        shownTitleSize_ = titleFontSize_;
        shownTitleBox_ = contentSize_;
        // A shrunk title keeps a margin to the button's edges, as a title that fits does.
        const Size room(contentSize_.width - std::min(40.0f, contentSize_.width * 0.1f), contentSize_.height);
        // The side margin is a tenth of the width, at most 40: a width of 200 leaves 180 for the
        // title, while 600 leaves 560 rather than 540. The height is used in full.
        shownTitleFit_ = fitText(titleText_, titleFontName_, titleFontSize_, room, TextOverflow::SHRINK).fontSize;
    }
    return shownTitleFit_;
}

} // namespace engine::ui
