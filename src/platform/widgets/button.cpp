/*
 * Each tap invokes the layout's calls on the button's node before raising `onClick`.
 */
#include "platform/widgets/button.h"

namespace Vantrel {

void Button::Describe(Fields& f) {
    f("onClick", calls_);
    Selectable::Describe(f);
}

void Button::OnTap() {
    for (const MethodCall& call : calls_) call.Invoke(GetNode());
    onClick.Raise();
}

}  // namespace Vantrel
