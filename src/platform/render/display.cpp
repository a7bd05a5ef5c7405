/*
 * Every scale and projection is worked out on each call from the stored surface size and the
 * camera's position, so a resize needs no update here. The camera has no rotation: projecting is a
 * subtraction and a scaling by focal length over distance.
 */
#include "platform/render/display.h"

#include "platform/base/engine_local.h"

namespace Vantrel {
namespace {

/// The tangent of half of the 60 degrees under which the reference height is seen.
constexpr float kHalfViewSlope = 0.57735027f;

struct Surface {
    Vec2 size{1280, 720};
    Signal<> resized;
};
EngineLocal<Surface> surface;
EngineLocal<Camera> mainCamera;

}  // namespace

Vec2 Display::Size() { return surface->size; }

void Display::SetSize(int width, int height) {
    // At least one pixel each way keeps the divisions by size and scale finite.
    const Vec2 size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    if (size == surface->size) return;
    surface->size = size;
    // Raised after the size is stored, so that listeners read the new one.
    surface->resized.Raise();
}

float Display::Scale() { return std::min(Size().x / kReferenceSize.x, Size().y / kReferenceSize.y); }

Vec2 Display::CanvasSize() { return Size() / Scale(); }

Signal<>& Display::Resized() { return surface->resized; }

Camera& Camera::Main() { return *mainCamera; }

float Camera::FocalLength() const { return Display::Scale() * Display::kReferenceSize.y / 2 / kHalfViewSlope; }

// At 1440x1080 the scale is 0.75 and the focal length about 701, which gives about 75 degrees.
float Camera::FieldOfView() const { return 2 * std::atan(Display::Size().y / 2 / FocalLength()) / kRadiansPerDegree; }

float Camera::Aspect() const { return Display::Size().x / Display::Size().y; }

Vec2 Camera::VisibleSize(float distance) const { return Display::Size() * (distance / FocalLength()); }

float Camera::CanvasScale(float distance) const { return Display::Scale() * distance / FocalLength(); }

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = world - position;
    // The divisor stops at 1 but z is returned as it is, so a point behind the camera shows by its
    // z.
    return Vec3::From(Display::Size() / 2 + seen.XY() * (FocalLength() / std::max(seen.z, 1.f)), seen.z);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return position + Vec3::From((screen.XY() - Display::Size() / 2) * (screen.z / FocalLength()), screen.z);
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    return {position, Vec3::From(screen - Display::Size() / 2, FocalLength()).Normalized()};
}

std::optional<Vec2> Camera::ScreenToLocal(Vec2 screen, const Matrix& toWorld) const {
    const Ray ray = ScreenToRay(screen);
    // Solves origin + x * u + y * v = ray(t) without the z axis, which a flat node may have scaled to nothing.
    const Vec3 normal = toWorld.x.Cross(toWorld.y);
    const float facing = normal.Dot(ray.direction);
    if (std::abs(facing) < 1e-9f) return std::nullopt;
    const Vec3 offset = ray.At(normal.Dot(toWorld.origin - ray.origin) / facing) - toWorld.origin;
    // With offset = x * u + y * v, crossing with v leaves x * normal, and crossing u with it
    // leaves y * normal.
    return Vec2{offset.Cross(toWorld.y).Dot(normal), toWorld.x.Cross(offset).Dot(normal)} / normal.Dot(normal);
}

}  // namespace Vantrel
