// The panel widget: a rectangle with no background, a solid colour or a picture, which may clip its children.
#pragma once

#include "ui/Widget.h"

namespace engine::ui
{

class Layout : public Widget
{
public:
    enum class BackGroundColorType
    {
        NONE,
        SOLID,
        GRADIENT
    };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }

    // A missing picture shows the engine's placeholder (and one log line).
    void setBackGroundImage(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return backgroundImage_; }
    TextureResType getBackGroundImageResType() const { return backgroundImageType_; }
    void setBackGroundImageScale9Enabled(bool enabled) { backgroundScale9_ = enabled; }
    bool isBackGroundImageScale9Enabled() const { return backgroundScale9_; }

    // Children (and touches on them) show only inside the panel's rectangle.
    virtual void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    std::string getDescriptionTexture() const override { return backgroundImage_; }

protected:
    Widget* createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B backgroundColor_ = Color3B::WHITE;
    uint8_t backgroundOpacity_ = 255;
    std::string backgroundImage_;
    TextureResType backgroundImageType_ = TextureResType::LOCAL;
    bool backgroundScale9_ = false;
    bool clipping_ = false;
};

} // namespace engine::ui
