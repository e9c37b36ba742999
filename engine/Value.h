#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A variant: null, bool, int, float, double, string, vector or map. Read as another kind, numbers and
// strings convert; a missing conversion yields the kind's zero value.
class Value {
public:
    enum class Type { Null, Bool, Int, Float, Double, String, Vector, Map };

    Value() = default;
    explicit Value(bool v) : m_type(Type::Bool), m_bool(v) {}
    explicit Value(int v) : m_type(Type::Int), m_int(v) {}
    explicit Value(float v) : m_type(Type::Float), m_double(v) {}
    explicit Value(double v) : m_type(Type::Double), m_double(v) {}
    explicit Value(const char* v) : m_type(Type::String), m_string(v ? v : "") {}
    explicit Value(std::string v) : m_type(Type::String), m_string(std::move(v)) {}
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers become text ("12", "0.5"); bools "true"/"false"; containers and null the empty string.
    std::string asString() const;
    // Empty containers when the value is of another kind.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    int m_int = 0;
    double m_double = 0;
    std::string m_string;
    std::shared_ptr<const ValueVector> m_vector;
    std::shared_ptr<const ValueMap> m_map;
};

// A byte buffer; empty when a read failed.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    const unsigned char* getBytes() const { return m_bytes.data(); }
    size_t getSize() const { return m_bytes.size(); }
    bool isNull() const { return m_bytes.empty(); }
    const std::vector<unsigned char>& bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

}  // namespace engine
