// Composing masked pictures with a software renderer on a work surface.
#include "render/MaskCompositor.h"

#include "engine/ClippingNode.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::AffineTransform;

namespace render
{
namespace
{
// How many frames an unused picture stays in the cache; `endFrame` does the sweeping.
constexpr uint64_t kKeepFrames = 120;

// Depends on the order of its arguments, so exchanging the stencil's hash with the children's
// gives another key.
uint64_t mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}
} // namespace

// Creates no surfaces yet; they come with the first mask. The cached textures belong to `target`,
// so the compositor must be destroyed before that renderer.
MaskCompositor::MaskCompositor(SDL_Renderer* target, bool keepPixels, PainterMaker makePainter)
    : target_(target), keepPixels_(keepPixels), makePainter_(std::move(makePainter))
{
}

MaskCompositor::~MaskCompositor()
{
    for (auto& [key, entry] : cache_)
    {
        SDL_DestroyTexture(entry.texture);
        if (entry.pixels)
            SDL_FreeSurface(entry.pixels);
    }
    // The order matters: the painter was made with the software renderer and the surface, and the
    // renderer draws into the surface without owning it. Each goes before what it uses.
    inner_.reset();
    if (soft_)
        SDL_DestroyRenderer(soft_);
    if (work_)
        SDL_FreeSurface(work_);
}

// `inner_` is set last and stands for all three objects. When a step fails, nothing half-made is
// kept, so the next call tries again from the start.
bool MaskCompositor::ensureWorkSurface()
{
    if (inner_)
        return true;
    work_ = SDL_CreateRGBSurfaceWithFormat(0, kMaxSide, kMaxSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!work_)
        return false;
    soft_ = SDL_CreateSoftwareRenderer(work_);
    if (!soft_)
    {
        SDL_FreeSurface(work_);
        work_ = nullptr;
        return false;
    }
    inner_ = makePainter_(soft_, work_);
    return true;
}

