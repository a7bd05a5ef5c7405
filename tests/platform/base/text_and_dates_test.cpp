/*
 * Checks number and date patterns, time zones and text handling against fixed results. Formatting,
 * dates and strings are tested without the engine, and most cases sit on an edge: rounding, signs,
 * the ends of a range, a change to summer time or broken bytes.
 */
#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace Vantrel {
namespace {

TEST(Format, NumbersFollowTheirPatterns) {
    // Halves round away from zero by the decimal digits as written: 2.675 gives 2.68 although its
    // binary value lies slightly below. A result that rounds to zero loses its minus sign, a comma
    // right before the point divides by 1000, and INT64_MIN has no positive counterpart to format.
    const struct {
        FormatArg value;
        const char *pattern, *text;
    } cases[] = {{1234567, "N0", "1,234,567"},
                 {-999.5, "n0", "-1,000"},
                 {2.675, "F2", "2.68"},
                 {0.004, "0.##", "0"},
                 {1.5f, "0.##", "1.5"},
                 {0.255f, "0%", "26%"},
                 {7, "D2", "07"},
                 {0, "#,##0", "0"},
                 {-0.2, "0", "0"},
                 {0.1f, "", "0.1"},
                 {5, "+0;-0", "+5"},
                 {-5, "+0;-0", "-5"},
                 {1500, "0,.#K", "1.5K"},
                 {0.06, "0.#", "0.1"},
                 {255, "X4", "00FF"},
                 {9.96, "0.#", "10"},
                 {INT64_MIN, "", "-9223372036854775808"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(Format, GapsAreFilledAndBrokenOnesStay) {
    // A gap without an argument and a brace that never closes are kept as they are, while doubled
    // braces become single ones.
    EXPECT_EQ(Format("{1}: {0:#,##0} {{x}} {2} {", 12000, "Chips"), "Chips: 12,000 {x} {2} {");
    // 93784 s are one day (86400), two hours (7200), three minutes (180) and 4 s. A backslash
    // makes the next character plain text.
    EXPECT_EQ(Format(R"({0:d\D\ hh\h} {0:mm\:ss})", TimeSpan::FromSeconds(93784)), "1D 02h 03:04");
}

TEST(DateTime, ReadsAndWritesOnEitherClock) {
    ASSERT_TRUE(TimeZone::Set("America/New_York"));
    // Half an hour after New York went over to summer time at 07:00 UTC, so local time is four
    // hours behind. Midnight of the same day was still five hours behind, which is why Date gives
    // 5:00 UTC.
    const DateTime date = *DateTime::Parse("2024-03-10T07:30:00.250Z");
    EXPECT_EQ(date.ToString("ddd MMM dd HH:mm:ss.fff"), "Sun Mar 10 03:30:00.250");
    EXPECT_EQ(date.ToUniversalTime().ToString(), "3/10/2024 7:30:00 AM");
    EXPECT_EQ(date.Date(), DateTime(2024, 3, 10, 5));
    // Text without a zone is read as local time; text with an offset is turned into UTC, so
    // 09:00+07:00 is 02:00.
    EXPECT_EQ(DateTime::Parse("3/10/2024 3:30:00 AM"), DateTime(2024, 3, 10, 7, 30));
    EXPECT_EQ(DateTime::Parse("2024-03-10T09:00:00+07:00"), DateTime(2024, 3, 10, 2));
    // February has no 31st, so the day is cut to the last one of the month.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    for (const char* bad : {"", "2023-02-29", "2024-01-01T25:00", "2024-01-01x"}) EXPECT_FALSE(DateTime::Parse(bad));
}

TEST(DateTime, SumsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e30), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::MinValue(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToString("s"), "9999-12-31T23:59:59");
}

TEST(Strings, HandlesWideAndBrokenText) {
    EXPECT_EQ(Strings::Trim("\u3000 ไพ่ \n"), "ไพ่");
    // Positions count whole characters, not bytes: the two taken here are three and four bytes
    // long.
    EXPECT_EQ(Utf8::Substring("a牌🂡b", 1, 2), "牌🂡");
    // An overlong pair gives one replacement for each byte, and a lead byte with nothing after it
    // gives one.
    EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE7"), U"\uFFFD\uFFFDz\uFFFD");
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    // The number doesn't fit into 32 bits and is refused rather than cut.
    EXPECT_FALSE(Strings::ParseInt("99999999999"));
    EXPECT_FALSE(Strings::ParseDouble("1,5"));
}

}  // namespace
}  // namespace Vantrel
