/*
 * Keeps the queue's clocks and its tip up to date. The clocks redraw on each slow update and when
 * the expected time changes; the tip runs on its own frame updates.
 */
#include "ui/home/queue_widgets.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/base/time.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {

// ---- QueueTimeViewController

void QueueTimeViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("expectedQueueTime", expectedQueueTime_);
}

void QueueTimeViewController::SetExpectedQueueTime(float seconds) {
    // std::exchange returns the old value, so an unchanged time draws nothing. Before the start
    // the value is only stored, and OnStart draws it.
    if (std::exchange(expectedQueueTime_, seconds) != seconds) UpdateLabel();
}

void QueueTimeViewController::OnStart() {
    ViewController::OnStart();
    slowUpdateRate = 1;
    startQueueTime_ = static_cast<float>(Time::RealNow());
    UpdateLabel();
}

void QueueTimeViewController::UpdateLabel() {
    if (!Started()) return;
    const float waited = static_cast<float>(Time::RealNow()) - startQueueTime_;
    SetText(Item("[Elapsed Time]"),
            Localizable::Localize("queuescreen.elapsed.label", {}, "Queue Time") + ": " + FormatTime(waited));
    SetText(Item("[Expected Time]"), Localizable::Localize("queuescreen.estimated.label", {}, "Expected Time") + ": " +
                                         FormatTime(expectedQueueTime_));
}

std::string QueueTimeViewController::FormatTime(float seconds) {
    if (seconds < 0) return {};
    // 75.4 becomes 75, then 1 and 15. Seconds are padded, so 65 gives "1:05", and minutes run on
    // past the hour: 3600 gives "60:00".
    const int whole = static_cast<int>(std::floor(seconds));
    return Vantrel::Format("{0}:{1:D2}", whole / 60, whole % 60);
}

// ---- ReplaceQueueTips

void ReplaceQueueTips::OnUpdate() {
    // The field holds the moment of the last tip, not a duration.
    if (static_cast<float>(Time::Now()) - timeSinceLastUpdate_ > UpdateFrequency) UpdateLabel();
}

void ReplaceQueueTips::UpdateLabel() {
    const std::string tip = Localizable::LocalizeOptional("loc_queue_tips");
    // Without a tip the old text and the old moment both stay, so once the period is over the next
    // update tries again.
    if (tip.empty()) return;
    SetText(GetNode(), tip);
    timeSinceLastUpdate_ = static_cast<float>(Time::Now());
}

}  // namespace Vantrel::Kestova::UI
