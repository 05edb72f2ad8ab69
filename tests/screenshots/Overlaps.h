// What a player cannot read: a shown text that overlaps another shown widget it was not placed on (a text, or
// a picture over it, or a picture whose edge it crosses), or that runs out of its own box. Worked out on the
// node tree in drawing order, with texts measured by their real fonts as the window draws them.
#pragma once

#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextShaper.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include <algorithm>
#include <string>
#include <vector>

namespace darts_test
{

// An overlap meant to be: a text whose path contains `text` over or across a widget whose path contains
// `widget` (an empty `widget`: any widget).
struct IntendedOverlay
{
    const char* text;
    const char* widget;
    const char* why;
};

// The overlays the layouts mean.
inline const std::vector<IntendedOverlay> kIntendedOverlays = {
    {"", "/Bull", "the bull effect plays over the game for a moment"},
    {"", "Panel_ready", "the start check's cards lie over the match until it starts"},
    {"Panel_ready", "", "the start check's cards lie over the match until it starts"},
    {"", "RoundAnimation", "the round banner plays over the game for a moment"},
    {"RoundAnimation", "", "the round banner plays over the game for a moment"},
    {"RoleInfoView", "RoleView", "a role's blood and hits are written on its card"},
    {"", "Button_state/#",
     "the change button's effect frames play around it; what they draw is checked apart, by its ink"},
};

class OverlapCheck
{
public:
    explicit OverlapCheck(std::vector<IntendedOverlay> intended) : intended_(std::move(intended)) {}

    // The faults of the tree below `root`, one line each; screen is the visible design area.
    std::vector<std::string> faults(engine::Node* root, const engine::Rect& screen)
    {
        items_.clear();
        stratum_ = 0;
        screen_ = screen;
        walk(root, root->getName().empty() ? "root" : root->getName(), screen, {});
        std::vector<std::string> found;
        for (size_t i = 0; i < items_.size(); ++i)
        {
            const Item& t = items_[i];
            if (!t.text)
                continue;
            if (t.ownBox.size.width > 0 && !inside(t.rect, t.ownBox))
                found.push_back(t.path + " runs out of its own box");
            for (size_t j = 0; j < items_.size(); ++j)
            {
                const Item& w = items_[j];
                if (i == j || t.stratum != w.stratum || !crosses(t.rect, w.rect) || related(t, w) ||
                    meant(t.path, w.path))
                    continue;
                // Two texts never share a place (each pair told once); a widget drawn over a text hides it;
                // one under it may be its ground, if the text stays inside it.
                if (w.text)
                {
                    if (j > i && !meant(w.path, t.path))
                        found.push_back(t.path + " overlaps the text " + w.path);
                }
                else if (j > i)
                    found.push_back(t.path + " is covered by " + w.path);
                else if (!inside(t.rect, w.rect))
                    found.push_back(t.path + " runs over the edge of " + w.path);
            }
        }
        return found;
    }

private:
    struct Item
    {
        std::string path;
        engine::Rect rect;   // where it is drawn, in world (design) units, cut to its clips
        engine::Rect ownBox; // a text's own box (empty: it has none)
        bool text = false;
        std::vector<const engine::Node*> chain; // the node and its ancestors
        // What lies under a dialog's dimming (a ground over the whole screen drawn after the screen's own)
        // is out of play while the dialog is up: only items between two such grounds are compared.
        int stratum = 0;
    };

