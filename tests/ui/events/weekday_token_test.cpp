/*
 * Checks the countdown and free-attempt texts as plain functions, then drives the weekday
 * leaderboard screen against a test server. The fixture builds its event calendar before log-in,
 * so a test installs its request handlers first, then logs in and opens the screen. Canned replies
 * carry an id prefix, and the drawn rows are read back as strings, which shows whose reply is on
 * screen. A handler that returns null leaves its request open until the test answers it by hand.
 */
#include <gtest/gtest.h>

#include "core/model/requests.h"
#include "core/model/responses.h"
#include "events/register.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/events/register.h"
#include "ui/events/token_screens.h"
#include "ui/events/weekday_board.h"
#include "ui/events/weekday_main_screen.h"
#include "ui/home/home_screen_test.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::UI {
namespace {

// Sums the parts without range checks, so a part may be negative: At(1, 2, 5, 9) is 93,909 seconds
// and At(0, 0, 0, -5) is five seconds past due.
TimeSpan At(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

TEST(WeekdayTexts, ACountdownShowsTheTotalHoursWithoutDroppingDays) {
    // Days fold into the hours, 24 + 2 = 26, and time already past shows as zero instead of a
    // minus sign.
    const std::pair<TimeSpan, std::string> cases[] = {{At(1, 2, 0, 0), "26:00:00"},
                                                      {At(1, 2, 5, 9), "26:05:09"},
                                                      {At(0, 0, 0, 59), "00:00:59"},
                                                      {At(0, 0, 0, -5), "00:00:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(TotalHoursText(left), text);
}

TEST(WeekdayTexts, TheGamesUntilAFreeAttemptFollowTheCycleAndAnEmptyCycleHasNone) {
    // The expected counts fit the first argument minus the remainder of the second by the first: 5
    // - 3 % 5 = 2. A finished cycle starts a whole new one, so (5, 5) gives 5 and not 0.
    EXPECT_EQ(GamesUntilFree(5, 3), 2);
    EXPECT_EQ(GamesUntilFree(5, 5), 5);
    EXPECT_EQ(GamesUntilFree(3, 1), 2);
    EXPECT_EQ(GamesUntilFree(0, 4), std::nullopt) << "no price table: no division, no text";
}

TEST(TokenTexts, ACountdownNamesItsDaysHoursAndMinutesAndNothingUnderAMinute) {
    // Parts that are zero are left out, here the hours, and every part that is shown brings its
    // own trailing space.
    EXPECT_EQ(TokenCountdownText(At(2, 0, 5, 0)), "2days 5mins ");
    EXPECT_EQ(TokenCountdownText(At(0, 3, 0, 30)), "3hrs ");
    EXPECT_EQ(TokenCountdownText(At(0, 0, 0, 59)), "");
}

using model::RequestLeaderboard;
using Board = model::RummyLeaderboard::LeaderboardType;

/// A logged-in client on the Monday of a week of five rounds, the first of them open.
class WeekdayBoard : public HomeScreens {
protected:
    WeekdayBoard() {
        RegisterEvents(Registry::Current());
        RegisterShop(Registry::Current());
        RegisterEventScreens(Registry::Current());
        config->configLeaderboard = std::make_shared<model::ConfigLeaderboard>();
        config->seasonCounter = std::make_shared<model::SeasonCounter>();
        config->seasonCounter->seasons["WEEKDAY_CHAMPION_WEEK"][1] =
            std::make_shared<model::SeasonCounter::SeasonDetail>();  // the first week has started
        const auto monday = DateTime::FromUnixMilliseconds(kStartMilliseconds - 12 * kHour);
        // The 120 hours span five days, one for each daily round. The Monday begins 12 hours
        // before kStartMilliseconds, which therefore falls inside the first round.
        auto week = Event("WEEKDAY_CHAMPION_WEEK", monday, 120, 1);
        week->eventSubseasons = 5;
        week->eventVisibleMillisAfterEnd = 12 * kHour;
        auto day = Event("WEEKDAY_CHAMPION_DAY", monday, 23, 5);
        // A twelfth of an hour is five minutes, so a 23-hour round takes players from 0:05 to
        // 22:00 counted from its start.
        day->eventOpenMillisAfterStart = kHour / 12;
        day->eventCloseMillisBeforeEnd = kHour;
        for (const auto& event : {week, day}) config->configEvent->configEvents[event->eventType] = event;
    }
    // More than one day makes the countdown recur daily, as for the rounds; the week passes 1 and
    // runs once.
    static std::shared_ptr<model::Event> Event(const std::string& type, DateTime start, int hours, int days) {
        auto event = std::make_shared<model::Event>();
        event->eventType = type;
        event->eventDates = std::make_shared<model::MultiCountdown>();
        event->eventDates->countdowns.push_back(std::make_shared<model::Countdown>(
            start, model::Countdown::DurationType::HOURS, hours,
            days > 1 ? model::Countdown::RecurType::DAILY : model::Countdown::RecurType::NONE, 1, days));
        return event;
    }
    /// A board of two players whose ids start with `prefix`.
    static std::shared_ptr<model::ResponseLeaderboard> Players(const std::string& prefix) {
        auto reply = Succeeded<model::ResponseLeaderboard>();
        reply->responseLeaderboard = kPresent;
        for (int rank = 1; rank <= 2; ++rank) {
            auto row = std::make_shared<model::LeaderboardPlayer>();
            row->_id = prefix + std::to_string(rank);
            // The name repeats the id, so the names read from the screen identify the reply they
            // came from.
            row->playerName = row->_id;
            row->leaderboardRank = rank;
            row->leaderboardScore = 100 - rank;
            reply->responseLeaderboard.push_back(row);
        }
        return reply;
    }
    static std::vector<std::string> Names(const Ref<WeekdayChampionLeaderboardScreenController>& screen) {
        std::vector<std::string> names;
        const Ref<Node> content = screen->Item("[Leaderboard Container]")->FindDescendant("[Content]");
        for (const auto& row : content->Children()) {
            // Inactive rows are skipped, so the result holds what a player would see and not every
            // row node under the content.
            if (row->ActiveSelf()) names.push_back(TextOf(row->FindDescendant("[Player Name]")));
        }
        return names;
    }
};

TEST_F(WeekdayBoard, TheTabsAskForTheirBoardsAndAReplyForATabLeftMeanwhileIsDropped) {
    std::vector<RequestLeaderboard> heldDays;
    server.On<RequestLeaderboard>([&heldDays](const RequestLeaderboard& request) -> ResponsePtr {
        if (request.requestLeaderboardType != Board::LEADERBOARD_WEEKDAY_CHAMPION_DAY) return Players("week");
        // The request is copied because the test needs it again to address the late reply, long
        // after this handler has returned.
        heldDays.push_back(request);  // the round's board is slow
        return nullptr;
    });
    LogIn();
    TapRecord record(&server);
    WeekdayChampionLeaderboardScreenController::Open({.selectedOverallTab = false});
    const auto screen = AwaitScreen<WeekdayChampionLeaderboardScreenController>();
    server.Settle();
    EXPECT_TRUE(screen->HasSelection());
    EXPECT_EQ(screen->SelectedRound(), 1) << "opened on today's round";
    // Must be an ASSERT, since the lines below index the first held request.
    ASSERT_EQ(heldDays.size(), 1u);
    EXPECT_EQ(heldDays[0].requestSeasonAndSubseasons.size(), 2u);

    record.Take();
    record.Tap(screen->Item("[Week Button]"));
    server.Settle();
    // Round 0 stands for the week's tab; the daily rounds count from 1.
    EXPECT_EQ(screen->SelectedRound(), 0);
    ASSERT_TRUE(RunUntil([&screen] { return Names(screen) == std::vector<std::string>{"week1", "week2"}; }));
    EXPECT_TRUE(screen->Item("[Week Button]")->FindDescendant("[Selected]")->ActiveSelf());

    server.Reply(heldDays[0], Players("day"));  // the round's board comes after all
    // Settling and stepping give the late reply time to reach the rows. Without them the names
    // would be compared before a wrong redraw could show.
    server.Settle();
    Step(2);
    EXPECT_EQ(Names(screen), (std::vector<std::string>{"week1", "week2"})) << "the week's board stays";
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
