#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {

class EventDispatcher;
class Node;
class Touch;

// A registered receiver of one kind of event. The dispatcher retains it while it is registered.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return m_type; }
    // A disabled listener receives nothing; listeners start enabled.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The node whose scene-graph priority the listener has, or null.
    Node* getSceneGraphNode() const { return m_node; }
    bool isRegistered() const { return m_registered; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;  // node-bound listeners follow their node's pause state
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    unsigned m_order = 0;  // registration order
};

// Touches one at a time. A listener claims a touch by returning true from onTouchBegan and then gets
// its moved, ended or cancelled events; with swallowing on, a claim also hides the touch from the
// listeners below.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool m_swallow = false;
};

// Key presses and releases; every enabled keyboard listener gets every key.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

// Events dispatched by name (for example "event_renderer_recreated").
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;
    static EventListenerCustom* create(const std::string& eventName, const Callback& callback);

    const std::string& getEventName() const { return m_eventName; }

private:
    EventListenerCustom(const std::string& name, const Callback& callback)
        : EventListener(Type::Custom), m_eventName(name), m_callback(callback) {}
    friend class EventDispatcher;

    std::string m_eventName;
    Callback m_callback;
};

}  // namespace engine
