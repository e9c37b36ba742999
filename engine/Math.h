#pragma once
#include <cmath>
#include <cstring>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: with IEEE floats, dividing by 0 gives infinities or NaN, not a
    // trap.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // The comparison is exact, without a tolerance, so results reached by different arithmetic may
    // differ, and a vector holding NaN is unequal even to itself.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing distances if the limit is squared too:
    // (3, 4) gives 25, to be held against 5 * 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }

    static const Vec2 ZERO;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

// The origin is the corner with the smallest x and y as long as the size is not negative; nothing
// here normalises a negative width or height.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges included.
    bool containsPoint(const Vec2& p) const {
        // For a rectangle at (0, 0) of size 10 x 10, both (0, 0) and (10, 10) are inside. A
        // negative width or height leaves no point that passes.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Tests for a gap on either axis and negates it. The strict comparisons make touching
        // edges count as an intersection: x ranges 0..10 and 10..20 meet at 10.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }

    static const Rect ZERO;
};

// A 4 x 4 transform, column-major (m[col * 4 + row]); points are column vectors.
struct Mat4 {
    // In this layout the translation sits in m[12], m[13] and m[14].
    float m[16];

    Mat4();  // identity

    static Mat4 translation(float x, float y, float z = 0);
    static Mat4 scale(float sx, float sy, float sz = 1);
    // Rotation about z by an angle in radians, counter-clockwise for y up.
    static Mat4 rotationZ(float radians);
    static Mat4 rotationX(float radians);
    static Mat4 rotationY(float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    static Mat4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Mat4 lookAt(const Vec3& eye, const Vec3& center, const Vec3& up);

    Mat4 operator*(const Mat4& o) const;
    // Entry by entry, bit for bit (-0 differs from 0). Inline: the scene graph asks it of every node
    // it visits, every frame.
    bool operator==(const Mat4& o) const { return std::memcmp(m, o.m, sizeof m) == 0; }

    // Applies the transform to (x, y, z, 1) and divides by w. An affine matrix (last row 0 0 0 1, as
    // every transform of the scene graph is) has w = 1 and takes no divide.
    Vec3 transformPoint(const Vec3& p) const {
        const Vec3 r = transformAffinePoint(p);
        if (isAffine()) return r;
        const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
        if (w != 0 && w != 1) return {r.x / w, r.y / w, r.z / w};
        return r;
    }
    // (x, y, z, 1) through the top three rows only: the whole of transformPoint for an affine
    // matrix, for loops that ask isAffine once for many points.
    Vec3 transformAffinePoint(const Vec3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // The point (x, y, 0) transformed; z is dropped.
    Vec2 transformPoint(const Vec2& p) const {
        if (isAffine()) return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
        const Vec3 r = transformPoint(Vec3{p.x, p.y, 0});
        return {r.x, r.y};
    }
    // The last row is 0 0 0 1: no perspective.
    bool isAffine() const { return m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == 1; }
    // Affine, and a transform of the plane: x and y do not depend on z, and z stays as it is.
    bool isPlanar() const {
        return isAffine() && m[8] == 0 && m[9] == 0 && m[2] == 0 && m[6] == 0 && m[10] == 1 && m[14] == 0;
    }
    // The inverse; the identity when the matrix is singular.
    Mat4 inverse() const;
    bool isIdentity() const;

    static const Mat4 IDENTITY;
};

constexpr float kPi = 3.14159265358979323846f;
inline float degreesToRadians(float d) { return d * kPi / 180.0f; }
inline float radiansToDegrees(float r) { return r * 180.0f / kPi; }

}  // namespace engine
