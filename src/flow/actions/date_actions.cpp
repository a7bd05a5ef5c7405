// Dates in graphs. The actions calculate on clock readings, held in dates of the UTC kind so that no zone applies.
#include "core/net/game_socket.h"
#include "flow/actions/register.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/graph/flow_action.h"
#include "platform/graph/helpers.h"

namespace Vantrel::FlowActions {
namespace {

/// Empty, after an error in the log, when it left the years 1 to 9999.
using Reading = std::optional<DateTime>;

// Arithmetic and parsed text both get their Reading here, so the range check runs before
// DateTime::FromTicks sees the number. The error is logged at this point; callers need only pass
// the empty value on.
Reading FromTicks(int64_t ticks) {
    return Helpers::CheckDateRange(ticks) ? Reading(DateTime::FromTicks(ticks)) : std::nullopt;
}
// Graph variables carry a date as the text of its tick count. ToText writes the form that this
// reads.
Reading FromText(const std::string& text) { return FromTicks(Helpers::StringToLong(text, 0)); }
// The new date is built from a tick number alone, so nothing else of the instant, such as its
// kind, carries over into the calculations.
DateTime ReadingAt(DateTime instant) { return DateTime::FromTicks(Helpers::DateTimeToLong(instant)); }
// An empty reading gives empty text, which overwrites the date of an earlier run in the variable
// that receives it.
std::string ToText(const Reading& date) { return date ? Helpers::LongToString(date->Ticks()) : ""; }

/// Sums of spans stop at their limits, which lie far outside the range of dates.
Reading Plus(const Reading& date, TimeSpan span) {
    // The sum is taken between spans and becomes a date after the range check in FromTicks. An
    // empty date passes through untouched, so a chain of additions that fails once logs once and
    // stays empty.
    return date ? FromTicks((TimeSpan::FromTicks(date->Ticks()) + span).Ticks()) : date;
}

Reading PlusMonths(const Reading& date, int64_t months) {
    if (!date) return date;
    constexpr int kMonthsInRange = 9999 * 12;
    // Months are counted from January of year 1 as 0, which turns the range check into one
    // comparison. November 2024 plus 3 gives 2023 * 12 + 11 - 1 + 3 = 24289, that is February
    // 2025. The highest index allowed, 119987, is December 9999.
    const int64_t month = (date->Year() - 1) * 12 + date->Month() - 1 + months;
    // An index in range also means that `months` is smaller in size than kMonthsInRange, so the
    // cast to int loses nothing.
    if (month >= 0 && month < kMonthsInRange) return date->AddMonths(static_cast<int>(months));
    Log::Error("The date is out of range: {} months after {}", months, date->ToString());
    return std::nullopt;
}

/// The six parameters that most of the actions read or write.
struct DateParts {
    Var<int> year, month, day, hour, minute, second;

    // Returns the same Fields, so a caller can go on listing its own after the six.
    Fields& List(Fields& f) {
        return f("year", year)("month", month)("day", day)("hour", hour)("minute", minute)("second", second);
    }
    // Fractions of a second have no parameter and are dropped here.
    void Write(DateTime date) {
        year = date.Year();
        month = date.Month();
        day = date.Day();
        hour = date.Hour();
        minute = date.Minute();
        second = date.Second();
    }
    Reading AddedTo(Reading date) const {
        // Years and months go first, because the order changes the result: 15 January 2024 plus 1
        // month and 20 days is 15 February, then 6 March, while days first would give 4 February,
        // then 4 March. Each step must stay in range by itself: December 9999 plus 1 year and -12
        // months ends empty at the first step. The year is widened before the multiplication so
        // that a large value cannot overflow an int.
        date = PlusMonths(PlusMonths(date, int64_t{*year} * 12), *month);
        for (const TimeSpan span : {TimeSpan::FromDays(*day), TimeSpan::FromHours(*hour),
                                    TimeSpan::FromMinutes(*minute), TimeSpan::FromSeconds(*second)})
            date = Plus(date, span);
        return date;
    }
};

/// Gives a date that follows from the device's clock.
class ClockAction : public FlowAction {
protected:
    // Subclasses with a parameter of their own pass in the Fields they have already extended, so
    // theirs is listed before these.
    void Describe(Fields& f) override { parts.List(f("result", result)("alsoGetComponents", alsoGetComponents)); }
    // `now` comes in as a bare reading of the device's clock. An empty return clears `result` and
    // leaves the parts alone.
    virtual Reading DateFor(DateTime now) const = 0;
    virtual bool WritesParts() const { return *alsoGetComponents; }

private:
    Var<std::string> result;
    Var<bool> alsoGetComponents;
    DateParts parts;

    void OnEnter() final {
        Finish();
        const Reading date = DateFor(ReadingAt(DateTime::Now()));
        result = ToText(date);
        // Without a date the six variables keep what they held before, so a graph has to look at
        // `result` to notice the failure.
        if (date && WritesParts()) parts.Write(*date);
    }
};

class GetCurrentDateTime final : public ClockAction {
    Reading DateFor(DateTime now) const override { return now; }
    // The parts are written whatever `alsoGetComponents` says, though the base still lists that
    // field.
    bool WritesParts() const override { return true; }
};

class GetToday final : public ClockAction {
    Reading DateFor(DateTime now) const override { return now.Date(); }
};

class GetDayOfMonth final : public ClockAction {
    Var<int> dayOfTheMonth;

