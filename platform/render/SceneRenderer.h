// Draws the node tree through one SDL renderer: what the Director shows (the running scene, or the
// visible scene of a fade under its cover colour), fitted into a frame with the view's policy.
#pragma once

#include "engine/Label.h"
#include "engine/Types.h"
#include "render/DrawList.h"
#include "render/MaskCompositor.h"
#include "render/TextStore.h"
#include "render/TextureStore.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

namespace engine
{
class DrawNode;
class GLView;
class Node;
class Texture2D;
namespace ui
{
class ScrollView;
}
} // namespace engine

namespace render
{

class SoftwareCanvas;

class SceneRenderer : public MaskPainter
{
public:
    // `maskedClipping`: draw clipping nodes with a picture stencil by the stencil's opaque pixels (off for
    // the compositor's own inner renderer, which draws only rectangles). `softwareTarget`: the surface a
    // software renderer draws into, which then gets most pictures blended straight into its pixels.
    explicit SceneRenderer(SDL_Renderer* renderer, bool maskedClipping = true, SDL_Surface* softwareTarget = nullptr);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds the draw list of what the Director shows now. `frame` is where the view's frame lies in the
    // render target; the design area is placed in it as the view says (show-all: letterboxed).
    // Where a widget's picture comes from; some widgets do not keep it, so either is tried.
    enum class PictureKind
    {
        File,
        Frame,
        Either
    };

    void collectDirector(const engine::GLView& view, const SDL_Rect& frame);
    // The same for one scene (or any node drawn as a scene), with an optional cover over it.
    void collectScene(engine::Node* scene, const engine::GLView& view, const SDL_Rect& frame,
                      const engine::Color3B& coverColor = engine::Color3B::BLACK, uint8_t coverOpacity = 0);
    // One subtree drawn with a given node-to-pixels transform and clip (used for masks).
    // `toPixels` maps the node's parent space to target pixels.
    void collectNode(engine::Node* node, const engine::AffineTransform& toPixels, const SDL_Rect& clip) override;
    // The children of a node, `nodeToPixels` mapping the node's own space.
    void collectChildren(engine::Node* node, const engine::AffineTransform& nodeToPixels,
                         const SDL_Rect& clip) override;

    const DrawList& drawList() const override { return list_; }
    uint64_t hash() const { return list_.hash(); }

    // Clears the frame (black bars where the design area does not reach), then draws the list.
    void draw();
    // Draws the list only.
    void execute() override;
    SoftwareCanvas* canvas() const { return canvas_.get(); }
    CommandCanvas* commandCanvas() const override;
    // Lets go of pictures and texts unused for a while.
    void endFrame() override;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    TextureStore& textures() { return textures_; }
    TextStore& texts() { return texts_; }

    // Text drawn into a pixel rectangle of the target (the virtual board's labels): centred, white tinted
    // by `color`.
    void addScreenText(const std::string& text, float pixelSize, const SDL_FRect& box, const SDL_Color& color,
                       int clip);
    DrawList& mutableDrawList() { return list_; }

private:
    struct Picture
    {
        engine::Texture2D* texture = nullptr; // null: nothing to draw
        engine::Rect rect;                    // in the texture's pixels, from its top-left corner
        std::string name;
    };
    struct TextStyle
    {
        std::string font;
        float fontSize = 24;
        engine::Color4B color = engine::Color4B::WHITE;
        int outlineWidth = 0;
        engine::Color4B outlineColor = engine::Color4B::BLACK;
        engine::TextHAlignment hAlign = engine::TextHAlignment::CENTER;
        int vAlign = 1; // 0 top, 1 centre, 2 bottom
        // Drawn smaller where the font is wider than the engine's estimate, so as to stay inside the box.
        bool keepInside = false;
    };

    bool coversFrame() const;
    void visit(engine::Node* node, const engine::AffineTransform& parent, int clip);
    void visitChildren(engine::Node* node, const engine::AffineTransform& m, int clip, bool negative);
    void drawSelf(engine::Node* node, const engine::AffineTransform& m, int clip);
    bool visitClipping(engine::Node* node, const engine::AffineTransform& m, int clip);
    bool drawWidget(engine::Node* node, const engine::AffineTransform& m, int clip);
    void drawScrollBar(engine::ui::ScrollView* scroll, const engine::AffineTransform& m, int clip);

    Picture picture(const std::string& name, PictureKind kind);
    void addPicture(const Picture& picture, const engine::AffineTransform& m, const engine::Rect& local,
                    const engine::Color3B& tint, uint8_t opacity, int clip, bool flipX = false, bool flipY = false,
                    float cropRight = 1.0f, float cropLeft = 0.0f);
    // Target pixels per file pixel that a picture drawn over `local` needs (1 for a frame of a sheet).
    float neededScale(const Picture& picture, const engine::AffineTransform& m, const engine::Rect& local) const;
    void addPlaceholder(const std::string& name, const engine::AffineTransform& m, const engine::Rect& local,
                        uint8_t opacity, int clip);
    void addFill(const engine::AffineTransform& m, const engine::Rect& local, const SDL_Color& color, int clip);
    void addShapes(const engine::DrawNode* shapes, const engine::AffineTransform& m, const engine::Color3B& tint,
                   uint8_t opacity, int clip);
    void addTriangle(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Color& color, int clip);
    void addText(const std::string& text, const TextStyle& style, const engine::AffineTransform& m,
                 const engine::Rect& box, const engine::Color3B& tint, uint8_t opacity, int clip);

    int clipTo(const engine::AffineTransform& m, const engine::Rect& local, int clip);
    int intersectClip(const SDL_Rect& rect, int clip);
    SDL_Rect pixelBounds(const engine::AffineTransform& m, const engine::Rect& local) const;
    SDL_Rect stencilBounds(engine::Node* stencil, const engine::AffineTransform& parent) const;

    SDL_Renderer* renderer_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    TextureStore textures_;
    TextStore texts_;
    DrawList list_;
    SDL_Rect frame_{0, 0, 0, 0};
    std::unique_ptr<MaskCompositor> masks_;
    // Sheet frames found missing, with the frame cache's size then: asked again only once the cache changes,
    // since each failed lookup is a log line.
    std::map<std::string, size_t> missingFrames_;
    std::map<std::string, std::pair<bool, size_t>> either_;
};

} // namespace render
