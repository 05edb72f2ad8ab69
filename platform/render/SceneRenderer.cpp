// Walking the node tree into draw commands: sprites, colour layers, labels, clipping, and the widgets.
#include "render/SceneRenderer.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextMetrics.h"
#include "engine/TextShaper.h"
#include "engine/Texture.h"
#include "render/MaskCompositor.h"
#include "render/SoftwareCanvas.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include <algorithm>
#include <cmath>

using engine::AffineTransform;
using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace render
{
namespace
{
// Turns a node tree into a flat list of draw commands, whose order is the drawing order, and runs
// it. Each collect call empties the list, sets the frame and walks the tree from the given node,
// carrying a transform to target pixels and the index of a clip rectangle held in the list. draw()
// then blackens the frame where needed and runs the list, while execute() runs it over whatever
// the target holds. Pictures and texts come from two stores, and endFrame() passes the end of a
// frame on to them and to the mask compositor.
SDL_FPoint toPixels(const AffineTransform& m, float x, float y)
{
    Vec2 p = m.apply(Vec2(x, y));
    return {p.x, p.y};
}

// Local rectangles have y up: the texture's top-left corner is the rectangle's (minX, maxY).
void setCorners(SDL_FPoint (&corners)[4], const AffineTransform& m, const Rect& r)
{
    // The corners go top-left, top-right, bottom-right, bottom-left as the picture sees them.
    // coversFrame() depends on this order when it tests the top and left edges.
    corners[0] = toPixels(m, r.getMinX(), r.getMaxY());
    corners[1] = toPixels(m, r.getMaxX(), r.getMaxY());
    corners[2] = toPixels(m, r.getMaxX(), r.getMinY());
    corners[3] = toPixels(m, r.getMinX(), r.getMinY());
}

// Multiplies two values as fractions of 255, with 127 added to round to the nearest: 200 and 140
// give (28000 + 127) / 255 = 110. A factor of 255 leaves the other value unchanged.
uint8_t times(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// The base colour's alpha is scaled by the opacity alone, since a tint carries no alpha.
SDL_Color tinted(const Color3B& tint, uint8_t opacity, const Color4B& base = Color4B::WHITE)
{
    return {times(base.r, tint.r), times(base.g, tint.g), times(base.b, tint.b), times(base.a, opacity)};
}

// Pixels per local unit along the node's y axis: how big its texts are on the target.
float verticalScale(const AffineTransform& m)
{
    // (c, d) is where the local unit y vector lands, so its length holds for rotated nodes and for
    // the negative d of the downward y axis: c = 0 and d = -2 give 2.
    return std::sqrt(m.c * m.c + m.d * m.d);
}

// Without an overlap the result has no size, which visitChildren() takes as a sign to skip the
// subtree.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out))
        return {a.x, a.y, 0, 0};
    return out;
}

SceneRenderer::PictureKind kindOf(engine::ui::TextureResType type)
{
    return type == engine::ui::TextureResType::PLIST ? SceneRenderer::PictureKind::Frame
                                                     : SceneRenderer::PictureKind::File;
}

std::string baseName(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, bool maskedClipping, SDL_Surface* softwareTarget)
    : renderer_(renderer), canvas_(softwareTarget ? std::make_unique<SoftwareCanvas>(softwareTarget) : nullptr),
      textures_(renderer, softwareTarget != nullptr), texts_(renderer, softwareTarget != nullptr)
{
    // The painter is made with masking off, so it has no compositor of its own and the
    // construction ends there. A clipping node inside a masked subtree is therefore cut to its
    // stencil's rectangle.
    if (maskedClipping)
        masks_ =
            std::make_unique<MaskCompositor>(renderer, softwareTarget != nullptr,
                                             [](SDL_Renderer* soft, SDL_Surface* work) -> std::unique_ptr<MaskPainter>
                                             { return std::make_unique<SceneRenderer>(soft, false, work); });
}

// Defined here, where MaskCompositor is a complete type, because a unique_ptr cannot delete an
// incomplete one.
SceneRenderer::~SceneRenderer() = default;

CommandCanvas* SceneRenderer::commandCanvas() const
{
    return canvas_.get();
}

// During a transition a single scene is walked, the one getVisibleScene() picks, and the cover is
// laid over it.
void SceneRenderer::collectDirector(const engine::GLView& view, const SDL_Rect& frame)
{
    engine::Director* director = engine::Director::getInstance();
    if (engine::TransitionScene* fade = director->getTransition())
    {
        collectScene(fade->getVisibleScene(director->getTransitionOutgoing()), view, frame, fade->getCoverColor(),
                     fade->getCoverOpacity());
        return;
    }
    collectScene(director->getRunningScene(), view, frame);
}

// A null scene is accepted and leaves only the cover, if that has any opacity.
void SceneRenderer::collectScene(Node* scene, const engine::GLView& view, const SDL_Rect& frame,
                                 const Color3B& coverColor, uint8_t coverOpacity)
{
    list_.clear();
    frame_ = frame;
    Rect viewport = view.getViewPortRect();
    // Design units to target pixels: scaled into the viewport, y turned downwards.
    AffineTransform toPixels;
    // The viewport's origin counts from the frame's bottom, so its y is subtracted. With scale 2,
    // a frame 640 high at y 0 and a viewport origin of zero, design y 0 lands on pixel 640 and
    // design y 320 on 640 - 2 * 320 = 0.
    toPixels.a = view.getScaleX();
    toPixels.d = -view.getScaleY();
    toPixels.tx = static_cast<float>(frame.x) + viewport.origin.x;
    toPixels.ty = static_cast<float>(frame.y + frame.h) - viewport.origin.y;
    // Each edge is rounded by itself and the size is the difference: an origin of 10.4 and a width
    // of 100.3 give edges 10 and 111, so a width of 101. A viewport larger than the frame is cut
    // to the frame below.
    int left = frame.x + static_cast<int>(std::lround(viewport.origin.x));
    int top = frame.y + frame.h - static_cast<int>(std::lround(viewport.origin.y + viewport.size.height));
    int right = frame.x + static_cast<int>(std::lround(viewport.origin.x + viewport.size.width));
    int bottom = frame.y + frame.h - static_cast<int>(std::lround(viewport.origin.y));
    int clip = list_.addClip(intersect({left, top, right - left, bottom - top}, frame));
    if (scene)
        visit(scene, toPixels, clip);
    // The cover is added last so that it lies over the whole scene. It fills the design rectangle,
    // cut to the same clip as the scene.
    if (coverOpacity > 0)
    {
        Rect design(Vec2(), view.getDesignResolutionSize());
        addFill(toPixels, design, {coverColor.r, coverColor.g, coverColor.b, coverOpacity}, clip);
    }
}

// visit() multiplies in the node's own transform, so `toPixels` has to stop at its parent. The
// clip doubles as the frame that draw() clears.
void SceneRenderer::collectNode(Node* node, const AffineTransform& toPixels, const SDL_Rect& clip)
{
    list_.clear();
    frame_ = clip;
    int index = list_.addClip(clip);
    if (node)
        visit(node, toPixels, index);
}

// The node itself is not drawn and its visibility is not asked; it must not be null. The two
// passes keep the order visit() uses, children below zero first.
void SceneRenderer::collectChildren(Node* node, const AffineTransform& nodeToPixels, const SDL_Rect& clip)
{
    list_.clear();
    frame_ = clip;
    int index = list_.addClip(clip);
    visitChildren(node, nodeToPixels, index, true);
    visitChildren(node, nodeToPixels, index, false);
}

void SceneRenderer::draw()
{
    if (canvas_)
    {
        // A first picture that covers the whole frame with no see-through pixel (a screen's background)
        // hides the clearing anyway.
        if (!coversFrame())
            canvas_->set(frame_, {0, 0, 0, 255});
    }
    else
    {
        // With blending off the black replaces the old pixels. SDL_RenderClear would ignore the
        // clip and wipe the whole target, so a filled rectangle keeps the clearing inside the
        // frame. The clip is lifted again so that later drawing does not inherit it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer_, &frame_);
        SDL_RenderFillRect(renderer_, &frame_);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    execute();
}

// Looks at the first command alone. A false answer costs one needless clearing, but a wrong true
// would leave the last frame's pixels showing, so anything uncertain counts as not covering.
bool SceneRenderer::coversFrame() const
{
    if (list_.size() == 0)
        return false;
    const DrawCommand& c = list_.commands().front();
    // A fill needs only full alpha. A picture must also be marked opaque and have its pixels at
    // hand.
    bool solid = c.color.a == 255 && (c.kind == DrawCommand::Kind::Fill || (c.opaque && c.pixels));
    // A level top edge and an upright left edge, within a hundredth of a pixel, are enough to rule
    // out rotation and skew, because an affine transform turns a rectangle into a parallelogram.
    if (!solid || std::fabs(c.corners[1].y - c.corners[0].y) > 0.01f ||
        std::fabs(c.corners[3].x - c.corners[0].x) > 0.01f)
        return false;
    // Minimum and maximum are taken because a mirrored node has its corners in the opposite order.
    SDL_Rect covered =
        SoftwareCanvas::covered(std::min(c.corners[0].x, c.corners[1].x), std::min(c.corners[0].y, c.corners[3].y),
                                std::max(c.corners[0].x, c.corners[1].x), std::max(c.corners[0].y, c.corners[3].y));
    SDL_Rect shown{0, 0, 0, 0};
    const SDL_Rect& clip = list_.clipRect(c.clip);
    if (!SDL_IntersectRect(&covered, &clip, &shown))
        return false;
    // The comparison uses what the clip leaves of the picture. In an 800x600 frame with a viewport
    // 500 high, even a full background leaves bars uncovered, so the frame is cleared.
    return shown.x <= frame_.x && shown.y <= frame_.y && shown.x + shown.w >= frame_.x + frame_.w &&
           shown.y + shown.h >= frame_.y + frame_.h;
}

void SceneRenderer::execute()
{
    list_.execute(renderer_, canvas_.get());
    // SDL may keep draw calls queued; the flush puts them into the surface, so its pixels are
    // complete when this returns.
    if (canvas_)
        SDL_RenderFlush(renderer_);
}

void SceneRenderer::endFrame()
{
    textures_.endFrame();
    texts_.endFrame();
    if (masks_)
        masks_->endFrame();
}

// --- the walk ----------------------------------------------------------------------------------------------

void SceneRenderer::visit(Node* node, const AffineTransform& parent, int clip)
{
    // A hidden node hides its whole subtree, whatever its children's own flags say.
    if (!node->isVisible())
        return;
    AffineTransform m = parent * node->getNodeToParentTransform();
    // A clipping node has no picture of its own, so visitClipping() deals with it and its children
    // completely.
    if (visitClipping(node, m, clip))
        return;
    // The narrower clip is for the children alone: the node's own picture and a scroll bar keep
    // the clip that came in.
    int childClip = clip;
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); widget && widget->clipsChildren())
        childClip = clipTo(m, Rect(Vec2(), node->getContentSize()), clip);
    // Children below zero are drawn under their parent, the others over it.
    visitChildren(node, m, childClip, true);
    drawSelf(node, m, clip);
    visitChildren(node, m, childClip, false);
    // A scroll view's bar lies over its content.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(node))
        drawScrollBar(scroll, m, clip);
}

// visit() calls this twice, and each child falls into exactly one of the passes. Children with
// orders -1, 0 and 2 give -1 in the first pass, then 0 and 2 in the second, with the parent's own
// picture between them.
void SceneRenderer::visitChildren(Node* node, const AffineTransform& m, int clip, bool negative)
{
    // An empty clip ends the walk here, so no commands are made for a subtree that cannot show.
    if (list_.clipRect(clip).w <= 0 || list_.clipRect(clip).h <= 0)
        return;
    for (Node* child : node->getSortedChildren())
    {
        if ((child->getLocalZOrder() < 0) == negative)
            visit(child, m, clip);
    }
}

// The first type that matches draws the node, and what is none of these goes on to drawWidget(). A
// plain node matches nothing there either and adds no command.
void SceneRenderer::drawSelf(Node* node, const AffineTransform& m, int clip)
{
    const Color3B& tint = node->getDisplayedColor();
    uint8_t opacity = node->getDisplayedOpacity();
    Rect content(Vec2(), node->getContentSize());
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
    {
        engine::SpriteFrame* frame = sprite->getSpriteFrame();
        // A sprite with no frame or texture draws nothing at all; the placeholder is for pictures
        // that could not be had.
        if (!frame || !frame->getTexture())
            return;
        Picture p{frame->getTexture(), frame->getRect(), frame->getTexture()->getPath()};
        // The frame is stretched over the node's content size, whatever its own size in pixels.
        addPicture(p, m, content, tint, opacity, clip, sprite->isFlippedX(), sprite->isFlippedY());
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(node))
    {
        TextStyle style;
        style.font = label->isSystemFont() ? std::string() : label->getFontName();
        style.fontSize = label->getFontSize();
        style.color = label->getTextColor();
        style.outlineWidth = label->getOutlineWidth();
        style.outlineColor = label->getOutlineColor();
        style.hAlign = label->getAlignment();
        addText(label->getString(), style, m, content, tint, opacity, clip);
        return;
    }
    if (dynamic_cast<engine::LayerColor*>(node))
    {
        addFill(m, content, tinted(tint, opacity), clip);
        return;
    }
    if (auto* shapes = dynamic_cast<engine::DrawNode*>(node))
    {
        addShapes(shapes, m, tint, opacity, clip);
        return;
    }
    drawWidget(node, m, clip);
}

// The result tells whether the node was a clipping node, not whether anything was drawn. A
// stencil's shape is tried first where masks apply, and its bounding rectangle is the fallback.
bool SceneRenderer::visitClipping(Node* node, const AffineTransform& m, int clip)
{
    auto* clipping = dynamic_cast<engine::ClippingNode*>(node);
    if (!clipping)
        return false;
    Node* stencil = clipping->getStencil();
    if (!stencil || !stencil->isVisible())
    {
        // Nothing to show through, or (inverted) nothing held back.
        if (clipping->isInverted())
        {
            visitChildren(node, m, clip, true);
            visitChildren(node, m, clip, false);
        }
        return true;
    }
    // Masks serve only clipping that is not inverted and has an alpha threshold below 1. When
    // add() finds no drawable picture in the stencil, control falls through to the rectangle.
    if (!clipping->isInverted() && clipping->getAlphaThreshold() < 1.0f && masks_)
    {
        if (masks_->add(list_, clipping, m, clip))
            return true;
    }
    SDL_Rect bounds = stencilBounds(stencil, m);
    if (!clipping->isInverted())
    {
        // A stencil with no size gives an empty clip, so its children do not show.
        int inner = intersectClip(bounds, clip);
        visitChildren(node, m, inner, true);
        visitChildren(node, m, inner, false);
        return true;
    }
    // Inverted: the children show around the stencil's rectangle, drawn once per band.
    const SDL_Rect outer = list_.clipRect(clip);
    // Top and bottom bands take the full width, and left and right fill the rows between, so none
    // overlap and a see-through child is not blended twice. An outer 100x80 at (0, 0) with a
    // stencil 40x10 at (30, 20) gives 100x20, 100x50, 30x10 and 30x10: 7600 pixels, which is 8000
    // less the stencil's 400.
    SDL_Rect bands[4] = {
        {outer.x, outer.y, outer.w, bounds.y - outer.y},
        {outer.x, bounds.y + bounds.h, outer.w, outer.y + outer.h - (bounds.y + bounds.h)},
        {outer.x, bounds.y, bounds.x - outer.x, bounds.h},
        {bounds.x + bounds.w, bounds.y, outer.x + outer.w - (bounds.x + bounds.w), bounds.h},
    };
    for (const SDL_Rect& band : bands)
    {
        // A band has no size, or a negative one, where the stencil reaches or passes that side of
        // the outer rectangle.
        if (band.w <= 0 || band.h <= 0)
            continue;
        int inner = intersectClip(band, clip);
        visitChildren(node, m, inner, true);
        visitChildren(node, m, inner, false);
    }
    return true;
}

// --- widgets -------------------------------------------------------------------------------------------------

bool SceneRenderer::drawWidget(Node* node, const AffineTransform& m, int clip)
{
    namespace ui = engine::ui;
    const Color3B& tint = node->getDisplayedColor();
    uint8_t opacity = node->getDisplayedOpacity();
    Rect content(Vec2(), node->getContentSize());
    if (auto* layout = dynamic_cast<ui::Layout*>(node))
    {
        if (layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE)
        {
            const Color3B& c = layout->getBackGroundColor();
            // The colour starts at full alpha, so the node's opacity and the background's own
            // decide the rest: 128 and 128 give 64.
            addFill(m, content, tinted(tint, times(opacity, layout->getBackGroundColorOpacity()), Color4B(c, 255)),
                    clip);
        }
        // Added after the colour, so the picture lies over it and the colour shows through its
        // transparent parts.
        if (!layout->getBackGroundImageFile().empty())
            addPicture(picture(layout->getBackGroundImageFile(), kindOf(layout->getBackGroundImageResType())), m,
                       content, tint, opacity, clip);
        return true;
    }
    if (auto* button = dynamic_cast<ui::Button*>(node))
    {
        const std::string& file = button->getCurrentFile();
        // The look tints the title as well as the picture, so a state without its own picture
        // shows on both.
        Color3B look = tint;
        // Without a picture of its own, a look still shows: pressed darker, disabled grey.
        if (!button->isBright() && button->getDisabledFile().empty())
            look = {times(tint.r, 140), times(tint.g, 140), times(tint.b, 140)};
        else if (button->isBright() && button->isHighlighted() && button->getPressedFile().empty())
            look = {times(tint.r, 200), times(tint.g, 200), times(tint.b, 200)};
        if (!file.empty())
            addPicture(picture(file, kindOf(button->getTextureResType())), m, content, look, opacity, clip);
        if (!button->getTitleText().empty())
        {
            TextStyle style;
            style.font = button->getTitleFontName();
            style.fontSize = button->getShownTitleFontSize();
            style.color = Color4B(button->getTitleColor(), 255);
            style.outlineWidth = button->getTitleOutlineWidth();
            style.outlineColor = button->getTitleOutlineColor();
            style.hAlign = button->getTitleAlignment();
            addText(button->getTitleText(), style, m, content, look, opacity, clip);
        }
        return true;
    }
    if (auto* text = dynamic_cast<ui::Text*>(node))
    {
        // This text and size are the ones already fitted to the widget; the string it was given is
        // not used here.
        const engine::TextFit& shown = text->getShownText();
        TextStyle style;
        style.font = text->getFontName();
        style.fontSize = shown.fontSize;
        style.color = text->getTextColor();
        style.outlineWidth = text->getOutlineSize();
        style.outlineColor = text->getOutlineColor();
        style.hAlign = text->getTextHorizontalAlignment();
        style.vAlign = static_cast<int>(text->getTextVerticalAlignment());
        // Asks addText() to shrink a text that comes out too large. A text that takes its size
        // from its own content has no fixed box to be kept in.
        style.keepInside = text->getOverflow() != engine::TextOverflow::NONE && !text->isIgnoreContentAdaptWithSize();
        addText(shown.text, style, m, content, tint, opacity, clip);
        return true;
    }
    if (auto* image = dynamic_cast<ui::ImageView*>(node))
    {
        if (!image->getRenderFile().empty())
            addPicture(picture(image->getRenderFile(), kindOf(image->getRenderFileType())), m, content, tint, opacity,
                       clip);
        return true;
    }
    if (auto* box = dynamic_cast<ui::CheckBox*>(node))
    {
        bool bright = box->isBright();
        // The disabled picture comes first, then the selected one, which a mere highlight also
        // brings up. A state whose file is empty falls on to the next, down to the plain box.
        std::string shown = box->getBoxFile();
        if (!bright && !box->getBoxDisabledFile().empty())
            shown = box->getBoxDisabledFile();
        else if ((box->isSelected() || box->isHighlighted()) && !box->getBoxSelectedFile().empty())
            shown = box->getBoxSelectedFile();
        if (!shown.empty())
            addPicture(picture(shown, PictureKind::Either), m, content, tint, opacity, clip);
        // The tick follows the selection alone; a highlight changes the box but adds no tick.
        if (box->isSelected())
        {
            const std::string& tick =
                !bright && !box->getCheckDisabledFile().empty() ? box->getCheckDisabledFile() : box->getCheckFile();
            if (!tick.empty())
                addPicture(picture(tick, PictureKind::Either), m, content, tint, opacity, clip);
        }
        return true;
    }
    if (auto* bar = dynamic_cast<ui::LoadingBar*>(node))
    {
        float part = std::clamp(bar->getPercent() / 100.0f, 0.0f, 1.0f);
        if (!bar->getRenderFile().empty() && part > 0)
        {
            // The two crops mark the filled range across the width. At 30 percent a LEFT bar shows
            // 0 to 0.3, and any other direction shows 0.7 to 1.
            bool left = bar->getDirection() == ui::LoadingBar::Direction::LEFT;
            addPicture(picture(bar->getRenderFile(), PictureKind::Either), m, content, tint, opacity, clip, false,
                       false, left ? part : 1.0f, left ? 0.0f : 1.0f - part);
        }
        return true;
    }
    if (auto* field = dynamic_cast<ui::TextField*>(node))
    {
        bool empty = field->getString().empty();
        TextStyle style;
        style.font = field->getFontName();
        style.fontSize = field->getFontSize();
        style.color = empty ? field->getPlaceHolderColor() : field->getTextColor();
        style.outlineWidth = field->getOutlineSize();
        style.outlineColor = field->getOutlineColor();
        style.hAlign = field->getTextHorizontalAlignment();
        style.vAlign = static_cast<int>(field->getTextVerticalAlignment());
        addText(field->getDescriptionText(), style, m, content, tint, opacity, clip);
        if (field->getAttachWithIME())
        {
            // The caret after the typed text (at the start while empty).
            engine::Size typed =
                empty ? engine::Size() : engine::measureText(field->getDescriptionText(), style.font, style.fontSize);
            // The caret stands where the text ends. Centred text runs from (W - t) / 2 to (W + t)
            // / 2, so a width of 200 with 60 of text puts the caret at 130.
            float x = style.hAlign == engine::TextHAlignment::LEFT    ? typed.width
                      : style.hAlign == engine::TextHAlignment::RIGHT ? content.size.width
                                                                      : (content.size.width + typed.width) / 2;
            float h = style.fontSize * 1.1f;
            // Local y points up and this is the caret's lower edge, so top alignment (0) subtracts
            // the caret's height and bottom alignment (2) is zero.
            float y = style.vAlign == 0   ? content.size.height - h
                      : style.vAlign == 2 ? 0
                                          : (content.size.height - h) / 2;
            // The caret is 2 units wide and is held inside the right edge when the text is longer
            // than the box. The inner maximum keeps that limit from going negative in a box
            // narrower than the caret.
            addFill(m, Rect(std::min(x, std::max(0.0f, content.size.width - 2)), y, 2, h),
                    tinted(tint, opacity, style.color), clip);
        }
        return true;
    }
    if (auto* edit = dynamic_cast<ui::EditBox*>(node))
    {
        if (!edit->getBackgroundFile().empty())
            addPicture(picture(edit->getBackgroundFile(), PictureKind::Either), m, content, tint, opacity, clip);
        bool empty = edit->getText().empty();
        TextStyle style;
        style.font = edit->getFontName();
        style.fontSize = empty ? edit->getPlaceholderFontSize() : edit->getFontSize();
        style.color = empty ? edit->getPlaceholderFontColor() : edit->getFontColor();
        style.hAlign = engine::TextHAlignment::LEFT;
        // The text sits inside the box's frame, as the device's edit field does.
        float pad = std::min(10.0f, content.size.width / 10);
        // A box 200 wide gets 10 of padding on each side and 180 for the text; one 50 wide gets 5
        // and 40.
        Rect inside(pad, 0, std::max(0.0f, content.size.width - 2 * pad), content.size.height);
        // The clip is the whole box, not the padded part, so a long text may run over the right
        // padding but is cut at the edge.
        int inner = clipTo(m, content, clip);
        std::string shown = edit->getDescriptionText();
        addText(shown, style, m, inside, tint, opacity, inner);
        if (edit->isEditing())
        {
            // While the box is empty the shown text is the placeholder, which is not measured, so
            // the caret waits at the left padding.
            float x = pad + (empty ? 0 : engine::measureText(shown, style.font, style.fontSize).width);
            float h = style.fontSize * 1.1f;
            addFill(m, Rect(std::min(x, std::max(0.0f, content.size.width - 2)), (content.size.height - h) / 2, 2, h),
                    tinted(tint, opacity, style.color), inner);
        }
        return true;
    }
    // Not a widget with a picture of its own. drawSelf() ignores the result.
    return false;
}

void SceneRenderer::drawScrollBar(engine::ui::ScrollView* scroll, const AffineTransform& m, int clip)
{
    uint8_t opacity = scroll->getDisplayedOpacity();
    Rect content(Vec2(), scroll->getContentSize());
    // With auto-hide on, the bar shows only during a drag or an automatic scroll.
    if (scroll->isScrollBarEnabled() &&
        (!scroll->isScrollBarAutoHideEnabled() || scroll->isDragging() || scroll->isAutoScrolling()))
    {
        // A thin bar along the right (or bottom) edge showing which part of the content is in view.
        const engine::Size& inner = scroll->getInnerContainerSize();
        const Vec2& at = scroll->getInnerContainerPosition();
        SDL_Color bar{255, 255, 255, times(opacity, scroll->getScrollBarOpacity())};
        float thickness = 6;
        if (inner.height > content.size.height && content.size.height > 0)
        {
            // The bar takes the same share of the view as the view takes of the content. A view
            // 200 high over content 800 high gives a length of 50; a container at y -600 puts the
            // bar at 150, its top end at 200, and one at y 0 puts it at the bottom.
            float length = content.size.height * content.size.height / inner.height;
            float y = -at.y / inner.height * content.size.height;
            addFill(m, Rect(content.size.width - thickness - 2, y, thickness, length), bar, clip);
        }
        else if (inner.width > content.size.width && content.size.width > 0)
        {
            // Reached only when no vertical bar is drawn, so a view that scrolls both ways shows
            // the vertical one alone.
            float length = content.size.width * content.size.width / inner.width;
            float x = -at.x / inner.width * content.size.width;
            addFill(m, Rect(x, 2, length, thickness), bar, clip);
        }
    }
}

// --- pictures --------------------------------------------------------------------------------------------------

SceneRenderer::Picture SceneRenderer::picture(const std::string& name, PictureKind kind)
{
    // Returned without a texture, this makes addPicture() draw the placeholder, labelled with the
    // name.
    Picture p;
    p.name = name;
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (kind == PictureKind::Either)
    {
        // Widgets that do not keep where their picture comes from: a file when one was loaded or exists, else
        // a frame of a loaded sheet. (A widget loads its picture when it is given one, so a missing file is
        // already in the texture cache as a placeholder and is not taken for a frame.) The answer holds until
        // the sheets change.
        auto it = either_.find(name);
        // The frame count stored with the answer tells when it was given: a different count now
        // means the question is asked again.
        if (it == either_.end() || it->second.second != frames->size())
        {
            bool isFile = engine::TextureCache::getInstance()->getTextureForKey(name) != nullptr ||
                          engine::FileUtils::getInstance()->isFileExist(name);
            it = either_.insert_or_assign(name, std::make_pair(isFile, frames->size())).first;
        }
        kind = it->second.first ? PictureKind::File : PictureKind::Frame;
    }
    if (kind == PictureKind::Frame)
    {
        // A failed lookup is remembered with the frame count, so a name that is drawn every frame
        // is not searched for again until the count changes.
        auto missing = missingFrames_.find(name);
        if (missing != missingFrames_.end() && missing->second == frames->size())
            return p;
        if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name))
        {
            missingFrames_.erase(name);
            p.texture = frame->getTexture();
            p.rect = frame->getRect();
            return p;
        }
        missingFrames_[name] = frames->size();
        return p;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    p.texture = texture;
    // The rectangle covers the whole texture, which is what lets neededScale() consider a smaller
    // decoded copy.
    p.rect = Rect(Vec2(), texture->getContentSize());
    return p;
}

