/*
 * Registers listeners, decides the order in which they hear an event, and delivers custom events
 * at once but touches and keys from queues. collect builds a sorted list for each event, and its
 * references keep listeners alive while callbacks add or remove others. A touch is offered at its
 * start to one listener after another; those that accept become its claimers, and only they get
 * its later phases. Queued input waits until dispatchQueuedInput runs. Each registered listener is
 * held by one reference, which unregister gives back.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <climits>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

namespace {

// Ranks the nodes of a scene graph in reverse drawing order: 0 is drawn last (topmost).
void rankByReverseDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& rank) {
    // Relies on the children being listed in drawing order. Those with a local z of 0 or more are
    // drawn over the node, so they are ranked first, from the last one back. With children A (-1),
    // B (0) and C (2), the ranks are C 0, B 1, the node 2 and A 3.
    const std::vector<Node*>& children = node->getChildren();
    size_t i = children.size();
    for (; i > 0 && children[i - 1]->getLocalZOrder() >= 0; --i) rankByReverseDrawOrder(children[i - 1], rank);
    const size_t next = rank.size();
    rank.emplace(node, next);
    for (; i > 0; --i) rankByReverseDrawOrder(children[i - 1], rank);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

// unregister takes the listener out of m_listeners, so each pass shortens the list.
EventDispatcher::~EventDispatcher() {
    while (!m_listeners.empty()) unregister(m_listeners.back());
}

// --- Registration

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) return;
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    addListener(listener, nullptr, priority);
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    // Adding a registered listener again changes nothing: it keeps its first node, priority and
    // place in the order.
    if (!listener || listener->m_registered) return;
    listener->retain();
    listener->m_registered = true;
    listener->m_node = node;
    listener->m_fixedPriority = priority;
    listener->m_order = m_nextOrder++;
    // A listener bound to a node that is not running starts paused and hears nothing until
    // resumeEventListenersForTarget is called for that node.
    listener->m_paused = node && !node->isRunning();
    m_listeners.push_back(listener);
    if (node) m_nodeListeners[node].push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener && listener->m_registered) unregister(listener);
}

// The listener must be registered, since the searches below erase what they find without checking.
// It also loses its claims on active touches, so no claimers list keeps a pointer to it after the
// release.
void EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    m_listeners.erase(std::find(m_listeners.begin(), m_listeners.end(), listener));
    if (Node* node = listener->m_node) {
        auto it = m_nodeListeners.find(node);
        auto& list = it->second;
        list.erase(std::find(list.begin(), list.end(), listener));
        if (list.empty()) m_nodeListeners.erase(it);
        listener->m_node = nullptr;
    }
    for (auto& entry : m_touches) {
        auto& claimers = entry.second.claimers;
        claimers.erase(std::remove(claimers.begin(), claimers.end(), listener), claimers.end());
    }
    // Dispatch loops hold their own reference, so the listener outlives a callback that removes it.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    auto it = m_nodeListeners.find(node);
    if (it == m_nodeListeners.end()) return;
    // A copy is needed because unregister erases from the stored list and, with the last listener,
    // the map entry itself.
    const std::vector<EventListener*> listeners = it->second;
    for (EventListener* listener : listeners) unregister(listener);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    auto it = m_nodeListeners.find(node);
    if (it == m_nodeListeners.end()) return;
    for (EventListener* listener : it->second) listener->m_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    auto it = m_nodeListeners.find(node);
    if (it == m_nodeListeners.end()) return;
    for (EventListener* listener : it->second) listener->m_paused = false;
}

// --- Delivery order

bool EventDispatcher::isEligible(const EventListener* listener) const {
    // A destroyed node has unregistered its listeners, so m_node is only looked at while registered.
    return listener->m_registered && listener->m_enabled && !listener->m_paused &&
           (!listener->m_node || listener->m_node->isRunning());
}

// Returns the eligible listeners of one type, sorted by priority and then rank. For touches, the
// order is fixed -1, the topmost node, lower nodes, fixed 0, fixed 2. For keys and custom events,
// node-bound listeners share rank 0 and so keep their registration order. Each listener returned
// is retained, so the caller must pass the list to releaseAll.
std::vector<EventListener*> EventDispatcher::collect(EventListener::Type type, Node* root) const {
    struct Item {
        EventListener* listener;
        int priority;
        size_t rank;
    };
    const bool byGraph = type == EventListener::Type::TouchOneByOne;
    std::unordered_map<const Node*, size_t> ranks;
    if (byGraph && root) rankByReverseDrawOrder(root, ranks);

    std::vector<Item> items;
    for (EventListener* listener : m_listeners) {
        if (listener->m_type != type || !isEligible(listener)) continue;
        if (!listener->m_node) {
            // Fixed priority 0 ranks after every node-bound listener.
            const int priority = listener->m_fixedPriority;
            items.push_back({listener, priority, priority < 0 ? 0 : SIZE_MAX});
            continue;
        }
        size_t rank = 0;
        if (byGraph) {
            auto it = ranks.find(listener->m_node);
            if (it == ranks.end()) continue;  // not part of the running scene
            rank = it->second;
        }
        items.push_back({listener, 0, rank});
    }
    // m_listeners is in registration order, so a stable sort keeps it for ties.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.rank < b.rank;
    });
    std::vector<EventListener*> result;
    result.reserve(items.size());
    for (const Item& item : items) {
        item.listener->retain();
        result.push_back(item.listener);
    }
    return result;
}

void EventDispatcher::releaseAll(std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) listener->release();
    listeners.clear();
}

// --- Custom events

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    // The list is fixed before the first callback, so a listener added during the dispatch waits
    // for the next event.
    std::vector<EventListener*> listeners = collect(EventListener::Type::Custom, nullptr);
    EventCustom event(name, userData);
    for (EventListener* listener : listeners) {
        auto* custom = static_cast<EventListenerCustom*>(listener);
        // Eligibility is tested again because an earlier callback may have removed, disabled or
        // paused this listener since it was collected.
        if (custom->m_eventName != name || !isEligible(custom) || !custom->m_callback) continue;
        const auto callback = custom->m_callback;  // the callback may replace itself
        callback(&event);
    }
    releaseAll(listeners);
}

// --- Input

void EventDispatcher::queueTouch(TouchPhase phase, int id, const Vec2& location) {
    m_queuedTouches.push_back({phase, id, location});
}

void EventDispatcher::queueKey(EventKeyboard::KeyCode code, bool pressed) {
    m_queuedKeys.push_back({code, pressed});
}

void EventDispatcher::dispatchQueuedInput(Node* root, bool deliver) {
    std::vector<QueuedTouch> touches;
    // The queues are emptied before any callback runs, so input queued by a callback waits for the
    // next call instead of extending these loops.
    touches.swap(m_queuedTouches);
    std::vector<QueuedKey> keys;
    keys.swap(m_queuedKeys);
    if (!deliver) {
        // Touches already under way lose their claimers, which therefore hear of no later phase,
        // not even an end or a cancel, once delivery resumes.
        for (auto& entry : m_touches) entry.second.claimers.clear();
    }
    for (const QueuedTouch& input : touches) dispatchTouch(input, root, deliver);
    // The keys have already been taken out of the queue, so while delivery is off they are
    // dropped, not postponed.
    if (!deliver) return;
    for (const QueuedKey& input : keys) dispatchKey(input);
}

void EventDispatcher::dispatchTouch(const QueuedTouch& input, Node* root, bool deliver) {
    Event event(Event::Type::Touch);
    if (input.phase == TouchPhase::Began) {
        // A reused id starts a new touch; the previous one's claims are forgotten.
        ActiveTouch& active = m_touches[input.id];
        active.claimers.clear();
        active.touch = std::make_unique<Touch>(input.id, input.location);
        // The touch is still recorded without claimers, so its later phases find an entry and
        // reach nobody.
        if (!deliver) return;
        Touch* touch = active.touch.get();
        std::vector<EventListener*> listeners = collect(EventListener::Type::TouchOneByOne, root);
        for (EventListener* listener : listeners) {
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
            if (!isEligible(touchListener) || !touchListener->onTouchBegan) continue;
            const auto began = touchListener->onTouchBegan;  // the callback may replace itself
            if (!began(touch, &event)) continue;
            // A listener that removed itself while claiming gets nothing more, but still swallows.
            if (touchListener->m_registered) active.claimers.push_back(touchListener);
            // Listeners further down are not offered a swallowed touch. Without swallowing,
            // several listeners can claim the same one.
            if (touchListener->isSwallowTouches()) break;
        }
        releaseAll(listeners);
        return;
    }

    auto it = m_touches.find(input.id);
    // A phase for an id that has no recorded start is ignored.
    if (it == m_touches.end()) return;
    Touch* touch = it->second.touch.get();
    // The position is updated even when nothing is delivered, so the touch stays current.
    touch->moveTo(input.location);
    if (deliver) {
        // Callbacks may unregister listeners, which edits the stored claimers, so the loop runs
        // over a copy that holds its own references.
        std::vector<EventListener*> claimers(it->second.claimers.begin(), it->second.claimers.end());
        for (EventListener* listener : claimers) listener->retain();
        for (EventListener* listener : claimers) {
            if (!isEligible(listener)) continue;
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
            const auto callback = input.phase == TouchPhase::Moved   ? touchListener->onTouchMoved
                                   : input.phase == TouchPhase::Ended ? touchListener->onTouchEnded
                                                                      : touchListener->onTouchCancelled;
            if (callback) callback(touch, &event);
        }
        releaseAll(claimers);
    }
    // Ended and Cancelled both close the touch, after which its id is unknown until the next
    // Began.
    if (input.phase != TouchPhase::Moved) m_touches.erase(input.id);
}

void EventDispatcher::dispatchKey(const QueuedKey& input) {
    EventKeyboard event(input.code, input.pressed);
    std::vector<EventListener*> listeners = collect(EventListener::Type::Keyboard, nullptr);
    for (EventListener* listener : listeners) {
        if (!isEligible(listener)) continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        // Copied, so a callback that replaces itself does not destroy the function being run.
        const auto callback = input.pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (callback) callback(input.code, &event);
    }
    releaseAll(listeners);
}

}  // namespace engine