    static bool crosses(const engine::Rect& a, const engine::Rect& b)
    {
        // A unit of slack: rounding and touching edges are no overlap.
        return a.getMinX() + 1 < b.getMaxX() && b.getMinX() + 1 < a.getMaxX() && a.getMinY() + 1 < b.getMaxY() &&
               b.getMinY() + 1 < a.getMaxY();
    }
    static bool inside(const engine::Rect& a, const engine::Rect& b)
    {
        return a.getMinX() >= b.getMinX() - 1 && a.getMaxX() <= b.getMaxX() + 1 && a.getMinY() >= b.getMinY() - 1 &&
               a.getMaxY() <= b.getMaxY() + 1;
    }
    static engine::Rect cut(const engine::Rect& a, const engine::Rect& clip)
    {
        float x0 = std::max(a.getMinX(), clip.getMinX()), y0 = std::max(a.getMinY(), clip.getMinY());
        float x1 = std::min(a.getMaxX(), clip.getMaxX()), y1 = std::min(a.getMaxY(), clip.getMaxY());
        if (x1 <= x0 || y1 <= y0)
            return engine::Rect();
        return engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    static engine::Rect world(const engine::Node* node, const engine::Rect& local)
    {
        engine::Vec2 a = node->convertToWorldSpace(local.origin);
        engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // A text is placed on its ancestors (a title on its button, a label on its panel); a widget inside a text
    // is the text's own.
    static bool related(const Item& t, const Item& w)
    {
        for (const engine::Node* n : t.chain)
            if (n == w.chain.front())
                return true;
        for (const engine::Node* n : w.chain)
            if (n == t.chain.front())
                return true;
        return false;
    }
    bool meant(const std::string& text, const std::string& widget) const
    {
        for (const IntendedOverlay& o : intended_)
            if (text.find(o.text) != std::string::npos && widget.find(o.widget) != std::string::npos)
                return true;
        return false;
    }

    // Where a text of `size` lies in `box` (local units) by its alignment.
    static engine::Rect placed(const engine::Size& size, const engine::Size& box, engine::TextHAlignment h, int v)
    {
        float x = h == engine::TextHAlignment::LEFT    ? 0
                  : h == engine::TextHAlignment::RIGHT ? box.width - size.width
                                                       : (box.width - size.width) / 2;
        float y = v == 0 ? box.height - size.height : v == 2 ? 0 : (box.height - size.height) / 2;
        return engine::Rect(x, y, size.width, size.height);
    }

    void add(const engine::Node* node, const std::string& path, const engine::Rect& local, const engine::Rect& clip,
             bool text, const engine::Rect& ownBox, const std::vector<const engine::Node*>& chain)
    {
        engine::Rect r = cut(world(node, local), clip);
        if (r.size.width <= 0 || r.size.height <= 0)
            return;
        // The ground of the whole screen (a background, a dialog's dimming) is under everything after it.
        if (!text && r.size.width >= screen_.size.width * 0.95f && r.size.height >= screen_.size.height * 0.95f)
        {
            ++stratum_;
            return;
        }
        items_.push_back({path, r, ownBox.size.width > 0 ? world(node, ownBox) : ownBox, text, chain, stratum_});
    }

    void walk(engine::Node* node, const std::string& path, const engine::Rect& clip,
              std::vector<const engine::Node*> chain)
    {
        namespace ui = engine::ui;
        if (!node->isVisible() || node->getDisplayedOpacity() == 0)
            return;
        chain.insert(chain.begin(), node);
        // A dialog's box (every dialog layout names it so) lies over the screen it was opened on.
        if (node->getName() == "dailog")
            ++stratum_;
        engine::Rect childClip = clip;
        engine::Rect content(engine::Vec2(), node->getContentSize());
        if (auto* widget = dynamic_cast<ui::Widget*>(node); widget && widget->clipsChildren())
            childClip = cut(world(node, content), clip);
        if (auto* clipping = dynamic_cast<engine::ClippingNode*>(node);
            clipping && clipping->getStencil() && !clipping->isInverted())
        {
            engine::Node* stencil = clipping->getStencil();
            childClip = cut(world(stencil, engine::Rect(engine::Vec2(), stencil->getContentSize())), clip);
        }
        auto children = [&](bool negative)
        {
            int n = 0;
            for (engine::Node* child : node->getSortedChildren())
            {
                ++n;
                if ((child->getLocalZOrder() < 0) != negative)
                    continue;
                std::string name = child->getName().empty() ? "#" + std::to_string(n) : child->getName();
                walk(child, path + "/" + name, childClip, chain);
            }
        };
        children(true);
        self(node, path, content, clip, chain);
        children(false);
    }

    void self(engine::Node* node, const std::string& path, const engine::Rect& content, const engine::Rect& clip,
              const std::vector<const engine::Node*>& chain)
    {
        namespace ui = engine::ui;
        if (auto* text = dynamic_cast<ui::Text*>(node))
        {
            const engine::TextFit& shown = text->getShownText();
            if (shown.text.empty())
                return;
            engine::Size size = engine::measureText(shown.text, text->getFontName(), shown.fontSize);
            engine::Rect at = placed(size, content.size, text->getTextHorizontalAlignment(),
                                     static_cast<int>(text->getTextVerticalAlignment()));
            bool boxed = !text->isIgnoreContentAdaptWithSize();
            add(node, path, at, clip, true, boxed ? content : engine::Rect(), chain);
            return;
        }
        if (auto* label = dynamic_cast<engine::Label*>(node))
        {
            if (!label->getString().empty())
                add(node, path, content, clip, true, engine::Rect(), chain);
            return;
        }
        if (auto* button = dynamic_cast<ui::Button*>(node))
        {
            if (!button->getCurrentFile().empty())
                add(node, path, content, clip, false, engine::Rect(), chain);
            if (!button->getTitleText().empty())
            {
                engine::Size size = engine::measureText(button->getTitleText(), button->getTitleFontName(),
                                                        button->getShownTitleFontSize());
                engine::Rect at = placed(size, content.size, button->getTitleAlignment(), 1);
                add(node, path + "(title)", at, clip, true, content, chain);
            }
            return;
        }
        if (auto* layout = dynamic_cast<ui::Layout*>(node))
        {
            if (layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE ||
                !layout->getBackGroundImageFile().empty())
                add(node, path, content, clip, false, engine::Rect(), chain);
            return;
        }
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        {
            if (sprite->getSpriteFrame())
                add(node, path, content, clip, false, engine::Rect(), chain);
            return;
        }
        bool picture = dynamic_cast<ui::ImageView*>(node) || dynamic_cast<ui::LoadingBar*>(node) ||
                       dynamic_cast<ui::CheckBox*>(node) || dynamic_cast<ui::TextField*>(node) ||
                       dynamic_cast<ui::EditBox*>(node) || dynamic_cast<engine::LayerColor*>(node);
        if (picture)
            add(node, path, content, clip, false, engine::Rect(), chain);
    }

    std::vector<IntendedOverlay> intended_;
    std::vector<Item> items_;
    engine::Rect screen_;
    int stratum_ = 0;
};

} // namespace darts_test
