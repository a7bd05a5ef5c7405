/*
 * Keeps a number within a range and mirrors it in the anchors of a handle and in a fill. OnPointer
 * turns presses and drags into a value for SetValue, which limits it, shows it, and then tells the
 * layout's calls and the listeners, in that order.
 */
#include "platform/widgets/slider.h"

#include <fmt/format.h>

#include "platform/widgets/image.h"

namespace Vantrel {

void Slider::Describe(Fields& f) {
    f("value", value_)("min", min_)("max", max_)("whole", wholeNumbers_)("fill", fill_)("handle", handle_);
    f("onChange", calls_);
    Selectable::Describe(f);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) value = min_;
    // The inner max keeps std::clamp defined for a range whose end lies below its start; the value
    // is then `min_`.
    value = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, std::max(min_, max_));
    if (!Change(value_, value)) return;
    Show();
    if (!calls_.empty()) Invoke(calls_, fmt::to_string(value));
    onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
    // SetValue shows nothing when the value stays the same, yet its place moves: 5 is halfway in 0
    // to 10, but a quarter of 0 to 20.
    Show();
}

float Slider::NormalizedValue() const { return max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0; }

void Slider::Show() const {
    const float part = NormalizedValue();
    if (handle_) handle_->SetAnchors({part, handle_->AnchorMin().y}, {part, handle_->AnchorMax().y});
    if (!fill_) return;
    const Ref<Image> image = fill_->GetComponent<Image>();
    if (image && image->GetFillMethod() != FillMethod::None) {
        image->SetFillAmount(part);
    } else {
        fill_->SetAnchors({0, fill_->AnchorMin().y}, {part, fill_->AnchorMax().y});
    }
}

void Slider::Affect(Inherited& inherited) const {
    if (handle_) Selectable::Affect(inherited);
}

bool Slider::OnPointer(const PointerEvent& event) {
    if (!handle_) return false;
    const bool moves = event.type == PointerEventType::PointerDown || event.type == PointerEventType::Drag;
    const Node& track = *handle_->Parent();
    // The handle's parent is the track. If it starts at 10 and is 200 wide, a pointer at 60 gives
    // 0.25, which is 2.5 in a range of 0 to 10.
    if (const Rect span = track.LocalRect(); moves && IsUsable() && span.width > 0)
        SetValue(Lerp(min_, max_, (PointerEvent::In(track, event.position).x - span.x) / span.width));
    return event.type == PointerEventType::BeginDrag || Selectable::OnPointer(event);
}

}  // namespace Vantrel
