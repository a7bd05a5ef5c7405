/*
 * Works out whether a control can be used and gives its whole tree the look of its state. The
 * pointer handlers set that state, Affect turns it into brightness, tint and shift, and a click
 * that IsUsable accepts raises `tapped` before it reaches OnTap. Derived controls run their
 * layout's calls through Invoke.
 */
#include "platform/widgets/selectable.h"

namespace Vantrel {
namespace {

constexpr float kHoverBrightness = 1.12f;
constexpr float kPressedBrightness = 0.86f;
constexpr float kDisabledSaturation = 0.15f;
constexpr Vec3 kPressedShift{0, -3, 0};

}  // namespace

void Selectable::Describe(Fields& f) {
    f("interactable", interactable_)("looks", looks)("disabledColor", disabledColor);
}

bool Selectable::IsUsable() const {
    if (!interactable_ || !ActiveAndEnabled()) return false;
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

void Selectable::Affect(Inherited& inherited) const {
    if (!looks) return;
    // Only the control's own flag greys it. Under a group that is not interactable it merely loses
    // the hover and pressed looks.
    if (!interactable_) {
        inherited.look = inherited.Tinted(disabledColor);
        inherited.look.saturation = kDisabledSaturation;
    } else if (hovered_ && IsUsable()) {
        inherited.look.brightness = pressed_ && sinks_ ? kPressedBrightness : kHoverBrightness;
        if (pressed_ && sinks_) inherited.shift = kPressedShift;
    }
}

// A control that cannot be used still takes its events, so that they do not reach what it stands on.

bool Selectable::OnPointerDown(const PointerEvent&) {
    Change(pressed_, IsUsable());
    return true;
}

void Selectable::OnPointerUp(const PointerEvent&) { Change(pressed_, false); }

bool Selectable::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        tapped.Raise();
        OnTap();
    }
    return true;
}

void Selectable::Invoke(const std::vector<MethodCall>& calls, std::string value) const {
    for (MethodCall call : calls) {
        // `call` is a copy, so the value put in here does not stay in the layout's call for the
        // next time.
        if (call.argument.IsNull()) call.argument = Data(value, call.argument);
        call.Invoke(GetNode());
    }
}

}  // namespace Vantrel
