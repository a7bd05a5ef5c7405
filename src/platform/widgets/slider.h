// A value in a range, shown from left to right: a progress bar, or with a handle a control.
#pragma once

#include "platform/widgets/selectable.h"

namespace Vantrel {

/// `fill` spans its parent up to the value (or, when it is an image with a fill method, is filled that far), and
/// `handle` stands at that point of its parent. Without a handle it takes no input. Layout key `slider`.
class Slider : public Selectable {
public:
    Slider() { sinks_ = false; }

    /// Raised on a change only, whether the pointer or code made it.
    Signal<float> onValueChanged;

    [[nodiscard]] float Value() const { return value_; }
    /// The value is kept within the range.
    void SetValue(float value);
    void SetRange(float min, float max);
    /// From 0 to 1.
    [[nodiscard]] float NormalizedValue() const;

    void Describe(Fields& f) override;
    void Affect(Inherited& inherited) const override;
    bool Catches(Vec2 point) const override { return handle_ && Covers(point); }
    bool OnPointer(const PointerEvent& event) override;

protected:
    void OnCreate() override { Show(); }

private:
    void Show() const;

    float value_ = 0, min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    Ref<Node> fill_, handle_;
    std::vector<MethodCall> calls_;
};

}  // namespace Vantrel
