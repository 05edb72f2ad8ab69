// Laid-out texts drawn glyph by glyph with FreeType, and the textures they are kept as.
#include "render/TextStore.h"

#include "engine/Log.h"
#include "engine/TextShaper.h"
#include "render/SdlLibraries.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <set>

namespace render
{
namespace
{
// An unused text outlives this count by up to 59 frames, because endFrame sweeps only on every
// 60th frame. A text last used in frame 10 qualifies from frame 311 and goes at frame 360.
constexpr uint64_t kKeepFrames = 300;

// Source over target, both premultiplied (a colour glyph may overlap another).
void over(float* target, const float* source)
{
    // Premultiplied colour needs no multiplication of the source. A half-covering source {0.5, 0,
    // 0, 0.5} over opaque white gives {1, 0.5, 0.5, 1}.
    float keep = 1.0f - source[3];
    for (int i = 0; i < 4; ++i)
        target[i] = source[i] + target[i] * keep;
}

// A grey glyph bitmap over an alpha image at (left, top).
void blendGrey(std::vector<uint8_t>& alpha, int width, int height, const FT_Bitmap& bitmap, int left, int top)
{
    for (unsigned row = 0; row < bitmap.rows; ++row)
    {
        // Glyphs may reach past the image measured from the layout, so rows and columns outside it
        // are dropped here rather than written out of bounds.
        int y = top + static_cast<int>(row);
        if (y < 0 || y >= height)
            continue;
        const uint8_t* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned col = 0; col < bitmap.width; ++col)
        {
            int x = left + static_cast<int>(col);
            if (x < 0 || x >= width)
                continue;
            uint8_t& a = alpha[static_cast<size_t>(y) * width + x];
            // Coverage adds up without passing 255, so overlapping glyphs need no clamp: 128 over
            // 128 gives 128 + 128 - 64 = 192, and anything over 255 stays 255.
            a = static_cast<uint8_t>(a + line[col] - a * line[col] / 255);
        }
    }
}

// A colour glyph bitmap (premultiplied BGRA at the font's own size), scaled by `scale` and placed with its
// top-left corner at (left, top), over a premultiplied RGBA image: each target pixel takes the mean of the
// source pixels it covers.
void blendColour(std::vector<float>& colour, int width, int height, const FT_Bitmap& bitmap, float left, float top,
                 float scale)
{
    // An empty bitmap would make the upper bounds of the clamps below smaller than the lower ones,
    // and the scale is a divisor.
    if (bitmap.width == 0 || bitmap.rows == 0 || scale <= 0)
        return;
    // Floor and ceil take in the target pixels that the glyph covers only in part; the limits keep
    // the loops inside the image.
    int x0 = std::max(0, static_cast<int>(std::floor(left)));
    int y0 = std::max(0, static_cast<int>(std::floor(top)));
    int x1 = std::min(width, static_cast<int>(std::ceil(left + static_cast<float>(bitmap.width) * scale)));
    int y1 = std::min(height, static_cast<int>(std::ceil(top + static_cast<float>(bitmap.rows) * scale)));
    for (int y = y0; y < y1; ++y)
    {
        // The source rows under target row y. With scale 0.25 and top 0, row 2 takes source rows 8
        // to 11. When enlarging, the span can shrink below one row, so sy1 is held at sy0 + 1 or
        // more and the mean below never divides by zero.
        int sy0 = std::clamp(static_cast<int>(std::floor((static_cast<float>(y) - top) / scale)), 0,
                             static_cast<int>(bitmap.rows) - 1);
        int sy1 = std::clamp(static_cast<int>(std::ceil((static_cast<float>(y + 1) - top) / scale)), sy0 + 1,
                             static_cast<int>(bitmap.rows));
        for (int x = x0; x < x1; ++x)
        {
            int sx0 = std::clamp(static_cast<int>(std::floor((static_cast<float>(x) - left) / scale)), 0,
                                 static_cast<int>(bitmap.width) - 1);
            int sx1 = std::clamp(static_cast<int>(std::ceil((static_cast<float>(x + 1) - left) / scale)), sx0 + 1,
                                 static_cast<int>(bitmap.width));
            float sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
            {
                const uint8_t* line = bitmap.buffer + static_cast<ptrdiff_t>(sy) * bitmap.pitch;
                for (int sx = sx0; sx < sx1; ++sx)
                {
                    const uint8_t* p = line + sx * 4; // B G R A
                    sum[0] += p[2], sum[1] += p[1], sum[2] += p[0], sum[3] += p[3];
                }
            }
            // One division does both the averaging and the change from bytes to the range 0 to 1.
            // The source is premultiplied, so plain sums are right and transparent pixels add no
            // colour.
            float n = static_cast<float>((sy1 - sy0) * (sx1 - sx0)) * 255.0f;
            float source[4] = {sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n};
            over(&colour[(static_cast<size_t>(y) * width + x) * 4], source);
        }
    }
}

SDL_Surface* newSurface(int width, int height)
{
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

uint32_t* row(SDL_Surface* s, int y)
{
    // Rows are stepped by pitch, which counts bytes and may be larger than width * 4, so the
    // offset is applied before the cast to 32-bit pixels.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// White pixels of the given strengths.
SDL_Surface* whiteSurface(const std::vector<uint8_t>& alpha, int width, int height)
{
    // The caller owns the result. The colour stays white even where the strength is 0, so
    // filtering between neighbouring pixels does not darken the edges, and a tint at draw time
    // gives the exact colour.
    SDL_Surface* s = newSurface(width, height);
    if (!s)
        return nullptr;
    for (int y = 0; y < height; ++y)
    {
        uint32_t* line = row(s, y);
        for (int x = 0; x < width; ++x)
            line[x] = (static_cast<uint32_t>(alpha[static_cast<size_t>(y) * width + x]) << 24) | 0xFFFFFFu;
    }
    return s;
}

uint8_t toByte(float v)
{
    // The clamp comes before the conversion because dividing by alpha can land slightly above 1,
    // which would wrap round in a byte.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

TextStore::TextStore(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels)
{
    SdlLibraries::initDrawing();
    if (FT_Init_FreeType(&library_) != 0)
    {
        // With a null library face() returns null for every face, so render() skips all glyphs and
        // the destructor has no library to close.
        library_ = nullptr;
        engine::log("render: cannot start the font library");
    }
}

void TextStore::release(TextImage& image)
{
    for (SDL_Texture* texture : {image.fill, image.outline, image.colour})
        if (texture)
            SDL_DestroyTexture(texture);
    for (SDL_Surface* surface : {image.fillImage, image.outlineImage, image.colourImage})
        if (surface)
            SDL_FreeSurface(surface);
    // Clearing the pointers makes a second release of the same image harmless.
    image = TextImage{};
}

SDL_Texture* TextStore::toTexture(SDL_Surface* surface, SDL_Surface*& kept)
{
    // Takes over the surface whatever happens: it ends up in `kept` or is freed here, so callers
    // must not touch it afterwards. Pixels are kept only beside a texture that was really made.
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (keepPixels_ && texture)
        kept = surface;
    else
        SDL_FreeSurface(surface);
    return texture;
}

TextStore::~TextStore()
{
    // The textures belong to renderer_, so the store has to be destroyed before that renderer.
    for (auto& [key, entry] : texts_)
        release(entry.image);
    // Faces go before the library, since FT_Done_FreeType destroys the faces still open in it and
    // closing them afterwards would use freed memory.
    for (auto& [key, f] : faces_)
        if (f.face)
            FT_Done_Face(f.face);
    if (library_)
        FT_Done_FreeType(library_);
}

FT_Face TextStore::face(uint16_t shaperFace, int pixelSize)
{
    // One FreeType face serves all sizes of a shaper face and is switched when the size changes. A
    // failed open is remembered as null, so the file is not tried again for each glyph.
    auto it = faces_.find(shaperFace);
    if (it == faces_.end())
    {
        Face f;
        std::string path = engine::TextShaper::getInstance().facePath(shaperFace);
        if (!library_ || FT_New_Face(library_, path.c_str(), 0, &f.face) != 0)
        {
            f.face = nullptr;
            static std::set<std::string> reported;
            if (reported.insert(path).second)
                engine::log("render: cannot open the font %s", path.c_str());
        }
        // A font of pictures at fixed sizes (the colour emoji) is drawn from its first size and scaled.
        else if (!FT_IS_SCALABLE(f.face) && f.face->num_fixed_sizes > 0)
            FT_Select_Size(f.face, 0);
        it = faces_.emplace(shaperFace, f).first;
    }
    Face& f = it->second;
    // Face::pixelSize starts at 0 and get() never asks for less than 1, so the first use always
    // sets a size. Fixed-size fonts keep the size selected when they were opened.
    if (f.face && FT_IS_SCALABLE(f.face) && f.pixelSize != pixelSize)
    {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
        f.pixelSize = pixelSize;
    }
    return f.face;
}

void TextStore::render(const std::string& text, const std::string& font, int pixelSize, int outlinePixels,
                       engine::TextHAlignment alignment, TextImage& image)
{
    engine::TextShaper& shaper = engine::TextShaper::getInstance();
    // The shared pointer keeps the layout alive for the whole drawing. A layout without lines
    // leaves the image with null textures and zero sizes.
    std::shared_ptr<const engine::ShapedText> layout = shaper.shape(text, font);
    if (layout->lines.empty())
        return;
    const auto size = static_cast<float>(pixelSize);
    // The small subtraction absorbs float error: a width that comes out as 100.00001 stays 100
    // pixels instead of becoming 101. At least one pixel is kept so that a surface can be made.
    const int width = std::max(1, static_cast<int>(std::ceil(layout->widthEm() * size - 1e-3f)));
    const int height = std::max(
        1, static_cast<int>(std::ceil(static_cast<float>(layout->lines.size()) * layout->lineHeight * size - 1e-3f)));
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * height, 0);
    std::vector<float> colour; // premultiplied RGBA, made at the first colour glyph
    // The share of the spare width that goes to the left of a line. With an image of 100 pixels
    // and a centred line of 60, the line starts at 40 * 0.5 = 20.
    const float place = alignment == engine::TextHAlignment::LEFT    ? 0.0f
                        : alignment == engine::TextHAlignment::RIGHT ? 1.0f
                                                                     : 0.5f;
    for (size_t i = 0; i < layout->lines.size(); ++i)
    {
        const engine::ShapedLine& line = layout->lines[i];
        const float left = std::round((static_cast<float>(width) - line.width * size) * place);
        // Whole-pixel baselines give every line the same vertical position within the pixel grid,
        // even when lineHeight * size is a fraction.
        const float baseline = std::round((layout->ascent + static_cast<float>(i) * layout->lineHeight) * size);
        for (const engine::ShapedGlyph& g : line.glyphs)
        {
            FT_Face ft = face(g.face, pixelSize);
            if (!ft)
                continue;
            // Glyph offsets are in ems with y upwards, while image rows grow downwards, hence the
            // minus.
            const float x = left + g.x * size, y = baseline - g.y * size;
            if (shaper.faceIsColour(g.face))
            {
                if (FT_Load_Glyph(ft, g.glyph, FT_LOAD_COLOR) != 0 ||
                    ft->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
                    continue;
                // A non-empty buffer is also the sign, further down, that a colour image is
                // needed; texts without colour glyphs never pay for it.
                if (colour.empty())
                    colour.assign(static_cast<size_t>(width) * height * 4, 0.0f);
                // The bitmap comes at the font's own size, so both it and its offsets are scaled
                // to the wanted one: size 32 from a 128-pixel font gives 0.25, and a top offset of
                // 100 becomes 25.
                float ppem = ft->size ? static_cast<float>(ft->size->metrics.y_ppem) : size;
                float scale = size / std::max(1.0f, ppem);
                blendColour(colour, width, height, ft->glyph->bitmap,
                            x + static_cast<float>(ft->glyph->bitmap_left) * scale,
                            y - static_cast<float>(ft->glyph->bitmap_top) * scale, scale);
                continue;
            }
            // Embedded bitmaps are refused because only an outline can be moved by a fraction of a
            // pixel below.
            if (FT_Load_Glyph(ft, g.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
                ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
                continue;
            // The glyph's fraction of a pixel moves its outline, so that glyphs sit where the layout puts them.
            const float ix = std::floor(x), iy = std::floor(y);
            // FreeType outlines count 64 units to a pixel with y upwards. For x = 10.25 the shift
            // is 16 units right; for y = 20.5 it is 32 units down, hence the negative sign. The
            // shift must precede FT_Render_Glyph, which turns the outline into pixels.
            FT_Outline_Translate(&ft->glyph->outline, static_cast<FT_Pos>(std::lround((x - ix) * 64)),
                                 -static_cast<FT_Pos>(std::lround((y - iy) * 64)));
            if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
                ft->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
                continue;
            // The fraction is already in the bitmap, so only the whole pixel is added here.
            // bitmap_top measures up from the baseline to the first row and is therefore
            // subtracted.
            blendGrey(alpha, width, height, ft->glyph->bitmap, static_cast<int>(ix) + ft->glyph->bitmap_left,
                      static_cast<int>(iy) - ft->glyph->bitmap_top);
        }
    }
    image.fillWidth = image.width = width;
    image.fillHeight = image.height = height;
    // Made even if every glyph is a colour one; it is then fully transparent, but the outline step
    // below depends on it.
    image.fill = toTexture(whiteSurface(alpha, width, height), image.fillImage);
    if (!colour.empty())
    {
        SDL_Surface* s = newSurface(width, height);
        if (s)
        {
            for (int y = 0; y < height; ++y)
            {
                uint32_t* line = row(s, y);
                for (int x = 0; x < width; ++x)
                {
                    const float* p = &colour[(static_cast<size_t>(y) * width + x) * 4];
                    float a = p[3];
                    uint32_t argb = 0;
                    // The buffer is premultiplied, but SDL_BLENDMODE_BLEND multiplies by alpha
                    // itself, so alpha is divided out first: red 0.25 at alpha 0.5 is stored as
                    // 0.5, byte 128. Alpha 0 is skipped to avoid dividing by zero.
                    if (a > 0)
                        argb = (static_cast<uint32_t>(toByte(a)) << 24) |
                               (static_cast<uint32_t>(toByte(p[0] / a)) << 16) |
                               (static_cast<uint32_t>(toByte(p[1] / a)) << 8) | toByte(p[2] / a);
                    line[x] = argb;
                }
            }
        }
        image.colour = toTexture(s, image.colourImage);
    }
    if (outlinePixels <= 0 || !image.fill)
        return;
    // The outline: every glyph (colour ones too) grown by a disc of the outline's radius, its edge smooth.
    const int o = outlinePixels, ow = width + 2 * o, oh = height + 2 * o;
    std::vector<uint8_t> shape(alpha);
    if (!colour.empty())
        for (size_t i = 0; i < shape.size(); ++i)
            shape[i] = std::max(shape[i], toByte(colour[i * 4 + 3]));
    std::vector<std::pair<std::pair<int, int>, float>> disc;
    for (int dy = -o; dy <= o; ++dy)
        for (int dx = -o; dx <= o; ++dx)
        {
            // Full weight inside the disc, falling to 0 over one pixel at its rim. For a radius of
            // 2, distance 1.41 weighs 1, distance 2 weighs 0.5, distance 2.24 about 0.26, and the
            // corner at 2.83 is left out.
            float weight =
                std::clamp(static_cast<float>(o) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0)
                disc.push_back({{dx, dy}, weight});
        }
    std::vector<uint8_t> grown(static_cast<size_t>(ow) * oh, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint8_t a = shape[static_cast<size_t>(y) * width + x];
            if (a == 0)
                continue;
            for (const auto& [d, weight] : disc)
            {
                // Needs no bounds check: disc offsets lie in -o to o and the grown image has a
                // margin of o on each side, so the indices run from 0 to oh - 1 and ow - 1.
                uint8_t& g = grown[static_cast<size_t>(y + o + d.second) * ow + (x + o + d.first)];
                // The maximum, not a sum, keeps the many overlapping discs from building up and
                // hardening the smooth edge.
                g = std::max(g, static_cast<uint8_t>(static_cast<float>(a) * weight + 0.5f));
            }
        }
    SDL_Surface* outline = whiteSurface(grown, ow, oh);
    if (outline)
    {
        // The image takes the larger size only now that the outline surface exists; otherwise the
        // fill's size stands. fillWidth and fillHeight keep describing the inner image.
        image.width = ow;
        image.height = oh;
        image.outlinePixels = o;
    }
    image.outline = toTexture(outline, image.outlineImage);
}

std::vector<std::string> TextStore::fontFilesFor(const std::string& text, const std::string& font)
{
    engine::TextShaper& shaper = engine::TextShaper::getInstance();
    std::vector<std::string> files;
    for (const engine::ShapedLine& line : shaper.shape(text, font)->lines)
        for (const engine::ShapedGlyph& g : line.glyphs)
        {
            std::string path = shaper.facePath(g.face);
            // A search through the list keeps the order of first use, which a sorted set would
            // lose. Different faces from the same file also count once.
            if (std::find(files.begin(), files.end(), path) == files.end())
                files.push_back(path);
        }
    return files;
}

const TextStore::TextImage& TextStore::get(const std::string& text, const std::string& font, int pixelSize,
                                           int outlinePixels, engine::TextHAlignment alignment)
{
    // Clamping comes before the key is built, so requests for sizes 400 and 500 share one entry.
    // The outline is at most as wide as the text is high.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, pixelSize);
    std::string key;
    key.reserve(font.size() + text.size() + 16);
    // Size, outline and alignment sit between separators, and the text comes last because it may
    // contain any of them. Without the separators, size 12 with outline 3 and size 1 with outline
    // 23 would give the same key.
    key.append(font).push_back('\0');
    key.append(std::to_string(pixelSize)).push_back('/');
    key.append(std::to_string(outlinePixels)).push_back('/');
    key.push_back(static_cast<char>('0' + static_cast<int>(alignment)));
    key.push_back('\0');
    key.append(text);
    auto it = texts_.find(key);
    if (it != texts_.end())
    {
        it->second.lastUsed = frame_;
        return it->second.image;
    }
    TextImage image;
    // An empty text, or one that could not be drawn, is stored too, so it is not tried again each
    // frame while in use.
    if (!text.empty())
        render(text, font, pixelSize, outlinePixels, alignment, image);
    Entry& entry = texts_[key];
    // This copies raw pointers, and from here the entry alone owns them. The returned reference
    // survives later insertions into the map but not the removal of the entry in endFrame.
    entry.image = image;
    entry.lastUsed = frame_;
    return entry.image;
}

void TextStore::endFrame()
{
    ++frame_;
    if (frame_ % 60 != 0)
        return;
    for (auto it = texts_.begin(); it != texts_.end();)
    {
        // Entries used in this frame or recently are kept; the others give up their textures
        // before erase, because TextImage has no destructor to do it.
        if (it->second.lastUsed + kKeepFrames < frame_)
        {
            release(it->second.image);
            it = texts_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace render
