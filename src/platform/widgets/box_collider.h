// A box that the pointer can hit, for things on the table.
#pragma once

#include "platform/render/display.h"
#include "platform/scene/node.h"

namespace Vantrel {

/// The events go to the node's `PointerHandler`s, and rise from there. Layout key `collider`.
class BoxCollider final : public Component {
public:
    /// In the node's own space. Without a size, the box is the node's rectangle.
    Vec3 size;
    Vec3 center;

    /// The enabled collider that the ray meets first; of two equally near, the later sibling.
    [[nodiscard]] static Ref<BoxCollider> Pick(const Ray& ray);
    [[nodiscard]] Vec3 Center() const;

    void Describe(Fields& f) override { f("size", size)("center", center); }

private:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] std::optional<float> DistanceAlong(const Ray& ray) const;
};

}  // namespace Vantrel
