// The panel widget.
#include "ui/Layout.h"

#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine::ui
{

Layout* Layout::create()
{
    return createRef<Layout>();
}

bool Layout::init()
{
    Widget::init();
    anchorPoint_ = Vec2(0, 0);
    return true;
}

void Layout::setBackGroundImage(const std::string& picture, TextureResType type)
{
    backgroundImage_ = picture;
    backgroundImageType_ = type;
    if (picture.empty())
        return;
    // Loading it now gives the missing picture's log line when the panel is built, not when it is drawn.
    if (type == TextureResType::LOCAL)
        TextureCache::getInstance()->addImage(picture);
    else
        SpriteFrameCache::getInstance()->getSpriteFrameByName(picture);
}

void Layout::removeBackGroundImage()
{
    backgroundImage_.clear();
}

void Layout::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const Layout*>(model);
    if (!from)
        return;
    colorType_ = from->colorType_;
    backgroundColor_ = from->backgroundColor_;
    backgroundOpacity_ = from->backgroundOpacity_;
    backgroundImage_ = from->backgroundImage_;
    backgroundImageType_ = from->backgroundImageType_;
    backgroundScale9_ = from->backgroundScale9_;
    clipping_ = from->clipping_;
}

} // namespace engine::ui
