/*
 * Keeps a list of running actions with their targets and steps them from update(). Removal has two
 * stages: markRemoved() flags the entry, lowers the live count and stops the action, and compact()
 * drops flagged entries and releases both objects. During a step compact() waits until the loop
 * ends, so callbacks may add or remove actions without shifting indices or freeing the action
 * being stepped.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    for (Entry& e : m_entries) markRemoved(e);
    compact();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    // Passing false does not lift an earlier pause of the target; only resumeTarget() or removing
    // all its actions does.
    if (paused) m_pausedTargets.insert(target);
    Entry e{action, target};
    e.fresh = m_inStep;
    m_entries.push_back(e);
    ++m_liveCount[target];
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& e) {
    if (e.removed) return;
    e.removed = true;
    auto it = m_liveCount.find(e.target);
    if (it != m_liveCount.end() && --it->second == 0) m_liveCount.erase(it);
    // An action that was already stopped has no target left, so it is not stopped twice.
    if (e.action->getTarget()) e.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].action == action && !m_entries[i].removed) {
            markRemoved(m_entries[i]);
            break;
        }
    }
    if (!m_inStep) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (m_liveCount.count(target)) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].target == target) markRemoved(m_entries[i]);
        }
    }
    // Done even when the target has no actions, since it may still be paused. The set does not
    // retain its nodes, so a leftover address could pause a later node created at the same place.
    m_pausedTargets.erase(target);
    if (!m_inStep) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!m_liveCount.count(target)) return;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.target == target && !e.removed && e.action->getTag() == tag) {
            markRemoved(e);
            break;
        }
    }
    if (!m_inStep) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!m_liveCount.count(target)) return nullptr;
    for (const Entry& e : m_entries) {
        if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = m_liveCount.find(target);
    return it == m_liveCount.end() ? 0 : it->second;
}

void ActionManager::pauseTarget(Node* target) {
    m_pausedTargets.insert(target);
}

void ActionManager::resumeTarget(Node* target) {
    m_pausedTargets.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return m_pausedTargets.count(target) != 0;
}

void ActionManager::update(float dt) {
    m_inStep = true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].removed || m_entries[i].fresh || isTargetPaused(m_entries[i].target)) continue;
        // Copied out because the entry may move during the step; the entry's retain keeps the
        // action alive until compact().
        Action* action = m_entries[i].action;
        action->step(dt);  // may add entries (reallocating m_entries) or remove any
        Entry& e = m_entries[i];
        if (!e.removed && action->isDone()) markRemoved(e);
    }
    // Cleared before compact(), so removals made by destructors during the releases are compacted
    // at once.
    m_inStep = false;
    compact();
}

void ActionManager::compact() {
    // The flagged entries leave m_entries before the first release, so a nested compact() cannot
    // release them again.
    std::vector<Entry> removed;
    auto keep = std::stable_partition(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.removed; });
    removed.assign(keep, m_entries.end());
    m_entries.erase(keep, m_entries.end());
    for (Entry& e : m_entries) e.fresh = false;
    // Releasing may destroy targets, whose destructors call back into this manager.
    for (Entry& e : removed) {
        e.action->release();
        e.target->release();
    }
}

}  // namespace engine
