#include <gtest/gtest.h>

#include "ui/events/token_screens.h"
#include "ui/events/weekday_main_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

TimeSpan At(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

TEST(WeekdayTexts, ACountdownShowsTheTotalHoursWithoutDroppingDays) {
    const std::pair<TimeSpan, std::string> cases[] = {{At(1, 2, 0, 0), "26:00:00"},
                                                      {At(1, 2, 5, 9), "26:05:09"},
                                                      {At(0, 0, 0, 59), "00:00:59"},
                                                      {At(0, 0, 0, -5), "00:00:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(TotalHoursText(left), text);
}

TEST(WeekdayTexts, TheGamesUntilAFreeAttemptFollowTheCycleAndAnEmptyCycleHasNone) {
    EXPECT_EQ(GamesUntilFree(5, 3), 2);
    EXPECT_EQ(GamesUntilFree(5, 5), 5);
    EXPECT_EQ(GamesUntilFree(3, 1), 2);
    EXPECT_EQ(GamesUntilFree(0, 4), std::nullopt) << "no price table: no division, no text";
}

TEST(TokenTexts, ACountdownNamesItsDaysHoursAndMinutesAndNothingUnderAMinute) {
    EXPECT_EQ(TokenCountdownText(At(2, 0, 5, 0)), "2days 5mins ");
    EXPECT_EQ(TokenCountdownText(At(0, 3, 0, 30)), "3hrs ");
    EXPECT_EQ(TokenCountdownText(At(0, 0, 0, 59)), "");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
