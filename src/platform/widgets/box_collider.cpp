/*
 * Finds the box that a pointer's ray meets first. Colliders are in a shared list while they are
 * enabled, and Pick asks each one for its distance along the ray, which is worked out in the
 * node's own space.
 */
#include "platform/widgets/box_collider.h"

#include <limits>

#include "platform/base/engine_local.h"
#include "platform/widgets/pointer.h"

namespace Vantrel {
namespace {

constexpr float kEquallyNear = 0.002f;

EngineLocal<std::vector<Ref<BoxCollider>>> enabledColliders;

}  // namespace

void BoxCollider::OnEnable() {
    enabledColliders->push_back(this);
    Pointer::EnsureStarted();
}

void BoxCollider::OnDisable() { std::erase(*enabledColliders, this); }

Vec3 BoxCollider::Center() const {
    return size == Vec3() ? center + Vec3::From(GetNode()->LocalRect().Center()) : center;
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const std::optional<Matrix> toLocal = GetNode()->LocalToWorld().Inverse();
    if (!toLocal) return std::nullopt;
    // With the box's centre as the origin, its faces lie at plus and minus `half` on each axis.
    const Vec3 origin = toLocal->Point(ray.origin) - Center(), direction = toLocal->Direction(ray.direction);
    const Vec3 half = (size == Vec3() ? Vec3::From(GetNode()->Size()) : size) / 2;

    // The ray is inside the box where it is between all three pairs of faces.
    float enters = 0, leaves = std::numeric_limits<float>::max();
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        // A ray parallel to this pair of faces would divide by zero below. It either misses the
        // box or is not limited by this axis.
        if (direction.*axis == 0) {
            if (std::abs(origin.*axis) > half.*axis) return std::nullopt;
            continue;
        }
        // From -5 in direction 1 with a half of 1, `a` is 4 and `b` is 6. A negative direction
        // swaps their order, hence the min and max below.
        const float a = (-(half.*axis) - origin.*axis) / direction.*axis;
        const float b = (half.*axis - origin.*axis) / direction.*axis;
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    // As `enters` began at 0, a ray that starts inside gives 0, and a box behind it has a negative
    // `leaves` and is missed.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

Ref<BoxCollider> BoxCollider::Pick(const Ray& ray) {
    Ref<BoxCollider> best;
    float nearest = 0;
    for (const Ref<BoxCollider>& collider : *enabledColliders) {
        const std::optional<float> distance = collider->DistanceAlong(ray);
        if (!distance || (best && *distance > nearest + kEquallyNear)) continue;
        const bool tied = best && *distance > nearest - kEquallyNear;
        // With the nearest at 5, a later sibling at 5.001 still wins, and an earlier one at 4.999
        // does not.
        if (tied && collider->GetNode()->SiblingIndex() < best->GetNode()->SiblingIndex()) continue;
        best = collider;
        nearest = *distance;
    }
    return best;
}

}  // namespace Vantrel
