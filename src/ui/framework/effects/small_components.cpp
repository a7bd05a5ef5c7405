/*
 * Scales, turns or resizes the node that each component sits on. The button reacts to pointer
 * events, the rotation runs every frame, and the two fitting components work once at start. A gap
 * that changes later needs another call of `DoResize`.
 */
#include "ui/framework/effects/small_components.h"

#include "platform/render/display.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/event_trigger.h"

namespace Vantrel {
namespace {

/// The least and the greatest world x of a node's rectangle.
std::pair<float, float> WorldSpan(const Node& node) {
    const auto corners = node.WorldCorners();
    return std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
}

}  // namespace

void ButtonClickAnimation::OnCreate() {
    const auto trigger = GetNode()->GetOrAddComponent<EventTrigger>();
    // `Enabled` is read at each event, so a change of it needs no new registration.
    trigger->Add(PointerEventType::PointerDown, this, [this](const PointerEvent&) {
        if (Enabled) GetNode()->SetLocalScale(ScaleOnPressed);
    });
    trigger->Add(PointerEventType::PointerUp, this, [this](const PointerEvent&) {
        if (Enabled) GetNode()->SetLocalScale(1);
    });
}

void ContinuousRotation::OnUpdate() {
    // The remainder keeps the angle within one turn and keeps its sign: 359 + 2 gives 1.
    angle = std::fmod(angle + angularVelocity, 360.f);
    GetNode()->SetEulerAngles({0, 0, angle});
}

void FullScreenResizerForSprites::OnStart() {
    const auto renderer = GetComponent<SpriteRenderer>();
    if (!renderer || renderer->Size().x <= 0) return;
    const Vec2 picture = renderer->Size(), screen = Display::Size();
    // Only the width is corrected: a 1000 by 1000 picture on a 1920 by 1080 screen gets x = 1.92 /
    // 1.08, about 1.78.
    Vec3 scale{(screen.x / picture.x) / (screen.y / picture.y), 1, 1};

    const float z = GetNode()->Position().z, cameraZ = Camera::Main().position.z;
    // Scales by the distance from the camera relative to the plane z = 0: with the camera at -10
    // and the node at 5, the factor is 15 / 10 = 1.5.
    if (std::abs(z) > 1) scale = scale * ((z - cameraZ) / -cameraZ);
    GetNode()->SetLocalScale(scale);
}

void StretchToFillGap::Describe(Fields& f) {
    f("LeftObject", LeftObject)("RightObject", RightObject)("MarginPercent", MarginPercent);
}

void StretchToFillGap::DoResize() {
    Node& node = *GetNode();
    if (!LeftObject || !RightObject || node.WorldScale().x == 0) return;
    const float left = WorldSpan(*LeftObject).second;
    const float gap = WorldSpan(*RightObject).first - left, margin = gap * MarginPercent;
    node.SetPosition({left + margin, node.Position().y, node.Position().z});
    // The size is local, so the world width is divided by the world scale. A gap of 10 with margin
    // 0.1 leaves 8, which is size 4 at scale 2.
    node.SetSize({(gap - 2 * margin) / node.WorldScale().x, node.Size().y});
}

}  // namespace Vantrel
