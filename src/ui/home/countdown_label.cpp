/*
 * Each frame takes its time off Duration, and the text is rewritten only when the rounded-up
 * second changes.
 */
#include "ui/home/countdown_label.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/base/time.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI {

void CountdownLabel::Describe(Fields& f) { f("Duration", Duration)("Format", Format); }

void CountdownLabel::OnStart() { displayDuration_ = static_cast<int>(std::ceil(Duration)); }

void CountdownLabel::OnUpdate() {
    Duration -= Time::Delta();
    // Rounding up keeps a started second on show: 124.3 left counts as 125 and reads "2:05" in the
    // default format.
    const int whole = static_cast<int>(std::ceil(Duration));
    if (whole == displayDuration_) return;
    displayDuration_ = whole;
    SetText(GetNode(), Vantrel::Format(Format, displayDuration_ / 60, displayDuration_ % 60));
}

}  // namespace Vantrel::Kestova::UI
