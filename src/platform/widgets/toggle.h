// A control that is on or off, and the group in which one at most is on.
#pragma once

#include "platform/widgets/selectable.h"

namespace Vantrel {

class ToggleGroup;

/// Layout key `toggle`. Its fields `whenOn` and `whenOff` name the nodes that show each state.
class Toggle : public Selectable {
public:
    /// Raised on a change only, whether a tap or code made it. In a group, the one that turns off reports first.
    Signal<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return on_; }
    /// The one toggle of a group that is on stays on, unless the group allows switching off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// The group that was set, or else the nearest above the node (unless the layout says `grouped: false`).
    [[nodiscard]] Ref<ToggleGroup> Group() const;
    void SetGroup(const Ref<ToggleGroup>& group) { group_ = group; }

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnTap() override { SetIsOn(!on_); }
    void Set(bool on, bool notify);
    void Apply(bool on, bool notify);
    void Show() const;

    bool on_ = false;
    bool grouped_ = true;
    Ref<ToggleGroup> group_;
    std::vector<Ref<Node>> whenOn_, whenOff_;
    std::vector<MethodCall> calls_;
};

/// It turns none on by itself. Layout key `toggles`.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    /// Its toggles whose own nodes are active, oldest first.
    [[nodiscard]] std::vector<Ref<Toggle>> Toggles() const;
    /// The one that is on, if any.
    [[nodiscard]] Ref<Toggle> Selected() const;
    void SetAllTogglesOff();

    void Describe(Fields& f) override { f("allowSwitchOff", allowSwitchOff); }
};

}  // namespace Vantrel
