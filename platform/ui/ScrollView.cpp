// The scroll view widget.
#include "ui/ScrollView.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

// The inner container tells its scroll view when a child leaves it, whoever removes the child.
class ScrollView::InnerContainer : public Layout
{
public:
    // The link back to the view is set after creation and is a plain pointer, so it holds no
    // reference to the view; ~ScrollView clears it.
    static InnerContainer* create(ScrollView* owner)
    {
        auto* inner = createRef<InnerContainer>();
        if (inner)
            inner->owner_ = owner;
        return inner;
    }
    using Layout::addChild;
    // Tells the owner first and removes second, so onInnerChildRemoved still finds the child in
    // the container. The parent check keeps nodes that are not in this container from being
    // reported.
    void removeChild(Node* child, bool cleanup) override
    {
        if (owner_ && child && child->getParent() == this)
            owner_->onInnerChildRemoved(child);
        Layout::removeChild(child, cleanup);
    }
    ScrollView* owner_ = nullptr;
};

ScrollView* ScrollView::create()
{
    return createRef<ScrollView>();
}

bool ScrollView::init()
{
    // inner_ is still null while the base initialises, which is why setContentSize tests it before
    // laying out.
    Layout::init();
    setClippingEnabled(true);
    setTouchEnabled(true);
    inner_ = InnerContainer::create(this);
    inner_->setAnchorPoint(Vec2(0, 0));
    // The qualified call puts the container under the view itself; the view's own addChild would
    // forward to inner_ and add the container to itself.
    Layout::addChild(inner_, 0);
    return true;
}

// Cuts the back pointer before the base classes are torn down, so a child leaving the container
// later does not call into a half-destroyed view.
ScrollView::~ScrollView()
{
    if (inner_)
        static_cast<InnerContainer*>(inner_)->owner_ = nullptr;
}

void ScrollView::setDirection(Direction direction)
{
    direction_ = direction;
}

// --- children ---------------------------------------------------------------------------------------------