// Composes the masked children into one texture, or finds it in the cache, and adds a single
// command that draws it. Every false return comes before that command is added, so `list` is then
// unchanged. Only a sprite with a loaded texture works as the stencil.
bool MaskCompositor::add(DrawList& list, engine::ClippingNode* clipping, const AffineTransform& m, int clip)
{
    auto* stencil = dynamic_cast<engine::Sprite*>(clipping->getStencil());
    if (!stencil || !stencil->getTexture() || stencil->getTexture()->isPlaceholder() || !ensureWorkSurface())
        return false;
    const engine::Size& size = stencil->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return false;
    AffineTransform ms = m * stencil->getNodeToParentTransform();
    // Composed at the size the stencil has on the target, so the picture is as sharp as drawn directly.
    float sx = std::sqrt(ms.a * ms.a + ms.b * ms.b) * size.width;
    float sy = std::sqrt(ms.c * ms.c + ms.d * ms.d) * size.height;
    // A 100 by 50 stencil shown at double scale is composed at 200 by 100. The upper bound keeps
    // the picture inside the work surface; a larger stencil is composed at the limit and stretched
    // when drawn.
    int w = std::clamp(static_cast<int>(std::lround(sx)), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::lround(sy)), 1, kMaxSide);
    // Stencil space (y up) to the composed picture's pixels (y down), and the clipping node's space into it.
    AffineTransform toPicture;
    // For that 100 by 50 stencil the scales are 2 and -2 and the offset is 100, so its top-left
    // point (0, 50) lands on pixel (0, 0) and its bottom-right point (100, 0) on (200, 100).
    toPicture.a = static_cast<float>(w) / size.width;
    toPicture.d = -static_cast<float>(h) / size.height;
    toPicture.ty = static_cast<float>(h);
    // Read from the right: a point of the clipping node goes into the stencil's space first, then
    // into the picture. `m` has no part in it, so the stencil lies upright in the picture however
    // the node is turned on the target.
    AffineTransform nodeToPicture = toPicture * stencil->getNodeToParentTransform().inverse();
    SDL_Rect area{0, 0, w, h};

    inner_->collectNode(stencil, nodeToPicture, area);
    if (inner_->drawList().size() == 0 || !inner_->drawList().commands().front().texture)
        return false;
    uint64_t key = inner_->drawList().hash();
    // The stencil's commands are drawn now only if the picture must be composed; keep a copy.
    DrawList stencilList = inner_->drawList();
    inner_->collectChildren(clipping, nodeToPicture, area);
    key = mix(key, inner_->drawList().hash());
    // Where the node sits on the target is not part of the key; `m` enters only through this size.
    // A mask that just moves keeps its picture, while one that grows is composed again.
    key = mix(key, static_cast<uint64_t>(w) << 32 | static_cast<uint64_t>(h));
    // The threshold counts in thousandths: 0.5 adds 500.
    key = mix(key, static_cast<uint64_t>(clipping->getAlphaThreshold() * 1000.0f));

    auto it = cache_.find(key);
    if (it == cache_.end())
    {
        // The children first, on a transparent ground.
        SDL_FillRect(work_, &area, 0);
        inner_->execute();
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!picture)
            return false;
        // The children are copied out because the stencil needs the same work surface next.
        SDL_BlitSurface(work_, &area, picture, nullptr);
        // Then the stencil alone, whose alpha decides which pixels stay.
        SDL_FillRect(work_, &area, 0);
        stencilList.execute(soft_, inner_->commandCanvas());
        // SDL may still hold the drawing in its queue, and the loop below reads the surface's
        // memory directly.
        SDL_RenderFlush(soft_);
        // On the scale of the alpha bytes: 0.5 becomes 127, so a stencil alpha of 128 keeps the
        // pixel and 127 removes it.
        auto threshold = static_cast<uint32_t>(std::clamp(clipping->getAlphaThreshold(), 0.0f, 1.0f) * 255.0f);
        SDL_LockSurface(picture);
        SDL_LockSurface(work_);
        for (int y = 0; y < h; ++y)
        {
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture->pixels) +
                                                    static_cast<ptrdiff_t>(y) * picture->pitch);
            const auto* mask = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(work_->pixels) +
                                                                 static_cast<ptrdiff_t>(y) * work_->pitch);
            for (int x = 0; x < w; ++x)
            {
                uint32_t a = out[x] >> 24;
                // The stencil only decides between keeping and clearing; a kept pixel has its own
                // alpha, not the stencil's. The test for zero also protects the divisions below.
                if ((mask[x] >> 24) <= threshold || a == 0)
                {
                    out[x] = 0;
                    continue;
                }
                // Drawn onto a transparent ground the colours were multiplied by their alpha once already.
                uint32_t r = std::min<uint32_t>(255, ((out[x] >> 16) & 0xFF) * 255 / a);
                // A channel of 64 at alpha 128 becomes 127. The cap is for a channel above its
                // alpha: 130 at 128 would give 258 and spill into the next channel's bits.
                uint32_t g = std::min<uint32_t>(255, ((out[x] >> 8) & 0xFF) * 255 / a);
                uint32_t b = std::min<uint32_t>(255, (out[x] & 0xFF) * 255 / a);
                out[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UnlockSurface(work_);
        SDL_UnlockSurface(picture);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, picture);
        // The surface outlives this block only when pixels are to be kept and the texture exists;
        // the cache entry then owns both.
        if (!texture || !keepPixels_)
        {
            SDL_FreeSurface(picture);
            picture = nullptr;
        }
        if (!texture)
            return false;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = cache_.emplace(key, Entry{texture, picture, frame_}).first;
    }
    it->second.lastUsed = frame_;

    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    c.texture = it->second.texture;
    c.pixels = it->second.pixels;
    c.textureWidth = w;
    c.textureHeight = h;
    c.source = area;
    // The stencil's y axis points up, so its top edge is at `size.height`. The full transform,
    // rotation and skew included, is applied only here, to the corners of the upright picture.
    engine::Vec2 tl = ms.apply({0, size.height}), tr = ms.apply({size.width, size.height});
    engine::Vec2 br = ms.apply({size.width, 0}), bl = ms.apply({0, 0});
    c.corners[0] = {tl.x, tl.y};
    c.corners[1] = {tr.x, tr.y};
    c.corners[2] = {br.x, br.y};
    c.corners[3] = {bl.x, bl.y};
    c.clip = clip;
    list.add(c);
    return true;
}

// Advances the frame count that the cache ages by, so it belongs once at the end of each frame.
// The sweep runs on every thirtieth call only.
void MaskCompositor::endFrame()
{
    ++frame_;
    if (inner_)
        inner_->endFrame();
    if (frame_ % 30 != 0)
        return;
    for (auto it = cache_.begin(); it != cache_.end();)
    {
        // A picture last used in frame 30 survives the sweep at 150, as 150 is not below 150, and
        // goes at 180. Pictures of the frame just ended are one frame old here and stay.
        if (it->second.lastUsed + kKeepFrames < frame_)
        {
            SDL_DestroyTexture(it->second.texture);
            if (it->second.pixels)
                SDL_FreeSurface(it->second.pixels);
            it = cache_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace render
