#pragma once
#include "engine/Math.h"

namespace engine {

// One finger. Locations are in design units, origin at the window's lower-left corner, y up.
class Touch {
public:
    Touch(int id, const Vec2& location) : m_id(id), m_location(location), m_previousLocation(location),
                                          m_startLocation(location) {}

    int getID() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previousLocation; }
    const Vec2& getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    void moveTo(const Vec2& location) {
        m_previousLocation = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

}  // namespace engine
