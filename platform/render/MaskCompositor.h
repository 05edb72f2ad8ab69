// Clipping by a picture stencil's opaque pixels: the clipping node's children are drawn off-screen, cut to
// the stencil's shape and shown as one picture, composed again only when what they show changes.
#pragma once

#include "engine/Types.h"
#include "render/DrawList.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace engine
{
class ClippingNode;
class Node;
} // namespace engine

namespace render
{

// What draws a masked subtree into the compositor's work surface: a scene renderer of its own, made by the
// scene renderer that owns the compositor (which draws masks, so each draws the other).
class MaskPainter
{
public:
    virtual ~MaskPainter() = default;
    // One subtree, `toPixels` mapping the node's parent space to the work surface's pixels.
    virtual void collectNode(engine::Node* node, const engine::AffineTransform& toPixels, const SDL_Rect& clip) = 0;
    // The children of a node, `nodeToPixels` mapping the node's own space.
    virtual void collectChildren(engine::Node* node, const engine::AffineTransform& nodeToPixels,
                                 const SDL_Rect& clip) = 0;
    virtual const DrawList& drawList() const = 0;
    // Draws the list into the work surface.
    virtual void execute() = 0;
    // The work surface's own canvas, for commands drawn straight into its pixels.
    virtual CommandCanvas* commandCanvas() const = 0;
    virtual void endFrame() = 0;
};

class MaskCompositor
{
public:
    // A painter drawing through `soft` into `work`.
    using PainterMaker = std::function<std::unique_ptr<MaskPainter>(SDL_Renderer* soft, SDL_Surface* work)>;

    // `keepPixels`: the composed pictures keep their pixels too, for a software canvas.
    MaskCompositor(SDL_Renderer* target, bool keepPixels, PainterMaker makePainter);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // Adds the masked children to the owner's draw list `list`; false when the stencil is no drawable picture
    // (the caller then clips to the stencil's rectangle). `m` maps the clipping node's space to target pixels.
    bool add(DrawList& list, engine::ClippingNode* clipping, const engine::AffineTransform& m, int clip);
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
    PainterMaker makePainter_;
    std::unique_ptr<MaskPainter> inner_;
    std::unordered_map<uint64_t, Entry> cache_;
    uint64_t frame_ = 0;
};

} // namespace render
