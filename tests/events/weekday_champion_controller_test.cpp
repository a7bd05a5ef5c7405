/*
 * Checks the controller of an event that nests days in a week: the phases of both, the lobby
 * information for today, the opening times of other days, and the requests it sends. Start adds
 * the week and its days before it logs in, because the controller is taken from the logged-in
 * client. Tests then move the clock with SkipTo and call Setup, which makes the controller look at
 * the time again. Hour turns hours of the week into the clock's own count, so the expected times
 * can be read as hours since Monday 00:00.
 */
#include "events/weekday_champion_controller.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "event_test.h"
#include "events/event_mode_controller.h"

namespace Vantrel::Kestova {
namespace {

/// A week from Monday 00:00 of `weekHours`, shown half a day after; five days of 00:00 to 23:00, open from 00:05,
/// closed from 22:00, shown an hour after. The test starts on Monday at 12:00.
class Weekday : public EventTest {
protected:
    // A shorter week leaves the days as they are, so a test can place a day beyond the end of its
    // week.
    void Start(double weekHours = 120) {
        auto week = Window("WEEKDAY_CHAMPION_WEEK", Hour(0), weekHours, 0, 0, 12);
        week->eventSubseasons = 5;
        AddEvent(week);
        // In order: 23 hours long, open after five minutes, closed an hour before the end, shown
        // an hour after it, five days in a row.
        AddEvent(Window("WEEKDAY_CHAMPION_DAY", Hour(0), 23, 5.0 / 60, 1, 1, 5));
        LogIn();
        weekday = client->WeekdayChampion;
        ASSERT_TRUE(weekday);
    }
    /// Hours from Monday 00:00.
    [[nodiscard]] DateTime Hour(double hours) const { return At(hours - 12); }

