// Runs every node's actions each frame; a node's actions pause with it and stop when it is cleaned up.
#pragma once

#include "engine/Action.h"

#include <unordered_map>
#include <vector>

namespace engine
{

class ActionManager
{
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The manager keeps the target alive while it has actions.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::vector<Action*> getActionsOfTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Actions added during this call start with the next one.
    void update(double dt);

private:
    struct Entry
    {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::unordered_map<const Node*, bool> paused_;
    bool hasRemoved_ = false;
};

} // namespace engine
