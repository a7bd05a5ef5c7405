// Dates and durations in ticks of 100 ns. Sums stop at the ends of the range instead of overflowing.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace Vantrel {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(-INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks < -INT64_MAX ? -INT64_MAX : ticks); }
    /// These round to a whole millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }
    /// The parts as a clock shows them; all are negative in a negative span.
    [[nodiscard]] int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    [[nodiscard]] int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    [[nodiscard]] int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    [[nodiscard]] int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    [[nodiscard]] int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    [[nodiscard]] double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    [[nodiscard]] double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    [[nodiscard]] double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    [[nodiscard]] double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    /// The span without its sign.
    [[nodiscard]] TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }
    /// A pattern of d, h, m, s and f, with other characters escaped: `hh\:mm\:ss`. It shows no sign.
    /// With none, "[-][d.]hh:mm:ss[.fffffff]".
    [[nodiscard]] std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator-() const { return TimeSpan(-ticks_); }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator*(int64_t times) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    int64_t ticks_ = 0;
};

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);
enum class DateTimeKind { Utc, Local };

/// An instant from year 1 to year 9999. Comparisons and sums concern the instant alone, so UTC and local dates mix
/// freely; the kind only says on which clock `Year`, `Hour`, `Date`, `ToString` and their like read it.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    /// The earliest date, which also stands for "none".
    constexpr DateTime() = default;
    /// A part that is too large carries over: month 13 is January of the next year.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime date;
        date.ticks_ = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
        return date;
    }
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// The device's clock. Countdowns use the server's instead.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }
    /// Reads "2024-05-01", "2024-05-01T12:30:00.000Z" (also with a space or an offset) and "5/1/2024 1:30:00 PM".
    /// A text that names no zone is read on the clock of `kind`.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    /// Since the start of year 1, UTC.
    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }
    [[nodiscard]] int64_t ToUnixMilliseconds() const;
    [[nodiscard]] DateTimeKind Kind() const { return kind_; }
    [[nodiscard]] DateTime ToLocalTime() const { return As(DateTimeKind::Local); }
    [[nodiscard]] DateTime ToUniversalTime() const { return As(DateTimeKind::Utc); }

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int DayOfYear() const;
    [[nodiscard]] Vantrel::DayOfWeek DayOfWeek() const;
    [[nodiscard]] int Hour() const { return TimeOfDay().Hours(); }
    [[nodiscard]] int Minute() const { return TimeOfDay().Minutes(); }
    [[nodiscard]] int Second() const { return TimeOfDay().Seconds(); }
    [[nodiscard]] int Millisecond() const { return TimeOfDay().Milliseconds(); }
    [[nodiscard]] TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    [[nodiscard]] DateTime Date() const;

    [[nodiscard]] DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Keeps the time of day, and the day of the month where that month has it.
    [[nodiscard]] DateTime AddMonths(int count) const;
    [[nodiscard]] DateTime AddYears(int count) const { return AddMonths(count * 12); }

    /// A pattern of y, M, d, H, h, m, s, f and t ("MMM dd", "HH:mm:ss"), or one of the letters d, g, G, t, T, s, u
    /// for the usual en-US forms. With none, "5/1/2024 1:30:00 PM".
    [[nodiscard]] std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const {
        return FromTicks((TimeSpan::FromTicks(ticks_) + span).Ticks()).As(kind_);
    }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    [[nodiscard]] DateTime As(DateTimeKind kind) const {
        DateTime date = *this;
        date.kind_ = kind;
        return date;
    }
    /// What this date's clock shows, as ticks; and the date at which a clock shows that.
    [[nodiscard]] int64_t Reading() const;
    static DateTime FromReading(int64_t reading, DateTimeKind kind);

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

/// The zone of local dates: the device's, unless one is set. A setting ends with the engine.
namespace TimeZone {
/// By its name in the zone database ("Asia/Bangkok"); false if there is none such.
bool Set(std::string_view name);
void SetFixed(TimeSpan utcOffset);
[[nodiscard]] TimeSpan UtcOffset(DateTime at);
}  // namespace TimeZone

}  // namespace Vantrel
