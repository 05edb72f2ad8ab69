// The widget base: touches, looks, hit test, propagation to containers, and copies.
#include "ui/Widget.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <typeinfo>

namespace engine::ui
{

Widget* Widget::create()
{
    return createRef<Widget>();
}

bool Widget::init()
{
    // With the anchor in the centre, a widget's position names its middle; hitTest still measures
    // from the corner of the rectangle.
    anchorPoint_ = Vec2(0.5f, 0.5f);
    return true;
}

// --- states ------------------------------------------------------------------------------------------

void Widget::setEnabled(bool enabled)
{
    // Sets both flags together, while setBright alone can give the disabled look to a widget that
    // still takes touches.
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright)
{
    if (bright_ == bright)
        return;
    bright_ = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onLookChanged();
}

void Widget::setTouchEnabled(bool enabled)
{
    // Without this return, enabling twice would replace the listener and lose a touch in progress.
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    if (enabled)
        registerTouchListener();
    else
        unregisterTouchListener();
}

void Widget::setSwallowTouches(bool swallow)
{
    swallowTouches_ = swallow;
    if (listener_)
        listener_->setSwallowTouches(swallow);
}

// Dropping the previous listener first keeps a widget at one listener at most. The lambdas call
// the virtual handlers, so a subclass's overrides receive the touches.
void Widget::registerTouchListener()
{
    unregisterTouchListener();
    // A fresh listener each time: one that was taken off mid-touch may still remember that touch.
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches_);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    listener_ = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::unregisterTouchListener()
{
    if (listener_)
    {
        getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    // The dropped listener will report no end of its touch, so the pressed flag is cleared here.
    highlighted_ = false;
}

void Widget::onEnter()
{
    Node::onEnter();
    // A clean-up (a removal, a recycled table cell) takes the listener away; coming back brings it back.
    if (touchEnabled_ && (!listener_ || !listener_->isRegistered()))
        registerTouchListener();
}

// --- size ----------------------------------------------------------------------------------------------

void Widget::setContentSize(const Size& size)
{
    ignoreSize_ = false;
    Node::setContentSize(size);
    onSizeChanged();
}

// Turning this on takes the automatic size at once; turning it off leaves the current size as it
// is.
void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    ignoreSize_ = ignore;
    updateAutoSize();
}

void Widget::updateAutoSize()
{
    if (!ignoreSize_)
        return;
    // Calls Node's version on purpose: the widget's own setContentSize would clear ignoreSize_ and
    // end the following after one update.
    Node::setContentSize(getAutoRenderSize());
    onSizeChanged();
}

// --- hit test --------------------------------------------------------------------------------------------

bool Widget::hitTest(const Vec2& worldPoint) const
{
    if (contentSize_.width <= 0 || contentSize_.height <= 0)
        return false;
    // A widget drawn at scale 0 (a box in the first frame of popping in) covers no point at all.
    if (!getNodeToWorldTransform().isInvertible())
        return false;
    // Runs only after the invertibility check, since the conversion needs the inverse transform.
    // For a 100 by 40 widget, local (50, 20) is a hit and (120, 20) is not.
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    for (const Node* n = parent_; n; n = n->getParent())
    {
        auto* widget = dynamic_cast<const Widget*>(n);
        // The qualified call tests the container's plain rectangle even if its class overrides
        // hitTest. Nodes that are not widgets are passed over, so a ClippingNode above the widget
        // has no say here.
        if (widget && widget->clipsChildren() && !widget->Widget::hitTest(worldPoint))
            return false;
    }
    return true;
}

// A disabled ancestor blocks the widgets inside it without changing their own enabled_ flags.
// touchEnabled_ plays no part here: it only decides whether a listener is registered.
bool Widget::isTouchableAt(const Vec2& worldPoint) const
{
    if (!enabled_ || !isVisibleOnScreen())
        return false;
    for (const Node* n = parent_; n; n = n->getParent())
    {
        auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && !widget->isEnabled())
            return false;
    }
    return hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint);
}

