// Fitting the design resolution into the frame.
#include "engine/GLView.h"

#include <algorithm>

namespace engine
{

// Holds the frame and design sizes and derives from them the scales and viewport that turn frame
// pixels into design coordinates.
GLContextAttrs GLView::contextAttrs_;

GLView* GLView::create(const std::string& title, const Size& frameSize)
{
    return createRef<GLView>(title, frameSize);
}

bool GLView::init(const std::string& title, const Size& frameSize)
{
    title_ = title;
    frameSize_ = frameSize;
    designSize_ = frameSize;
    updateFit();
    return true;
}

void GLView::setFrameSize(const Size& size)
{
    // The floor of one pixel keeps the scales above zero, as frameToDesign divides by them.
    frameSize_ = Size(std::max(1.0f, size.width), std::max(1.0f, size.height));
    updateFit();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0 || height <= 0)
        return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateFit();
}

void GLView::updateFit()
{
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    // The smaller scale fits both sides: a 1920x1080 design in a 1920x1200 frame gets scale 1 and
    // borders of 60 pixels.
    if (policy_ == ResolutionPolicy::SHOW_ALL)
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
    viewport_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

Vec2 GLView::frameToDesign(const Vec2& p) const
{
    // Frame pixels run top-down; design coordinates bottom-up.
    float x = (p.x - viewport_.origin.x) / scaleX_;
    // In that frame, pixel row 60 gives 1200 - 60 - 60 = 1080, the design's top edge.
    float y = (frameSize_.height - p.y - viewport_.origin.y) / scaleY_;
    return {x, y};
}

} // namespace engine
