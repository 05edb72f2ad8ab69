// Blending loops: four pixels at a time with SSE2, one at a time elsewhere. Colours are straight (not
// premultiplied) ARGB; a pixel over another: c = (s * a + d * (255 - a)) / 255, and the alpha as the
// over operator gives it, a + d_a * (255 - a) / 255.
#include "render/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace render
{
namespace
{
inline uint32_t div255(uint32_t v)
{
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// One source pixel, tinted by `mod` (B, G, R and alpha factors 0..255), over one target pixel.
inline uint32_t over(uint32_t s, uint32_t d, const uint32_t mod[4])
{
    uint32_t a = div255((s >> 24) * mod[3]);
    if (a == 0)
        return d;
    uint32_t inv = 255 - a;
    uint32_t b = div255(div255((s & 0xFF) * mod[0]) * a + (d & 0xFF) * inv);
    uint32_t g = div255(div255(((s >> 8) & 0xFF) * mod[1]) * a + ((d >> 8) & 0xFF) * inv);
    uint32_t r = div255(div255(((s >> 16) & 0xFF) * mod[2]) * a + ((d >> 16) & 0xFF) * inv);
    uint32_t da = a + div255((d >> 24) * inv);
    return da << 24 | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
inline __m128i div255x8(__m128i v)
{
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Two pixels (8 lanes of 16 bits: B G R A B G R A) of source over target, the source tinted by `mod` unless
// the tint is plain white at full strength.
template <bool Tinted>
inline __m128i over2(__m128i s, __m128i d, __m128i mod)
{
    if constexpr (Tinted)
        s = div255x8(_mm_mullo_epi16(s, mod));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    // The source's alpha lane becomes 255, so the target alpha comes out as the over operator's.
    s = _mm_or_si128(_mm_and_si128(s, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1)),
                     _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inv)));
}

template <bool Tinted>
inline __m128i over4(__m128i s, __m128i d, __m128i mod)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = over2<Tinted>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod);
    __m128i hi = over2<Tinted>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod);
    return _mm_packus_epi16(lo, hi);
}

// Four target pixels under one colour of one strength: the colour's share is worked out once.
inline __m128i under4(__m128i d, __m128i share, __m128i keep)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = div255x8(_mm_add_epi16(share, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)));
    __m128i hi = div255x8(_mm_add_epi16(share, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)));
    return _mm_packus_epi16(lo, hi);
}
#endif

#if defined(__SSE2__)
// One row of a picture over the target, four pixels at a time; `Straight`: the source pixels lie side by side
// (no scaling, no mirror); `Tinted`: the tint or fading applies. Returns how many pixels were done.
template <bool Straight, bool Tinted>
int blendRow(uint32_t* d, const uint32_t* s, const int* columns, int width, __m128i mod)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const uint32_t* line = s + columns[0];
    int x = 0;
    for (; x + 4 <= width; x += 4)
    {
        __m128i pixels;
        if constexpr (Straight)
            pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
        else
            pixels = _mm_set_epi32(static_cast<int>(s[columns[x + 3]]), static_cast<int>(s[columns[x + 2]]),
                                   static_cast<int>(s[columns[x + 1]]), static_cast<int>(s[columns[x]]));
        // Whole groups of see-through pixels (a picture's empty corners) leave the target as it is; whole groups
        // of solid ones at full strength replace it.
        __m128i alpha = _mm_and_si128(pixels, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF)
            continue;
        if (!Tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF)
        {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), pixels);
            continue;
        }
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), over4<Tinted>(pixels, dst, mod));
    }
    return x;
}
#endif

uint32_t* row(SDL_Surface* s, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

const uint32_t* row(const SDL_Surface* s, int y)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<ptrdiff_t>(y) * s->pitch);
}

bool nearly(float a, float b)
{
    return std::fabs(a - b) < 0.01f;
}
} // namespace

SoftwareCanvas::SoftwareCanvas(SDL_Surface* target) : target_(target) {}