// --- touches ---------------------------------------------------------------------------------------------

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    // Recorded before the test, so a refused touch also updates the began position.
    touchBegan_ = touch->getLocation();
    if (!isTouchableAt(touchBegan_))
        return false;
    // Containers and listeners run below and may release the widget; this reference holds it until
    // the method ends. In each touch phase the container hears first, then the widget's own
    // listener.
    RefPtr<Widget> keep(this);
    setHighlighted(true);
    if (propagateTouches_)
        propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    touchMoved_ = touch->getLocation();
    RefPtr<Widget> keep(this);
    // Judged afresh on each move: sliding off the widget clears the highlight and sliding back
    // restores it. The flag thus carries the inside or outside answer on to onTouchEnded.
    setHighlighted(hitTest(touchMoved_) && isClippingParentContainsPoint(touchMoved_));
    if (propagateTouches_)
        propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    touchEnded_ = touch->getLocation();
    RefPtr<Widget> keep(this);
    if (propagateTouches_)
        propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Read after the containers have heard ENDED, so one that clears the highlight turns the
    // release into CANCELED. The release point itself is not tested: the last highlight decides.
    // The value is saved because the next line clears it before the listeners run.
    bool inside = highlighted_;
    setHighlighted(false);
    if (inside)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    RefPtr<Widget> keep(this);
    setHighlighted(false);
    if (propagateTouches_)
        propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    cancelUpEvent();
}

void Widget::pushDownEvent()
{
    fireTouchEvent(TouchEventType::BEGAN);
}

