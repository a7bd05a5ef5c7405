// The surface that the game is shown on, and the camera that looks at the world through it.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace Vantrel {

/// Screen points are in device pixels from the bottom left corner.
namespace Display {

/// The area that layouts are written for. It is always wholly visible; the canvas grows in the other direction.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// In pixels; 1280x720 until a window or a test sets it.
[[nodiscard]] Vec2 Size();
void SetSize(int width, int height);
/// Pixels per canvas unit.
[[nodiscard]] float Scale();
/// The whole display in canvas units: 1920x1440 at 4:3, 2520x1080 at 21:9.
[[nodiscard]] Vec2 CanvasSize();
[[nodiscard]] Signal<>& Resized();

}  // namespace Display

struct Ray {
    Vec3 origin, direction;

    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The one perspective camera. It looks along +z; the table is the plane z = 0.
class Camera {
public:
    static constexpr float kTableDistance = 930;

    static Camera& Main();

    Vec3 position{0, 0, -kTableDistance};

    /// Vertical, in degrees: 60, and more on a display narrower than 16:9, so that the whole width stays in view.
    [[nodiscard]] float FieldOfView() const;
    [[nodiscard]] float Aspect() const;
    /// The part of a plane at that distance that is in view, in world units.
    [[nodiscard]] Vec2 VisibleSize(float distance = kTableDistance) const;
    /// The scale at which a canvas at that distance fills the display.
    [[nodiscard]] float CanvasScale(float distance = kTableDistance) const;

    /// The z of a screen point is its distance in front of the camera.
    [[nodiscard]] Vec3 WorldToScreen(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToWorld(Vec3 screen) const;
    [[nodiscard]] Ray ScreenToRay(Vec2 screen) const;
    /// Where a screen point falls on a node's plane, in the node's own coordinates; none when seen edge on.
    [[nodiscard]] std::optional<Vec2> ScreenToLocal(Vec2 screen, const Matrix& toWorld) const;

    /// The distance at which one world unit covers one pixel.
    [[nodiscard]] float FocalLength() const;
};

}  // namespace Vantrel