SDL_Rect SoftwareCanvas::covered(float x0, float y0, float x1, float y1)
{
    int left = static_cast<int>(std::ceil(x0 - 0.5f)), right = static_cast<int>(std::ceil(x1 - 0.5f));
    int top = static_cast<int>(std::ceil(y0 - 0.5f)), bottom = static_cast<int>(std::ceil(y1 - 0.5f));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SoftwareCanvas::set(const SDL_Rect& rect, const SDL_Color& c)
{
    SDL_Rect area{0, 0, 0, 0};
    SDL_Rect whole{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&rect, &whole, &area))
        return;
    uint32_t value =
        static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    for (int y = area.y; y < area.y + area.h; ++y)
    {
        uint32_t* d = row(target_, y) + area.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i v = _mm_set1_epi32(static_cast<int>(value));
        for (; x + 4 <= area.w; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
#endif
        for (; x < area.w; ++x)
            d[x] = value;
    }
}

bool SoftwareCanvas::draw(const DrawCommand& c, const SDL_Rect& clip)
{
    if (c.kind == DrawCommand::Kind::Triangle)
        return false;
    const SDL_FPoint& p0 = c.corners[0];
    const SDL_FPoint& p1 = c.corners[1];
    const SDL_FPoint& p3 = c.corners[3];
    float ux = p1.x - p0.x, uy = p1.y - p0.y, vx = p3.x - p0.x, vy = p3.y - p0.y;
    if (!nearly(uy, 0) || !nearly(vx, 0))
        return false;
    if (c.kind == DrawCommand::Kind::Texture && !c.pixels)
        return false;
    float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    float y0 = std::min(p0.y, p3.y), y1 = std::max(p0.y, p3.y);
    SDL_Rect area = covered(x0, y0, x1, y1);
    SDL_Rect whole{0, 0, target_->w, target_->h}, limited{0, 0, 0, 0}, drawn{0, 0, 0, 0};
    if (!SDL_IntersectRect(&clip, &whole, &limited) || !SDL_IntersectRect(&area, &limited, &drawn))
        return true; // nothing of it shows
    if (c.kind == DrawCommand::Kind::Fill)
        fill(drawn, c.color);
    else
        blit(c, drawn, x0, y0, x1, y1, (ux < 0) != c.flipX, (vy < 0) != c.flipY);
    return true;
}

void SoftwareCanvas::fill(const SDL_Rect& area, const SDL_Color& c)
{
    if (c.a == 255)
    {
        set(area, c);
        return;
    }
    const uint32_t mod[4] = {255, 255, 255, c.a};
    uint32_t s = 0xFF000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    for (int y = area.y; y < area.y + area.h; ++y)
    {
        uint32_t* d = row(target_, y) + area.x;
        int x = 0;
#if defined(__SSE2__)
        const auto a = static_cast<short>(c.a);
        const __m128i share =
            _mm_set_epi16(static_cast<short>(255 * a), static_cast<short>(c.r * a), static_cast<short>(c.g * a),
                          static_cast<short>(c.b * a), static_cast<short>(255 * a), static_cast<short>(c.r * a),
                          static_cast<short>(c.g * a), static_cast<short>(c.b * a));
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
        for (; x + 4 <= area.w; x += 4)
        {
            __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), under4(dst, share, keep));
        }
#endif
        for (; x < area.w; ++x)
            d[x] = over(s, d[x], mod);
    }
}

void SoftwareCanvas::blit(const DrawCommand& c, const SDL_Rect& area, float x0, float y0, float x1, float y1,
                          bool flipH, bool flipV)
{
    const SDL_Surface* src = c.pixels;
    SDL_Rect source = c.source;
    SDL_Rect inside{0, 0, src->w, src->h};
    if (!SDL_IntersectRect(&source, &inside, &source))
        return;
    // The source pixel under each target pixel's centre (nearest), along x once for all rows.
    float scaleX = static_cast<float>(c.source.w) / (x1 - x0), scaleY = static_cast<float>(c.source.h) / (y1 - y0);
    columns_.resize(static_cast<size_t>(area.w));
    bool straight = !flipH && nearly(scaleX, 1.0f);
    for (int i = 0; i < area.w; ++i)
    {
        float t = (static_cast<float>(area.x + i) + 0.5f - x0) * scaleX;
        int sx = flipH ? c.source.x + c.source.w - 1 - static_cast<int>(t) : c.source.x + static_cast<int>(t);
        columns_[static_cast<size_t>(i)] = std::clamp(sx, source.x, source.x + source.w - 1);
        if (i > 0 && columns_[static_cast<size_t>(i)] != columns_[static_cast<size_t>(i - 1)] + 1)
            straight = false;
    }
    bool white = c.color.r == 255 && c.color.g == 255 && c.color.b == 255;
    bool copy = c.opaque && white && c.color.a == 255;
    const uint32_t mod[4] = {c.color.b, c.color.g, c.color.r, c.color.a};
#if defined(__SSE2__)
    const __m128i m =
        _mm_set_epi16(c.color.a, c.color.r, c.color.g, c.color.b, c.color.a, c.color.r, c.color.g, c.color.b);
    const bool tinted = !(white && c.color.a == 255);
    auto blend = straight ? (tinted ? &blendRow<true, true> : &blendRow<true, false>)
                          : (tinted ? &blendRow<false, true> : &blendRow<false, false>);
#endif
    for (int y = area.y; y < area.y + area.h; ++y)
    {
        float t = (static_cast<float>(y) + 0.5f - y0) * scaleY;
        int sy = flipV ? c.source.y + c.source.h - 1 - static_cast<int>(t) : c.source.y + static_cast<int>(t);
        sy = std::clamp(sy, source.y, source.y + source.h - 1);
        const uint32_t* s = row(src, sy);
        uint32_t* d = row(target_, y) + area.x;
        if (copy && straight)
        {
            std::memcpy(d, s + columns_[0], static_cast<size_t>(area.w) * 4);
            continue;
        }
        if (copy)
        {
            for (int x = 0; x < area.w; ++x)
                d[x] = s[columns_[static_cast<size_t>(x)]];
            continue;
        }
        int x = 0;
#if defined(__SSE2__)
        x = blend(d, s, columns_.data(), area.w, m);
#endif
        for (; x < area.w; ++x)
            d[x] = over(s[columns_[static_cast<size_t>(x)]], d[x], mod);
    }
}

} // namespace render
