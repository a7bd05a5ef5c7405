// A control that is clicked.
#pragma once

#include "platform/widgets/selectable.h"

namespace Vantrel {

/// Layout key `button`: `button: {}`, or `button: Close` to call a method of a component at or above the node.
class Button : public Selectable {
public:
    /// The listeners that code added. The layout's calls run first, and stay when this is cleared.
    Signal<> onClick;

    /// What a tap does: nothing while the button cannot be used.
    void Click() { OnPointerClick({}); }
    /// Whether a tap does anything: the layout makes a call, or code listens.
    [[nodiscard]] bool HasListeners() const { return !calls_.empty() || !onClick.Empty(); }

    void Describe(Fields& f) override;

private:
    void OnTap() override;

    std::vector<MethodCall> calls_;
};

}  // namespace Vantrel