void ScrollView::addChild(Node* child, int localZOrder)
{
    inner_->addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    // Children of the inner container go first, then direct children of the view. The inner
    // container itself is refused, because almost every method here uses inner_ without a null
    // test.
    if (child && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else if (child != inner_)
        Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    // Empties the inner container but leaves the container in place.
    inner_->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return inner_->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const
{
    return inner_->getChildByTag(tag);
}

const std::vector<Node*>& ScrollView::getChildren() const
{
    return inner_->getChildren();
}

size_t ScrollView::getChildrenCount() const
{
    return inner_->getChildrenCount();
}

void ScrollView::removeChildByTag(int tag, bool cleanup)
{
    // Takes away at most one child per call, and does nothing when the tag is not found.
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void ScrollView::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

// --- geometry ----------------------------------------------------------------------------------------------

const Size& ScrollView::getInnerContainerSize() const
{
    return inner_->getContentSize();
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return inner_->getPosition();
}

// Limits a position so that the content covers the view. With a view 100 wide and content 300
// wide, minX is -200 and x stays within -200 to 0. Content no wider than the view gives minX 0,
// which pins it at 0 and keeps the lower bound from passing the upper one, as std::clamp requires.
Vec2 ScrollView::clamp(const Vec2& position) const
{
    const Size& inner = inner_->getContentSize();
    float minX = std::min(0.0f, contentSize_.width - inner.width);
    float minY = std::min(0.0f, contentSize_.height - inner.height);
    return Vec2(std::clamp(position.x, minX, 0.0f), std::clamp(position.y, minY, 0.0f));
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    Vec2 clamped = clamp(position);
    // A move that clamping cancels, such as dragging on past an edge, does not reach onScrolled.
    if (clamped == inner_->getPosition())
        return;
    inner_->setPosition(clamped);
    onScrolled();
}

void ScrollView::setContentSize(const Size& size)
{
    Layout::setContentSize(size);
    if (inner_)
        updateInnerLayout();
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    // The wish is stored apart from the real size, so a container stretched to fill a large view
    // can shrink back to it when the view gets smaller.
    requestedInnerSize_ = size;
    updateInnerLayout();
}

void ScrollView::updateInnerLayout()
{
    const Size oldInner = inner_->getContentSize();
    const Vec2 oldPos = inner_->getPosition();
    // How far the content is scrolled from its top-left corner: kept through the change.
    float fromLeft = -oldPos.x;
    // contentSize_ may already hold the new height here, so the height from the last layout is
    // used. A view 100 high with content 300 high at y -150 gives 50 scrolled from the top. If the
    // content grows to 500, the new y is 100 - 500 + 50 = -350, still 50 from the top.
    float fromTop = oldPos.y + oldInner.height - oldViewHeight_;
    Size inner(std::max(requestedInnerSize_.width, contentSize_.width),
               std::max(requestedInnerSize_.height, contentSize_.height));
    // Must come before clamp, which reads the container's size for its bounds.
    inner_->setContentSize(inner);
    oldViewHeight_ = contentSize_.height;
    Vec2 pos = clamp(Vec2(-fromLeft, contentSize_.height - inner.height + fromTop));
    // A change of size alone still counts as a scroll, even when the position stays the same.
    if (pos == oldPos && inner == oldInner)
        return;
    inner_->setPosition(pos);
    onScrolled();
}

void ScrollView::jumpToTop()
{
    // A running auto scroll would otherwise overwrite the jump on its next frame.
    stopAutoScroll();
    // y grows upwards, so the top shows at the lowest y: a view of 100 over content of 300 gives
    // -200.
    setInnerContainerPosition(Vec2(inner_->getPositionX(), contentSize_.height - getInnerContainerSize().height));
}

void ScrollView::jumpToBottom()
{
    stopAutoScroll();
    setInnerContainerPosition(Vec2(inner_->getPositionX(), 0));
}

void ScrollView::jumpToLeft()
{
    stopAutoScroll();
    setInnerContainerPosition(Vec2(0, inner_->getPositionY()));
}

void ScrollView::jumpToRight()
{
    stopAutoScroll();
    setInnerContainerPosition(Vec2(contentSize_.width - getInnerContainerSize().width, inner_->getPositionY()));
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    // The target is worked out once from the present sizes; a resize during the scroll does not
    // move it.
    startAutoScroll(Vec2(inner_->getPositionX(), contentSize_.height - getInnerContainerSize().height), seconds,
                    attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    startAutoScroll(Vec2(inner_->getPositionX(), 0), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated)
{
    startAutoScroll(Vec2(0, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated)
{
    startAutoScroll(Vec2(contentSize_.width - getInnerContainerSize().width, inner_->getPositionY()), seconds,
                    attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated)
{
    stopAutoScroll();
    // Zero or negative time jumps straight there, which also keeps the division by autoDuration_
    // away from zero.
    if (seconds <= 0)
    {
        setInnerContainerPosition(target);
        return;
    }
    autoScrolling_ = true;
    autoStart_ = inner_->getPosition();
    // Clamped up front, so the easing is spread over the distance that can really be travelled.
    autoTarget_ = clamp(target);
    autoDuration_ = seconds;
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
    schedule(
        [this](float)
        {
            // The scheduler hands an every-frame callback its interval (0), not the frame's time.
            autoElapsed_ += static_cast<float>(Director::getInstance()->getDeltaTime());
            // A millionth of a second absorbs the rounding of 1/60 s frames.
            float t = std::min(1.0f, (autoElapsed_ + 1e-6f) / autoDuration_);
            // Cubic slowing down: at half the time, t = 0.5 gives 1 - 0.125 = 0.875 of the way.
            float eased = autoAttenuated_ ? 1.0f - std::pow(1.0f - t, 3.0f) : t;
            bool done = t >= 1.0f;
            // The last step uses the target itself, so rounding in the interpolation cannot leave
            // the content slightly off.
            setInnerContainerPosition(done ? autoTarget_ : autoStart_ + (autoTarget_ - autoStart_) * eased);
            if (done)
                stopAutoScroll();
        },
        0, "ui.ScrollView.autoScroll");
}

void ScrollView::stopAutoScroll()
{
    // Makes the call harmless when nothing runs, so presses and jumps can call it freely.
    if (!autoScrolling_)
        return;
    autoScrolling_ = false;
    unschedule("ui.ScrollView.autoScroll");
}

// --- touches ---------------------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    bool claimed = Layout::onTouchBegan(touch, event);
    if (claimed)
        handlePressLogic(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    Layout::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    // Holds a reference, so the view outlives the base call even if a touch handler lets go of it,
    // and handleReleaseLogic still has an object to work on.
    RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

// Handles touches that landed on a child widget, the sender, so that a drag starting on a button
// can scroll too. With touch disabled the event goes to Layout's handling instead.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (!touchEnabled_)
    {
        Layout::interceptTouchEvent(event, sender, touch);
        return;
    }
    switch (event)
    {
    case TouchEventType::BEGAN:
        handlePressLogic(touch);
        break;
    case TouchEventType::MOVED:
        handleMoveLogic(touch);
        // Once the content moves, the touch belongs to the scroll view: the child is let go and hears
        // CANCELED at the end instead of ENDED.
        if (dragging_)
            sender->setHighlighted(false);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        handleReleaseLogic(touch);
        break;
    }
}

void ScrollView::handlePressLogic(Touch* touch)
{
    // A press catches content that is still moving by itself.
    stopAutoScroll();
    touchStart_ = touch->getLocation();
    lastTouch_ = touchStart_;
    dragging_ = false;
}

void ScrollView::handleMoveLogic(Touch* touch)
{
    Vec2 location = touch->getLocation();
    if (!dragging_)
    {
        // Exactly 20 units is still a tap. The distance counts in every direction, so a sideways
        // move also starts a drag in a vertical view, though the content then moves only by the
        // vertical part.
        if (direction_ == Direction::NONE || location.distance(touchStart_) <= kChildFocusCancelOffset)
            return;
        dragging_ = true;
    }
    // Both points are converted, so the content follows the finger even when the view is scaled.
    // lastTouch_ stays at the press point until the drag starts, so the first step includes the
    // whole distance moved so far.
    Vec2 delta = convertToNodeSpace(location) - convertToNodeSpace(lastTouch_);
    lastTouch_ = location;
    if (direction_ == Direction::VERTICAL)
        delta.x = 0;
    else if (direction_ == Direction::HORIZONTAL)
        delta.y = 0;
    setInnerContainerPosition(inner_->getPosition() + delta);
}

void ScrollView::handleReleaseLogic(Touch*)
{
    // The content stays where the finger left it; no further motion is started.
    dragging_ = false;
}

// --- copies ------------------------------------------------------------------------------------------------

void ScrollView::copySpecialProperties(const Widget* model)
{
    Layout::copySpecialProperties(model);
    auto* from = dynamic_cast<const ScrollView*>(model);
    if (!from)
        return;
    // Written directly rather than through setDirection, so a subclass's override does not run in
    // the middle of the copy.
    direction_ = from->direction_;
    scrollBarEnabled_ = from->scrollBarEnabled_;
    scrollBarOpacity_ = from->scrollBarOpacity_;
    scrollBarAutoHide_ = from->scrollBarAutoHide_;
    requestedInnerSize_ = from->requestedInnerSize_;
    updateInnerLayout();
}

void ScrollView::copyClonedWidgetChildren(const Widget* model)
{
    auto* from = dynamic_cast<const ScrollView*>(model);
    if (!from)
        return;
    for (const Node* child : from->getChildren())
    {
        if (Node* copy = cloneNode(child))
            addChild(copy, child->getLocalZOrder());
    }
    // Comes last, when the size copied by copySpecialProperties can set the bounds for the
    // position.
    setInnerContainerPosition(from->getInnerContainerPosition());
}

} // namespace engine::ui
