/*
 * Each setter stores its value and redraws only the part that shows it, and only when the value
 * has changed. Before the start the drawing methods return at once, so values set early are just
 * kept, and OnStart then draws label and sheen from whatever has been stored.
 */
#include "ui/home/chip_boost_button.h"

#include "platform/base/format.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/animator_flags.h"

namespace Vantrel::Kestova::UI {

void ChipBoostButtonViewController::Describe(Fields& f) { ViewController::Describe(f); }

void ChipBoostButtonViewController::SetMultiplier(int multiplier) {
    if (std::exchange(multiplier_, multiplier) != multiplier) UpdateButtonLabel();
}
void ChipBoostButtonViewController::SetGemCost(int64_t gemCost) {
    if (std::exchange(gemCost_, gemCost) != gemCost) UpdateButtonLabel();
}
void ChipBoostButtonViewController::SetEnableSheen(bool enable) {
    if (std::exchange(enableSheen_, enable) != enable) UpdateButtonSheen();
}

void ChipBoostButtonViewController::UpdateButtonLabel() {
    if (!Started()) return;
    SetText(Item("[Multiplier]"), Vantrel::Format("+{0}%", multiplier_));
    // A cost of zero shows the word for free in place of a number; zero is also the starting
    // value.
    SetText(Item("[Cost]"),
            gemCost_ != 0 ? std::to_string(gemCost_) : Localizable::Localize("chipboost.option.free", {}, "Free"));
}

void ChipBoostButtonViewController::UpdateButtonSheen() {
    if (Started()) SetAnimatorFlag(GetNode(), "enable_sheen", enableSheen_);
}

void ChipBoostButtonViewController::OnStart() {
    ViewController::OnStart();
    UpdateButtonLabel();
    UpdateButtonSheen();
}

}  // namespace Vantrel::Kestova::UI
