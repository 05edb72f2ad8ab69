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

// SDL_ttf keeps one FreeType library for the whole process and is not safe to use from several threads at
// once, not even with a font per thread; SDL itself shares one list of pixel formats between all surfaces.
// Every call that opens, measures, renders or closes a font, and every one that makes, converts or frees a
// surface, takes this lock: text is drawn on one thread at a time, while the shapes are painted and the
// PNG files written side by side.
std::mutex& sdlMutex()
{
    static std::mutex m;
    return m;
}

struct Canvas
{
    SDL_Surface* s;
    SDL_Rect clip; // nothing is drawn outside

    uint8_t* at(int x, int y) const { return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4; }
    bool inside(int x, int y) const
    {
        return x >= clip.x && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h && x < s->w && y < s->h &&
               x >= 0 && y >= 0;
    }
    void put(int x, int y, Colour c, uint8_t a = 255)
    {
        if (!inside(x, y))
            return;
        uint8_t* p = at(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = a;
    }
    // Lays the colour over what is there with the coverage `a` (0 to 1).
    void blend(int x, int y, Colour c, double a)
    {
        if (a <= 0 || !inside(x, y))
            return;
        a = std::min(a, 1.0);
        uint8_t* p = at(x, y);
        const double below = p[3] / 255.0, out = a + below * (1 - a);
        if (out <= 0)
            return;
        auto mix = [&](uint8_t top, uint8_t under)
        { return static_cast<uint8_t>(std::clamp((top * a + under * below * (1 - a)) / out, 0.0, 255.0) + 0.5); };
        p[0] = mix(c.r, p[0]);
        p[1] = mix(c.g, p[1]);
        p[2] = mix(c.b, p[2]);
        p[3] = static_cast<uint8_t>(std::clamp(out * 255.0 + 0.5, 0.0, 255.0));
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

Colour towardsWhite(Colour c, double amount)
{
    auto f = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + (255 - v) * amount, 0.0, 255.0)); };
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

// --- flat shapes -----------------------------------------------------------------------------------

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
    case Shape::Ring:
        return insideEllipse(x, y, w, h);
    case Shape::Diamond:
        return insideDiamond(x, y, w, h);
    case Shape::Rect:
    case Shape::Stripes:
        return true;
    case Shape::None:
        return false;
    }
    return true;
}

// Draws the shape filled with `fill` (at `alpha`), with an opaque darker rim of `rim` pixels. A ring is its
// rim alone, thick, with nothing in the middle.
void drawShape(Canvas& c, const SDL_Rect& box, Shape shape, Colour fill, int rim, uint8_t alpha = 255)
{
    if (shape == Shape::None)
        return;
    Colour edge = shade(fill, 0.55);
    const int band = shape == Shape::Ring ? std::max(3, std::min(box.w, box.h) / 9) : rim;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x)
        {
            if (!inside(shape, x, y, box.w, box.h))
                continue;
            bool border = !inside(shape, x - band, y, box.w, box.h) || !inside(shape, x + band, y, box.w, box.h) ||
                          !inside(shape, x, y - band, box.w, box.h) || !inside(shape, x, y + band, box.w, box.h) ||
                          x < band || y < band || x >= box.w - band || y >= box.h - band;
            if (shape == Shape::Ring)
            {
                if (border)
                    c.put(box.x + x, box.y + y, fill);
                continue;
            }
            Colour colour = fill;
            // Three bands, as a plain flag.
            if (shape == Shape::Stripes && y >= box.h / 3 && y < 2 * box.h / 3)
                colour = shade(fill, 0.5);
            c.put(box.x + x, box.y + y, border ? edge : colour, border ? 255 : alpha);
        }
}

// --- drawings by distance ------------------------------------------------------------------------------
// Each drawing is a signed distance in pixels (below 0 inside); the edge is smoothed over one pixel.

double discD(double x, double y, double cx, double cy, double r)
{
    return std::hypot(x - cx, y - cy) - r;
}

double ringD(double x, double y, double cx, double cy, double r, double thickness)
{
    return std::fabs(std::hypot(x - cx, y - cy) - r) - thickness / 2;
}

double segmentD(double x, double y, double ax, double ay, double bx, double by, double thickness)
{
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - thickness / 2;
}

