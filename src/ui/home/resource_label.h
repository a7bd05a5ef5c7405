// A balance that counts up to its new value (chips, gems, energy, experience, level), with an optional fill bar:
// the header's balances and the lobby badges place it.
#pragma once

#include "platform/tween/tween.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

/// A number that counts from what it shows to `Resource`, with an optional bar of `Resource` against `Capacity`.
/// Children: "[Label]" and "[Fill Bar]", both optional.
class PlayerResourceLabelViewController final : public UIToolKit::ViewController {
public:
    static constexpr float kCountSeconds = 0.8f;

    int64_t Resource = 0;
    int64_t Capacity = 0;
    /// {0} is the shown value, {1} the capacity.
    std::string Format = "{0:#,##0}";
    /// Follow `Resource` and `Capacity` on every slow update.
    bool ConstantUpdate = true;

    void Describe(Fields& f) override;
    /// The update step, now, whatever `ConstantUpdate` says.
    void RequestUpdateContent();
    [[nodiscard]] int64_t DisplayedResource() const { return displayedResource_; }

private:
    void OnStart() override;
    void SlowUpdate() override;
    void DoUpdate();
    void Redraw();

    int64_t displayedResource_ = 0;
    int64_t desiredResource_ = 0;
    int64_t desiredCapacity_ = 0;
    Tween ongoingTween_;
};

}  // namespace Vantrel::Kestova::UI
