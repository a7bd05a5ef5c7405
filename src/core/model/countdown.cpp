/*
 * Turns a schedule of start, duration and recurrence into the date range that is running or comes
 * next. GetRecurrence finds the number of that occurrence, GetDateRange turns the number into
 * dates, and the ongoing checks test those against now. MultiCountdown asks each of its entries
 * and keeps the best range. Units become milliseconds first, and 0 stands for no duration or no
 * recurrence.
 */
#include "core/model/countdown.h"

#include <algorithm>

namespace Vantrel::model {
namespace {

constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour, kWeek = 7 * kDay;
// Indexed by the enum's value. This table ends with its 0 while the recur table starts with it, so
// index 3 is a day here but an hour there.
constexpr int64_t kDurationUnits[] = {kSecond, kMinute, kHour, kDay, kWeek, 0};
constexpr int64_t kRecurUnits[] = {0, kSecond, kMinute, kHour, kDay, kWeek};

int64_t WholeMillis(TimeSpan span) { return span.Ticks() / TimeSpan::kTicksPerMillisecond; }
TimeSpan Span(int64_t millis) { return TimeSpan::FromTicks(TimeSpan::kTicksPerMillisecond) * millis; }

/// By way of a span, so that an absurd amount saturates.
int64_t Millis(int64_t unit, int64_t amount) { return amount > 0 ? WholeMillis(Span(unit) * amount) : 0; }

}  // namespace

int64_t DateRange::MillisUntil(std::optional<DateTime> date, DateTime from) {
    return date ? WholeMillis(*date - from) : 0;
}

int64_t Countdown::GetDurationMillis() const {
    return countdownDurationType ? Millis(kDurationUnits[static_cast<int>(*countdownDurationType)], countdownDuration)
                                 : 0;
}

int64_t Countdown::GetRecurMillis() const {
    return countdownRecurType ? Millis(kRecurUnits[static_cast<int>(*countdownRecurType)], countdownRecurPeriod) : 0;
}

int Countdown::GetRecurrence(DateTime now) const {
    const DateTime start = countdownStartDate.value_or(DateTime::MinValue());
    const int64_t duration = GetDurationMillis(), period = GetRecurMillis();
    if (start == DateTime::MinValue() || start >= now || duration == 0) return 0;

    const int64_t elapsed = WholeMillis(now - start);
    if (period == 0) return elapsed >= duration ? 1 : 0;
    // Counts the occurrences already over. With 2 h every 24 h, 1 h in gives 23 / 24 = 0, and 2 h
    // in gives 24 / 24 = 1, the next day's. The lower clamp covers durations longer than the
    // period, where the sum can be negative.
    return static_cast<int>(std::clamp<int64_t>((period - duration + elapsed) / period, 0, INT32_MAX - 1));
}

std::optional<DateRange> Countdown::GetDateRange(int recurrence) const {
    const DateTime first = countdownStartDate.value_or(DateTime::MinValue());
    const int64_t duration = GetDurationMillis(), period = GetRecurMillis();
    const int count = period == 0 ? 1 : countdownRecurCount;
    // A finished one-off gets number 1 from GetRecurrence, and its count of 1 turns that into no
    // range.
    if (first == DateTime::MinValue() || (count >= 1 && recurrence >= count)) return std::nullopt;

    const DateTime start = first + Span(period) * recurrence;
    return DateRange(start, duration == 0 ? DateTime::MaxValue() : start + Span(duration));
}

std::optional<DateRange> Countdown::GetNextDateRange(DateTime now) const { return GetDateRange(GetRecurrence(now)); }

bool Countdown::IsCountdownOngoing(DateTime now) const {
    const auto range = GetNextDateRange(now);
    return range && range->IsWithinRange(now);
}

DateRange Countdown::GetFullDateRange() const {
    const int64_t duration = GetDurationMillis(), period = GetRecurMillis();
    if (duration == 0 || (period != 0 && countdownRecurCount <= 0)) return {countdownStartDate, DateTime::MaxValue()};
    if (!countdownStartDate) return {std::nullopt, DateTime::MinValue()};
    // Three daily runs of 2 h end 2 * 24 + 2 = 50 h after the start.
    return {countdownStartDate,
            *countdownStartDate + Span(duration) + Span(period) * (countdownRecurCount - int64_t{1})};
}

std::optional<DateRange> MultiCountdown::GetNextDateRange(DateTime now) const {
    std::optional<DateRange> choice;
    for (const auto& countdown : countdowns) choice = GetNextDateRange(choice, countdown->GetNextDateRange(now), now);
    return choice;
}

std::optional<DateRange> MultiCountdown::GetNextDateRange(const std::optional<DateRange>& range1,
                                                          const std::optional<DateRange>& range2, DateTime now) {
    if (!range1 || !range2) return range1 ? range1 : range2;
    // A running range beats an upcoming one, so IsCountdownOngoing needs to test only the winner.
    // Otherwise the earlier start wins, then the later end.
    if (range1->IsWithinRange(now) != range2->IsWithinRange(now)) return range1->IsWithinRange(now) ? range1 : range2;
    const int64_t lead = range1->start ? range2->GetMillisToStart(*range1->start) : 0;
    if (lead != 0) return lead > 0 ? range1 : range2;
    return range2->end > range1->end ? range2 : range1;
}

bool MultiCountdown::IsCountdownOngoing(DateTime now) const {
    const auto range = GetNextDateRange(now);
    return range && range->IsWithinRange(now);
}

}  // namespace Vantrel::model