// A box of half sizes (hw, hh) round (cx, cy) with corners of radius r.
double boxD(double x, double y, double cx, double cy, double hw, double hh, double r)
{
    const double qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double ellipseD(double x, double y, double cx, double cy, double rx, double ry)
{
    return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
}

// The part of `box` within (rx, ry) of (cx, cy): drawings keep their work to where they can reach.
SDL_Rect around(const SDL_Rect& box, double cx, double cy, double rx, double ry)
{
    const int x0 = std::max(box.x, static_cast<int>(std::floor(cx - rx)) - 2);
    const int y0 = std::max(box.y, static_cast<int>(std::floor(cy - ry)) - 2);
    const int x1 = std::min(box.x + box.w, static_cast<int>(std::ceil(cx + rx)) + 2);
    const int y1 = std::min(box.y + box.h, static_cast<int>(std::ceil(cy + ry)) + 2);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Paints the pixels of `area` by the distance: colour where it is below 0, `outline` (when its width is
// above 0) in a band of that width round it.
template <typename Distance>
void paint(Canvas& c, const SDL_Rect& area, Distance distance, Colour colour, double alpha, Colour outline = {},
           double outlineWidth = 0)
{
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
        {
            if (!c.inside(x, y))
                continue;
            const double d = distance(x + 0.5, y + 0.5);
            if (outlineWidth > 0)
                c.blend(x, y, outline, std::clamp(outlineWidth + 0.5 - d, 0.0, 1.0) * alpha);
            c.blend(x, y, colour, std::clamp(0.5 - d, 0.0, 1.0) * alpha);
        }
}

// A person, head first along the axis `a` and across it `b` (pixels from the figure's middle), `tall`
// pixels from head to feet.
double personD(double a, double b, double tall)
{
    const double wide = tall * 0.5;
    double d = discD(b, a, 0, -tall * 0.38, tall * 0.11);
    d = std::min(d, boxD(b, a, 0, -tall * 0.09, wide * 0.3, tall * 0.17, wide * 0.12));
    for (double side : {-1.0, 1.0})
    {
        d = std::min(d, segmentD(b, a, side * wide * 0.28, -tall * 0.2, side * wide * 0.48, tall * 0.06, wide * 0.15));
        d = std::min(d, segmentD(b, a, side * wide * 0.14, tall * 0.08, side * wide * 0.2, tall * 0.44, wide * 0.18));
    }
    return d;
}

// Head and shoulders, for round pictures.
double bustD(double x, double y, double cx, double cy, double radius)
{
    return std::min(discD(x, y, cx, cy - radius * 0.22, radius * 0.3),
                    ellipseD(x, y, cx, cy + radius * 0.72, radius * 0.62, radius * 0.48));
}

double monsterD(double x, double y, double cx, double cy, double side)
{
    double d = ellipseD(x, y, cx, cy + side * 0.12, side * 0.34, side * 0.28);
    d = std::min(d, discD(x, y, cx, cy - side * 0.2, side * 0.17));
    for (double s : {-1.0, 1.0})
    {
        d = std::min(d, segmentD(x, y, cx + s * side * 0.1, cy - side * 0.3, cx + s * side * 0.2, cy - side * 0.44,
                                 side * 0.06));
        d = std::min(d, segmentD(x, y, cx + s * side * 0.3, cy + side * 0.02, cx + s * side * 0.44, cy + side * 0.22,
                                 side * 0.1));
    }
    return d;
}

void drawMonster(Canvas& c, const SDL_Rect& box, Colour colour, double lift)
{
    // Smaller than the frame, so that the horns and arms stay inside it as the body bobs.
    const double side = std::min(box.w, box.h) * 0.84;
    const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0 - lift;
    paint(
        c, around(box, cx, cy, side * 0.52, side * 0.52),
        [&](double x, double y) { return monsterD(x, y, cx, cy, side); }, colour, 1.0, shade(colour, 0.4),
        std::max(1.5, side / 60));
    const Colour eye = {250, 230, 120};
    for (double s : {-1.0, 1.0})
        paint(
            c, around(box, cx + s * side * 0.06, cy - side * 0.22, side * 0.03, side * 0.03),
            [&](double x, double y) { return discD(x, y, cx + s * side * 0.06, cy - side * 0.22, side * 0.025); }, eye,
            1.0);
}

// A standing person filling the box's height (a lying one across its width when `fallen`).
void drawPerson(Canvas& c, const SDL_Rect& box, Colour colour, bool fallen, double lift = 0)
{
    const double along = fallen ? box.w : box.h, across = fallen ? box.h : box.w;
    const double tall = std::min(along, across * 1.9) * 0.9;
    const double cx = box.x + box.w / 2.0;
    const double cy = fallen ? box.y + box.h - tall * 0.3 : box.y + box.h / 2.0 - lift;
    auto distance = [&](double x, double y)
    { return fallen ? personD(x - cx, y - cy, tall) : personD(y - cy, x - cx, tall); };
    paint(c, fallen ? around(box, cx, cy, tall * 0.52, tall * 0.32) : around(box, cx, cy, tall * 0.32, tall * 0.52),
          distance, colour, 1.0, shade(colour, 0.4), std::max(1.5, tall / 90));
}

// The Cricket marks: a slash, a cross, a circled cross; the closed and the missed target.
void drawMark(Canvas& c, const SDL_Rect& box, Drawing drawing, int marks, Colour colour)
{
    const double side = std::min(box.w, box.h);
    const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
    const double stroke = std::max(2.0, side * 0.12), edge = std::max(1.0, side * 0.03);
    const Colour dark = shade(colour, 0.3);
    if (drawing == Drawing::Miss)
    {
        paint(
            c, box, [&](double x, double y) { return ringD(x, y, cx, cy, side * 0.3, std::max(1.5, side * 0.04)); },
            colour, 0.6);
        return;
    }
    const double k = drawing == Drawing::Marks && marks < 3 ? side * 0.3 : side * 0.21;
    auto slash = [&](double x, double y) { return segmentD(x, y, cx - k, cy + k, cx + k, cy - k, stroke); };
    auto back = [&](double x, double y) { return segmentD(x, y, cx - k, cy - k, cx + k, cy + k, stroke); };
    auto ring = [&](double x, double y) { return ringD(x, y, cx, cy, side * 0.38, stroke * 0.8); };
    if (drawing == Drawing::Closed)
    {
        // A dimmed full mark on a disc: the target is out of play for everyone.
        paint(
            c, box, [&](double x, double y) { return discD(x, y, cx, cy, side * 0.44); }, shade(colour, 0.6), 0.9);
        const Colour ink = shade(colour, 0.3);
        paint(
            c, box,
            [&](double x, double y) {
                return std::min({slash(x, y), back(x, y), ring(x, y)});
            },
            ink, 1.0);
        return;
    }
    auto mark = [&](double x, double y)
    {
        double d = slash(x, y);
        if (marks >= 2)
            d = std::min(d, back(x, y));
        if (marks >= 3)
            d = std::min(d, ring(x, y));
        return d;
    };
    paint(c, box, mark, colour, 1.0, dark, edge);
}

// Splits a paragraph into lines no wider than `room` pixels at the font's size.
std::vector<std::string> wrap(TTF_Font* font, const std::string& paragraph, int room)
{
    std::vector<std::string> lines;
    std::string line, word;
    auto fits = [&](const std::string& text)
    {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w <= room;
    };
    auto flushWord = [&]()
    {
        if (word.empty())
            return;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || fits(candidate))
            line = candidate;
        else
        {
            lines.push_back(line);
            line = word;
        }
        word.clear();
    };
    for (char ch : paragraph)
    {
        if (ch == ' ')
            flushWord();
        else
            word += ch;
    }
    flushWord();
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

Painter::Painter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

Painter::~Painter()
{
    std::lock_guard<std::mutex> lock(sdlMutex());
    for (auto& [size, f] : fonts_)
        if (f)
            TTF_CloseFont(f);
}

std::vector<std::string> Painter::linesOf(const std::string& label)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= label.size())
    {
        size_t bar = label.find('|', start);
        if (bar == std::string::npos)
            bar = label.size();
        lines.push_back(label.substr(start, bar - start));
        start = bar + 1;
    }
    return lines;
}

TTF_Font* Painter::font(int pointSize)
{
    pointSize = std::clamp(pointSize, 6, 400);
    auto it = fonts_.find(pointSize);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pointSize);
    fonts_[pointSize] = f;
    return f;
}