// Stretches the picture over `local`. Both crops are fractions counted from the left edge, so a
// `cropLeft` of 0 and a `cropRight` of 1 keep the full width. A missing texture or a failed image
// gives the placeholder, which ignores crops and flips.
void SceneRenderer::addPicture(const Picture& picture, const AffineTransform& m, const Rect& local, const Color3B& tint,
                               uint8_t opacity, int clip, bool flipX, bool flipY, float cropRight, float cropLeft)
{
    if (opacity == 0 || local.size.width <= 0 || local.size.height <= 0)
        return;
    const TextureStore::Image* image =
        picture.texture ? &textures_.get(picture.texture, neededScale(picture, m, local)) : nullptr;
    if (!image || !image->texture)
    {
        addPlaceholder(picture.texture ? picture.texture->getPath() : picture.name, m, local, opacity, clip);
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    c.texture = image->texture;
    c.pixels = image->pixels;
    c.textureWidth = image->width;
    c.textureHeight = image->height;
    c.opaque = image->opaque;
    c.flipX = flipX;
    c.flipY = flipY;
    // The file's pixels, as the picture's rectangle counts them, to the decoded pixels.
    Rect source(picture.rect.origin.x * image->scale, picture.rect.origin.y * image->scale,
                picture.rect.size.width * image->scale, picture.rect.size.height * image->scale);
    Rect target = local;
    if (cropLeft > 0 || cropRight < 1)
    {
        // A part of the picture across its width (a loading bar): the same part of the place it fills.
        float from = std::clamp(cropLeft, 0.0f, 1.0f), to = std::clamp(cropRight, from, 1.0f);
        source = Rect(source.origin.x + source.size.width * from, source.origin.y, source.size.width * (to - from),
                      source.size.height);
        target = Rect(local.origin.x + local.size.width * from, local.origin.y, local.size.width * (to - from),
                      local.size.height);
        // A right crop at or before the left one is clamped to an empty range, and nothing is
        // drawn. Without this test the minimum of one source pixel below would still make a
        // command.
        if (target.size.width <= 0)
            return;
    }
    // At least one pixel is read, however thin the part. A picture 400 wide, decoded at scale 0.5
    // and cropped to its first 0.3, reads 400 * 0.5 * 0.3 = 60 pixels.
    c.source = {static_cast<int>(std::lround(source.origin.x)), static_cast<int>(std::lround(source.origin.y)),
                std::max(1, static_cast<int>(std::lround(source.size.width))),
                std::max(1, static_cast<int>(std::lround(source.size.height)))};
    setCorners(c.corners, m, target);
    c.color = tinted(tint, opacity);
    c.clip = clip;
    list_.add(c);
}

// Gives target pixels per file pixel, taking the larger direction so that neither lacks detail:
// 1000x500 shown in 500x100 pixels gives 0.5 and 0.2, so 0.5. The picture must have a texture.
float SceneRenderer::neededScale(const Picture& picture, const AffineTransform& m, const Rect& local) const
{
    // Only a whole picture is kept smaller than its file: a frame of a sheet is drawn from the sheet's
    // own pixels, so that neighbouring frames never bleed into each other.
    const engine::Texture2D* texture = picture.texture;
    const Rect& rect = picture.rect;
    // The tests for a size of zero also guard the divisions below.
    if (rect.origin.x != 0 || rect.origin.y != 0 || rect.size.width < static_cast<float>(texture->getPixelsWide()) ||
        rect.size.height < static_cast<float>(texture->getPixelsHigh()) || rect.size.width <= 0 ||
        rect.size.height <= 0)
        return 1.0f;
    SDL_Rect box = pixelBounds(m, local);
    return std::max(static_cast<float>(box.w) / rect.size.width, static_cast<float>(box.h) / rect.size.height);
}

void SceneRenderer::addPlaceholder(const std::string& name, const AffineTransform& m, const Rect& local,
                                   uint8_t opacity, int clip)
{
    // Grey inside a magenta frame, with the picture's name: a missing picture is plain to see.
    addFill(m, local, {200, 0, 200, opacity}, clip);
    SDL_Rect box = pixelBounds(m, local);
    // The border is counted in target pixels, a sixteenth of the shorter side held between 1 and
    // 4: a box of 160x48 gets 3. Dividing by the scales turns it back into local units, so it
    // looks equally thick on all sides.
    float border = std::clamp(std::min(box.w, box.h) / 16.0f, 1.0f, 4.0f);
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = verticalScale(m);
    // A node squeezed to nothing in either direction would make the divisions below fail.
    if (sx <= 0 || sy <= 0)
        return;
    Rect inner(local.origin.x + border / sx, local.origin.y + border / sy, local.size.width - 2 * border / sx,
               local.size.height - 2 * border / sy);
    if (inner.size.width > 0 && inner.size.height > 0)
        addFill(m, inner, {96, 96, 96, opacity}, clip);
    std::string label = baseName(name);
    if (label.empty() || box.w < 8 || box.h < 8)
        return;
    // A fifth of the box's height, from 8 to 18 pixels: a box 60 high gets a label of 12.
    float pixelSize = std::clamp(static_cast<float>(box.h) / 5.0f, 8.0f, 18.0f);
    // The label is laid out in target pixels, so it stays upright on a rotated node. The clip
    // narrows to the box, which cuts a name too long for it.
    addScreenText(
        label, pixelSize,
        {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w), static_cast<float>(box.h)},
        {255, 255, 255, opacity}, intersectClip(box, clip));
}

