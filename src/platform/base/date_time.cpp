/*
 * Converts between instants, calendar readings and text. A `DateTime` holds ticks in UTC;
 * `Reading` shifts them by the chosen zone's offset when the kind is `Local`, and `FromReading`
 * goes back. Calendar fields, month arithmetic and printing work on the reading, so they follow
 * the zone. `Expand` writes patterns for both dates and spans, and `DateScanner` reads dates,
 * remembering a failure until the end.
 */
#include "platform/base/date_time.h"

#include <fmt/format.h>

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/base/engine_local.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"

namespace Vantrel {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kDay = TimeSpan::kTicksPerDay;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int kFractionDigits = 7;
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// The zone behind `Local` readings. Changing it alters what such a date shows, but not the ticks
// it holds.
struct ChosenZone {
    QTimeZone zone = QTimeZone::systemTimeZone();
};
EngineLocal<ChosenZone> chosen;

// Reading 0 falls on 1 January of year 1. The division drops the time of day, and `Midnight` is
// the way back.
chrono::year_month_day CalendarDay(int64_t reading) {
    return chrono::sys_days(chrono::days(reading / kDay - kDaysBeforeUnixEpoch));
}

int64_t Midnight(chrono::sys_days day) { return (day.time_since_epoch().count() + kDaysBeforeUnixEpoch) * kDay; }

std::string Padded(int number, size_t width) { return fmt::format("{:0{}}", number, width); }

std::string Fraction(int64_t ticks, size_t digits) {
    // The zeros in front matter: 500,000 ticks become "0500000", whose first three digits are
    // "050". Without them it would read as "500". More than seven digits are not given.
    return Padded(static_cast<int>(ticks % TimeSpan::kTicksPerSecond), kFractionDigits).substr(0, digits);
}

/// Copies a pattern, with each run of one letter replaced by `field(letter, length)` where that gives a text.
template <class Field>
std::string Expand(std::string_view pattern, Field field) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run that reaches the end of the pattern finds no other letter, and the huge result is
        // cut to what is left.
        size_t used = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            used = 2;
        } else if (letter == '\'') {
            // Without a closing quote the rest of the pattern is taken literally. `used` may then
            // point past the end, which the `min` at the bottom of the loop allows for.
            const size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            used = close + 1;
        } else if (letter != '%') {
            text += field(letter, used).value_or(std::string(used, letter));
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

// A standard letter counts only as the whole pattern: "d" is the full date, but "%d" matches
// nothing here, and `Expand` drops the percent sign and writes just the day.
std::string_view SpelledOut(std::string_view pattern) {
    constexpr std::pair<std::string_view, std::string_view> kStandard[] = {{"", "M/d/yyyy h:mm:ss tt"},
                                                                           {"G", "M/d/yyyy h:mm:ss tt"},
                                                                           {"g", "M/d/yyyy h:mm tt"},
                                                                           {"d", "M/d/yyyy"},
                                                                           {"t", "h:mm tt"},
                                                                           {"T", "h:mm:ss tt"},
                                                                           {"s", "yyyy-MM-ddTHH:mm:ss"},
                                                                           {"u", "yyyy-MM-dd HH:mm:ssZ"}};
    for (const auto& [letter, spelled] : kStandard) {
        if (pattern == letter) return spelled;
    }
    return pattern;
}

/// Reads the pieces of a date off the front of a text; a piece that is missing spoils the whole.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest_(text) {}

    // An empty word is always found and takes nothing, which `Number` relies on when no separator
    // is due.
    bool Skip(std::string_view word) {
        const bool found = rest_.starts_with(word);
        if (found) rest_.remove_prefix(word.size());
        return found;
    }
    std::string_view Digits() {
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        rest_.remove_prefix(digits.size());
        return digits;
    }
    int Number(int least, int most, std::string_view before = {}) {
        // A missing separator or number becomes -1, which is below each `least` used here, so it
        // spoils the scan. The clamped result lets callers carry on with a value in range until
        // `ReadAll` gives the verdict.
        const int number = Skip(before) ? Strings::ParseInt(Digits()).value_or(-1) : -1;
        sound_ = sound_ && number >= least && number <= most;
        return std::clamp(number, least, most);
    }
    chrono::year_month_day Day() {
        // Takes 2024-03-05, or 3/5/2024 with the month first. Braces fix the reading order from
        // left to right; month and day get a statement of their own because the operands of `/`
        // have no set order.
        if (rest_.find('/') == rest_.npos) return {chrono::year(Number(1, 9999)), Month("-"), DayOfMonth("-")};
        const auto monthAndDay = chrono::month_day{Month(""), DayOfMonth("/")};
        return chrono::year(Number(1, 9999, "/")) / monthAndDay;
    }
    int64_t TimeOfDay() {
        int hour = Number(0, 23);
        int64_t ticks = Number(0, 59, ":") * TimeSpan::kTicksPerMinute;
        if (Skip(":")) ticks += Number(0, 59) * TimeSpan::kTicksPerSecond;
        // Zeros are added behind, so ".5" becomes 5000000 ticks and not 5, and digits after the
        // seventh are dropped. `ParseInt` thus gets exactly seven digits, even after a bare point.
        if (Skip(".")) ticks += *Strings::ParseInt((std::string(Digits()) + "0000000").substr(0, kFractionDigits));
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        if (Skip(" AM")) hour %= 12;
        if (Skip(" PM")) hour = hour % 12 + 12;
        return ticks + hour * TimeSpan::kTicksPerHour;
    }
    // None means that the text names no zone, which `Parse` treats differently from an offset of
    // 0.
    std::optional<int64_t> Offset() {
        if (Skip("Z")) return 0;
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) return std::nullopt;
        // Four characters after the sign are read as hours and minutes together: "+0530" gives
        // 530, so 5 * 60 + 30 = 330 minutes, the same as "+05:30". The test counts what is left,
        // so the offset must come last.
        const bool packed = rest_.size() == 4;
        const int lead = Number(0, packed ? 1459 : 14);
        const int minutes = packed ? lead / 100 * 60 + lead % 100 : lead * 60 + (Skip(":") ? Number(0, 59) : 0);
        return sign * minutes * TimeSpan::kTicksPerMinute;
    }
    [[nodiscard]] bool ReadAll() const { return sound_ && rest_.empty(); }