SDL_Surface* Painter::makeSurface(int width, int height)
{
    SDL_Surface* s = nullptr;
    {
        std::lock_guard<std::mutex> lock(sdlMutex());
        s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    }
    if (s)
        SDL_memset(s->pixels, 0, static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h));
    return s;
}

bool Painter::blitText(SDL_Surface* target, TTF_Font* f, const std::string& text, int x, int y, SDL_Color colour,
                       int shadow)
{
    if (text.empty())
        return true;
    const SDL_Color dark = {0, 0, 0, 200};
    SDL_Surface* fg = TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    SDL_Surface* bg = shadow > 0 ? TTF_RenderUTF8_Blended(f, text.c_str(), dark) : nullptr;
    bool ok = fg && (shadow <= 0 || bg);
    if (ok)
    {
        SDL_SetSurfaceBlendMode(fg, SDL_BLENDMODE_BLEND);
        if (bg)
        {
            SDL_SetSurfaceBlendMode(bg, SDL_BLENDMODE_BLEND);
            SDL_Rect back = {x + shadow, y + shadow, bg->w, bg->h};
            SDL_BlitSurface(bg, nullptr, target, &back);
        }
        SDL_Rect at = {x, y, fg->w, fg->h};
        SDL_BlitSurface(fg, nullptr, target, &at);
    }
    if (fg)
        SDL_FreeSurface(fg);
    if (bg)
        SDL_FreeSurface(bg);
    return ok;
}

