#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Math.h"

namespace engine {

class Node;
class Touch;

// Delivers touches, keys and custom events to registered listeners (retained while registered).
//
// Order: listeners with a negative fixed priority first, then those bound to a node, then fixed
// priorities of 0 and above; equal priorities go by registration order. Touch listeners bound
// to a node are ordered by the running scene's graph instead: what is drawn on top first (children
// with z >= 0 before their parent, the parent before its children with z < 0, siblings by higher z
// first, then later inserted first).
//
// Node-bound listeners follow their node: silent until it enters, paused on exit, removed when it is
// destroyed. Visibility is not checked. Removing listeners (or their nodes) during a dispatch is safe;
// a removed listener hears nothing more, and a listener added during a dispatch waits for the next.
class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // Every enabled custom listener of that name gets the event at once.
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    // Input from the host, in design units; delivered by dispatchQueuedInput.
    void queueTouch(TouchPhase phase, int id, const Vec2& location);
    void queueKey(EventKeyboard::KeyCode code, bool pressed);
    // Delivers the queued input: the touches in the order they came, then the keys. `root` is the
    // running scene, whose graph orders the touch listeners. With `deliver` false (a scene transition
    // runs) the input is consumed without reaching any listener, and active touches lose their claims.
    void dispatchQueuedInput(Node* root, bool deliver);

private:
    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    struct QueuedKey {
        EventKeyboard::KeyCode code;
        bool pressed;
    };
    struct ActiveTouch {
        std::unique_ptr<Touch> touch;
        std::vector<EventListenerTouchOneByOne*> claimers;  // in claim order
    };

    void addListener(EventListener* listener, Node* node, int priority);
    void unregister(EventListener* listener);
    bool isEligible(const EventListener* listener) const;
    // The registered, eligible listeners of a type in delivery order, each retained by the caller's
    // list until releaseAll.
    std::vector<EventListener*> collect(EventListener::Type type, Node* root) const;
    static void releaseAll(std::vector<EventListener*>& listeners);

    void dispatchTouch(const QueuedTouch& input, Node* root, bool deliver);
    void dispatchKey(const QueuedKey& input);

    std::vector<EventListener*> m_listeners;  // registration order
    std::unordered_map<const Node*, std::vector<EventListener*>> m_nodeListeners;
    std::map<int, ActiveTouch> m_touches;
    std::vector<QueuedTouch> m_queuedTouches;
    std::vector<QueuedKey> m_queuedKeys;
    unsigned m_nextOrder = 0;
};

}  // namespace engine