// A fill that could not show is dropped here, which also keeps coversFrame() from judging an
// invisible first command.
void SceneRenderer::addFill(const AffineTransform& m, const Rect& local, const SDL_Color& color, int clip)
{
    if (color.a == 0 || local.size.width <= 0 || local.size.height <= 0)
        return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    setCorners(c.corners, m, local);
    c.color = color;
    c.clip = clip;
    list_.add(c);
}

// Each polygon as a fan of triangles from its first vertex (the shapes drawn are convex or star-shaped
// around it), then its outline as one thin quad per edge, centred on the edge.
void SceneRenderer::addShapes(const engine::DrawNode* shapes, const AffineTransform& m, const Color3B& tint,
                              uint8_t opacity, int clip)
{
    for (const engine::DrawNode::Polygon& polygon : shapes->getPolygons())
    {
        const std::vector<Vec2>& v = polygon.vertices;
        const SDL_Color fill = tinted(tint, opacity, polygon.fill.toColor4B());
        // Every triangle of the fan starts here, so a polygon must hold at least one vertex.
        const SDL_FPoint first = toPixels(m, v[0].x, v[0].y);
        // Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4. Testing i + 1 rather than
        // subtracting from the size keeps the unsigned arithmetic from wrapping when there are
        // fewer than three.
        for (size_t i = 1; i + 1 < v.size(); ++i)
            addTriangle(first, toPixels(m, v[i].x, v[i].y), toPixels(m, v[i + 1].x, v[i + 1].y), fill, clip);
        if (polygon.borderWidth <= 0)
            continue;
        const SDL_Color border = tinted(tint, opacity, polygon.border.toColor4B());
        const float half = polygon.borderWidth / 2;
        for (size_t i = 0; i < v.size(); ++i)
        {
            const Vec2& a = v[i];
            // The remainder wraps the last edge back to the first vertex and closes the outline.
            const Vec2& b = v[(i + 1) % v.size()];
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Two equal vertices have no direction, and the division below would be by zero.
            if (length <= 0)
                continue;
            // The edge's direction turned a quarter and scaled to half the width: an edge of (3,
            // 4) with a border of 2 gives (-0.8, 0.6). It is in local units, so the border grows
            // with the node.
            const float nx = -dy / length * half, ny = dx / length * half;
            const SDL_FPoint p0 = toPixels(m, a.x + nx, a.y + ny), p1 = toPixels(m, b.x + nx, b.y + ny);
            const SDL_FPoint p2 = toPixels(m, b.x - nx, b.y - ny), p3 = toPixels(m, a.x - nx, a.y - ny);
            // The quad is cut along p0 to p2, and both triangles share that diagonal.
            addTriangle(p0, p1, p2, border, clip);
            addTriangle(p0, p2, p3, border, clip);
        }
    }
}

