// The loading bar widget: a picture filled from one side up to a percentage (0 to 100).
#pragma once

#include "engine/Action.h"
#include "ui/Widget.h"

namespace engine::ui
{

class LoadingBar : public Widget, public PercentageTarget
{
public:
    enum class Direction
    {
        LEFT,
        RIGHT
    };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, float percent = 0);
    static LoadingBar* create(const std::string& picture, TextureResType type, float percent = 0);
    bool init() override;
    bool init(const std::string& picture, TextureResType type, float percent);

    void loadTexture(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return picture_; }
    // Kept within 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // LEFT fills from the left edge.
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }

    float getPercentage() const override { return percent_; }
    void setPercentage(float percent) override { setPercent(percent); }

    std::string getDescriptionTexture() const override { return picture_; }
    // The percentage, as dumps and the driver read it: "90%".
    std::string getDescriptionText() const override;

protected:
    Size getAutoRenderSize() const override { return textureSize_; }
    Widget* createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string picture_;
    Size textureSize_;
    float percent_ = 100;
    Direction direction_ = Direction::LEFT;
    bool scale9_ = false;
};

} // namespace engine::ui
