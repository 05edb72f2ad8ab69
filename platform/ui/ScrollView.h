// The scroll view widget: a clipping window onto an inner container that a drag moves within its bounds.
#pragma once

#include "ui/Layout.h"

namespace engine::ui
{

class ScrollView : public Layout
{
public:
    enum class Direction
    {
        NONE,
        VERTICAL,
        HORIZONTAL,
        BOTH
    };

    static ScrollView* create();
    bool init() override;
    ~ScrollView() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    // The container of the scrolled children; never smaller than the view.
    Layout* getInnerContainer() const { return inner_; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // The inner container's place in the view, kept within the bounds: x from (view - inner) width to 0,
    // y from (view - inner) height (the top shown) to 0 (the bottom shown).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // Moves there over `seconds`, slowing down at the end when `attenuated`.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }
    // A drag is moving the content (it has gone past the few units that still count as a tap).
    bool isDragging() const { return dragging_; }

    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setScrollBarOpacity(uint8_t opacity) { scrollBarOpacity_ = opacity; }
    uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }
    void setScrollBarAutoHideEnabled(bool enabled) { scrollBarAutoHide_ = enabled; }
    bool isScrollBarAutoHideEnabled() const { return scrollBarAutoHide_; }

    // Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Lookups see the inner container's children, as a layout's author expects.
    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;
    template <class T>
    T* getChildByName(const std::string& name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);

    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    // How far (design units) a touch may move and still be a tap on a child.
    static constexpr float kChildFocusCancelOffset = 20.0f;

protected:
    class InnerContainer;
    friend class InnerContainer;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    // The inner container moved.
    virtual void onScrolled() {}
    // A child is about to leave the inner container.
    virtual void onInnerChildRemoved(Node* child) {}
    // Keeps the content's place from the top-left corner while the view or the inner size changes.
    void updateInnerLayout();

    Widget* createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    void stopAutoScroll();

    Vec2 touchStart_;
    Vec2 lastTouch_;
    bool dragging_ = false;

private:
    Vec2 clamp(const Vec2& position) const;

    Layout* inner_ = nullptr;
    Size requestedInnerSize_;
    float oldViewHeight_ = 0;
    Direction direction_ = Direction::VERTICAL;
    bool scrollBarEnabled_ = true;
    uint8_t scrollBarOpacity_ = 100;
    bool scrollBarAutoHide_ = true;
    bool autoScrolling_ = false;
    Vec2 autoStart_, autoTarget_;
    float autoDuration_ = 0, autoElapsed_ = 0;
    bool autoAttenuated_ = false;
};

} // namespace engine::ui
