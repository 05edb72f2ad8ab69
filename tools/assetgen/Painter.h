// Draws the flat placeholder art: a shape in a colour with a label, and numbered animation frames. One
// painter per thread.
#pragma once

#include "AssetList.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace assetgen
{

class Painter
{
public:
    explicit Painter(std::string fontPath);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // A new RGBA surface with the picture drawn; `opaque` fills the corners (JPEG has no transparency).
    // Null when SDL cannot make the surface.
    SDL_Surface* drawPicture(const PictureEntry& picture, bool opaque);
    // An empty, transparent RGBA surface.
    static SDL_Surface* makeSurface(int width, int height);
    // Draws one frame of an animation at (x, y) of a sheet: each frame a step along the colours and a
    // marker that turns round the centre, with its number large, so that playing the frames shows movement.
    void drawFrame(SDL_Surface* sheet, int x, int y, const FrameEntry& frame, Colour base);

    static bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);
    static bool saveJpeg(SDL_Surface* surface, const std::string& path, std::string& error);

private:
    // The label centred in the box, as large as fits in `maxHeight`, white on a dark shadow.
    void drawLabel(SDL_Surface* target, const SDL_Rect& box, const std::string& text, int maxHeight);
    TTF_Font* font(int pointSize);

    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace assetgen
