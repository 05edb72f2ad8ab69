// Clipping by a picture stencil's opaque pixels: the clipping node's children are drawn off-screen, cut to
// the stencil's shape and shown as one picture, composed again only when what they show changes.
#pragma once

#include "engine/Types.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine
{
class ClippingNode;
}

namespace render
{

class SceneRenderer;

class MaskCompositor
{
public:
    // `keepPixels`: the composed pictures keep their pixels too, for a software canvas.
    MaskCompositor(SDL_Renderer* target, bool keepPixels);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // Adds the masked children to `owner`'s draw list; false when the stencil is no drawable picture (the
    // caller then clips to the stencil's rectangle). `m` maps the clipping node's space to target pixels.
    bool add(SceneRenderer& owner, engine::ClippingNode* clipping, const engine::AffineTransform& m, int clip);
    void endFrame();
    size_t size() const { return cache_.size(); }

    // The largest composed picture, per side, in pixels.
    static constexpr int kMaxSide = 1024;

private:
    bool ensureWorkSurface();

    struct Entry
    {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* target_;
    bool keepPixels_;
    SDL_Surface* work_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
    std::unique_ptr<SceneRenderer> inner_;
    std::unordered_map<uint64_t, Entry> cache_;
    uint64_t frame_ = 0;
};

} // namespace render
