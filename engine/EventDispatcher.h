#pragma once
#include <string>

namespace engine {

class EventListener;
class Node;

// Delivers touches (one-by-one listeners, by scene-graph or fixed priority, with swallowing), keys and
// custom events. Node-bound listeners follow their node: held until it enters, paused on exit,
// removed when it is destroyed.
class EventDispatcher {
public:
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Safe during dispatch, also from the listener's own callback.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);
};

}  // namespace engine
