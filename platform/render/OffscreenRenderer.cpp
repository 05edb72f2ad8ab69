// The off-screen renderer.
#include "render/OffscreenRenderer.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibraries.h"

#include <SDL_image.h>

namespace render
{

// Draws the Director's scene into a memory surface through SDL's software renderer and a
// SceneRenderer. The constructor makes the surface, the renderer and the scene in that order and
// stops at the first failure, so a scene that exists means the other two do as well, which is what
// ok() tests. renderDirector() fills the surface, and pixel() and savePng() read it back.
OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height)
{
    if (width <= 0 || height <= 0 || !SdlLibraries::initDrawing())
        return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
    {
        engine::log("render: cannot make a %dx%d picture: %s", width, height, SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
    {
        engine::log("render: cannot draw off-screen: %s", SDL_GetError());
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, true, surface_);
}

OffscreenRenderer::~OffscreenRenderer()
{
    // Taken down in the reverse order of making: the scene draws through the renderer, and the
    // renderer draws into the surface.
    scene_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void OffscreenRenderer::renderDirector()
{
    if (!ok())
        return;
    const engine::GLView* running = engine::Director::getInstance()->getOpenGLView();
    // The running view's fit, for a frame of this renderer's size.
    engine::RefPtr<engine::GLView> view(
        engine::GLView::create("offscreen", engine::Size(static_cast<float>(width_), static_cast<float>(height_))));
    const engine::Size& design = running->getDesignResolutionSize();
    view->setDesignResolutionSize(design.width, design.height, running->getResolutionPolicy());
    scene_->collectDirector(*view, {0, 0, width_, height_});
    scene_->draw();
    // Presenting also sends out the commands SDL still holds in its queue.
    SDL_RenderPresent(renderer_);
    scene_->endFrame();
}

SDL_Color OffscreenRenderer::pixel(int x, int y) const
{
    // A point outside the frame reads as fully transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    SDL_LockSurface(surface_);
    // Rows are stepped by the pitch, which is in bytes and may be more than four times the width.
    uint32_t value = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                        static_cast<ptrdiff_t>(y) * surface_->pitch + x * 4);
    SDL_UnlockSurface(surface_);
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenRenderer::savePng(const std::string& path, std::string& error) const
{
    if (!surface_)
    {
        error = "nothing was drawn";
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0)
    {
        error = IMG_GetError();
        return false;
    }
    return true;
}

} // namespace render
