// Placeholder art drawn straight into SDL surfaces; no display is needed.
#include "Painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace assetgen
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

// SDL_ttf shares one FreeType library between all fonts: faces may render on several threads at once, but
// must be opened and closed one at a time.
std::mutex& fontMutex()
{
    static std::mutex m;
    return m;
}

struct Canvas
{
    SDL_Surface* s;

    void put(int x, int y, Colour c, uint8_t a = 255)
    {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h)
            return;
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = a;
    }
    void fill(const SDL_Rect& r, Colour c, uint8_t a = 255)
    {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                put(x, y, c, a);
    }
};

Colour shade(Colour c, double factor)
{
    auto f = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0, 255.0)); };
    return {f(c.r), f(c.g), f(c.b)};
}

// The colour turned round the colour wheel by `degrees`, keeping its lightness and saturation.
Colour turnHue(Colour c, double degrees)
{
    double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    double h = 0;
    if (d > 1e-9)
    {
        if (mx == r)
            h = 60 * std::fmod((g - b) / d, 6.0);
        else if (mx == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    double s = mx <= 0 ? 0 : d / mx, v = mx;
    if (s < 0.15) // greys have no hue to turn: give them one
        s = 0.6;
    h = std::fmod(h + degrees + 360.0, 360.0);
    double cc = v * s, x = cc * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - cc;
    double rr = 0, gg = 0, bb = 0;
    if (h < 60)
        rr = cc, gg = x;
    else if (h < 120)
        rr = x, gg = cc;
    else if (h < 180)
        gg = cc, bb = x;
    else if (h < 240)
        gg = x, bb = cc;
    else if (h < 300)
        rr = x, bb = cc;
    else
        rr = cc, bb = x;
    auto to8 = [](double v8) { return static_cast<uint8_t>(std::clamp(v8 * 255.0 + 0.5, 0.0, 255.0)); };
    return {to8(rr + m), to8(gg + m), to8(bb + m)};
}

// Inside tests for the shapes, in the box's own coordinates.
bool insideRound(int x, int y, int w, int h, int radius)
{
    int cx = x < radius ? radius : x >= w - radius ? w - radius - 1 : x;
    int cy = y < radius ? radius : y >= h - radius ? h - radius - 1 : y;
    int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

bool insideEllipse(int x, int y, int w, int h)
{
    double rx = w / 2.0, ry = h / 2.0;
    double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool insideDiamond(int x, int y, int w, int h)
{
    double dx = std::fabs(x + 0.5 - w / 2.0) / (w / 2.0), dy = std::fabs(y + 0.5 - h / 2.0) / (h / 2.0);
    return dx + dy <= 1.0;
}

bool inside(Shape shape, int x, int y, int w, int h)
{
    switch (shape)
    {
    case Shape::Round:
        return insideRound(x, y, w, h, std::max(2, std::min(w, h) / 5));
    case Shape::Circle:
        return insideEllipse(x, y, w, h);
    case Shape::Diamond:
        return insideDiamond(x, y, w, h);
    case Shape::Rect:
    case Shape::Stripes:
        return true;
    }
    return true;
}

// Draws the shape filled with `fill` (at `alpha`), with an opaque darker rim of `rim` pixels.
void drawShape(Canvas& c, const SDL_Rect& box, Shape shape, Colour fill, int rim, uint8_t alpha = 255)
{
    Colour edge = shade(fill, 0.55);
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x)
        {
            if (!inside(shape, x, y, box.w, box.h))
                continue;
            bool border = !inside(shape, x - rim, y, box.w, box.h) || !inside(shape, x + rim, y, box.w, box.h) ||
                          !inside(shape, x, y - rim, box.w, box.h) || !inside(shape, x, y + rim, box.w, box.h) ||
                          x < rim || y < rim || x >= box.w - rim || y >= box.h - rim;
            Colour colour = fill;
            // Three bands, the middle one dark enough to carry the white label.
            if (shape == Shape::Stripes && y >= box.h / 3 && y < 2 * box.h / 3)
                colour = shade(fill, 0.5);
            c.put(box.x + x, box.y + y, border ? edge : colour, border ? 255 : alpha);
        }
}

} // namespace

Painter::Painter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

Painter::~Painter()
{
    std::lock_guard<std::mutex> lock(fontMutex());
    for (auto& [size, f] : fonts_)
        if (f)
            TTF_CloseFont(f);
}

TTF_Font* Painter::font(int pointSize)
{
    pointSize = std::clamp(pointSize, 6, 400);
    auto it = fonts_.find(pointSize);
    if (it != fonts_.end())
        return it->second;
    std::lock_guard<std::mutex> lock(fontMutex());
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pointSize);
    fonts_[pointSize] = f;
    return f;
}

SDL_Surface* Painter::makeSurface(int width, int height)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s)
        SDL_memset(s->pixels, 0, static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h));
    return s;
}

