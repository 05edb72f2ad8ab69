// The picture widget.
#include "ui/ImageView.h"

#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine::ui
{

Size pictureSize(const std::string& picture, TextureResType type)
{
    // An empty name returns a default Size without asking either cache, so a widget with no
    // picture causes no log line.
    if (picture.empty())
        return {};
    if (type == TextureResType::PLIST)
    {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(picture))
            return frame->getOriginalSize();
        // The sheet cache returns null for an unknown frame, so the placeholder's size has to be
        // supplied here.
        return Size(Texture2D::kPlaceholderSize, Texture2D::kPlaceholderSize);
    }
    return TextureCache::getInstance()->addImage(picture)->getContentSize();
}

ImageView* ImageView::create()
{
    return createRef<ImageView>();
}

ImageView* ImageView::create(const std::string& picture, TextureResType type)
{
    return createRef<ImageView>(picture, type);
}

bool ImageView::init()
{
    Widget::init();
    ignoreSize_ = true;
    return true;
}

bool ImageView::init(const std::string& picture, TextureResType type)
{
    // The plain init goes first because it sets ignoreSize_ before loadTexture calls
    // updateAutoSize.
    init();
    loadTexture(picture, type);
    return true;
}

void ImageView::loadTexture(const std::string& picture, TextureResType type)
{
    picture_ = picture;
    type_ = type;
    textureSize_ = pictureSize(picture, type);
    updateAutoSize();
}

void ImageView::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const ImageView*>(model);
    if (!from)
        return;
    picture_ = from->picture_;
    type_ = from->type_;
    // The measured size is copied along with the name, so a clone fits itself without another
    // cache lookup.
    textureSize_ = from->textureSize_;
    scale9_ = from->scale9_;
    updateAutoSize();
}

} // namespace engine::ui