    void Describe(Fields& f) override { ClockAction::Describe(f("dayOfTheMonth", dayOfTheMonth)); }
    Reading DateFor(DateTime now) const override {
        // Moves from today by the distance between the day numbers, without holding to the month.
        // On 18 April, 5 gives -13 days and so 5 April, 31 gives +13 days and so 1 May, and 0
        // gives 31 March. The cast comes before the subtraction, so extreme values cannot overflow
        // an int.
        return Plus(now.Date(), TimeSpan::FromDays(static_cast<double>(*dayOfTheMonth) - now.Day()));
    }
};

class GetDayOfWeek final : public ClockAction {
    Var<DayOfWeek> dayOfWeek;

    void Describe(Fields& f) override { ClockAction::Describe(f("dayOfWeek", dayOfWeek)); }
    Reading DateFor(DateTime now) const override {
        // The distance is the plain difference of the two enum values, so the result can lie
        // before or after today: value 1 asked for on a day of value 4 goes back 3 days. It stays
        // inside one week as DayOfWeek numbers it.
        return Plus(now.Date(), TimeSpan::FromDays(static_cast<int>(*dayOfWeek) - static_cast<int>(now.DayOfWeek())));
    }
};

class GetCustomDayTime final : public InstantAction {
    DateParts parts;
    Var<std::string> result;

    void Describe(Fields& f) override { parts.List(f)("result", result); }
    void Work() override {
        // Cleared first because the test at the end takes an empty result as the sign of failure.
        // Text left from an earlier run would pass for success.
        result = "";
        const auto within = [](const Var<int>& part, int least, int most) { return *part >= least && *part <= most; };
        // The date is constructed after each part has passed its own limits.
        if (within(parts.year, 1, 9999) && within(parts.month, 1, 12) && within(parts.day, 1, 31) &&
            within(parts.hour, 0, 23) && within(parts.minute, 0, 59) && within(parts.second, 0, 59)) {
            const DateTime date(*parts.year, *parts.month, *parts.day, *parts.hour, *parts.minute, *parts.second);
            // The limits let 31 April through, as they do not know the month. The result is filled
            // in if the constructed date really has the day asked for.
            if (date.Day() == *parts.day) result = ToText(date);
        }
        if (result->empty()) {
            Log::Error("The date is out of range: {}-{}-{} {}:{}:{}", *parts.year, *parts.month, *parts.day,
                       *parts.hour, *parts.minute, *parts.second);
        }
    }
};

class GetDateTimeComponent final : public InstantAction {
    Var<std::string> dateTime;
    DateParts parts;

    void Describe(Fields& f) override { parts.List(f("dateTime", dateTime)); }
    void Work() override {
        // Text that yields no date leaves the six variables as they were.
        if (const Reading date = FromText(*dateTime)) parts.Write(*date);
    }
};

class ConstructTimeDuration final : public InstantAction {
    DateParts parts;
    Var<std::string> result;

    void Describe(Fields& f) override { parts.List(f)("result", result); }
    // The parts are added to a default-constructed date, so years and months take the lengths of
    // the calendar months that follow it, not a fixed number of days. The result is a tick count
    // in text, like a date.
    void Work() override { result = ToText(parts.AddedTo(DateTime())); }
};

class AddDateTime final : public InstantAction {
    NESTED_ENUM(AdditionMode, WithConstant, WithTimeSpan, WithMillisecond);

    Var<std::string> datetime, timespan, result;
    AdditionMode with = AdditionMode::WithConstant;
    DateParts parts;
    Var<int> milliseconds;

    void Describe(Fields& f) override {
        parts.List(f("datetime", datetime)("with", with));
        f("timespan", timespan)("milliseconds", milliseconds)("result", result);
    }
    void Work() override {
        Reading date = FromText(*datetime);
        // Just the input that `with` selects takes part; the others are listed but ignored. A date
        // that could not be read passes through each branch as empty and clears the result.
        switch (with) {
            case AdditionMode::WithConstant: date = parts.AddedTo(date); break;
            case AdditionMode::WithTimeSpan: date = Plus(date, Helpers::StringToTimeSpan(*timespan)); break;
            case AdditionMode::WithMillisecond: date = Plus(date, TimeSpan::FromMilliseconds(*milliseconds)); break;
        }
        result = ToText(date);
    }
};

/// Compares two texts as numbers, and sends one of three events.
class NumberComparison : public RepeatableAction {
protected:
    void List(Fields& f, std::string_view firstName, std::string_view secondName) {
        f(firstName, first)(secondName, second)("equal", equal)("lessThan", lessThan)("greaterThan", greaterThan);
        // Checked once the parameters have been read, so a comparison with no event wired is
        // reported then and not when the state is entered.
        f("everyFrame", everyFrame).AfterRead([this](const Data& data) {
            if (!equal && !lessThan && !greaterThan) data.Fail("Action sends no events!");
        });
    }
    // An empty return stops the comparison, and no event is sent.
    virtual std::optional<int64_t> NumberIn(const std::string& text) const = 0;

private:
    Var<std::string> first, second;
    FlowEvent equal, lessThan, greaterThan;