void Painter::drawLines(SDL_Surface* target, const SDL_Rect& box, const std::vector<std::string>& lines, int maxHeight,
                        SDL_Color colour)
{
    if (lines.empty() || box.w < 4 || box.h < 4)
        return;
    std::lock_guard<std::mutex> lock(sdlMutex());
    // TTF point sizes are close to the rendered line height; shrink once to the box's width and height.
    int size = std::max(6, maxHeight);
    TTF_Font* f = font(size);
    if (!f)
        return;
    int widest = 0;
    for (const std::string& line : lines)
    {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0)
            return;
        widest = std::max(widest, w);
    }
    const int room = box.w * 9 / 10;
    const int count = static_cast<int>(lines.size());
    int height = TTF_FontLineSkip(f) * count;
    if (widest > room || height > box.h)
    {
        double factor = std::min(widest > room ? static_cast<double>(room) / widest : 1.0,
                                 height > box.h ? static_cast<double>(box.h) / height : 1.0);
        size = std::max(6, static_cast<int>(size * factor));
        if (!(f = font(size)))
            return;
    }
    const int skip = TTF_FontLineSkip(f);
    const int shadow = std::max(1, size / 16);
    SDL_SetClipRect(target, &box);
    int y = box.y + (box.h - skip * count) / 2;
    for (const std::string& line : lines)
    {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0)
            blitText(target, f, line, box.x + (box.w - w) / 2, y, colour, shadow);
        y += skip;
    }
    SDL_SetClipRect(target, nullptr);
}

void Painter::drawHelp(SDL_Surface* target, const SDL_Rect& box, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    std::lock_guard<std::mutex> lock(sdlMutex());
    const SDL_Color heading = {240, 200, 80, 255}, body = {255, 255, 255, 255};
    // The largest sizes at which the heading and every paragraph fit the box, trying smaller ones in turn.
    for (int bodySize = std::max(12, box.w / 28); bodySize >= 12; bodySize = bodySize * 9 / 10)
    {
        const int headSize = bodySize * 2;
        TTF_Font* head = font(headSize);
        TTF_Font* text = font(bodySize);
        if (!head || !text)
            return;
        const int room = box.w * 9 / 10, left = box.x + (box.w - room) / 2;
        std::vector<std::vector<std::string>> paragraphs;
        int height = TTF_FontLineSkip(head) + bodySize;
        for (size_t i = 1; i < lines.size(); ++i)
        {
            paragraphs.push_back(wrap(text, lines[i], room));
            height += static_cast<int>(paragraphs.back().size()) * TTF_FontLineSkip(text) + bodySize / 2;
        }
        if (height > box.h && bodySize * 9 / 10 >= 12)
            continue;
        SDL_SetClipRect(target, &box);
        int w = 0, h = 0;
        int y = box.y;
        if (TTF_SizeUTF8(head, lines[0].c_str(), &w, &h) == 0)
            blitText(target, head, lines[0], box.x + (box.w - w) / 2, y, heading, std::max(1, headSize / 16));
        y += TTF_FontLineSkip(head) + bodySize;
        for (const auto& paragraph : paragraphs)
        {
            for (const std::string& line : paragraph)
            {
                blitText(target, text, line, left, y, body, 0);
                y += TTF_FontLineSkip(text);
            }
            y += bodySize / 2;
        }
        SDL_SetClipRect(target, nullptr);
        return;
    }
}

