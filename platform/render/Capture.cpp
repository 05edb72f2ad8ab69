// The capturer: what the Director shows, drawn off-screen.
#include "render/Capture.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "render/OffscreenRenderer.h"

#include <cmath>
#include <memory>

namespace render
{
namespace
{
// One renderer kept between captures, so that pictures are decoded once; made again when the design size
// changes.
OffscreenRenderer* capturer(int width, int height)
{
    static std::unique_ptr<OffscreenRenderer> kept;
    if (!kept || kept->width() != width || kept->height() != height)
        kept = std::make_unique<OffscreenRenderer>(width, height);
    return kept->ok() ? kept.get() : nullptr;
}
} // namespace

bool captureToFile(const std::string& path, std::string& error)
{
    const engine::Size& design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    int width = static_cast<int>(std::lround(design.width)), height = static_cast<int>(std::lround(design.height));
    OffscreenRenderer* renderer = capturer(width, height);
    if (!renderer)
    {
        error = "cannot draw off-screen";
        return false;
    }
    renderer->renderDirector();
    return renderer->savePng(path, error);
}

void installCapturer()
{
    engine::ScreenCapture::setCapturer(
        [](const std::string& path)
        {
            std::string error;
            if (captureToFile(path, error))
                return true;
            engine::log("render: cannot capture the screen into %s: %s", path.c_str(), error.c_str());
            return false;
        });
}

} // namespace render
