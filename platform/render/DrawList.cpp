// Hashing and executing draw commands: axis-aligned pictures are blitted (fast in the software renderer),
// rotated or skewed ones go through triangles.
#include "render/DrawList.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace render
{
namespace
{
// Hashes byte by byte, xor before multiply, so the same values in another order give another
// result.
struct Fnv
{
    uint64_t value = 1469598103934665603ull;
    void add(const void* data, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
        {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    // Hashes the bytes of the value itself, so it is meant for single fields: a whole struct would
    // bring in its padding bytes, whose content is not defined. For floats, 0 and -0 count as
    // different.
    template <class T>
    void add(const T& v)
    {
        add(&v, sizeof v);
    }
};

// The tolerance is a hundredth of a target pixel, which absorbs the rounding of multiplied
// transforms.
bool nearly(float a, float b)
{
    return std::fabs(a - b) < 0.01f;
}
} // namespace

// Both lists go together, because the commands refer to the clips by index.
void DrawList::clear()
{
    commands_.clear();
    clips_.clear();
}

// Reuses only the most recent rectangle, so a run of commands under one clip shares an index.
// Adding A, A, B, A returns 0, 0, 1, 2.
int DrawList::addClip(const SDL_Rect& rect)
{
    if (!clips_.empty())
    {
        const SDL_Rect& last = clips_.back();
        if (last.x == rect.x && last.y == rect.y && last.w == rect.w && last.h == rect.h)
            return static_cast<int>(clips_.size() - 1);
    }
    clips_.push_back(rect);
    return static_cast<int>(clips_.size() - 1);
}

// Each command must carry a valid clip index, so at least one clip has to be added before the
// first command is hashed or executed. The texture counts by its address, not by its pixels.
uint64_t DrawList::hash() const
{
    Fnv h;
    for (const DrawCommand& c : commands_)
    {
        h.add(c.kind);
        h.add(c.opaque);
        h.add(c.flipX);
        h.add(c.flipY);
        h.add(c.texture);
        h.add(c.source.x);
        h.add(c.source.y);
        h.add(c.source.w);
        h.add(c.source.h);
        for (const SDL_FPoint& p : c.corners)
        {
            h.add(p.x);
            h.add(p.y);
        }
        h.add(c.color.r);
        h.add(c.color.g);
        h.add(c.color.b);
        h.add(c.color.a);
        // The rectangle is hashed rather than its index, so two lists that number equal clips
        // differently still compare equal.
        const SDL_Rect& clip = clips_[static_cast<size_t>(c.clip)];
        h.add(clip.x);
        h.add(clip.y);
        h.add(clip.w);
        h.add(clip.h);
    }
    return h.value;
}

// Keeps the order of the list, since later commands cover earlier ones. Commands with an empty
// clip or zero alpha are skipped, as they would leave no mark.
void DrawList::execute(SDL_Renderer* renderer, CommandCanvas* canvas) const
{
    int currentClip = -1;
    for (const DrawCommand& c : commands_)
    {
        const SDL_Rect& clip = clips_[static_cast<size_t>(c.clip)];
        if (clip.w <= 0 || clip.h <= 0 || c.color.a == 0)
            continue;
        if (canvas)
        {
            if (canvas->draw(c, clip))
                continue;
            // SDL draws this one; it must land before the canvas draws the next.
            executeOne(renderer, c, clip);
            SDL_RenderFlush(renderer);
            currentClip = -1;
            continue;
        }
        // The renderer's clip changes only when the index does, which spares a call for each
        // command in a run under one clip.
        if (c.clip != currentClip)
        {
            SDL_RenderSetClipRect(renderer, &clip);
            currentClip = c.clip;
        }
        drawOne(renderer, c);
    }
    // The clip is renderer state and would otherwise confine whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Takes the quad for a parallelogram: the edges from the top-left corner to the top-right and
// bottom-left ones decide whether it is axis-aligned, and the bottom-right corner is not looked
// at. A quarter turn counts as rotated, because its top edge is vertical.
void DrawList::drawOne(SDL_Renderer* renderer, const DrawCommand& c)
{
    const SDL_FPoint& p0 = c.corners[0];
    const SDL_FPoint& p1 = c.corners[1];
    const SDL_FPoint& p3 = c.corners[3];
    float ux = p1.x - p0.x, uy = p1.y - p0.y, vx = p3.x - p0.x, vy = p3.y - p0.y;
    bool axisAligned = nearly(uy, 0) && nearly(vx, 0);
    // Blending is left out only when no pixel can be see-through: full alpha, and either a plain
    // colour or a texture marked opaque. A fill with alpha 200 blends, as does a texture not
    // marked opaque.
    bool blend = !(c.color.a == 255 && (c.kind != DrawCommand::Kind::Texture || c.opaque));
    if (c.kind == DrawCommand::Kind::Texture)
    {
        if (!c.texture)
            return;
        SDL_SetTextureBlendMode(c.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (axisAligned)
        {
            // A mirrored quad has a negative edge, but the target rectangle needs a positive size.
            // With the left corner at 100 and the right one at 60, `ux` is -40, so the rectangle
            // starts at 60 and is 40 wide.
            SDL_FRect dst{std::fmin(p0.x, p1.x), std::fmin(p0.y, p3.y), std::fabs(ux), std::fabs(vy)};
            if (dst.w <= 0 || dst.h <= 0)
                return;
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            // Mirroring by the corners and by the command's own flag cancel each other out, hence
            // the comparison instead of an or.
            bool flipH = (ux < 0) != c.flipX, flipV = (vy < 0) != c.flipY;
            if (!flipH && !flipV)
                SDL_RenderCopyF(renderer, c.texture, &c.source, &dst);
            else
            {
                int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
                SDL_RenderCopyExF(renderer, c.texture, &c.source, &dst, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            return;
        }
        // The tint travels in the vertices here, so the modulation that an earlier blit left on
        // the texture goes back to neutral.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        // Geometry takes texture coordinates as fractions of the texture: a source at x 64, 32
        // wide, in a 256 wide texture runs from 0.25 to 0.375. The 1 avoids a division by zero
        // when the size was not set.
        float tw = static_cast<float>(c.textureWidth > 0 ? c.textureWidth : 1);
        float th = static_cast<float>(c.textureHeight > 0 ? c.textureHeight : 1);
        float u0 = static_cast<float>(c.source.x) / tw, u1 = static_cast<float>(c.source.x + c.source.w) / tw;
        float v0 = static_cast<float>(c.source.y) / th, v1 = static_cast<float>(c.source.y + c.source.h) / th;
        // Only the flags need a swap; mirrored corners already mirror the picture, as each vertex
        // is placed where its corner goes.
        if (c.flipX)
            std::swap(u0, u1);
        if (c.flipY)
            std::swap(v0, v1);
        SDL_Vertex v[4] = {{c.corners[0], c.color, {u0, v0}},
                           {c.corners[1], c.color, {u1, v0}},
                           {c.corners[2], c.color, {u1, v1}},
                           {c.corners[3], c.color, {u0, v1}}};
        // Two triangles that share the diagonal from the top-left to the bottom-right corner.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, c.texture, v, 4, indices, 6);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (c.kind == DrawCommand::Kind::Triangle)
    {
        SDL_Vertex t[3] = {
            {c.corners[0], c.color, {0, 0}}, {c.corners[1], c.color, {0, 0}}, {c.corners[2], c.color, {0, 0}}};
        SDL_RenderGeometry(renderer, nullptr, t, 3, nullptr, 0);
        return;
    }
    if (axisAligned)
    {
        SDL_FRect dst{std::fmin(p0.x, p1.x), std::fmin(p0.y, p3.y), std::fabs(ux), std::fabs(vy)};
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer, &dst);
        return;
    }
    SDL_Vertex v[4] = {{c.corners[0], c.color, {0, 0}},
                       {c.corners[1], c.color, {0, 0}},
                       {c.corners[2], c.color, {0, 0}},
                       {c.corners[3], c.color, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

// Sets the clip for this one command and removes it again, so nothing carries over between
// commands the canvas passes on.
void DrawList::executeOne(SDL_Renderer* renderer, const DrawCommand& c, const SDL_Rect& clip)
{
    SDL_RenderSetClipRect(renderer, &clip);
    drawOne(renderer, c);
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace render
