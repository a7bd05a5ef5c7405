// The base of the controls: whether one can be used, and how it looks under the pointer, pressed and disabled.
#pragma once

#include "platform/content/layout.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/widget.h"

namespace Vantrel {

/// A control catches the pointer in its rectangle, with or without an image. Its looks apply to its whole tree.
class Selectable : public Widget, public PointerHandler {
public:
    /// False for a control that should look the same whatever its state, such as a backdrop.
    bool looks = true;
    /// Multiplies the colours of a disabled control.
    Color disabledColor{0.85f, 0.85f, 0.85f, 0.6f};
    /// Raised for each tap that the control accepts, before its own event. For sounds and effects: nothing clears it.
    Signal<> tapped;

    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { Change(interactable_, interactable); }
    /// Whether it is enabled and interactable, and so is every group above it.
    [[nodiscard]] bool IsUsable() const;

    /// For the pointer system.
    void SetHovered(bool hovered) { Change(hovered_, hovered); }

    void Describe(Fields& f) override;
    void Affect(Inherited& inherited) const override;
    bool Catches(Vec2 point) const override { return Covers(point); }

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnTap() {}
    void OnDisable() override { hovered_ = pressed_ = false; }

    /// Makes the layout's calls; one without an argument of its own gets `value`.
    void Invoke(const std::vector<MethodCall>& calls, std::string value) const;

    /// Whether it is drawn a little lower while pressed.
    bool sinks_ = true;

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace Vantrel
