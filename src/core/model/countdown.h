// Schedules: when something runs, once or again and again. All dates are on the server's clock.
#pragma once

#include "core/codec/record.h"

namespace Vantrel::model {

/// From `start` up to, but not including, `end`. An absent side is open.
struct DateRange : Model {
    std::optional<DateTime> start;
    std::optional<DateTime> end;

    DateRange() = default;
    DateRange(std::optional<DateTime> from, std::optional<DateTime> until) : start(from), end(until) {}

    [[nodiscard]] bool IsBeforeRange(DateTime t) const { return start && t < *start; }
    [[nodiscard]] bool IsAfterRange(DateTime t) const { return end && t >= *end; }
    [[nodiscard]] bool IsWithinRange(DateTime t) const { return !IsBeforeRange(t) && !IsAfterRange(t); }
    /// -1 when a side is open.
    [[nodiscard]] int64_t GetRangeMillis() const { return start && end ? MillisUntil(end, *start) : -1; }
    /// Negative once passed; 0 for an open side.
    [[nodiscard]] int64_t GetMillisToStart(DateTime t) const { return MillisUntil(start, t); }
    [[nodiscard]] int64_t GetMillisToEnd(DateTime t) const { return MillisUntil(end, t); }
    void Describe(WireFields& f);

protected:
    [[nodiscard]] static int64_t MillisUntil(std::optional<DateTime> date, DateTime from);
};

struct Countdown : Model {
    NESTED_ENUM(DurationType, SECONDS, MINUTES, HOURS, DAYS, WEEKS, PERMANENT);
    NESTED_ENUM(RecurType, NONE, SECONDLY, MINUTELY, HOURLY, DAILY, WEEKLY);

    std::optional<DateTime> countdownStartDate;
    std::optional<DurationType> countdownDurationType;
    int64_t countdownDuration = 0;  ///< an occurrence without a duration never ends
    std::optional<RecurType> countdownRecurType = RecurType::NONE;
    int64_t countdownRecurPeriod = 1;
    int countdownRecurCount = 1;  ///< 0 or less: without end

    Countdown() = default;
    Countdown(std::optional<DateTime> startDate, std::optional<DurationType> durationType, int64_t duration,
              std::optional<RecurType> recurType, int64_t recurPeriod, int recurCount)
        : countdownStartDate(startDate),
          countdownDurationType(durationType),
          countdownDuration(duration),
          countdownRecurType(recurType),
          countdownRecurPeriod(recurPeriod),
          countdownRecurCount(recurCount) {}

    [[nodiscard]] int64_t GetDurationMillis() const;
    [[nodiscard]] int64_t GetRecurMillis() const;
    /// The index, from 0, of the occurrence that runs now, or else of the next.
    [[nodiscard]] int GetRecurrence(DateTime now) const;
    [[nodiscard]] std::optional<DateRange> GetDateRange(int recurrence) const;
    [[nodiscard]] std::optional<DateRange> GetNextDateRange(DateTime now) const;
    [[nodiscard]] bool IsCountdownOngoing(DateTime now) const;
    /// From the first start to the last end. One that ends but has no start contains no date.
    [[nodiscard]] DateRange GetFullDateRange() const;
    void Describe(WireFields& f);
};

struct MultiCountdown : Model {
    WireList<std::shared_ptr<Countdown>> countdowns = kPresent;

    /// Of all the countdowns' next ranges the one that runs now, else the earliest, else the longest.
    [[nodiscard]] std::optional<DateRange> GetNextDateRange(DateTime now) const;
    [[nodiscard]] static std::optional<DateRange> GetNextDateRange(const std::optional<DateRange>& range1,
                                                                   const std::optional<DateRange>& range2,
                                                                   DateTime now);
    [[nodiscard]] bool IsCountdownOngoing(DateTime now) const;
    void Describe(WireFields& f);
};

struct DateTimeUtil {
    [[nodiscard]] static int64_t GetDateTimeInUnixMilliseconds(DateTime date) { return date.ToUnixMilliseconds(); }
};

}  // namespace Vantrel::model
