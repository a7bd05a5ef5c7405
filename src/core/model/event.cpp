#include "core/model/event.h"

#include <algorithm>

namespace Vantrel::model {
namespace {

TimeSpan Offset(int64_t millis) { return TimeSpan::FromMilliseconds(static_cast<double>(millis)); }

/// `event` is either of the two records that have the three offsets.
template <class EventRecord>
std::optional<EventDateRange> WindowOf(const EventRecord& event, const std::optional<DateRange>& range) {
    if (!range || !range->start || !range->end) return std::nullopt;
    const DateTime start = *range->start, end = *range->end;
    const DateTime open = std::clamp(start + Offset(event.eventOpenMillisAfterStart), start, end);
    const DateTime close = std::clamp(end - Offset(event.eventCloseMillisBeforeEnd), open, end);
    return EventDateRange(*range, open, close, std::max(end + Offset(event.eventVisibleMillisAfterEnd), end));
}

template <class EventRecord>
std::optional<EventDateRange> PastVisibleWindowOf(const EventRecord& event, DateTime now) {
    const auto window = event.GetNextEventDateRange(now - Offset(event.eventVisibleMillisAfterEnd));
    return window && window->IsAfterRange(now) ? window : std::nullopt;
}

}  // namespace

bool Event::IsEventOngoing(DateTime now) const { return eventDates && eventDates->IsCountdownOngoing(now); }

bool Event::IsEventOpen(DateTime now) const {
    const auto window = GetNextEventDateRange(now);
    return window && window->IsOpen(now);
}

std::optional<EventDateRange> Event::GetNextEventDateRange(DateTime now) const {
    return eventDates ? WindowOf(*this, eventDates->GetNextDateRange(now)) : std::nullopt;
}

std::optional<EventDateRange> Event::GetPastVisibleEventDateRange(DateTime now) const {
    return PastVisibleWindowOf(*this, now);
}

std::optional<EventDateRange> EventCountdown::GetNextEventDateRange(DateTime now) const {
    return WindowOf(*this, GetNextDateRange(now));
}

std::optional<EventDateRange> EventCountdown::GetPastVisibleEventDateRange(DateTime now) const {
    return PastVisibleWindowOf(*this, now);
}

}  // namespace Vantrel::model
