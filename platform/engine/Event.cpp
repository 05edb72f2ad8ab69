// Listeners and the event dispatcher.
#include "engine/Event.h"

#include "engine/Director.h"
#include "engine/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine
{

// Keeps the registered listeners in one list and delivers touches and named custom events to them.
// Both dispatch paths first copy the matching listeners into a snapshot of references, then check
// registered_ and enabled_ again before each call, so a callback may add or remove listeners
// freely. Custom events go by fixed priority, touches by the draw order of the running scene. A
// touch listener that accepts the BEGAN phase records the touch id in claimed_, and that record
// alone decides whether it receives the later phases.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    return createRef<EventListenerTouchOneByOne>();
}

// The copy takes the handlers and the swallow flag only; registration, node, priority and claimed
// touches start afresh, so it can be added on its own.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const
{
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    return copy;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback)
{
    return createRef<EventListenerCustom>(eventName, std::move(callback));
}

bool EventListenerCustom::init(const std::string& eventName, std::function<void(EventCustom*)> callback)
{
    name_ = eventName;
    callback_ = std::move(callback);
    return true;
}

EventListenerCustom* EventListenerCustom::clone() const
{
    return create(name_, callback_);
}

// Both public add methods end here after their checks. The growing order_ number settles ties
// between touch listeners later.
void EventDispatcher::add(EventListener* listener)
{
    listener->registered_ = true;
    listener->order_ = nextOrder_++;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A registered listener is refused, which keeps it from standing in the list twice and being
    // called twice for one event.
    if (!listener || !node || listener->registered_)
        return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    // Priority 0 is refused because it is the value scene graph listeners carry.
    if (!listener || listener->registered_ || priority == 0)
        return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener || !listener->registered_)
        return;
    // Clearing the flag before the erase makes a dispatch already in progress skip this listener,
    // which its snapshot still holds.
    listener->registered_ = false;
    RefPtr<EventListener> keep(listener); // the list may hold the last reference
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node)
{
    // These references outlive the erase below. Without them a listener could be destroyed while
    // the list is being compacted, and a destructor that called back into the dispatcher would
    // meet a half-changed vector.
    std::vector<RefPtr<EventListener>> removed;
    for (auto& l : listeners_)
    {
        if (l->node_ == node)
        {
            l->registered_ = false;
            removed.push_back(l);
        }
    }
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    std::vector<RefPtr<EventListener>> removed;
    for (auto& l : listeners_)
    {
        if (l->type_ == EventListener::Type::Custom && static_cast<EventListenerCustom*>(l.get())->name_ == eventName)
        {
            l->registered_ = false;
            removed.push_back(l);
        }
    }
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::removeAllEventListeners()
{
    // The list is emptied before the listeners are released at the end of the method, so whatever
    // their destruction triggers sees an empty list.
    auto removed = std::move(listeners_);
    listeners_.clear();
    for (auto& l : removed)
        l->registered_ = false;
}

size_t EventDispatcher::listenerCount() const
{
    return listeners_.size();
}

// The enabled_ switch of the dispatcher is not consulted here; it holds back touches only.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    std::vector<RefPtr<EventListener>> snapshot;
    for (auto& l : listeners_)
    {
        if (l->type_ == EventListener::Type::Custom && static_cast<EventListenerCustom*>(l.get())->name_ == eventName)
            snapshot.push_back(l);
    }
    // The sort must be stable: listeners_ is in order of adding, and equal priorities keep that
    // order. Added with priorities 1, -1, 1, the second listener is called first, then the first
    // and the third.
    std::stable_sort(snapshot.begin(), snapshot.end(),
                     [](const auto& a, const auto& b) { return a->fixedPriority_ < b->fixedPriority_; });
    // One event object serves all the listeners, so a stop or changed user data carries over to
    // the next one.
    EventCustom event(eventName, userData);
    for (auto& l : snapshot)
    {
        if (!l->registered_ || !l->enabled_)
            continue;
        auto* custom = static_cast<EventListenerCustom*>(l.get());
        event.setCurrentTarget(custom->node_);
        if (custom->callback_)
        {
            auto callback = custom->callback_;
            callback(&event);
        }
        if (event.isStopped())
            break;
    }
}

