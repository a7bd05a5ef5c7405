/*
 * Runs date, version, text and pointer-event actions as small flows and compares what they leave
 * behind. The fixture registers the date and utility actions and fixes the time zone at UTC+7
 * before a flow is built. Outcome runs a list of actions and joins the final text of t with the
 * events sent, so one string shows both the value and the branch taken.
 */
#include "flow/actions/register.h"
#include "platform/base/date_time.h"
#include "platform/widgets/event_trigger.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel::FlowActions {
namespace {

class GenericActionsTest : public EngineTest {
protected:
    GenericActionsTest() {
        RegisterDateActions(Registry::Current());
        RegisterUtilityActions(Registry::Current());
        TimeZone::SetFixed(TimeSpan::FromHours(7));
    }

    /// The text that the actions leave in `$t`, and their events.
    static std::string Outcome(const std::string& actions) {
        // Since t starts as "old", a result of "old" means that the action left it alone, and an
        // empty one that the action cleared it.
        TestFlow flow("[" + actions + "]", "t: { string: old }, y: int, h: int");
        return flow.Text("t") + flow.Events();
    }
};

TEST_F(GenericActionsTest, Dates) {
    const std::string show = ", ConvertStringLongTime: { datetime: $t, resultString: $t }";
    const std::string now = "GetCurrentDateTime: $t, ";
    const auto add = [](const std::string& what) { return "AddDateTime: { datetime: $t, result: $t, " + what + " }"; };
    const auto until = [](const std::string& unit) {
        return ", ConvertStringTimeDifferenceInto" + unit + ": { datetime: $t, convertedTime: $t }";
    };
    // Day 0 of a month is the last day of the month before. A month added to 31 January 2024 stops
    // at 29 February, while a month as a duration counts 31 days. An unreadable date gives year 1,
    // hour 0. Half an hour reads as 1 Hr and minus an hour and a half as -1 Hrs, but 61 seconds as
    // 1 mins. 5 is less than 12 as a number, though not as text, and 864000000000 ticks is where
    // the second day begins.
    const std::pair<std::string, std::string> cases[] = {
        {"GetCurrentDateTime: { year: $y, hour: $h }, Set: { t: '${y} ${h}' }", "2026 19"},
        {"GetToday: { year: $y }, Set: { t: '${y}' }", "0"},
        {"GetDayOfMonth: { dayOfTheMonth: 0, result: $t }" + show, "12/31/2025 12:00 AM"},
        {"GetDayOfWeek: { dayOfWeek: Sunday, result: $t }" + show, "1/4/2026 12:00 AM"},
        {"GetCustomDayTime: { year: 2024, month: 1, day: 31, result: $t }, " + add("month: 1") + show,
         "2/29/2024 12:00 AM"},
        {"GetDateTimeComponent: { dateTime: abc, year: $y, hour: $h }, Set: { t: '${y} ${h}' }", "1 0"},
        {"ConstructTimeDuration: { month: 1, result: $t }", std::to_string(TimeSpan::FromDays(31).Ticks())},
        {now + add("minute: 30") + until("Hours"), "1 Hr"},
        {now + add("minute: -90") + until("Hours"), "-1 Hrs"},
        {now + add("with: WithMillisecond, milliseconds: 61000") + until("Minutes"), "1 mins"},
        {"DateTimeCompare: { datetime1: 5, datetime2: 12, lessThan: ' LESS' }", "old LESS"},
        {"DateTimeSameDayCompare: { datetime1: 863999999999, datetime2: 864000000000, notSameDate: ' NO' }", "old NO"},
    };
    for (const auto& [actions, outcome] : cases) EXPECT_EQ(Outcome(actions), outcome) << actions;
}

TEST_F(GenericActionsTest, WhatIsNoDateIsLoggedAndGivesNothing) {
    ExpectError("out of range");
    ExpectError("'x' is not an integer");
    // No such date, a day too far back, a duration too long, a sum past the 64-bit limit and a
    // negative date: each is logged once and empties the result.
    for (const char* action : {
             "GetCustomDayTime: { year: 2023, month: 2, day: 29, result: $t }",
             "GetDayOfMonth: { dayOfTheMonth: -2147483648, result: $t }",
             "ConstructTimeDuration: { year: 2147483647, result: $t }",
             "AddDateTime: { datetime: 5, with: WithTimeSpan, timespan: 9223372036854775807, result: $t }",
             "ConvertStringLongTime: { datetime: -1, resultString: $t }",
         })
        EXPECT_EQ(Outcome(action), "") << action;
    // Counted before the next comparison, which is also given a negative date.
    EXPECT_EQ(Logged("out of range"), 5);
    // A comparison with an invalid operand takes neither branch, so no event follows "old".
    EXPECT_EQ(Outcome("DateTimeSameDayCompare: { datetime1: -1, sameDate: A, notSameDate: B }"), "old");
    EXPECT_EQ(Outcome("StringLongComparison: { longString1: x, longString2: 0, equal: A }"), "old");
}

TEST_F(GenericActionsTest, VersionsAndTexts) {
    const char* versions[][3] = {{"1.10.0", "1.9.9", "newer"},
                                 {"1.2", "1.2.0", "older"},
                                 {"2.0.0.1", "1.0.0", "older"},
                                 {"abc", "x.y", "equal"},
                                 {"1.2.x", "1.3", "newer"}};
    for (const auto& [first, second, event] : versions) {
        // Doubled braces come out of the format as single ones, the braces of the flow.
        TestFlow flow(fmt::format(
            "ApplicationVersionCompare: {{ version1: {}, version2: {}, older: older, equal: equal, newer: newer }}",
            first, second));
        EXPECT_EQ(flow.Events(), event) << first;
    }
    EXPECT_EQ(Outcome("ComputeSha1: { text: abc, sha1: $t }, StringUppercase: { stringVariable: $t, storeResult: $t }"),
              "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Without a stringVariable nothing is stored.
    EXPECT_EQ(Outcome("StringLowercase: { storeResult: $t }"), "old");
}

TEST_F(GenericActionsTest, TheSubscriberLeavesTheNodeThatItSubscribedTo) {
    const Ref<Node> first = Node::Create("First"), second = Node::Create("Second");
    // Second has a click entry of its own, so if Leave read n again and cleared the wrong node,
    // the count at the end would show it.
    second->AddComponent<EventTrigger>()->Add(PointerEventType::PointerClick, &scope, nullptr);
    TestFlow flow("[Set: { n: First }, UIEventSubscriber: { target: $n, onClick: TAP }, Set: { n: Second }]",
                  "n: node");
    first->GetComponent<EventTrigger>()->OnPointer({});
    EXPECT_EQ(flow.Events(), "TAP");
    flow.Leave();
    EXPECT_TRUE(first->GetComponent<EventTrigger>()->EntryTypes().empty());
    EXPECT_EQ(second->GetComponent<EventTrigger>()->EntryTypes().size(), 1);
}

}  // namespace
}  // namespace Vantrel::FlowActions
