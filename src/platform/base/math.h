// Vectors, rotations, transforms, rectangles and colours. Y is up, and angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace Vantrel {

inline constexpr float kPi = 3.14159265358979f;
// Multiply degrees by this to get radians, and divide radians by it to get degrees.
inline constexpr float kRadiansPerDegree = kPi / 180;

/// Not clamped: easings overshoot.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
    // At t = 1 rounding can leave floats a hair off `to`, so don't test for arrival with `==`.
    return from + (to - from) * t;
}
// NaN passes through, as both comparisons are false for it.
[[nodiscard]] constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Division by zero is not caught and gives infinities or NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Exact comparison of each component, without a tolerance.
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] constexpr Vec2 Times(Vec2 o) const { return {x * o.x, y * o.y}; }
    // `hypot` avoids overflow in the squares of large components.
    [[nodiscard]] float Length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 All(float value) { return {value, value, value}; }
    static constexpr Vec3 From(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] constexpr Vec3 Times(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    [[nodiscard]] constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    // The order matters: x cross y is z, while y cross x is -z.
    [[nodiscard]] constexpr Vec3 Cross(Vec3 o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    [[nodiscard]] float Length() const { return std::sqrt(Dot(*this)); }
    // A zero vector stays zero instead of turning into NaN; `Slerp` relies on this when both
    // rotations are equal.
    [[nodiscard]] Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3(); }
};

// The default is no rotation. The operations expect length 1, which nothing here enforces or
// restores.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vec3 degrees);
    // `t` is not clamped, so values outside 0 to 1 turn on past the ends.
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    /// Each angle is in [0, 360).
    [[nodiscard]] Vec3 ToEuler() const;
    // Negating the vector part inverts only a quaternion of length 1.
    [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // The right operand turns first, so `a * b` applied to a vector equals `a * (b * v)`.
    Quaternion operator*(Quaternion o) const;
    Vec3 operator*(Vec3 v) const;
    // A quaternion and its negation are the same rotation, yet compare unequal.
    bool operator==(const Quaternion&) const = default;
};

/// An affine transform: where the three axes and the origin go.
struct Matrix {
    // Each vector is a column: `x.y` is how far along y the x axis ends up. The defaults leave
    // points where they are.
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    // Scales first, then rotates, then moves, so the scale acts along the object's own axes.
    static Matrix Compose(Vec3 position, Quaternion rotation, Vec3 scale);
    // Leaves out the origin, as a direction has no place; `Point` adds it. Under a pure move by
    // (5, 0, 0) a direction is unchanged, while the point (1, 0, 0) goes to (6, 0, 0).
    [[nodiscard]] Vec3 Direction(Vec3 v) const;
    [[nodiscard]] Vec3 Point(Vec3 p) const;
    /// None for a transform that flattens space, such as a scale of 0.
    [[nodiscard]] std::optional<Matrix> Inverse() const;
    // `inner` applies first, so a parent's transform stands on the left of its child's.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

/// `x` and `y` are the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // `min` must not exceed `max` on either axis; otherwise a size is negative and `Contains` is
    // false for every point.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // The least edges belong to the rectangle and the greatest do not, so a point on the border of
    // two neighbours lies in just one: x from 0 with width 10 holds 0 but not 10.
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1, and the default is opaque white. The operators include alpha and do
// not clamp, so sums and differences can leave that range.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 0 to 0 and 255 to 1; the arguments are not checked, so 510 would give 2.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Tints channel by channel: white changes nothing, and an alpha of 0.5 halves the other's
    // alpha.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Vantrel
