/*
 * Turns presses and releases into taps on the ground. Each frame the manager drops the events over
 * the interface, remembers a press and, at the release, casts a ray to y = 0 and tells the objects
 * who was tapped. Objects enlist themselves while enabled, and the first to do so creates the
 * manager.
 */
#include "ui/framework/screens/clickable_object.h"

#include "platform/base/time.h"
#include "platform/render/display.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/pointer.h"

namespace Vantrel::Utilities::Clickable {
namespace {

constexpr double kLongestTapSeconds = 0.5;
constexpr float kWidestTapPixels = 3;

}  // namespace

void ClickableObject::OnEnable() { ClickableObjectManager::Instance()->AddClickableObject(this); }

void ClickableObject::OnDisable() {
    // Asks for `Current`, not `Instance()`, which would create a manager just to remove something
    // from it.
    if (ClickableObjectManager::Current) ClickableObjectManager::Current->RemoveClickableObject(this);
}

Ref<ClickableObjectManager> ClickableObjectManager::Instance() {
    return Current ? Current : Node::Create("ClickableObjectManager")->AddComponent<ClickableObjectManager>();
}

bool ClickableObjectManager::IsAnyTouchOverUI() { return Pointer::IsOverInterface(); }

void ClickableObjectManager::AddClickableObject(const Ref<ClickableObject>& object) {
    // An object listed twice would hear of another's tap twice.
    if (std::count(clickableObjects_.begin(), clickableObjects_.end(), object) == 0)
        clickableObjects_.push_back(object);
}

void ClickableObjectManager::OnCreate() {
    // A second manager destroys itself and leaves `Current` as it is.
    if (Current) return Destroy();
    Current = this;
    GetNode()->KeepAcrossScenes();
}

void ClickableObjectManager::OnUpdate() {
    for (const InputEvent& event : Input::Events()) {
        const bool down = event.type == InputEvent::Type::PointerDown;
        if ((!down && event.type != InputEvent::Type::PointerUp) || Pointer::HitAt(event.position).onInterface)
            continue;
        if (down) {
            pointerDownTimestamp_ = Time::RealNow();
            pointerDownScreenPos_ = event.position;
        } else {
            PointerUp(event.position);
        }
    }
}

void ClickableObjectManager::PointerUp(Vec2 screen) {
    // Taking the press out means that it can serve one release at most.
    const auto downAt = std::exchange(pointerDownTimestamp_, std::nullopt);
    if (!downAt || Time::RealNow() - *downAt >= kLongestTapSeconds) return;
    if ((screen - pointerDownScreenPos_).Length() >= kWidestTapPixels) return;

    const Ray ray = Camera::Main().ScreenToRay(screen);
    // The ray meets the plane only if height and direction have opposite signs. From y = 10 with
    // direction y = -0.5 the product is -5 and the hit lies at 10 / 0.5 = 20 along the ray. A
    // level ray gives 0 and returns, which also keeps the division below from dividing by zero.
    if (ray.origin.y * ray.direction.y >= 0) return;
    const Ref<ClickableObject> best = Nearest(ray.At(-ray.origin.y / ray.direction.y));
    if (!best) return onNothingClick.Raise();
    // Walks a copy, because a handler may enable or disable objects and so change the list.
    for (const Ref<ClickableObject>& other : std::vector(clickableObjects_)) {
        if (other != best) other->OnSomethingElseClick();
    }
    best->OnClick();
}

Ref<ClickableObject> ClickableObjectManager::Nearest(Vec3 point) const {
    Ref<ClickableObject> best;
    // Starting at 1 admits only points inside a radius. An object 3 away with radius 10 (0.3)
    // beats one 1 away with radius 2 (0.5). A radius of 0 is skipped before the division, and on a
    // tie the earlier object stays.
    float bestRatio = 1;
    for (const Ref<ClickableObject>& object : clickableObjects_) {
        const float distance = (object->GetNode()->Position() - point).Length();
        if (distance >= object->detectRadius || distance / object->detectRadius >= bestRatio) continue;
        best = object;
        bestRatio = distance / object->detectRadius;
    }
    return best;
}

}  // namespace Vantrel::Utilities::Clickable
