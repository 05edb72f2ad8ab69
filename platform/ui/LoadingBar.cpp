// The loading bar widget.
#include "ui/LoadingBar.h"

#include <cstdio>

#include "ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

// Holds the state of a progress bar: a picture with its size, and a percentage kept within 0 to
// 100. The factories with a picture lead to the longer init, which runs the plain one, then loads
// the picture and sets the percentage. Whenever the picture's size is set, updateAutoSize follows.
LoadingBar* LoadingBar::create()
{
    return createRef<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& picture, float percent)
{
    return createRef<LoadingBar>(picture, TextureResType::LOCAL, percent);
}

LoadingBar* LoadingBar::create(const std::string& picture, TextureResType type, float percent)
{
    return createRef<LoadingBar>(picture, type, percent);
}

bool LoadingBar::init()
{
    Widget::init();
    // Set before any picture is loaded, so the updateAutoSize call in loadTexture already finds
    // it.
    ignoreSize_ = true;
    return true;
}

bool LoadingBar::init(const std::string& picture, TextureResType type, float percent)
{
    init();
    loadTexture(picture, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& picture, TextureResType type)
{
    picture_ = picture;
    textureSize_ = pictureSize(picture, type);
    updateAutoSize();
}

void LoadingBar::setPercent(float percent)
{
    // Not a number would otherwise survive the clamp and reach the renderer.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const LoadingBar*>(model);
    if (!from)
        return;
    picture_ = from->picture_;
    textureSize_ = from->textureSize_;
    percent_ = from->percent_;
    direction_ = from->direction_;
    scale9_ = from->scale9_;
    // Has to follow the copy of textureSize_, which was taken from the model without measuring the
    // picture again.
    updateAutoSize();
}

std::string LoadingBar::getDescriptionText() const
{
    char text[32];
    // %g drops trailing zeros, so 50 gives "50%" and 12.5 gives "12.5%".
    std::snprintf(text, sizeof text, "%g%%", static_cast<double>(percent_));
    return text;
}

} // namespace engine::ui
