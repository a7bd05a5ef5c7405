/*
 * Implements rotations as unit quaternions, affine transforms as three axis images and an origin,
 * and the parsing of hex colours. `Matrix::Compose` rotates the scaled axes, and `ToEuler` reads
 * its angles back from such a matrix.
 */
#include "platform/base/math.h"

#include <charconv>

namespace Vantrel {
namespace {

// `axis` must have length 1, or be zero for an angle of 0. Quaternions hold half the angle: 90
// degrees about y gives y and w of about 0.707.
Quaternion About(Vec3 axis, float degrees) {
    const float half = degrees * kRadiansPerDegree / 2;
    const Vec3 v = axis * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

float ToPositiveDegrees(float radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = radians / kRadiansPerDegree;
    // -90 becomes 270, but a tiny negative from rounding becomes 0 and not 359.9999.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quaternion Quaternion::Euler(Vec3 degrees) {
    return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * About({0, 0, 1}, degrees.z);
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    Quaternion turn = from.Inverse() * to;
    // Both signs stand for the same rotation; a positive w picks the shorter way round.
    if (turn.w < 0) turn = {-turn.x, -turn.y, -turn.z, -turn.w};
    const Vec3 axis{turn.x, turn.y, turn.z};
    return from * About(axis.Normalized(), 2 * std::atan2(axis.Length(), turn.w) * t / kRadiansPerDegree);
}

Vec3 Quaternion::ToEuler() const {
    const Matrix m = Matrix::Compose({}, *this, Vec3::All(1));
    const float pitch = ToPositiveDegrees(std::asin(std::clamp(-m.z.y, -1.f, 1.f)));
    const bool gimbalLocked = std::abs(m.z.y) > 0.99999f;
    // With the pitch at 90 or 270 degrees, y and z turn about the same line, so the whole turn
    // goes to y.
    if (gimbalLocked) return {pitch, ToPositiveDegrees(std::atan2(-m.x.z, m.x.x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m.z.x, m.z.z)), ToPositiveDegrees(std::atan2(m.x.y, m.y.y))};
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::operator*(Vec3 v) const {
    if (x == 0 && y == 0 && z == 0) return v;
    const Vec3 axis{x, y, z};
    const Vec3 twice = axis.Cross(v) * 2;
    return v + twice * w + axis.Cross(twice);
}

Matrix Matrix::Compose(Vec3 position, Quaternion rotation, Vec3 scale) {
    return {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, rotation * Vec3{0, 0, scale.z}, position};
}

Vec3 Matrix::Direction(Vec3 v) const {
    return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z, x.z * v.x + y.z * v.y + z.z * v.z};
}

Vec3 Matrix::Point(Vec3 p) const { return Direction(p) + origin; }

std::optional<Matrix> Matrix::Inverse() const {
    const float determinant = x.Dot(y.Cross(z));
    // Tiny scales count as flat too: the bound is the determinant of a uniform scale of 1e-6.
    if (std::abs(determinant) < 1e-18f) return std::nullopt;
    const Vec3 a = y.Cross(z) / determinant, b = z.Cross(x) / determinant, c = x.Cross(y) / determinant;
    Matrix inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Undoes the move after the linear part: scale 2 with origin (4, 0, 0) gives origin (-2, 0,
    // 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Digits that overflow are still consumed to the end, so overlong texts are turned away by the
    // length below.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size() - 1) {
        // Times 17 doubles a hex digit: f becomes 255 and 8 becomes 136.
        case 3: return Bytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
        case 6: return Bytes(bits >> 16, bits >> 8 & 255, bits & 255);
        case 8: return Bytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
        default: return std::nullopt;
    }
}

}  // namespace Vantrel
