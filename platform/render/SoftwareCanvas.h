// Fast drawing into a 32-bit ARGB memory surface of what most frames are made of: axis-aligned pictures
// (scaled, flipped, tinted, faded) and colour fills, blended straight into the pixels. Anything else
// (a rotated picture) is left to the SDL software renderer that owns the same surface.
#pragma once

#include "render/DrawList.h"

#include <SDL.h>

#include <vector>

namespace render
{

class SoftwareCanvas : public CommandCanvas
{
public:
    explicit SoftwareCanvas(SDL_Surface* target);

    // Draws the command when it is a fill or a picture with its pixels and no rotation; false otherwise.
    bool draw(const DrawCommand& command, const SDL_Rect& clip) override;
    // Sets a rectangle to one colour, alpha included (clearing).
    void set(const SDL_Rect& rect, const SDL_Color& color);

    // The target pixels a command's quad covers: pixel centres inside it.
    static SDL_Rect covered(float x0, float y0, float x1, float y1);

private:
    void fill(const SDL_Rect& area, const SDL_Color& color);
    void blit(const DrawCommand& command, const SDL_Rect& area, float x0, float y0, float x1, float y1, bool flipH,
              bool flipV);

    SDL_Surface* target_;
    std::vector<int> columns_; // source column of each target column of the current picture
};

} // namespace render