void SceneRenderer::addTriangle(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Color& color,
                                int clip)
{
    if (color.a == 0)
        return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangle;
    command.corners[0] = a;
    command.corners[1] = b;
    command.corners[2] = c;
    // A triangle has three corners; the third is repeated so that the fourth slot holds a real
    // point.
    command.corners[3] = c;
    command.color = color;
    command.clip = clip;
    list_.add(command);
}

// Renders the text at the size it has on the target, so it stays sharp when the node is scaled.
// The box gives the place to align in and, with `keepInside`, the limit to shrink to. The commands
// go outline, fill, colour glyphs, each drawn over the one before.
void SceneRenderer::addText(const std::string& text, const TextStyle& style, const AffineTransform& m, const Rect& box,
                            const Color3B& tint, uint8_t opacity, int clip)
{
    if (text.empty() || opacity == 0 || style.fontSize <= 0)
        return;
    float scale = verticalScale(m);
    int pixelSize = static_cast<int>(std::lround(style.fontSize * scale));
    if (pixelSize < 1)
        return;
    // A text larger than the store allows is rendered at the limit and stretched by its corners,
    // because k below is taken from the limited size.
    pixelSize = std::min(pixelSize, TextStore::kMaxPixelSize);
    // Pixels per local unit at the size the text is rendered at.
    const float k = static_cast<float>(pixelSize) / style.fontSize;
    const TextStore::TextImage* rendered = nullptr;
    float w = 0, h = 0;
    // At most four sizes are tried, and the last one rendered is used even if it is still too
    // large.
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        // The outline is scaled with the text at each try, and one that was asked for never falls
        // below a pixel.
        int outline = style.outlineWidth > 0
                          ? std::max(1, static_cast<int>(std::lround(style.outlineWidth *
                                                                     static_cast<float>(pixelSize) / style.fontSize)))
                          : 0;
        rendered = &texts_.get(text, style.font, pixelSize, outline, style.hAlign);
        if (!rendered->fill)
            return;
        w = static_cast<float>(rendered->width) / k, h = static_cast<float>(rendered->height) / k;
        // The engine fitted the text by the same layout; only the last pixel of rounding may be left over.
        float fw = static_cast<float>(rendered->fillWidth), fh = static_cast<float>(rendered->fillHeight);
        // The fill alone is measured, so an outline may reach past the box.
        if (!style.keepInside || (fw <= box.size.width * k + 1 && fh <= box.size.height * k + 1) || pixelSize == 1)
            break;
        // The box in rendered pixels over the text in pixels, the tighter direction deciding. A
        // box of 100 units at k = 2 holds 200 pixels; a text 250 wide at size 40 gives 0.8, so the
        // next try is at 32.
        float shrink = std::min(box.size.width * k / fw, box.size.height * k / fh);
        int smaller = static_cast<int>(std::floor(static_cast<float>(pixelSize) * shrink));
        // Going down by at least one makes each try differ from the last, even if rounding would
        // keep the size. k stays at the first size, so the smaller picture covers less of the box
        // and is not stretched back.
        pixelSize = std::clamp(smaller, 1, pixelSize - 1);
    }
    const TextStore::TextImage& image = *rendered;
    float x = style.hAlign == engine::TextHAlignment::LEFT    ? box.origin.x
              : style.hAlign == engine::TextHAlignment::RIGHT ? box.getMaxX() - w
                                                              : box.getMidX() - w / 2;
    // (x, y) is the lower left corner of the whole picture, outline included, in local units with
    // y up.
    float y = style.vAlign == 0 ? box.getMaxY() - h : style.vAlign == 2 ? box.origin.y : box.getMidY() - h / 2;
    if (image.outline && style.outlineColor.a > 0)
    {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Texture;
        c.texture = image.outline;
        c.pixels = image.outlineImage;
        c.textureWidth = image.width;
        c.textureHeight = image.height;
        c.source = {0, 0, image.width, image.height};
        setCorners(c.corners, m, Rect(x, y, w, h));
        c.color = tinted(tint, opacity, style.outlineColor);
        c.clip = clip;
        list_.add(c);
    }
    // The fill sits `pad` in from the left and the top of the outlined picture. With a height of
    // 30, a fill of 26 and a pad of 2 it runs from y + 2 to y + 28.
    float pad = static_cast<float>(image.outlinePixels) / k;
    float fw = static_cast<float>(image.fillWidth) / k, fh = static_cast<float>(image.fillHeight) / k;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    c.texture = image.fill;
    c.pixels = image.fillImage;
    c.textureWidth = image.fillWidth;
    c.textureHeight = image.fillHeight;
    c.source = {0, 0, image.fillWidth, image.fillHeight};
    setCorners(c.corners, m, Rect(x + pad, y + (h - fh) - pad, fw, fh));
    c.color = tinted(tint, opacity, style.color);
    c.clip = clip;
    list_.add(c);
    // The command is used again with the fill's corners and source rectangle, so the glyphs land
    // exactly on the fill.
    if (image.colour)
    {
        // Colour glyphs keep their own colours; only the text's opacity applies.
        c.texture = image.colour;
        c.pixels = image.colourImage;
        c.color = tinted(tint, opacity, Color4B(255, 255, 255, style.color.a));
        list_.add(c);
    }
}

