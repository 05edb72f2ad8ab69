// Draws the flat placeholder art: shapes in a colour, the pictures' own words, Cricket marks, figures, the
// game rules of the help pictures, and the frames of animations. One painter per thread.
#pragma once

#include "AssetList.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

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
    // An empty, transparent RGBA surface, and its end: the painters' threads make and free their surfaces
    // through these.
    static SDL_Surface* makeSurface(int width, int height);
    static void freeSurface(SDL_Surface* surface);
    // Draws one frame of an animation at (x, y) of a sheet, a step of the run in the sheet's look, so that
    // playing the frames shows movement. No frame carries text.
    void drawFrame(SDL_Surface* sheet, int x, int y, const FrameEntry& frame, Colour base, FrameLook look);

    static bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);
    static bool saveJpeg(SDL_Surface* surface, const std::string& path, std::string& error);

    // The label's lines ('|' breaks one).
    static std::vector<std::string> linesOf(const std::string& label);

private:
    // The lines centred in the box, as large as fits with the first line at most `maxHeight` high, in
    // `colour` on a dark shadow.
    void drawLines(SDL_Surface* target, const SDL_Rect& box, const std::vector<std::string>& lines, int maxHeight,
                   SDL_Color colour);
    // A help picture: its first line as the heading, every further line a paragraph wrapped to the width.
    void drawHelp(SDL_Surface* target, const SDL_Rect& box, const std::vector<std::string>& lines);
    // Blits one line of text with its top left at (x, y); false when the font fails.
    bool blitText(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour,
                  int shadow);
    // Called with the painters' lock held.
    TTF_Font* font(int pointSize);

    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace assetgen