private:
    chrono::month Month(std::string_view before) { return chrono::month(Number(1, 12, before)); }
    chrono::day DayOfMonth(std::string_view before) { return chrono::day(Number(1, 31, before)); }

    std::string_view rest_;
    bool sound_ = true;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kBeyondRange = 1e15;
    // NaN cannot be clamped or rounded to a meaningful number, so it counts as no time. Other
    // values are clamped first to keep `llround` within its range, and the multiplication
    // saturates by itself.
    if (std::isnan(milliseconds)) return {};
    return TimeSpan(kTicksPerMillisecond) * std::llround(std::clamp(milliseconds, -kBeyondRange, kBeyondRange));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both parts have the same sign, so one of them tells which end to
    // stop at.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return ticks_ < 0 ? MinValue() : MaxValue();
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator*(int64_t times) const {
    int64_t product = 0;
    if (__builtin_mul_overflow(ticks_, times, &product)) return (ticks_ < 0) != (times < 0) ? MinValue() : MaxValue();
    return FromTicks(product);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // The default pattern grows with the value: 36 hours print as "1.12:00:00", and minus 90
    // seconds as "-00:01:30". The sign is put in as plain text, which `Expand` copies.
    if (pattern.empty()) {
        return ToString(fmt::format("{}{}hh:mm:ss{}", ticks_ < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                    ticks_ % kTicksPerSecond != 0 ? ".fffffff" : ""));
    }
    const TimeSpan span = Duration();
    return Expand(pattern, [&span](char letter, size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'd': return Padded(span.Days(), length);
            case 'h': return Padded(span.Hours(), length);
            case 'm': return Padded(span.Minutes(), length);
            case 's': return Padded(span.Seconds(), length);
            case 'f': return Fraction(span.Ticks(), length);
            default: return std::nullopt;
        }
    });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // Months outside 1 to 12 run into other years: month 14 of 2023 is February 2024, and month 0
    // is the December before.
    const auto first = (chrono::year(std::clamp(year, 1, 9999)) / 1 + chrono::months(month - 1)) / 1;
    // Days and times carry over likewise, so 31 April is 1 May and hour 24 is the next midnight.
    // The 1.0 makes the sum a double, which large arguments cannot overflow as they would an int.
    const TimeSpan into = TimeSpan::FromSeconds((((day - 1.0) * 24 + hour) * 60 + minute) * 60 + second);
    *this = FromReading((TimeSpan::FromTicks(Midnight(first)) + into).Ticks(), kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return FromTicks(kDaysBeforeUnixEpoch * kDay) + TimeSpan::FromTicks(TimeSpan::kTicksPerMillisecond) * milliseconds;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return (ticks_ - kDaysBeforeUnixEpoch * kDay) / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return FromUnixMilliseconds(Time::UnixMilliseconds()); }

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    const std::string trimmed = Strings::Trim(text);
    DateScanner scanner(trimmed);
    // Day, time and offset each take their part off the front of the text, so these three
    // statements must stay in this order.
    const chrono::year_month_day day = scanner.Day();
    const int64_t time = scanner.Skip("T") || scanner.Skip(" ") ? scanner.TimeOfDay() : 0;
    const std::optional<int64_t> offset = scanner.Offset();
    // The scanner lets any day up to 31 pass; `ok` is what refuses 31 February.
    if (!scanner.ReadAll() || !day.ok()) return std::nullopt;
    const int64_t reading = Midnight(day) + time;
    // With an offset the text fixes the instant, and `kind` affects only how it is shown:
    // 12:00+02:00 is 10:00 UTC. Without one, the text is a reading in `kind`.
    return offset ? FromTicks(reading - *offset).As(kind) : FromReading(reading, kind);
}

