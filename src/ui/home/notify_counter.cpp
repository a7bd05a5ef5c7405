/*
 * Draws a badge as a number, a bare dot or nothing. Counter can be written at any time; SlowUpdate
 * redraws only when it differs from the count last drawn.
 */
#include "ui/home/notify_counter.h"

#include "platform/base/log.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {

void NotifyCounterViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("Counter", Counter);
}

void NotifyCounterViewController::ShowNotifyIconOnly(bool isActive) {
    weeklyReminder_ = isActive;
    // While a number shows, the reminder is only remembered; UpdateCounter brings out the dot once
    // the count falls to 0.
    if (Counter > 0) return;
    SetActive(Item("[Notify Icon]"), isActive);
    SetText(Item("[Notify Counter]"), "");
}

void NotifyCounterViewController::OnStart() {
    ViewController::OnStart();
    displayedCounter_ = Counter;
    UpdateCounter();
}

void NotifyCounterViewController::SlowUpdate() {
    if (Counter == displayedCounter_) return;
    Log::Write(LogLevel::Info, "update counter 1");
    displayedCounter_ = Counter;
    UpdateCounter();
}

void NotifyCounterViewController::UpdateCounter() {
    if (Counter == 0) {
        // A dot without a number: the count that fell to 0 must not stay on it.
        SetActive(Item("[Notify Icon]"), weeklyReminder_);
        SetText(Item("[Notify Counter]"), "");
        return;
    }
    SetActive(Item("[Notify Icon]"), true);
    // A count equal to kMost still appears as a number; only a higher one is shortened.
    SetText(Item("[Notify Counter]"), Counter > kMost ? "99+" : std::to_string(Counter));
}

}  // namespace Vantrel::Kestova::UI