SDL_Surface* Painter::drawPicture(const PictureEntry& picture, bool opaque)
{
    SDL_Surface* s = makeSurface(picture.width, picture.height);
    if (!s)
        return nullptr;
    SDL_Rect all = {0, 0, picture.width, picture.height};
    Canvas c{s, all};
    if (opaque)
        c.fill(all, shade(picture.colour, 0.25));
    const int side = std::min(picture.width, picture.height);
    const int rim = std::max(1, side / 40);
    // A drawing lies on a dark shade of its colour, so that the drawing itself shows in the colour.
    const bool onShape =
        picture.drawing != Drawing::None && picture.drawing != Drawing::Help && picture.shape != Shape::None;
    drawShape(c, all, picture.shape, onShape ? shade(picture.colour, 0.4) : picture.colour, rim);
    switch (picture.drawing)
    {
    case Drawing::Marks:
    case Drawing::Closed:
    case Drawing::Miss:
        drawMark(c, all, picture.drawing, picture.marks, picture.colour);
        break;
    case Drawing::Figure:
        if (picture.shape == Shape::Circle)
            paint(
                c, all,
                [&](double x, double y)
                {
                    // The shoulders end at the round picture's edge.
                    if (!insideEllipse(static_cast<int>(x), static_cast<int>(y), picture.width, picture.height))
                        return 1e9;
                    return bustD(x, y, picture.width / 2.0, picture.height / 2.0, side / 2.0);
                },
                picture.colour, 1.0);
        else
        {
            const int margin = picture.shape == Shape::None ? 0 : side / 12;
            drawPerson(c, {margin, margin, picture.width - 2 * margin, picture.height - 2 * margin}, picture.colour,
                       false);
        }
        break;
    case Drawing::Fallen:
        drawPerson(c, all, picture.colour, true);
        break;
    case Drawing::Help:
    {
        const int margin = std::max(8, side / 20);
        drawHelp(s, {margin, margin, picture.width - 2 * margin, picture.height - 2 * margin}, linesOf(picture.label));
        return s;
    }
    case Drawing::None:
        break;
    }
    if (picture.label.empty())
        return s;
    const std::vector<std::string> lines = linesOf(picture.label);
    // Round shapes leave less room across their middle.
    SDL_Rect box = picture.shape == Shape::Circle || picture.shape == Shape::Diamond
                       ? SDL_Rect{picture.width / 6, picture.height / 4, picture.width * 2 / 3, picture.height / 2}
                       : SDL_Rect{rim * 2, rim * 2, picture.width - rim * 4, picture.height - rim * 4};
    const int lineHeight = std::min(side * 2 / 5, box.h * 4 / 5 / static_cast<int>(lines.size()));
    drawLines(s, box, lines, std::max(8, lineHeight), {255, 255, 255, 255});
    return s;
}

