// The red badge with a count that the main menu's side buttons, the header's mail button and the quest tabs carry.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

/// A red badge with a count: "99+" from 100, hidden at 0 unless the reminder dot is asked for.
/// Children: "[Notify Icon]" and "[Notify Counter]".
class NotifyCounterViewController final : public UIToolKit::ViewController {
public:
    static constexpr int kMost = 99;

    int Counter = 0;

    void Describe(Fields& f) override;
    /// At a count of 0 or less, shows or hides a dot without a number.
    void ShowNotifyIconOnly(bool isActive);

private:
    void OnStart() override;
    void SlowUpdate() override;
    void UpdateCounter();

    int displayedCounter_ = 0;
    bool weeklyReminder_ = false;
};

}  // namespace Vantrel::Kestova::UI