void Painter::drawLabel(SDL_Surface* target, const SDL_Rect& box, const std::string& text, int maxHeight)
{
    if (text.empty() || box.w < 4 || box.h < 4)
        return;
    // TTF point sizes are close to the rendered line height; shrink once to the box's width.
    int size = std::max(6, maxHeight);
    TTF_Font* f = font(size);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0)
        return;
    int room = box.w * 9 / 10;
    if (w > room)
    {
        size = std::max(6, size * room / w);
        f = font(size);
        if (!f)
            return;
    }
    const SDL_Color white = {255, 255, 255, 255}, dark = {0, 0, 0, 200};
    SDL_Surface* fg = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    SDL_Surface* bg = TTF_RenderUTF8_Blended(f, text.c_str(), dark);
    if (fg && bg)
    {
        int shadow = std::max(1, size / 16);
        SDL_Rect at = {box.x + (box.w - fg->w) / 2, box.y + (box.h - fg->h) / 2, fg->w, fg->h};
        SDL_Rect back = {at.x + shadow, at.y + shadow, bg->w, bg->h};
        SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceBlendMode(bg, SDL_BLENDMODE_BLEND);
        SDL_SetClipRect(target, &box);
        SDL_BlitSurface(bg, nullptr, target, &back);
        SDL_BlitSurface(fg, nullptr, target, &at);
        SDL_SetClipRect(target, nullptr);
    }
    if (fg)
        SDL_FreeSurface(fg);
    if (bg)
        SDL_FreeSurface(bg);
}

SDL_Surface* Painter::drawPicture(const PictureEntry& picture, bool opaque)
{
    SDL_Surface* s = makeSurface(picture.width, picture.height);
    if (!s)
        return nullptr;
    Canvas c{s};
    SDL_Rect all = {0, 0, picture.width, picture.height};
    if (opaque)
        c.fill(all, shade(picture.colour, 0.25));
    int rim = std::max(1, std::min(picture.width, picture.height) / 40);
    drawShape(c, all, picture.shape, picture.colour, rim);
    int side = std::min(picture.width, picture.height);
    if (side >= 400 || picture.width >= 900)
    {
        // Backgrounds, banners, panels and cards carry the screen's own texts: their label keeps to a corner.
        int height = std::clamp(side / 12, 24, 64);
        SDL_Rect corner = {picture.width / 2, picture.height - height - rim * 3, picture.width / 2 - rim * 3, height};
        drawLabel(s, corner, picture.label, height * 3 / 4);
        return s;
    }
    // Round shapes leave less room across their middle.
    SDL_Rect box = picture.shape == Shape::Circle || picture.shape == Shape::Diamond
                       ? SDL_Rect{picture.width / 6, picture.height / 4, picture.width * 2 / 3, picture.height / 2}
                       : SDL_Rect{rim * 2, rim * 2, picture.width - rim * 4, picture.height - rim * 4};
    drawLabel(s, box, picture.label, std::max(8, std::min(side * 2 / 5, box.h * 4 / 5)));
    return s;
}

void Painter::drawFrame(SDL_Surface* sheet, int x, int y, const FrameEntry& frame, Colour base)
{
    Canvas c{sheet};
    double step = frame.runLength > 1 ? static_cast<double>(frame.position) / frame.runLength : 0.0;
    Colour fill = turnHue(base, 150.0 * step);
    SDL_Rect box = {x, y, frame.width, frame.height};
    int rim = std::max(1, std::min(frame.width, frame.height) / 32);
    // Effects play over buttons and cards: a see-through body keeps what lies beneath recognisable.
    drawShape(c, box, Shape::Round, fill, rim, 150);

    // The marker: a disc that goes once round the centre over the run of frames.
    double angle = 2 * kPi * step - kPi / 2;
    int side = std::min(frame.width, frame.height);
    int orbit = side * 3 / 10, radius = std::max(2, side / 10);
    int mx = x + frame.width / 2 + static_cast<int>(std::lround(orbit * std::cos(angle)));
    int my = y + frame.height / 2 + static_cast<int>(std::lround(orbit * std::sin(angle)));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius && mx + dx >= x && mx + dx < x + frame.width && my + dy >= y &&
                my + dy < y + frame.height)
                c.put(mx + dx, my + dy, {255, 255, 255});

    SDL_Rect numberBox = {x + rim, y + frame.height / 4, frame.width - 2 * rim, frame.height / 2};
    drawLabel(sheet, numberBox, std::to_string(frame.number), frame.height * 2 / 5);
    if (frame.height >= 48)
    {
        std::string stem = frame.name.substr(0, frame.name.rfind('.'));
        SDL_Rect nameBox = {x + rim * 2, y + frame.height - frame.height / 5 - rim, frame.width - 4 * rim,
                            frame.height / 5};
        drawLabel(sheet, nameBox, stem, frame.height / 8);
    }
}

bool Painter::savePng(SDL_Surface* surface, const std::string& path, std::string& error)
{
    if (IMG_SavePNG(surface, path.c_str()) == 0)
        return true;
    error = path + ": " + IMG_GetError();
    return false;
}

bool Painter::saveJpeg(SDL_Surface* surface, const std::string& path, std::string& error)
{
    if (IMG_SaveJPG(surface, path.c_str(), 85) == 0)
        return true;
    error = path + ": " + IMG_GetError();
    return false;
}

} // namespace assetgen
