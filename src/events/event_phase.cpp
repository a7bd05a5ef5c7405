/*
 * Turns an event's dates and one instant into a phase, testing the running window first, then a
 * past one still on show, then the next to come, and offers the same staging for a single window.
 */
#include "events/event_phase.h"

#include "platform/base/log.h"

namespace Vantrel::Kestova {

EventPhase EvaluateEventPhase(const model::Event& event, DateTime now) {
    EventPhase phase;
    phase.range = event.GetNextEventDateRange(now);
    const auto& range = phase.range;
    if (event.IsEventOngoing(now)) {
        if (event.IsEventOpen(now)) {
            phase.state = EventState::OPEN;
            phase.nextUpdate = range->close;
        } else if (range && range->IsInitializing(now)) {
            phase.state = EventState::START;
            phase.nextUpdate = range->open;
        } else if (range && range->IsClosed(now)) {
            phase.state = EventState::CLOSE;
            phase.nextUpdate = range->end;
        } else {
            Log::Error("{} Event is Ongoing but evaluated to UNAVAILABLE state!", std::string(event.eventType));
            if (range) phase.nextUpdate = range->start;
        }
    } else if (auto past = event.GetPastVisibleEventDateRange(now)) {
        // A past window still on show outranks the coming one found above, whose start is then not
        // reported.
        phase.state = EventState::END;
        phase.nextUpdate = past->endVisible;
        phase.range = std::move(past);
    } else if (range) {
        phase.nextUpdate = range->start;
    }
    return phase;
}

EventState EvaluateWindowPhase(const model::EventDateRange& window, int64_t visibleMillisAfterEnd, DateTime now) {
    if (window.IsBeforeRange(now)) return EventState::UNAVAILABLE;
    if (window.IsInitializing(now)) return EventState::START;
    if (window.IsOpen(now)) return EventState::OPEN;
    if (window.IsClosed(now)) return EventState::CLOSE;
    // A window that ended at 10:00:00 with 5000 ms of showing reads END until just before
    // 10:00:05; one without an end date never does.
    if (window.end && now < *window.end + TimeSpan::FromMilliseconds(static_cast<double>(visibleMillisAfterEnd)))
        return EventState::END;
    return EventState::UNAVAILABLE;
}

}  // namespace Vantrel::Kestova
