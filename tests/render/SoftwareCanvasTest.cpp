// The software canvas's blending against a plain reference: every pixel of tinted, faded, scaled and
// flipped pictures over a varied ground, in widths that leave groups of four unfinished.
#include "render/SoftwareCanvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

using render::DrawCommand;
using render::SoftwareCanvas;

namespace
{
// The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels. There is no
// bounds check, and the surface must have four bytes per pixel.
uint32_t& at(SDL_Surface* s, int x, int y)
{
    return *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4);
}

// Straight-alpha source over target, in floating point.
uint32_t reference(uint32_t s, uint32_t d, SDL_Color mod)
{
    // Picture alpha and tint alpha multiply as fractions: an opaque pixel under a tint alpha of
    // 128 gives about 0.502.
    double a = ((s >> 24) & 0xFF) / 255.0 * mod.a / 255.0;
    auto channel = [&](int shift, int m)
    {
        // The tint scales the source channel only; the ground's channel enters untinted.
        double sc = ((s >> shift) & 0xFF) * m / 255.0, dc = (d >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(sc * a + dc * (1 - a)));
    };
    // Over an opaque ground this is 255 for every a, so the target stays opaque.
    auto da = static_cast<uint32_t>(std::lround(255 * a + ((d >> 24) & 0xFF) * (1 - a)));
    return da << 24 | channel(16, mod.r) << 16 | channel(8, mod.g) << 8 | channel(0, mod.b);
}

// Each channel may differ by one step, which leaves room for integer rounding in the canvas. The
// casts to int matter, as an unsigned difference would wrap below zero.
bool close(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1)
            return false;
    }
    return true;
}
} // namespace

TEST(SoftwareCanvasTest, BlendsLikeTheReference)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 13, 7, 32, SDL_PIXELFORMAT_ARGB8888);
    // The alpha wraps at 256, so it runs from clear to nearly opaque across the picture: at (12,
    // 6) it is 522 % 256 = 10. The colours need no wrap; red peaks at 228 and green at 222.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            at(picture, x, y) = static_cast<uint32_t>((x * 23 + y * 41) % 256) << 24 |
                                static_cast<uint32_t>(x * 19) << 16 | static_cast<uint32_t>(y * 37) << 8 |
                                static_cast<uint32_t>(200 - x * 7);
    // Widths 13, 26, 9 and 31 leave 1, 2, 1 and 3 pixels after groups of four. Placed at (3, 2),
    // every quad still fits the 40 x 20 target.
    struct Case
    {
        int width, height; // the quad on the target, in pixels
        bool flipX, flipY;
        SDL_Color color;
    } cases[] = {
        {13, 7, false, false, {255, 255, 255, 255}}, // 1:1, untinted
        {13, 7, true, false, {255, 255, 255, 255}},  // mirrored
        {26, 14, false, true, {255, 255, 255, 255}}, // doubled and upside down
        {9, 5, false, false, {255, 128, 0, 200}},    // shrunk, tinted and faded
        {31, 3, true, true, {10, 250, 90, 64}},
    };
    for (const Case& c : cases)
    {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                at(target, x, y) =
                    0xFF000000u | static_cast<uint32_t>(x * 6) << 16 | static_cast<uint32_t>(y * 12) << 8 | 77;
        // Drawing blends in place, so the reference needs a copy of the ground as it was.
        SDL_Surface* before = SDL_DuplicateSurface(target);
        DrawCommand command;
        command.kind = DrawCommand::Kind::Texture;
        command.pixels = picture;
        command.source = {0, 0, 13, 7};
        command.flipX = c.flipX;
        command.flipY = c.flipY;
        command.color = c.color;
        // Corners run clockwise from the top left. The right and bottom edges are exclusive,
        // matching the test on x and y below.
        float x0 = 3, y0 = 2, x1 = x0 + static_cast<float>(c.width), y1 = y0 + static_cast<float>(c.height);
        command.corners[0] = {x0, y0};
        command.corners[1] = {x1, y0};
        command.corners[2] = {x1, y1};
        command.corners[3] = {x0, y1};
        SoftwareCanvas canvas(target);
        ASSERT_TRUE(canvas.draw(command, {0, 0, 40, 20}));
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
            {
                uint32_t want = at(before, x, y);
                if (x >= 3 && x < 3 + c.width && y >= 2 && y < 2 + c.height)
                {
                    // The source pixel under the target pixel's centre.
                    int sx = static_cast<int>((x - 3 + 0.5) * 13 / c.width);
                    // At height 3 the rows sample 1.17, 3.5 and 5.83, so source rows 1, 3 and 5.
                    int sy = static_cast<int>((y - 2 + 0.5) * 7 / c.height);
                    // Flipping mirrors the sampled index, so column 0 becomes 12, the last one.
                    if (c.flipX)
                        sx = 12 - sx;
                    if (c.flipY)
                        sy = 6 - sy;
                    want = reference(at(picture, sx, sy), want, c.color);
                }
                // Pixels outside the quad are compared too, and there the ground must be
                // unchanged.
                wrong += close(at(target, x, y), want) ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
        SDL_FreeSurface(before);
        SDL_FreeSurface(target);
    }
    SDL_FreeSurface(picture);
}

TEST(SoftwareCanvasTest, FillsAndClips)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    SoftwareCanvas canvas(target);
    canvas.set({0, 0, 30, 10}, {255, 255, 255, 255});
    DrawCommand fill;
    fill.kind = DrawCommand::Kind::Fill;
    fill.color = {255, 0, 0, 128};
    // The quad reaches past the target on the left, top and bottom, so the fill has to be cut to
    // the surface as well as to the clip.
    fill.corners[0] = {-5, -5};
    fill.corners[1] = {25, -5};
    fill.corners[2] = {25, 50};
    fill.corners[3] = {-5, 50};
    ASSERT_TRUE(canvas.draw(fill, {0, 0, 11, 10})); // the clip ends at x = 11
    EXPECT_TRUE(close(at(target, 10, 5), reference(0xFFFF0000u, 0xFFFFFFFFu, {255, 255, 255, 128})));
    // Column 11 lies inside the quad, which ends at 25, but is the first one outside the clip.
    EXPECT_EQ(at(target, 11, 5), 0xFFFFFFFFu);
    EXPECT_EQ(at(target, 29, 9), 0xFFFFFFFFu);
    // A turned quad is not the canvas's to draw.
    fill.corners[1] = {25, 0};
    EXPECT_FALSE(canvas.draw(fill, {0, 0, 30, 10}));
    SDL_FreeSurface(target);
}