void Widget::moveEvent()
{
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::releaseUpEvent()
{
    // Must span both callbacks: the ENDED listener may drop the last other reference, and
    // clickCallback_ is read after it. A click listener set during ENDED is therefore the one that
    // runs.
    RefPtr<Widget> keep(this);
    fireTouchEvent(TouchEventType::ENDED);
    if (clickCallback_)
    {
        auto callback = clickCallback_;
        callback(this);
    }
}

void Widget::cancelUpEvent()
{
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::fireTouchEvent(TouchEventType type)
{
    if (!touchCallback_)
        return;
    RefPtr<Widget> keep(this);
    // A copy: the callback may set another listener, which would destroy the one running.
    auto callback = touchCallback_;
    callback(this, type);
}

// Stops at the first widget above, whose interceptTouchEvent decides what happens next. The base
// version passes the touch further up with the same sender, so a button's touch climbs through a
// plain panel to the list around it. An override that does not forward it ends the climb.
void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    for (Node* n = parent_; n; n = n->getParent())
    {
        if (auto* widget = dynamic_cast<Widget*>(n))
        {
            RefPtr<Widget> keep(widget);
            widget->interceptTouchEvent(event, sender, touch);
            return;
        }
    }
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    propagateTouchEvent(event, sender, touch);
}

// --- copies ------------------------------------------------------------------------------------------------

namespace
{
// Leaves out the content size, which both callers set themselves, a widget by way of its
// ignoreSize_ rule.
void copyNodeProperties(const Node* from, Node* to)
{
    to->setName(from->getName());
    to->setTag(from->getTag());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    to->setPosition(from->getPosition());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotation(from->getRotation());
    to->setVisible(from->isVisible());
    to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    to->setCascadeColorEnabled(from->isCascadeColorEnabled());
    to->setOpacity(from->getOpacity());
    to->setColor(from->getColor());
}

void cloneChildren(const Node* from, Node* to)
{
    for (const Node* child : from->getChildren())
    {
        // A child that cannot be copied is left out with everything below it; its siblings are
        // still copied.
        if (Node* copy = cloneNode(child))
            to->addChild(copy, child->getLocalZOrder());
    }
}
} // namespace

Widget* Widget::createCloneInstance() const
{
    return Widget::create();
}

// The copy starts unpressed, as the highlight is not taken over. Copied listeners keep whatever
// they captured, but receive the copy as sender.
void Widget::copyProperties(const Widget* model)
{
    copyNodeProperties(model, this);
    touchCallback_ = model->touchCallback_;
    clickCallback_ = model->clickCallback_;
    setSwallowTouches(model->swallowTouches_);
    propagateTouches_ = model->propagateTouches_;
    // Goes through the setter because the copy needs a touch listener of its own.
    setTouchEnabled(model->touchEnabled_);
    // Written directly, since setEnabled would force bright_ to the same value and lose a look
    // that was set separately.
    enabled_ = model->enabled_;
    bright_ = model->bright_;
    ignoreSize_ = model->ignoreSize_;
    Node::setContentSize(model->getContentSize());
    // Comes before the two hooks, so that they run once each with the subclass's own fields in
    // place.
    copySpecialProperties(model);
    onSizeChanged();
    onLookChanged();
}

// A subclass whose children should not be duplicated overrides this with an empty body, as
// VideoPlayer does.
void Widget::copyClonedWidgetChildren(const Widget* model)
{
    cloneChildren(model, this);
}

Widget* Widget::clone() const
{
    Widget* copy = createCloneInstance();
    if (!copy)
        return nullptr;
    // The types differ when a subclass does not override createCloneInstance. The copy is still
    // made, but as the class that method returned.
    if (typeid(*copy) != typeid(*this))
        log("Widget::clone: a %s is copied as a %s", getTypeName().c_str(), copy->getTypeName().c_str());
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Node* cloneNode(const Node* node)
{
    if (!node)
        return nullptr;
    // Asked first because the cast accepts every widget subclass, while the typeid tests below
    // match exact classes only: a class derived from Sprite ends in the null branch instead of
    // becoming a plain Sprite.
    if (auto* widget = dynamic_cast<const Widget*>(node))
        return widget->clone();
    Node* copy = nullptr;
    const std::type_info& type = typeid(*node);
    if (type == typeid(Node))
        copy = Node::create();
    else if (type == typeid(Layer))
        copy = Layer::create();
    else if (type == typeid(Sprite))
    {
        auto* from = static_cast<const Sprite*>(node);
        auto* sprite = Sprite::create();
        if (from->getSpriteFrame())
            sprite->setSpriteFrame(from->getSpriteFrame());
        sprite->setFlippedX(from->isFlippedX());
        sprite->setFlippedY(from->isFlippedY());
        copy = sprite;
    }
    else if (type == typeid(Label))
    {
        auto* from = static_cast<const Label*>(node);
        Label* label = from->isSystemFont()
                           ? Label::createWithSystemFont(from->getString(), from->getFontName(), from->getFontSize())
                           : Label::createWithTTF(from->getString(), from->getFontName(), from->getFontSize());
        label->setTextColor(from->getTextColor());
        if (from->getOutlineWidth() > 0)
            label->enableOutline(from->getOutlineColor(), from->getOutlineWidth());
        label->setAlignment(from->getAlignment());
        copy = label;
    }
    else if (type == typeid(ClippingNode))
    {
        auto* from = static_cast<const ClippingNode*>(node);
        // cloneChildren walks only getChildren(), so the stencil gets its own copy here.
        auto* clip = ClippingNode::create(cloneNode(from->getStencil()));
        clip->setAlphaThreshold(from->getAlphaThreshold());
        clip->setInverted(from->isInverted());
        copy = clip;
    }
    if (!copy)
    {
        log("cloneNode: a %s cannot be copied; it is left out", node->getTypeName().c_str());
        return nullptr;
    }
    copyNodeProperties(node, copy);
    // Set after the frame or text, so that the model's size replaces any size those gave the copy.
    copy->setContentSize(node->getContentSize());
    cloneChildren(node, copy);
    return copy;
}

} // namespace engine::ui
