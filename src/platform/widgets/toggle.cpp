/*
 * Turns toggles on and off, activates the nodes that show each state, and lets a toggle that goes
 * on turn off the others in its group. Toggles register in `allToggles`, and a group finds its
 * members by asking each for its Group. Set applies the group's rule, and Apply stores, shows and
 * reports the state.
 */
#include "platform/widgets/toggle.h"

#include "platform/base/engine_local.h"

namespace Vantrel {
namespace {

/// Membership is worked out when it matters, since copies of a template find their parent after their creation.
EngineLocal<std::vector<Ref<Toggle>>> allToggles;

}  // namespace

void Toggle::Describe(Fields& f) {
    f("on", on_)("whenOn", whenOn_)("whenOff", whenOff_)("group", group_)("grouped", grouped_)("onChange", calls_);
    Selectable::Describe(f);
    f.Method("SetIsOn", this, &Toggle::SetIsOn);
}

void Toggle::OnCreate() {
    allToggles->push_back(this);
    Show();
}

void Toggle::OnDestroy() { std::erase(*allToggles, this); }

Ref<ToggleGroup> Toggle::Group() const {
    // A group that was set wins. Without one, `grouped_` decides between a search upwards and no
    // group.
    return group_ || !grouped_ ? group_ : GetNode()->GetComponentInParent<ToggleGroup>();
}

void Toggle::Set(bool on, bool notify) {
    if (on == on_) return;
    const Ref<ToggleGroup> group = Group();
    if (!group || !group->Enabled()) return Apply(on, notify);

    std::vector<Ref<Toggle>> othersOn = group->Toggles();
    std::erase_if(othersOn, [&](const Ref<Toggle>& toggle) { return toggle == this || !toggle->on_; });
    if (!on) {
        // The last one on refuses to go off: if only A is on, nothing happens, but if B is on too,
        // A may go off.
        if (group->allowSwitchOff || !othersOn.empty()) Apply(false, notify);
        return;
    }
    // The listeners of the toggle that turns off already see this one on.
    on_ = true;
    for (const Ref<Toggle>& other : othersOn) other->Apply(false, notify);
    // A listener called above may have turned this one off again. That was already applied and
    // reported, so applying "on" now would bring it back.
    if (on_) Apply(true, notify);
}

void Toggle::Apply(bool on, bool notify) {
    on_ = on;
    Show();
    if (!notify) return;
    Invoke(calls_, on ? "true" : "false");
    onValueChanged.Raise(on);
}

void Toggle::Show() const {
    for (const bool state : {true, false}) {
        for (const Ref<Node>& node : state ? whenOn_ : whenOff_) {
            if (node) node->SetActive(state == on_);
        }
    }
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> members;
    for (const Ref<Toggle>& toggle : *allToggles) {
        if (toggle->GetNode()->ActiveSelf() && toggle->Group() == this) members.push_back(toggle);
    }
    return members;
}

Ref<Toggle> ToggleGroup::Selected() const {
    for (const Ref<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Lifted during the loop, since the last toggle that is on would otherwise stay on, and put
    // back afterwards.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (const Ref<Toggle>& toggle : Toggles()) toggle->SetIsOn(false);
    allowSwitchOff = allowed;
}

}  // namespace Vantrel
