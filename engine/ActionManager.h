#pragma once
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs actions in registration order. A running action and its target are retained until the end of
// the step in which the action finishes or is stopped. Actions of paused targets do not advance;
// actions added during a step first advance in the next one.
class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Action* action;
        Node* target;
        bool removed = false;
        bool fresh = false;
    };

    void markRemoved(Entry& e);
    void compact();

    std::vector<Entry> m_entries;
    std::unordered_map<const Node*, size_t> m_liveCount;  // entries not removed, per target
    std::unordered_set<const Node*> m_pausedTargets;
    bool m_inStep = false;
};

}  // namespace engine
