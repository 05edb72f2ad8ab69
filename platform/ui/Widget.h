// The base of every widget: touch events with their listeners, enabled/bright/highlighted states, the hit
// test, passing touches up to scrolling containers, and deep copies.
#pragma once

#include "engine/Event.h"
#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine::ui
{

// Where a picture comes from: a file, or a frame of a loaded sheet.
enum class TextureResType
{
    LOCAL,
    PLIST
};

class Widget : public Node
{
public:
    enum class TouchEventType
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELED
    };
    using ccWidgetTouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ccWidgetClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;

    // A touch that began inside gives BEGAN, then MOVED, then ENDED when it is released inside or CANCELED
    // when it is released outside (or taken over by a scrolling container). The click listener runs after
    // ENDED.
    void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }

    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Not bright: the disabled look.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // Held down by a touch that is still inside: the pressed look.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // A touch-enabled widget claims the touches that begin on it; the others let them through.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // When on, the widget's touches are also shown to the containers above it (a list view scrolls and
    // selects through its items).
    void setPropagateTouchEvents(bool propagate) { propagateTouches_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouches_; }

    // The point (scene space) lies on the widget's rectangle, which has an area.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Every clipping container above the widget shows the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // The widget could take a touch at the point now: visible with its ancestors, enabled with its widget
    // ancestors, on its rectangle and not clipped away.
    bool isTouchableAt(const Vec2& worldPoint) const;
    // A container whose children show only inside its rectangle (a panel, list or scroll view with clipping).
    virtual bool clipsChildren() const { return false; }

    // Content size: a widget that shows a picture or a text follows its size until a size is set; a set size
    // stays.
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }

    // A deep copy: the widget's properties and listeners, and copies of its children.
    Widget* clone() const;

    Widget* getWidgetParent() const { return dynamic_cast<Widget*>(parent_); }
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // A touch on `sender` (this widget or one below it) seen by a container above it.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    void onEnter() override;

    std::string getDescriptionText() const override { return {}; }

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // The touch phases as the widget reports them; subclasses add their own work (a check box toggles).
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    // Passes a touch on to the nearest widget above this one.
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    // The look changes: normal, pressed, disabled.
    virtual void onLookChanged() {}
    // The size the widget's picture or text would have.
    virtual Size getAutoRenderSize() const { return contentSize_; }
    // Takes the picture or text size when the widget follows it.
    void updateAutoSize();
    virtual void onSizeChanged() {}

    // Cloning: a new widget of the same class, then its own properties, then its children.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model) {}
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);

    // Sends the touch callback with the widget kept alive, since a callback may remove it.
    void fireTouchEvent(TouchEventType type);

    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouches_ = true;
    bool ignoreSize_ = false;
    Vec2 touchBegan_, touchMoved_, touchEnded_;

private:
    void registerTouchListener();
    void unregisterTouchListener();

    RefPtr<EventListenerTouchOneByOne> listener_;
};

// Copies a node of the engine's own kinds (node, layer, sprite, label, clipping node, widget) with its
// children; null (and a log line) for a kind it cannot copy.
Node* cloneNode(const Node* node);

} // namespace engine::ui