void Painter::drawFrame(SDL_Surface* sheet, int x, int y, const FrameEntry& frame, Colour base, FrameLook look)
{
    const SDL_Rect box = {x, y, frame.width, frame.height};
    Canvas c{sheet, box};
    // 0 at the first frame of the run, 1 at its last.
    const double step = frame.runLength > 1 ? static_cast<double>(frame.position) / (frame.runLength - 1) : 0.0;
    const double side = std::min(frame.width, frame.height);
    const double cx = x + frame.width / 2.0, cy = y + frame.height / 2.0;
    switch (look)
    {
    case FrameLook::Marker:
    {
        // The effect sprite lies centred on its button, so a dot below the middle runs along the button's
        // lower edge, under its title.
        const double mx = cx + (2 * step - 1) * frame.width * 0.2, my = cy + frame.height * 0.17;
        const double r = std::max(2.0, side * 0.022);
        paint(
            c, around(box, mx, my, r + 2, r + 2), [&](double px, double py) { return discD(px, py, mx, my, r); },
            {255, 255, 255}, 1.0, {20, 20, 20}, 1.0);
        break;
    }
    case FrameLook::Glow:
    {
        // A light round the rim of the card, the middle (its name and points) left clear.
        const double hw = frame.width / 2.0 - 2, hh = frame.height / 2.0 - 2, band = std::max(2.0, side * 0.05);
        const Colour light = towardsWhite(base, 0.4);
        paint(
            c, box,
            [&](double px, double py) { return std::fabs(boxD(px, py, cx, cy, hw, hh, side * 0.15)) - band / 2; },
            light, 0.25 + 0.45 * std::sin(kPi * step));
        const double angle = 2 * kPi * step - kPi / 2;
        const double mx = cx + std::cos(angle) * (hw - band / 2), my = cy + std::sin(angle) * (hh - band / 2);
        paint(
            c, around(box, mx, my, band + 1, band + 1),
            [&](double px, double py) { return discD(px, py, mx, my, band); }, {255, 255, 255}, 0.9);
        break;
    }
    case FrameLook::Heal:
    {
        const double rise = (0.5 - step) * side * 0.3;
        const double arm = side * 0.22, thick = side * 0.08;
        auto plus = [&](double px, double py)
        {
            return std::min(boxD(px, py, cx, cy + rise, arm, thick, thick * 0.5),
                            boxD(px, py, cx, cy + rise, thick, arm, thick * 0.5));
        };
        paint(
            c, box,
            [&](double px, double py) { return ringD(px, py, cx, cy, side * (0.2 + 0.25 * step), side * 0.02); },
            towardsWhite(base, 0.3), 0.6 * (1 - step));
        paint(c, box, plus, base, 0.95 - 0.45 * step, {255, 255, 255}, std::max(1.0, side * 0.015));
        break;
    }
    case FrameLook::Coin:
    {
        const double rx = std::max(1.5, side * 0.42 * std::fabs(std::cos(kPi * step))), ry = side * 0.42;
        paint(
            c, box, [&](double px, double py) { return ellipseD(px, py, cx, cy, rx, ry); }, base, 1.0, shade(base, 0.5),
            std::max(1.0, side / 32));
        if (rx > side * 0.15)
            paint(
                c, box, [&](double px, double py) { return ellipseD(px, py, cx, cy, rx * 0.6, ry * 0.6); },
                towardsWhite(base, 0.35), 1.0);
        break;
    }
    case FrameLook::Figure:
        drawPerson(c, box, base, false, std::sin(kPi * step) * frame.height * 0.04);
        break;
    case FrameLook::Monster:
        drawMonster(c, box, base, std::sin(kPi * step) * frame.height * 0.03);
        break;
    case FrameLook::Banner:
    {
        const double hw = frame.width * (0.1 + 0.38 * step), hh = frame.height * 0.18;
        paint(
            c, box, [&](double px, double py) { return boxD(px, py, cx, cy, hw, hh, hh * 0.4); }, base, 0.9,
            towardsWhite(base, 0.5), std::max(1.0, side / 40));
        break;
    }
    case FrameLook::Burst:
    {
        // A star of eight rays that grows and fades, its colour turning a little over the run.
        const Colour fill = turnHue(base, 60.0 * step);
        const double outer = side * 0.46 * (0.35 + 0.65 * step);
        auto star = [&](double px, double py)
        {
            const double dx = px - cx, dy = py - cy;
            return std::hypot(dx, dy) - outer * (0.62 + 0.38 * std::cos(8 * std::atan2(dy, dx)));
        };
        paint(c, around(box, cx, cy, outer, outer), star, fill, 0.8 * (1 - 0.55 * step));
        paint(
            c, around(box, cx, cy, outer, outer),
            [&](double px, double py) { return discD(px, py, cx, cy, outer * 0.38); }, towardsWhite(fill, 0.6),
            0.8 * (1 - 0.55 * step));
        break;
    }
    }
}

bool Painter::savePng(SDL_Surface* surface, const std::string& path, std::string& error)
{
    if (IMG_SavePNG(surface, path.c_str()) == 0)
        return true;
    error = path + ": " + IMG_GetError();
    return false;
}

void Painter::freeSurface(SDL_Surface* surface)
{
    std::lock_guard<std::mutex> lock(sdlMutex());
    SDL_FreeSurface(surface);
}

bool Painter::saveJpeg(SDL_Surface* surface, const std::string& path, std::string& error)
{
    // The JPEG writer converts the picture to a surface of its own format first.
    std::lock_guard<std::mutex> lock(sdlMutex());
    if (IMG_SaveJPG(surface, path.c_str(), 85) == 0)
        return true;
    error = path + ": " + IMG_GetError();
    return false;
}

} // namespace assetgen
