// The node tree.
#include "engine/Node.h"

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine
{
namespace
{
// One counter for all nodes; it settles the draw order between siblings of equal z-order.
unsigned long gArrival = 0;
constexpr float kPi = 3.14159265358979323846f;
} // namespace

Node* Node::create()
{
    return createRef<Node>();
}

Node::Node() = default;

Node::~Node()
{
    // Children that outlive us keep no pointer back.
    for (Node* child : children_)
    {
        // A child still referenced elsewhere lives on as a parentless node; release gives up only
        // the reference taken in insertChild.
        child->parent_ = nullptr;
        child->release();
    }
    // A node can be destroyed after the director is gone, and then there are no timers, actions or
    // listeners to drop.
    if (Director::hasInstance())
    {
        Director* director = Director::getInstance();
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- tree --------------------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // Keeps the z-order the child already has. A null child is passed on so that the overload
    // below logs it.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child)
        return;
    // Set before the child is added, so its onEnter can already read the tag.
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child)
        return;
    child->name_ = name;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder)
{
    if (!child)
    {
        log("Node::addChild: no child given");
        return;
    }
    // A node has at most one parent; a second add is refused and the child stays where it was.
    if (child->parent_)
    {
        log("Node::addChild: %s already has a parent", child->getTypeName().c_str());
        return;
    }
    insertChild(child, localZOrder);
    // Inherited looks are settled before onEnter. 255 and white are the neutral values, used when
    // this node does not cascade.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // A child added to a running node catches up on the entry calls it missed; otherwise they come
    // when this node enters.
    if (running_)
    {
        child->onEnter();
        if (transitionFinished_)
            child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z)
{
    // The parent owns one reference, given back in removeChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = z;
    // A fresh number on every insert, so a child removed and added again is drawn after its
    // equals.
    child->arrival_ = ++gArrival;
    children_.push_back(child);
    sortDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup)
{
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    // Holds the child through its exit, cleanup and the final release, even if the parent had the
    // last reference.
    RefPtr<Node> keep(child);
    // The exit calls run while the child is still linked, so its handlers can reach the parent.
    if (running_ && child->running_)
    {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, timers and actions are only paused by onExit and resume when the child
    // enters a scene again.
    if (cleanup)
        child->cleanup();
    // onExit or cleanup may have changed the list.
    it = std::find(children_.begin(), children_.end(), child);
    // A nested call has already removed and released the child; going on would release it twice.
    if (it == children_.end())
        return;
    children_.erase(it);
    sortDirty_ = true;
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // removeChild erases from children_, so the loop walks a copy.
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
        removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : children_)
    {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : children_)
    {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getSortedChildren() const
{
    // The sorted list is a cache rebuilt on demand; children_ itself stays in insertion order.
    // Whatever changes the children or their z-order must set sortDirty_.
    if (sortDirty_)
    {
        sorted_ = children_;
        std::stable_sort(sorted_.begin(), sorted_.end(),
                         [](const Node* a, const Node* b)
                         {
                             // Children added with z-orders 0, 0 and -1 come out as third, first,
                             // second.
                             if (a->localZOrder_ != b->localZOrder_)
                                 return a->localZOrder_ < b->localZOrder_;
                             return a->arrival_ < b->arrival_;
                         });
        sortDirty_ = false;
    }
    return sorted_;
}

Scene* Node::getScene() const
{
    // Climbs to the root of the tree. The result is null when the root is not a Scene, and a scene
    // returns itself.
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z)
{
    if (z == localZOrder_)
        return;
    localZOrder_ = z;
    // The order is cached in the parent, so it is the parent's list that must be sorted again.
    if (parent_)
        parent_->sortDirty_ = true;
}

// --- geometry ------------------------------------------------------------------------------------------

Vec2 Node::getAnchorPointInPoints() const
{
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// The anchor point is what lands on the position. A 100x50 node with anchor (0.5, 0.5), scale 2
// and position (200, 100) has its corner at (200 - 2 * 50, 100 - 2 * 25) = (100, 50).
AffineTransform Node::getNodeToParentTransform() const
{
    // The matrix turns counter-clockwise, hence the minus sign: at 90 degrees the node's x axis
    // points to (0, -1), which is down.
    float radians = -rotation_ * kPi / 180.0f; // clockwise degrees
    float c = std::cos(radians), s = std::sin(radians);
    // With the anchor ignored, the corner sits on the position and is also the pivot for rotation
    // and scale.
    Vec2 anchor = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // translate(position) * rotate * scale * translate(-anchor)
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measured from the anchor instead of the corner: the middle of a centre-anchored 100x50 node
    // gives (50, 25) - (50, 25) = (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    // The anchor offset is in the node's own units, so it must be added before the transform.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::getWorldBoundingBox() const
{
    return getNodeToWorldTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- looks ------------------------------------------------------------------------------------------------

bool Node::isVisibleOnScreen() const
{
    for (const Node* n = this; n; n = n->parent_)
    {
        if (!n->visible_)
            return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity)
{
    // The node's own value is kept apart from the displayed one, so the parent's fading never
    // overwrites it.
    realOpacity_ = opacity;
    uint8_t parentOpacity = 255;
    if (parent_ && parent_->cascadeOpacity_)
        parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // Both values are scaled to 0..255 and the product is computed as int, so it does not
    // overflow: 128 under a parent at 128 shows as 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    // Without cascading the change stops here and the children keep their own looks.
    if (cascadeOpacity_)
    {
        for (Node* child : children_)
            child->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    cascadeOpacity_ = enabled;
    // Turning cascading off recomputes the children against 255, which removes this node's share.
    for (Node* child : children_)
        child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color)
{
    realColor_ = color;
    // White leaves a colour unchanged, as 255 does for opacity.
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->cascadeColor_)
        parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parent)
{
    // Each channel is multiplied separately and rounded down: 200 under a parent's 100 gives 20000
    // / 255 = 78.
    displayedColor_ = {static_cast<uint8_t>(realColor_.r * parent.r / 255),
                       static_cast<uint8_t>(realColor_.g * parent.g / 255),
                       static_cast<uint8_t>(realColor_.b * parent.b / 255)};
    if (cascadeColor_)
    {
        for (Node* child : children_)
            child->updateDisplayedColor(displayedColor_);
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    cascadeColor_ = enabled;
    // Recomputed at once in both directions, so the children do not wait for the next setColor.
    for (Node* child : children_)
        child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// --- scene life ---------------------------------------------------------------------------------------------

void Node::onEnter()
{
    // Clears the mark left by an earlier stay; until the transition ends, children added now get
    // onEnter alone.
    transitionFinished_ = false;
    // A child's onEnter may add or remove siblings, so the loop walks a copy.
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
    {
        // Passes over a child that has moved to another parent or is already running.
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
    // Starts the timers and actions that were added while the node was not running.
    resume();
    // Set after the children have entered, so during their onEnter this node still reports that it
    // is not running.
    running_ = true;
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the children are told: a child added during the loop is missing from the copy and
    // gets its call from addChild instead.
    transitionFinished_ = true;
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
    {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
    {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    // The node stops before its children, the reverse of onEnter.
    pause();
    running_ = false;
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
    {
        // A child that has moved away or already exited is not told again.
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
}

void Node::cleanup()
{
    // Drops the actions, timers and listeners for good, unlike pause. The tree and the running
    // state stay as they are.
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<Node*> copy = children_;
    for (Node* child : copy)
        child->cleanup();
}

void Node::pause()
{
    // Affects this node's timers and actions alone. Children are not paused from here, and event
    // listeners are left as they are.
    Director::getInstance()->getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void Node::resume()
{
    Director::getInstance()->getScheduler()->resumeTarget(this);
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

// --- timers ------------------------------------------------------------------------------------------------

void Node::scheduleSelector(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    // The last argument starts the timer paused when the node is not running; onEnter resumes it.
    Director::getInstance()->getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::unscheduleSelector(SEL_SCHEDULE selector)
{
    Director::getInstance()->getScheduler()->unschedule(selector, this);
}

bool Node::isSelectorScheduled(SEL_SCHEDULE selector) const
{
    // The scheduler takes a non-const target, hence the cast.
    return Director::getInstance()->getScheduler()->isScheduled(selector, const_cast<Node*>(this));
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key, this);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key)
{
    // Interval 0 and repeat 0: the callback runs a single time, after the delay.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::scheduleUpdate()
{
    // This key is how unscheduleUpdate finds the timer, so both must use the same text and no
    // other callback of the node should take it.
    schedule([this](float dt) { update(dt); }, 0, "engine.update");
}

void Node::unscheduleUpdate()
{
    unschedule("engine.update");
}

void Node::unscheduleAllCallbacks()
{
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// --- actions ------------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    // An action started on a node that is not running waits, paused, until onEnter. It is returned
    // so that the caller can keep it for stopAction.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions()
{
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

EventDispatcher* Node::getEventDispatcher() const
{
    return Director::getInstance()->getEventDispatcher();
}

std::string Node::getTypeName() const
{
    // typeid on the object gives its actual class, so subclasses are named without overriding
    // anything.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the mangled name when demangling fails, so the result is not empty.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::": in "engine::Label" it is found at 6, and substr(8) gives
    // "Label".
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

} // namespace engine