// Centres a line in a box given in target pixels with y down; no node's scale or rotation applies.
void SceneRenderer::addScreenText(const std::string& text, float pixelSize, const SDL_FRect& box,
                                  const SDL_Color& color, int clip)
{
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, TextStore::kMaxPixelSize);
    const TextStore::TextImage& image = texts_.get(text, "", size, 0, engine::TextHAlignment::CENTER);
    if (!image.fill || color.a == 0)
        return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Texture;
    c.texture = image.fill;
    c.pixels = image.fillImage;
    c.textureWidth = image.fillWidth;
    c.textureHeight = image.fillHeight;
    c.source = {0, 0, image.fillWidth, image.fillHeight};
    // A text wider than the box gets a negative offset and sticks out equally on both sides,
    // leaving the clip to cut it.
    float x = box.x + (box.w - static_cast<float>(image.fillWidth)) / 2;
    float y = box.y + (box.h - static_cast<float>(image.fillHeight)) / 2;
    float w = static_cast<float>(image.fillWidth), h = static_cast<float>(image.fillHeight);
    // The same corner order as setCorners(), with the smaller y on top.
    c.corners[0] = {x, y};
    c.corners[1] = {x + w, y};
    c.corners[2] = {x + w, y + h};
    c.corners[3] = {x, y + h};
    c.color = color;
    c.clip = clip;
    list_.add(c);
}

