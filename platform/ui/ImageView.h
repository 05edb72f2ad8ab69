// The picture widget: one picture (a file or a sheet frame), at its own size or stretched to a set size.
#pragma once

#include "ui/Widget.h"

namespace engine::ui
{

class ImageView : public Widget
{
public:
    static ImageView* create();
    // A missing picture shows the engine's placeholder (and one log line).
    static ImageView* create(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& picture, TextureResType type);

    void loadTexture(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return picture_; }
    TextureResType getRenderFileType() const { return type_; }
    // The picture's own size (the placeholder's for a missing one).
    Size getTextureSize() const { return textureSize_; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }

    std::string getDescriptionTexture() const override { return picture_; }

protected:
    Size getAutoRenderSize() const override { return textureSize_; }
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string picture_;
    TextureResType type_ = TextureResType::LOCAL;
    Size textureSize_;
    bool scale9_ = false;
};

// The pixel size of a picture file or sheet frame as the widgets show it; the placeholder's size when it is
// missing (after the cache's log line).
Size pictureSize(const std::string& picture, TextureResType type);

} // namespace engine::ui
