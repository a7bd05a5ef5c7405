/*
 * Checks the time rules of countdowns, events and seasons at their exact boundaries. Countdowns
 * give date ranges, a group of them picks which range is next, and an event cuts that range into
 * phases. Starts are inclusive and ends exclusive throughout. Seasons follow no clock here: their
 * state comes from which numbered entries are present or null.
 */
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "support/engine_test.h"

namespace Vantrel::model {
namespace {

using Schedules = EngineTest;
using enum Countdown::DurationType;
using enum Countdown::RecurType;

// All times fall in March 2024, and only the day and the time of day vary.
DateTime At(int day, int hour, int minute = 0) { return DateTime(2024, 3, day, hour, minute); }
std::shared_ptr<Countdown> Once(DateTime start, int hours) {
    return std::make_shared<Countdown>(start, HOURS, hours, NONE, 1, 1);
}

TEST_F(Schedules, ACountdownRecursByElapsedTimeAcrossAChangeOfTheClocks) {
    // New York moves its clocks forward on 10 March 2024, between the first and the third
    // occurrence. Counting by local time of day would shift the later ones by an hour.
    ASSERT_TRUE(TimeZone::Set("America/New_York"));
    const Countdown daily(At(9, 10).ToLocalTime(), HOURS, 2, DAILY, 1, 3);
    const struct {
        DateTime now;
        int recurrence;
        bool ongoing;
    } cases[] = {{At(9, 9), 0, false},
                 {At(9, 10), 0, true},
                 {At(9, 12), 1, false},
                 {At(11, 11, 59), 2, true},
                 {At(11, 12), 3, false}};
    for (const auto& [now, recurrence, ongoing] : cases) {
        EXPECT_EQ(daily.GetRecurrence(now.ToLocalTime()), recurrence) << now.ToString();
        EXPECT_EQ(daily.IsCountdownOngoing(now), ongoing) << now.ToString();
    }
    EXPECT_FALSE(daily.GetNextDateRange(At(11, 12)));
    EXPECT_EQ(daily.GetFullDateRange().end, At(11, 12));
    EXPECT_FALSE(Countdown().IsCountdownOngoing(At(9, 9)));
    // Both the duration and the interval are far beyond what a date can hold, so the arithmetic
    // must not wrap around. The final 0 does not mean zero occurrences.
    EXPECT_TRUE(Countdown(At(1, 0), WEEKS, INT64_MAX, SECONDLY, INT64_MAX, 0).IsCountdownOngoing(At(9, 9)));
}

TEST_F(Schedules, OfSeveralTheRunningThenTheEarliestThenTheLongestIsNext) {
    MultiCountdown several;
    several.countdowns = {Once(At(3, 0), 1), Once(At(2, 0), 1), Once(At(2, 0), 5), Once(At(1, 0), 2)};
    EXPECT_EQ(several.GetNextDateRange(At(1, 1))->end, At(1, 2));
    // At 2:00 the running one has just ended. Two start on the 2nd at 0:00, and the one of five
    // hours wins over the one of one hour.
    EXPECT_EQ(several.GetNextDateRange(At(1, 2))->end, At(2, 5));
    EXPECT_FALSE(several.GetNextDateRange(At(4, 0)));
}

TEST_F(Schedules, AnEventPassesThroughItsPhases) {
    constexpr int64_t kHour = 3'600'000;
    Event event{.eventOpenMillisAfterStart = kHour,
                .eventCloseMillisBeforeEnd = 2 * kHour,
                .eventVisibleMillisAfterEnd = 3 * kHour};
    EXPECT_FALSE(event.IsEventOpen(At(1, 12))) << "without dates";
    event.eventDates = std::make_shared<MultiCountdown>();
    event.eventDates->countdowns = {std::make_shared<Countdown>(At(1, 10), HOURS, 8, DAILY, 1, 0)};

    // The range is 10:00 to 18:00. It opens an hour after the start, at 11:00, closes two hours
    // before the end, at 16:00, and stays visible for three hours after it, until 21:00.
    const EventDateRange window = *event.GetNextEventDateRange(At(1, 0));
    EXPECT_TRUE(window.IsInitializing(At(1, 10, 30)) && window.IsOpen(At(1, 11)) && window.IsClosed(At(1, 16)));
    EXPECT_FALSE(window.IsOpen(At(1, 16)) || window.IsClosed(At(1, 18)));
    EXPECT_EQ(event.GetPastVisibleEventDateRange(At(1, 18))->endVisible, At(1, 21));
    EXPECT_FALSE(event.GetPastVisibleEventDateRange(At(1, 21)));

    event.eventDates->countdowns[0]->countdownDurationType = PERMANENT;
    // A permanent event ends at the greatest date, and the three visible hours must not be added
    // beyond it.
    EXPECT_EQ(event.GetNextEventDateRange(At(5, 0))->endVisible, DateTime::MaxValue());
}

TEST_F(Schedules, ThePastSeasonIsTheLastCompletedOne) {
    const auto seasons = [](const std::string& days) {
        return JsonUtil::FromJson<SeasonCounter>("{'seasons': {'W': {'3': {'subseasons': {'D': " + days +
                                                 "}}, '2': {'subseasons': {'D': {'5': {}}}}}}}")
            ->seasons;
    };
    using Keys = SeasonCounter::KeyPath;
    // Day 3 is present but null: it is the current one without having started, so the latest
    // started and the last completed are both day 2.
    const auto midweek = seasons("{'1': {}, '2': {}, '3': null}");
    EXPECT_EQ(midweek.getCurrentSeasonAndSubseasons({"W", "D"}), (Keys{{"W", 3}, {"D", 3}}));
    EXPECT_EQ(midweek.getLatestSeasonAndSubseasons({"W", "D"}), (Keys{{"W", 3}, {"D", 2}}));
    EXPECT_EQ(midweek.getPastSeasonAndSubseasons({"W", "D"}), (Keys{{"W", 3}, {"D", 2}}));
    EXPECT_TRUE(midweek.areSeasonAndSubseasonsCurrent({{"W", 3}, {"D", 3}}));
    EXPECT_FALSE(midweek.areSeasonAndSubseasonsStarted({{"W", 3}, {"D", 3}}));
    EXPECT_EQ(midweek.getCurrentSeasonAndSubseasons({"X"}), Keys());
    // The text lists only seasons 2 and 3, yet season 1 is there after reading.
    EXPECT_TRUE(midweek.at("W").contains(1));

    // Season 3 has no days at all, so the search for a completed one goes back to season 2 and its
    // day 5.
    EXPECT_EQ(seasons("{}").getPastSeasonAndSubseasons({"W", "D"}), (Keys{{"W", 2}, {"D", 5}}));
    EXPECT_FALSE(seasons("{}").getLatestSeasonAndSubseasons({"W", "D"}));
}

}  // namespace
}  // namespace Vantrel::model