// --- clips -------------------------------------------------------------------------------------------------------

SDL_Rect SceneRenderer::pixelBounds(const AffineTransform& m, const Rect& local) const
{
    // The result is upright, so a rotated rectangle is represented by the box around it.
    Rect r = m.applyToRect(local);
    // Adding a half and rounding down treats halves alike on both sides of zero: -0.5 goes to 0,
    // where lround would give -1. Edges are rounded, not sizes, so rectangles that share an edge
    // still meet: 10.4 to 20.6 becomes 10 to 21.
    int left = static_cast<int>(std::floor(r.getMinX() + 0.5f)), top = static_cast<int>(std::floor(r.getMinY() + 0.5f));
    int right = static_cast<int>(std::floor(r.getMaxX() + 0.5f)),
        bottom = static_cast<int>(std::floor(r.getMaxY() + 0.5f));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Calls itself for the children, passing its own mapping down. The result is a single rectangle,
// so gaps between the children count as part of the stencil.
SDL_Rect SceneRenderer::stencilBounds(Node* stencil, const AffineTransform& parent) const
{
    // What the stencil draws: its own rectangle and those of its visible children (a stencil may be an
    // empty node holding pictures).
    AffineTransform m = parent * stencil->getNodeToParentTransform();
    SDL_Rect bounds{0, 0, 0, 0};
    const engine::Size& size = stencil->getContentSize();
    if (size.width > 0 && size.height > 0)
        bounds = pixelBounds(m, Rect(Vec2(), size));
    for (Node* child : stencil->getChildren())
    {
        // A hidden child is left out with all it holds. The stencil's own visibility is checked by
        // visitClipping() beforehand.
        if (!child->isVisible())
            continue;
        SDL_Rect part = stencilBounds(child, m);
        if (part.w <= 0 || part.h <= 0)
            continue;
        // No size means nothing has been found yet, so the first part is taken as it is.
        if (bounds.w <= 0 || bounds.h <= 0)
            bounds = part;
        else
            SDL_UnionRect(&bounds, &part, &bounds);
    }
    return bounds;
}

// Adds a new clip and returns its index, leaving the old one as it was for the commands that refer
// to it. The new clip never reaches outside the old, so nested clips can only narrow.
int SceneRenderer::intersectClip(const SDL_Rect& rect, int clip)
{
    return list_.addClip(intersect(list_.clipRect(clip), rect));
}

// Clips are upright rectangles, so the children of a rotated widget are cut to the box around it,
// not to its slanted edges.
int SceneRenderer::clipTo(const AffineTransform& m, const Rect& local, int clip)
{
    return intersectClip(pixelBounds(m, local), clip);
}

} // namespace render
