// The node tree: names, tags, z-order, geometry, visibility, opacity and colour, scene life, and the
// node's timers and actions.
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

class Scene;
class EventDispatcher;

class Node : public Ref
{
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- the tree ---------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }

    // Direct children only; a path is a chain of lookups. Containers that keep their children in an inner
    // node (a scroll view) look there.
    virtual Node* getChildByName(const std::string& name) const;
    virtual Node* getChildByTag(int tag) const;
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
    const std::vector<Node*>& getChildren() const { return children_; }
    // Children in draw order: by z-order, then in the order they were added.
    const std::vector<Node*>& getSortedChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene this node is in, or null.
    Scene* getScene() const;

    const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);

    // --- geometry -----------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position is that of the bottom-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale)
    {
        scaleX_ = scale;
        scaleY_ = scale;
    }
    void setScale(float sx, float sy)
    {
        setScaleX(sx);
        setScaleY(sy);
    }
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float sx) { scaleX_ = sx; }
    virtual void setScaleY(float sy) { scaleY_ = sy; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const class Touch* touch) const;
    // The node's rectangle in its parent's space.
    Rect getBoundingBox() const;
    // The node's rectangle in the scene's space.
    Rect getWorldBoundingBox() const;

    // --- looks ----------------------------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleOnScreen() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- scene life -------------------------------------------------------------------------------------
    // onEnter reaches the children first; an override calls the base first, then adds its own work.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the node's actions, timers and listeners, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    void pause();
    void resume();

    // --- timers ---------------------------------------------------------------------------------------
    // A node's timers wait while it is not in a running scene.
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0)
    {
        scheduleSelector(static_cast<SEL_SCHEDULE>(selector), interval, Scheduler::REPEAT_FOREVER, 0);
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned int repeat, float delay)
    {
        scheduleSelector(static_cast<SEL_SCHEDULE>(selector), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay)
    {
        scheduleSelector(static_cast<SEL_SCHEDULE>(selector), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float))
    {
        unscheduleSelector(static_cast<SEL_SCHEDULE>(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const
    {
        return isSelectorScheduled(static_cast<SEL_SCHEDULE>(selector));
    }
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void unscheduleAllCallbacks();

    void scheduleSelector(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void unscheduleSelector(SEL_SCHEDULE selector);
    bool isSelectorScheduled(SEL_SCHEDULE selector) const;

    // --- actions ----------------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    EventDispatcher* getEventDispatcher() const;

    // --- what tests and the driver read ---------------------------------------------------------------
    // The class name, for dumps and the driver's `scene`.
    std::string getTypeName() const;
    // The node's text (labels, texts, buttons' titles, fields), or "".
    virtual std::string getDescriptionText() const { return {}; }
    // The picture the node shows, or "".
    virtual std::string getDescriptionTexture() const { return {}; }

protected:
    void insertChild(Node* child, int z);
    void childrenChanged() { sortDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable std::vector<Node*> sorted_;
    mutable bool sortDirty_ = true;
    std::string name_;
    int tag_ = INVALID_TAG;
    int localZOrder_ = 0;
    unsigned long arrival_ = 0;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeColor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
};

} // namespace engine