    Ref<WeekdayChampionController> weekday;
};

TEST_F(Weekday, TheDayMovesThroughItsPhasesAndRollsOverToTheNext) {
    Start();
    EXPECT_EQ(weekday->GetNode()->Name(), "Weekday Champion Controller");
    EXPECT_EQ(weekday->EventModeController, client->EventModes.ValueOr("WEEKDAY_CHAMPION_WEEK"));
    int updates = 0;
    // Added after Start, so updates from the login are not counted. The count at the end then
    // allows one update for each Setup and none for SkipTo.
    weekday->OnUpdated.Add(&scope, [&updates] { ++updates; });

    struct Case {
        double hour;
        EventState week, day;
        double dayStart;
    };
    // The rows run in order on one controller, which keeps the day it found last. Monday's window
    // ends at hour 23, so at 23.5 Tuesday has taken its place; at 119.5 no day follows Friday, and
    // its end shows instead.
    const Case cases[] = {
        {0 + 2.0 / 60, EventState::OPEN, EventState::START, 0},
        {0 + 5.0 / 60, EventState::OPEN, EventState::OPEN, 0},
        {22.5, EventState::OPEN, EventState::CLOSE, 0},
        {23.5, EventState::OPEN, EventState::UNAVAILABLE, 24},  // the next day is known, and has not begun
        {24.5, EventState::OPEN, EventState::OPEN, 24},
        {96.5, EventState::OPEN, EventState::OPEN, 96},      // the window moves on only when it is looked at
        {96 + 23.5, EventState::OPEN, EventState::END, 96},  // after the last day, while it is still shown
        {120.5, EventState::END, EventState::UNAVAILABLE, 96},
    };
    for (const Case& c : cases) {
        // The first rows lie before noon, so the clock is also set back here.
        SkipTo(Hour(c.hour));
        weekday->Setup();
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(weekday->EventState, c.week);
        EXPECT_EQ(weekday->SubEventState, c.day);
        // A day can be interacted with before it opens and after it closes: at 22.5 it is
        // interactable but not open.
        EXPECT_EQ(weekday->IsInteractable, c.day != EventState::UNAVAILABLE);
        EXPECT_EQ(weekday->IsOpen, c.day == EventState::OPEN);
        EXPECT_EQ(weekday->SubEventStartTime(), Hour(c.dayStart));
    }
    EXPECT_EQ(updates, std::size(cases));
    EXPECT_EQ(weekday->EventEndTime, Hour(120));
    // The week ends at hour 120 and is shown for 12 hours more.
    EXPECT_EQ(weekday->EventVisibleTime, Hour(132));
    EXPECT_EQ(weekday->TotalSubseasons, 5);
}

TEST_F(Weekday, ADayAfterTheWeeksEndIsUnavailable) {
    // The week now ends on Tuesday at 23:00 and is shown until hour 59. At hour 49 Wednesday's own
    // window would be open, but it lies past the week's end, which decides.
    Start(47);
    SkipTo(Hour(48 + 1));
    weekday->Setup();
    EXPECT_EQ(weekday->EventState, EventState::END);
    EXPECT_EQ(weekday->SubEventOpenTime(), Hour(48 + 5.0 / 60));
    EXPECT_EQ(weekday->SubEventState, EventState::UNAVAILABLE);
}

TEST_F(Weekday, EachLobbyTypeShowsTodaysScoreAttemptsAndNextCost) {
    // Set before Start, so that the login already brings these lobbies, costs and chips.
    config->configLobby = std::make_shared<model::ConfigLobby>();
    auto& lobbies = config->configLobby->configLobbyMap["NORMAL_4P"];
    for (const auto& [number, chips] : {std::pair{1, 0}, {2, 10000}, {3, 100000}}) {
        auto& lobby = lobbies[number];
        lobby = std::make_shared<model::Lobby>();
        lobby->lobbyChipRequirements = std::make_shared<model::NumberRange<int64_t>>();
        lobby->lobbyChipRequirements->min = chips;
    }
    config->configLobby->configAttemptWeekdayChampionGemCosts["NORMAL_4P"] = {{0, 0}, {1, 5}, {2, 10}};
    config->configLobby->configAttemptWeekdayChampionGemCosts["TILESWAP_4P"] = {{0, 0}};
    // 50000 chips meet the minimum of lobby 2, 10000, but not that of lobby 3, 100000, hence the
    // lobbyId of 2 below.
    player->playerChips = 50000;
    Start();
    EXPECT_EQ(weekday->CurrentSubSeasonTotalScore, 0);
    EXPECT_FALSE(weekday->HasStartedPlaying);
    for (const auto& [type, info] : weekday->WeekdayChampLobbies) {
        EXPECT_EQ(info.lobbyBestScore, 0);
        EXPECT_EQ(info.lobbyDailyAttempts, 0);
    }

    auto record = std::make_shared<model::Player>(*player);
    // Days are counted from 1, and the test starts on the first, so this entry is today's.
    auto& day = record->playerWeekdayChampionDays[1];
    day = std::make_shared<model::Player::WeekdayChampionDay>();
    auto& played = day->dayLobbies["NORMAL_4P"];
    played = std::make_shared<model::Player::WeekdayChampionLobby>();
    played->score = 300;
    played->attempts = 1;
    record->playerWeekdayChampionWeekScore = 900;
    client->Player->UpdateController(record);

    const auto& normal = weekday->WeekdayChampLobbies.at("NORMAL_4P");
    EXPECT_EQ(normal.lobbyId, 2);
    EXPECT_EQ(normal.lobbyBestScore, 300);
    EXPECT_EQ(normal.lobbyDailyAttempts, 1);
    // The cost is looked up by the attempts already made: one attempt gives 5. The reset count
    // equals the three costs listed.
    EXPECT_EQ(normal.lobbyCurrentAttemptCost, 5);
    EXPECT_EQ(normal.lobbyResetCount, 3);
    // TILESWAP_4P has a cost but no lobbies in the map, and its lobby is then 1.
    EXPECT_EQ(weekday->WeekdayChampLobbies.at("TILESWAP_4P").lobbyId, 1);
    EXPECT_EQ(weekday->CurrentSubSeasonTotalScore, 300);
    EXPECT_EQ(weekday->CurrentSeasonTotalScore, 900);
    EXPECT_TRUE(weekday->HasStartedPlaying);

    // The flow action has to give the same lobby as the controller.
    TestFlow flow("GetWeekdayChampionLobbyId: { lobbyType: $type, lobbyId: $id }",
                  "type: { string: NORMAL_4P }, id: int");
    EXPECT_EQ(flow.Get<int>("id"), 2);
}

TEST_F(Weekday, TheOpenTimesOfOtherDaysAreCountedFromToday) {
    Start();
    const DateTime tuesday = Hour(24 + 5.0 / 60), wednesday = Hour(48 + 5.0 / 60);
    EXPECT_EQ(weekday->GetSubseasonOpenTime(0), Hour(5.0 / 60));
    EXPECT_EQ(weekday->GetSubseasonOpenTime(1), Hour(5.0 / 60));
    // Today is day 1, so day 3 opens two times 24 hours after today's opening. Day 0 is answered
    // like day 1.
    EXPECT_EQ(weekday->GetSubseasonOpenTime(3), wednesday);
    EXPECT_EQ(weekday->GetNextSubseasonOpenTime(), tuesday);

    SkipTo(Hour(96 + 1));
    weekday->Setup();
    EXPECT_EQ(weekday->GetNextSubseasonOpenTime(), Hour(120));  // nothing follows Friday: the week's end
}

TEST_F(Weekday, ADifferentNextDayAsksForTheConfigurationAndLeaderboardFailuresAnswerNone) {
    Start();
    SkipTo(Hour(23.5));
    // The server has moved the days since: the next one starts an hour later than the one known.
    client->GameConfig->configEvent->configEvents["WEEKDAY_CHAMPION_DAY"] =
        Window("WEEKDAY_CHAMPION_DAY", Hour(25), 23, 0, 0, 0, 4);
    // The controller knows a next day from hour 24, while the configuration now says 25. The
    // mismatch leads to one request for a new configuration.
    weekday->CheckForUpdates();
    server.Settle();
    EXPECT_EQ(server.Received<model::RequestGameConfig>().size(), 1);

    // Both calls below send the same class of request, so this one refusal answers the week's and
    // the day's. Each callback must still run, with an empty reply.
    server.Answer<model::RequestLeaderboard>(Refused<model::ResponseLeaderboard>("ERR_PROCESSING_ERROR"));
    int nones = 0;
    weekday->RequestWeekdayChampWeekLeaderboardData(10, true, [&nones](const auto& reply) { nones += !reply; });
    weekday->RequestWeekdayChampDayLeaderboardData(1, 1, 10, true, [&nones](const auto& reply) { nones += !reply; });
    server.Settle();
    EXPECT_EQ(nones, 2);
    EXPECT_GT(Logged("Unable to retrieve Weekday Champ Weekly leaderboard"), 0);
}

}  // namespace
}  // namespace Vantrel::Kestova