    void Work() final {
        // Both texts are converted before either is tested, so two bad ones are both reported. The
        // order is numeric: "5" is less than "12", although as text it would sort after it.
        const auto a = NumberIn(*first), b = NumberIn(*second);
        if (a && b) Send(a == b ? equal : a < b ? lessThan : greaterThan);
    }
};

class DateTimeCompare final : public NumberComparison {
    void Describe(Fields& f) override { List(f, "datetime1", "datetime2"); }
    // Compares raw tick counts without the range check of FromText. The optional is filled on each
    // return, so one of the three events is chosen.
    std::optional<int64_t> NumberIn(const std::string& text) const override { return Helpers::StringToLong(text, 0); }
};

class StringLongComparison final : public NumberComparison {
    void Describe(Fields& f) override { List(f, "longString1", "longString2"); }
    std::optional<int64_t> NumberIn(const std::string& text) const override {
        const auto number = Strings::ParseLong(text);
        // With one bad text no event is sent, so a graph that waits for one stays where it is.
        if (!number) Log::Error("StringLongComparison: '{}' is not an integer", text);
        return number;
    }
};

class DateTimeSameDayCompare final : public RepeatableAction {
    Var<std::string> datetime1, datetime2;
    FlowEvent sameDate, notSameDate;

    void Describe(Fields& f) override {
        f("datetime1", datetime1)("datetime2", datetime2)("sameDate", sameDate)("notSameDate", notSameDate);
        f("everyFrame", everyFrame);
    }
    void Work() override {
        const Reading a = FromText(*datetime1), b = FromText(*datetime2);
        // Calendar days are compared, not distance: 23:59 and 00:01 two minutes later are
        // different dates. If either text gives no date, neither event is sent.
        if (a && b) Send(a->Date() == b->Date() ? sameDate : notSameDate);
    }
};

class ConvertStringLongTime final : public InstantAction {
    Var<std::string> datetime, format{"g"}, resultString;

    void Describe(Fields& f) override { f("datetime", datetime)("format", format)("resultString", resultString); }
    void Work() override {
        const Reading date = FromText(*datetime);
        resultString = date ? date->ToString(*format) : "";
    }
};

/// Words how far a date lies ahead of the server's clock.
class TimeDifferenceAction : public FlowAction {
    Var<std::string> datetime, convertedTime;

    // The difference is the date minus the server's time, so it is positive while the date lies
    // ahead.
    virtual std::string Word(TimeSpan difference) const = 0;

    void Describe(Fields& f) final { f("datetime", datetime)("convertedTime", convertedTime); }
    void OnEnter() final {
        Finish();
        const Reading date = FromText(*datetime);
        // Cleared before the early return, so a date that cannot be read does not leave the
        // wording of an earlier one behind.
        convertedTime = "";
        if (!date) return;
        // Brought to the same bare form as the parsed date, so that the subtraction works on tick
        // counts of one kind.
        const DateTime now = ReadingAt(Kestova::GameSocket::ServerTime());
        Log::Info("Date: {}", date->ToString());
        Log::Info("Server time: {}", now.ToString());
        convertedTime = Word(*date - now);
    }
};

class ConvertStringTimeDifferenceIntoHours final : public TimeDifferenceAction {
    std::string Word(TimeSpan difference) const override {
        // The division cuts towards zero: 2 h 59 min gives "2 Hrs". Zero is worded as one, so 40
        // minutes gives "1 Hr".
        const int64_t hours = difference.Ticks() / TimeSpan::kTicksPerHour;
        return hours == 0 || hours == 1 ? "1 Hr" : fmt::format("{} Hrs", hours);
    }
};

class ConvertStringTimeDifferenceIntoMinutes final : public TimeDifferenceAction {
    std::string Word(TimeSpan difference) const override {
        // Whole minutes, cut towards zero: 150 seconds gives "2 mins", and less than a minute on
        // either side gives "0 mins".
        return fmt::format("{} mins", difference.Ticks() / TimeSpan::kTicksPerMinute);
    }
};

}  // namespace

void RegisterDateActions(Registry& registry) {
    registry.Add<GetCurrentDateTime>()
        .Add<GetToday>()
        .Add<GetDayOfMonth>()
        .Add<GetDayOfWeek>()
        .Add<GetCustomDayTime>()
        .Add<GetDateTimeComponent>()
        .Add<ConstructTimeDuration>()
        .Add<AddDateTime>()
        .Add<DateTimeCompare>()
        .Add<DateTimeSameDayCompare>()
        .Add<StringLongComparison>()
        .Add<ConvertStringLongTime>()
        .Add<ConvertStringTimeDifferenceIntoHours>()
        .Add<ConvertStringTimeDifferenceIntoMinutes>();
}

}  // namespace Vantrel::FlowActions
