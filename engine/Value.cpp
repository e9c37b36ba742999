/*
 * Converts a tagged value to whichever type the caller asks for. Each accessor switches on m_type
 * and reads the matching field; Float and Double share m_double. A type with no sensible
 * conversion yields false, 0 or something empty instead of an error.
 */
#include "engine/Value.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The container accessors return references, so a value of another type needs a lasting empty
// object to refer to.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
}  // namespace

Value::Value(ValueVector v) : m_type(Type::Vector), m_vector(std::make_shared<const ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : m_type(Type::Map), m_map(std::make_shared<const ValueMap>(std::move(v))) {}

bool Value::asBool() const {
    switch (m_type) {
        case Type::Bool: return m_bool;
        case Type::Int: return m_int != 0;
        case Type::Float:
        case Type::Double: return m_double != 0;
        // Other strings count by their leading number: "2" is true, while "0.0" and "yes" are
        // false.
        case Type::String: return m_string == "true" || (m_string != "false" && std::atof(m_string.c_str()) != 0);
        default: return false;
    }
}

int Value::asInt() const {
    switch (m_type) {
        case Type::Bool: return m_bool ? 1 : 0;
        case Type::Int: return m_int;
        case Type::Float:
        // The cast truncates toward zero: 2.9 becomes 2 and -2.9 becomes -2.
        case Type::Double: return static_cast<int>(m_double);
        case Type::String: return std::atoi(m_string.c_str());
        default: return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (m_type) {
        case Type::Bool: return m_bool ? 1 : 0;
        case Type::Int: return m_int;
        case Type::Float:
        case Type::Double: return m_double;
        case Type::String: return std::atof(m_string.c_str());
        default: return 0;
    }
}

std::string Value::asString() const {
    char buf[64];
    switch (m_type) {
        case Type::Bool: return m_bool ? "true" : "false";
        case Type::Int: std::snprintf(buf, sizeof buf, "%d", m_int); return buf;
        case Type::Float:
        // Seven significant digits hide the noise of a float widened to double, so 0.1f prints as
        // "0.1"; 1234567.8 prints as "1234568".
        case Type::Double: std::snprintf(buf, sizeof buf, "%.7g", m_double); return buf;
        case Type::String: return m_string;
        default: return {};
    }
}

const ValueVector& Value::asValueVector() const {
    return m_type == Type::Vector ? *m_vector : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return m_type == Type::Map ? *m_map : kEmptyMap;
}

}  // namespace engine