int64_t DateTime::Reading() const {
    // The two ends of the range are left unshifted, so that they look the same in every zone.
    const bool shifted = kind_ == DateTimeKind::Local && ticks_ != 0 && ticks_ != kMaxTicks;
    return shifted ? (*this + TimeZone::UtcOffset(*this)).ticks_ : ticks_;
}

// In a zone two hours ahead, a reading of 12:00 is first taken as 12:00 UTC, which leads to a
// guess of 10:00 UTC; the offset at that guess then gives the result.
DateTime DateTime::FromReading(int64_t reading, DateTimeKind kind) {
    const DateTime asUtc = FromTicks(reading).As(kind);
    if (kind == DateTimeKind::Utc || asUtc == MinValue() || asUtc == MaxValue()) return asUtc;
    // The offset depends on the instant that we look for: the first guess is only off near a change of the clocks.
    return asUtc - TimeZone::UtcOffset(asUtc - TimeZone::UtcOffset(asUtc));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(Reading()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(Reading()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(Reading()).day())); }
int DateTime::DayOfYear() const { return static_cast<int>((Reading() - DateTime(Year(), 1, 1).ticks_) / kDay) + 1; }
// Day 0 was a Monday and comes out as 1, which leaves 0 for Sunday.
DayOfWeek DateTime::DayOfWeek() const { return static_cast<Vantrel::DayOfWeek>((Reading() / kDay + 1) % 7); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(Reading() % kDay); }
// Cuts the reading and not the ticks, as midnight in the zone is seldom midnight in UTC.
DateTime DateTime::Date() const { return FromReading(Reading() / kDay * kDay, kind_); }

DateTime DateTime::AddMonths(int count) const {
    // This is 10,000 years, enough to cross the whole range, and the clamp keeps the calendar
    // arithmetic from overflowing.
    constexpr int kMonthsInRange = 120'000;
    auto day = CalendarDay(Reading()) + chrono::months(std::clamp(count, -kMonthsInRange, kMonthsInRange));
    // 31 January plus one month would be 31 February, so it becomes the last day of that February.
    if (!day.ok()) day = day.year() / day.month() / chrono::last;
    return FromReading(Midnight(day) + TimeOfDay().Ticks(), kind_);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const DateTime shown = FromTicks(Reading());
    const auto name = [](std::string_view full, size_t length) {
        // Three letters give the short form, such as "Jan", and more give the full name.
        return std::string(full.substr(0, length == 3 ? 3 : full.size()));
    };
    return Expand(SpelledOut(pattern), [&](char letter, size_t length) -> std::optional<std::string> {
        switch (letter) {
            case 'y': return Padded(length <= 2 ? shown.Year() % 100 : shown.Year(), length);
            case 'M': return length <= 2 ? Padded(shown.Month(), length) : name(kMonthNames[shown.Month() - 1], length);
            case 'd': return length <= 2 ? Padded(shown.Day(), length) : name(NameOf(shown.DayOfWeek()), length);
            case 'H': return Padded(shown.Hour(), length);
            // Hours 0 and 12 both show as 12, and 13 as (13 + 11) % 12 + 1 = 1.
            case 'h': return Padded((shown.Hour() + 11) % 12 + 1, length);
            case 'm': return Padded(shown.Minute(), length);
            case 's': return Padded(shown.Second(), length);
            case 'f': return Fraction(shown.Ticks(), length);
            case 't': return std::string(shown.Hour() < 12 ? "AM" : "PM").substr(0, length);
            default: return std::nullopt;
        }
    });
}

bool TimeZone::Set(std::string_view name) {
    const QTimeZone zone(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    // An unknown name leaves the current zone in place, and the caller learns of it from the
    // result.
    if (zone.isValid()) chosen->zone = zone;
    return zone.isValid();
}

void TimeZone::SetFixed(TimeSpan utcOffset) { chosen->zone = QTimeZone(static_cast<int>(utcOffset.TotalSeconds())); }

TimeSpan TimeZone::UtcOffset(DateTime at) {
    // Uses the ticks as they are, whatever the kind of `at`. Going through `Reading` would call
    // this method again without end.
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(at.ToUnixMilliseconds(), Qt::UTC);
    return TimeSpan::FromSeconds(chosen->zone.offsetFromUtc(instant));
}

}  // namespace Vantrel
