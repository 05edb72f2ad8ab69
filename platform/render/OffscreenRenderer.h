// Drawing without a display: a software renderer on a memory surface, for the screen capture, the
// driver's screenshots and the tests.
#pragma once

#include "engine/Types.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace render
{

class SceneRenderer;

class OffscreenRenderer
{
public:
    // A frame of `width` x `height` pixels; check ok() before use.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool ok() const { return scene_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws what the Director shows, with the running view's design size and policy fitted into this frame.
    void renderDirector();

    // The drawn pixels (32-bit ARGB), valid after a render.
    SDL_Surface* surface() const { return surface_; }
    // The colour of one pixel of the last frame; (x, y) from the top-left corner.
    SDL_Color pixel(int x, int y) const;
    // Writes the last frame as a PNG; false with the reason in `error`.
    bool savePng(const std::string& path, std::string& error) const;

    SceneRenderer& scene() { return *scene_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

} // namespace render
