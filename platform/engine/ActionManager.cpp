// The per-frame runner of actions.
#include "engine/ActionManager.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine
{

// Keeps one flat list of actions with their targets and steps each entry that is neither removed
// nor paused once per update. Removing marks the entry and stops its action at once, but the entry
// stays in the list until the end of the next update, so actions may remove each other while the
// list is being walked. Lookups and counts skip marked entries. The pause state is kept per
// target, apart from the entries.
void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    // An existing pause state wins over the argument: a target paused earlier stays paused even
    // when paused is false here.
    paused_.try_emplace(target, paused);
    action->startWithTarget(target);
    entries_.push_back({action, target, false});
}

void ActionManager::removeAction(Action* action)
{
    for (auto& e : entries_)
    {
        if (!e.removed && e.action.get() == action)
        {
            // Marked before stop(), so a call back into the manager from there no longer finds
            // this entry.
            e.removed = true;
            hasRemoved_ = true;
            e.action->stop();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    for (auto& e : entries_)
    {
        if (!e.removed && e.target.get() == target)
        {
            e.removed = true;
            hasRemoved_ = true;
            e.action->stop();
        }
    }
    // Forgets the pause state too, so the next addAction for this target takes its own paused
    // argument.
    paused_.erase(target);
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (auto& e : entries_)
    {
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag)
        {
            e.removed = true;
            hasRemoved_ = true;
            e.action->stop();
            return;
        }
    }
}

void ActionManager::removeAllActions()
{
    for (auto& e : entries_)
    {
        if (!e.removed)
        {
            e.removed = true;
            e.action->stop();
        }
    }
    hasRemoved_ = true;
    paused_.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (const auto& e : entries_)
    {
        if (!e.removed && e.target.get() == target && e.action->getTag() == tag)
            return e.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return !e.removed && e.target.get() == target; }));
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const
{
    std::vector<Action*> out;
    for (const auto& e : entries_)
    {
        if (!e.removed && e.target.get() == target)
            out.push_back(e.action.get());
    }
    return out;
}

size_t ActionManager::getNumberOfRunningActions() const
{
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* target)
{
    // Records the state even for a target without actions; one added later then starts paused.
    paused_[target] = true;
}

void ActionManager::resumeTarget(Node* target)
{
    paused_[target] = false;
}

void ActionManager::update(double dt)
{
    // The count is fixed up front. With 3 entries, an action added during the loop lands at index
    // 3 and is not reached in this pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (entries_[i].removed)
            continue;
        auto pausedIt = paused_.find(entries_[i].target.get());
        if (pausedIt != paused_.end() && pausedIt->second)
            continue;
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> target = entries_[i].target; // entries_ may grow while the action runs
        action->step(dt);
        // Looks the entry up again by index, since the list may have moved. If the step removed
        // its own action, stop() has already run and must not run twice.
        if (!entries_[i].removed && action->isDone())
        {
            entries_[i].removed = true;
            hasRemoved_ = true;
            action->stop();
        }
    }
    if (hasRemoved_)
    {
        // Releasing a target may destroy it, and its destructor comes back here: finish the list first.
        std::vector<Entry> kept, dead;
        kept.reserve(entries_.size());
        for (Entry& e : entries_)
            (e.removed ? dead : kept).push_back(std::move(e));
        entries_.swap(kept);
        // Cleared before the dead entries go: a removal made by a destructor sets it again for the
        // next update.
        hasRemoved_ = false;
        dead.clear();
    }
}

} // namespace engine
