// Dates and durations as graphs carry them: tick counts in decimal text.
//
// A date's count is what the device's local clock reads at that instant, so the texts of device and server dates can be
// compared and taken apart alike. The earliest date is always tick 0.
#pragma once

#include "platform/base/date_time.h"

namespace Vantrel::FlowActions::Helpers {

[[nodiscard]] std::string DateTimeToString(DateTime date);
[[nodiscard]] int64_t DateTimeToLong(DateTime date);
/// The earliest date for a text that is no integer; also, with an error in the log, for a count that is no date's.
[[nodiscard]] DateTime StringToDateTime(std::string_view text);
[[nodiscard]] DateTime LongToDateTime(int64_t ticks);
/// Logs an error when the count lies outside the years 1 to 9999.
[[nodiscard]] bool CheckDateRange(int64_t ticks);

[[nodiscard]] std::string LongToString(int64_t value);
[[nodiscard]] int64_t StringToLong(std::string_view text, int64_t fallback);

[[nodiscard]] std::string TimeSpanToString(TimeSpan span);
[[nodiscard]] int64_t TimeSpanToLong(TimeSpan span);
/// Zero for a text that is no integer.
[[nodiscard]] TimeSpan StringToTimeSpan(std::string_view text);
[[nodiscard]] TimeSpan LongToTimeSpan(int64_t ticks);

}  // namespace Vantrel::FlowActions::Helpers