namespace
{
// Numbers a subtree in drawing order, relying on the children being sorted by z-order. A parent
// with children at -1 and 0 gives the first child 0, itself 1 and the second child 2.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next)
{
    // Children below zero are drawn before their parent, the others after it.
    const auto& children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], order, next);
}
} // namespace

std::vector<EventListenerTouchOneByOne*> EventDispatcher::orderedTouchListeners() const
{
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        numberInDrawOrder(scene, order, next);

    struct Item
    {
        EventListenerTouchOneByOne* listener;
        int band; // 0 fixed < 0, 1 scene graph, 2 fixed > 0
        long key;
        unsigned long added;
    };
    std::vector<Item> items;
    for (const auto& l : listeners_)
    {
        if (l->type_ != EventListener::Type::TouchOneByOne || !l->registered_ || !l->enabled_)
            continue;
        auto* touch = static_cast<EventListenerTouchOneByOne*>(l.get());
        if (l->node_)
        {
            auto it = order.find(l->node_);
            // The lookup comes first, so a node outside the running scene is skipped before its
            // pointer is followed.
            if (it == order.end() || !l->node_->isRunning())
                continue;
            // The draw index is negated so that an ascending sort puts the topmost node first:
            // index 7 becomes -7 and comes before index 3 as -3.
            items.push_back({touch, 1, -static_cast<long>(it->second), l->order_});
        }
        else
            items.push_back({touch, l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_, l->order_});
    }
    // Fixed priorities -5 and -2 come first in that order, then the scene graph, then priority 4.
    // The added number differs between listeners, so the result does not depend on the sort being
    // stable.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b)
              {
                  if (a.band != b.band)
                      return a.band < b.band;
                  if (a.key != b.key)
                      return a.key < b.key;
                  // Two listeners on one node: the later one is asked first, as it was added on top.
                  return a.band == 1 ? a.added > b.added : a.added < b.added;
              });
    std::vector<EventListenerTouchOneByOne*> out;
    for (const Item& item : items)
        out.push_back(item.listener);
    return out;
}

// The order is worked out anew for each phase, so it follows changes in the scene between BEGAN
// and ENDED. A fixed priority listener contributes a null entry to the result.
std::vector<Node*> EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch)
{
    std::vector<Node*> participants;
    if (!enabled_ || !touch)
        return participants;
    RefPtr<Touch> keepTouch(touch);
    // The ordered list holds plain pointers; references are taken before the first handler runs,
    // since a handler may remove listeners further down.
    std::vector<RefPtr<EventListenerTouchOneByOne>> snapshot;
    for (auto* l : orderedTouchListeners())
        snapshot.emplace_back(l);
    EventTouch event(code, touch);
    const int id = touch->getID();
    for (auto& l : snapshot)
    {
        if (!l->registered_ || !l->enabled_)
            continue;
        // Holds the node until this listener has been dealt with, even if the handler takes it out
        // of the scene.
        RefPtr<Node> keepNode(l->node_);
        event.setCurrentTarget(l->node_);
        if (code == EventTouch::EventCode::BEGAN)
        {
            if (l->onTouchBegan && l->onTouchBegan(touch, &event))
            {
                l->claimed_.push_back(id);
                participants.push_back(l->node_);
                if (l->swallow_)
                    break;
            }
        }
        else
        {
            auto claim = std::find(l->claimed_.begin(), l->claimed_.end(), id);
            if (claim == l->claimed_.end())
                continue;
            // ENDED and CANCELLED give up the claim before the handler runs; MOVED keeps it for
            // the phases to come.
            if (code != EventTouch::EventCode::MOVED)
                l->claimed_.erase(claim);
            participants.push_back(l->node_);
            const auto& handler = code == EventTouch::EventCode::MOVED   ? l->onTouchMoved
                                  : code == EventTouch::EventCode::ENDED ? l->onTouchEnded
                                                                         : l->onTouchCancelled;
            if (handler)
            {
                // The handlers are public members, so one may reassign itself while running; the
                // copy keeps the running function alive.
                auto h = handler;
                h(touch, &event);
            }
            if (l->swallow_)
                break;
        }
        if (event.isStopped())
            break;
    }
    return participants;
}

} // namespace engine
