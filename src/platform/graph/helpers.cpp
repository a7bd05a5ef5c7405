/*
 * Converts dates and durations to tick counts and decimal text, and back. The text functions go
 * through the tick functions, and text that does not parse counts as 0.
 */
#include "platform/graph/helpers.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Vantrel::FlowActions::Helpers {

std::string DateTimeToString(DateTime date) { return LongToString(DateTimeToLong(date)); }

// The offset would move the earliest date away from 0, and with a negative offset to a count that
// CheckDateRange refuses, so that date is handled apart.
int64_t DateTimeToLong(DateTime date) { return date == DateTime() ? 0 : (date + TimeZone::UtcOffset(date)).Ticks(); }

DateTime StringToDateTime(std::string_view text) { return LongToDateTime(StringToLong(text, 0)); }

DateTime LongToDateTime(int64_t ticks) {
    if (ticks == 0 || !CheckDateRange(ticks)) return {};
    const DateTime read = DateTime::FromTicks(ticks);
    // Building the date from its fields makes them local clock readings, matching the offset that
    // DateTimeToLong added. The fields stop at whole seconds, so the remainder is added back as
    // ticks.
    return DateTime(read.Year(), read.Month(), read.Day(), read.Hour(), read.Minute(), read.Second(),
                    DateTimeKind::Local) +
           TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerSecond);
}

bool CheckDateRange(int64_t ticks) {
    if (ticks >= 0 && ticks <= DateTime::kMaxTicks) return true;
    Log::Error("The date is out of range: {} ticks", ticks);
    return false;
}

std::string LongToString(int64_t value) { return std::to_string(value); }

int64_t StringToLong(std::string_view text, int64_t fallback) { return Strings::ParseLong(text).value_or(fallback); }

std::string TimeSpanToString(TimeSpan span) { return LongToString(TimeSpanToLong(span)); }

int64_t TimeSpanToLong(TimeSpan span) { return span.Ticks(); }

TimeSpan StringToTimeSpan(std::string_view text) { return LongToTimeSpan(StringToLong(text, 0)); }

TimeSpan LongToTimeSpan(int64_t ticks) { return TimeSpan::FromTicks(ticks); }

}  // namespace Vantrel::FlowActions::Helpers
