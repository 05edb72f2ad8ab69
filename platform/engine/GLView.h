// The view: frame size (window pixels), the design resolution and how it is fitted into the frame.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <string>

namespace engine
{

enum class ResolutionPolicy
{
    // The whole design area is shown, scaled uniformly, with borders where the aspects differ.
    SHOW_ALL,
    // The design area fills the frame, stretched.
    EXACT_FIT
};

struct GLContextAttrs
{
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class GLView : public Ref
{
public:
    static GLView* create(const std::string& title = "darts", const Size& frameSize = Size(1920, 1080));

    static void setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs_ = attrs; }
    static const GLContextAttrs& getGLContextAttrs() { return contextAttrs_; }

    void setFrameSize(const Size& size);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // Design units to frame pixels.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels.
    Rect getViewPortRect() const { return viewport_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    // A frame pixel to design coordinates (y up).
    Vec2 frameToDesign(const Vec2& framePixel) const;
    const std::string& getTitle() const { return title_; }

    bool init(const std::string& title, const Size& frameSize);

private:
    void updateFit();
    static GLContextAttrs contextAttrs_;
    std::string title_;
    Size frameSize_{1920, 1080};
    Size designSize_{1920, 1080};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, 1920, 1080};
};

} // namespace engine
