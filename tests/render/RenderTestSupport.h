// Helpers of the render tests: a fresh Director with an off-screen frame, design-to-pixel lookups, and
// small pictures written for a test.
#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"
#include "render/OffscreenRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"

#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>

namespace render_test
{

inline bool sameColour(const SDL_Color& c, int r, int g, int b, int tolerance = 12)
{
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

inline std::string describe(const SDL_Color& c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Writes a PNG whose pixel (x, y) (from the top-left) is colour(x, y).
inline void writePng(const std::string& path, int w, int h, const std::function<SDL_Color(int, int)>& colour)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            SDL_Color c = colour(x, y);
            *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4) =
                SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// A running scene drawn off-screen into a frame of the given size.
class RenderTest : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override
    {
        renderer.reset();
        EngineTest::TearDown();
    }

    // Draws the Director's picture at `w` x `h` pixels.
    render::OffscreenRenderer& draw(int w = 384, int h = 216)
    {
        if (!renderer || renderer->width() != w || renderer->height() != h)
            renderer = std::make_unique<render::OffscreenRenderer>(w, h);
        renderer->renderDirector();
        return *renderer;
    }
    // The pixel showing design point (x, y) in the last frame (show-all fit of 1920 x 1080).
    SDL_Color at(float x, float y) const
    {
        float w = static_cast<float>(renderer->width()), h = static_cast<float>(renderer->height());
        float s = std::min(w / 1920.0f, h / 1080.0f);
        float ox = (w - 1920.0f * s) / 2, oy = (h - 1080.0f * s) / 2;
        return renderer->pixel(static_cast<int>(ox + x * s), static_cast<int>(h - (oy + y * s)));
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<render::OffscreenRenderer> renderer;
    darts_test::TempWritableDir dir;
};

} // namespace render_test
