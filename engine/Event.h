#pragma once
#include <string>

namespace engine {

// What a listener receives with each callback.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : m_type(type) {}
    virtual ~Event() = default;
    Type getType() const { return m_type; }

private:
    Type m_type;
};

class EventKeyboard : public Event {
public:
    // Only the back key is used; the Android back key and Escape share its value.
    enum class KeyCode { None = 0, Back = 6 };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::Keyboard), m_code(code), m_pressed(pressed) {}
    KeyCode getKeyCode() const { return m_code; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_code;
    bool m_pressed;
};

class EventCustom : public Event {
public:
    EventCustom(const std::string& name, void* userData) : Event(Type::Custom), m_name(name), m_userData(userData) {}
    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_userData; }

private:
    std::string m_name;
    void* m_userData;
};

}  // namespace engine
