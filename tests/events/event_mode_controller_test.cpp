/*
 * Checks the controllers that the client keeps for its events: their phases on the server clock,
 * how they are created and shared between events and lobbies, how a week and its days are linked,
 * and the changes worked out after a match. The fixture adds one bomb tournament, and the tests
 * log in, look up its controller and drive it with clock jumps, new windows and canned
 * leaderboards. Post-match changes compare two boards, so an earlier board has to reach the
 * controller before the later one is requested. The last test covers the plain function that finds
 * the rewards of a rank.
 */
#include "events/event_mode_controller.h"
#include "client/game_client.h"
#include "core/codec/json_util.h"
#include "event_test.h"

namespace Vantrel::Kestova {
namespace {

using Logic::EventModeController;
using Logic::PostEventMatchChangesStruct;

class EventModes : public EventTest {
protected:
    /// The bomb tournament from one hour on, for ten hours: open an hour after its start, closed two hours before its
    /// end, shown three hours after it.
    EventModes() { AddEvent(Window("TOURNAMENT_BOMB", At(1), 10, 1, 2, 3)); }

    // The modes are filled by the login, so call this only after LogIn.
    [[nodiscard]] Ref<EventModeController> Bomb() const { return client->EventModes.ValueOr("TOURNAMENT_BOMB"); }

    /// The changes after a match, with the board answering `before` first and `after` then.
    std::optional<PostEventMatchChangesStruct> ChangesAfter(const std::vector<std::string>& before,
                                                            const std::vector<std::string>& after) {
        AnswerBoards(Board(before));
        // Gives the controller the board from before the match, which becomes the previous score
        // and rank. It must be settled before the answer is changed, or both requests could see
        // the later board.
        Bomb()->RequestLeaderboardData(model::RummyLeaderboard::LeaderboardType::LEADERBOARD_TOURNAMENT_BOMB, 3, true,
                                       nullptr);
        server.Settle();
        AnswerBoards(Board(after));
        std::optional<PostEventMatchChangesStruct> changes;
        // The callback fills a local variable, so the server has to be settled before the return.
        // The result stays empty if the callback never ran.
        Bomb()->GetPostEventMatchChanges([&changes](const auto& record) { changes = record; });
        server.Settle();
        return changes;
    }
};

TEST_F(EventModes, AnEventMovesThroughItsPhasesOnTheServerClock) {
    LogIn();
    const auto bomb = Bomb();
    ASSERT_TRUE(bomb);
    int updates = 0;
    bomb->OnEventStateUpdate.Add(&scope, [&updates] { ++updates; });

    struct Case {
        double at;
        EventState state;
        std::optional<double> nextUpdate;
    };
    // The window gives the limits: start 1, open 1 + 1 = 2, close 11 - 2 = 9, end 11, hidden 11 +
    // 3 = 14. A limit belongs to the phase it begins, so hour 2 is OPEN and hour 9 is CLOSE. The
    // next update is the next limit, and after the last one there is none.
    const Case cases[] = {
        {0, EventState::UNAVAILABLE, 1}, {1.5, EventState::START, 2}, {2, EventState::OPEN, 9},
        {9, EventState::CLOSE, 11},      {12, EventState::END, 14},   {15, EventState::UNAVAILABLE, std::nullopt},
    };
    for (const Case& c : cases) {
        SkipTo(At(c.at));
        bomb->CheckForConfigUpdates();
        SCOPED_TRACE(c.at);
        EXPECT_EQ(bomb->CurrentEventState(), c.state);
        EXPECT_EQ(bomb->IsOpen(), c.state == EventState::OPEN);
        EXPECT_EQ(bomb->IsEventInteractable(), c.state != EventState::UNAVAILABLE);
        EXPECT_EQ(bomb->NextEventUpdateTime(), c.nextUpdate ? std::optional(At(*c.nextUpdate)) : std::nullopt);
    }
    // One update for each check, the first at hour 0 included.
    EXPECT_EQ(updates, std::size(cases));
    // The past window's dates stay once nothing follows it.
    EXPECT_EQ(bomb->EventStartTime(), At(1));
    EXPECT_EQ(bomb->EventOpenTime(), At(2));
    EXPECT_EQ(bomb->EventCloseTime(), At(9));
    EXPECT_EQ(bomb->EventEndTime(), At(11));
    EXPECT_EQ(bomb->EventNotVisibleTime(), At(14));
}

TEST_F(EventModes, TheLoginFillsTheModesInOrderAndKeepsTheControllersItMade) {
    // Put straight into the configured events; it must not turn up among the modes.
    config->configEvent->configEvents["LEADERBOARD_TOURNAMENT_X"] = Window("LEADERBOARD_TOURNAMENT_X", At(1), 1);
    LogIn();
    std::vector<std::string> keys;
    for (const auto& [key, mode] : client->EventModes) keys.push_back(key);
    // The boss events, the week and Bawang have modes although no window was added for them.
    EXPECT_EQ(keys, (std::vector<std::string>{"TOURNAMENT_BOMB", "WEEKDAY_CHAMPION_WEEK", "BAWANG", "BOSS",
                                              "BOSS_CHALLENGE"}));
    EXPECT_EQ(Bomb()->LobbyData(), nullptr);  // the configuration has no lobby for it

    const auto first = Bomb();
    const auto held = first->Event();
    // The bomb tournament already has a controller, so Create returns that one and does not take
    // over the window passed in. A second login keeps it as well, so references to it stay good.
    EXPECT_EQ(EventModeController::Create(Window("TOURNAMENT_BOMB", At(5), 1)), first);
    EXPECT_EQ(first->Event(), held);
    LogIn();
    EXPECT_EQ(Bomb(), first);
    EXPECT_EQ(first->LeaderboardKey(), "LEADERBOARD_TOURNAMENT_BOMB");

    // An unknown name is logged as an error and gives null.
    ExpectError("Event should not be null");
    EXPECT_FALSE(EventModeController::Get("NO_SUCH_EVENT"));
}

TEST_F(EventModes, ALobbyWithoutAnEventIsAlwaysOpenAndOneWithAnEventJoinsItsController) {
    LogIn();
    // No event type is set, so there is no window to wait for: the mode is open at once and is
    // registered under the lobby's type.
    auto plain = std::make_shared<model::Lobby>();
    plain->lobbyType = model::Lobby::LobbyType::NORMAL_4P;
    const auto lobbyMode = EventModeController::Create(plain);
    ASSERT_TRUE(lobbyMode);
    EXPECT_EQ(lobbyMode->CurrentEventState(), EventState::OPEN);
    EXPECT_TRUE(lobbyMode->IsOpen() && lobbyMode->IsEventInteractable());
    EXPECT_EQ(EventModeController::EventModeControllers().Find("NORMAL_4P")->get(), lobbyMode.Get());

    auto bombLobby = std::make_shared<model::Lobby>();
    // The event type leads Create to the tournament's existing controller, which takes the lobby
    // as its data.
    bombLobby->lobbyEventType = "TOURNAMENT_BOMB";
    EXPECT_EQ(EventModeController::Create(bombLobby), Bomb());
    EXPECT_EQ(Bomb()->LobbyData(), bombLobby);
}

TEST_F(EventModes, ADayOfAWeekTakesItsSeasonFromTheWeekCappedByTheWeeksDays) {
    auto week = Window("WEEKDAY_CHAMPION_WEEK", At(-1), 100);
    // The counter below lists days 5 and 6, and this limit of 5 makes the day's season 5 and not
    // 6.
    week->eventSubseasons = 5;
    AddEvent(week);
    AddEvent(Window("WEEKDAY_CHAMPION_DAY", At(-1), 20));
    config->seasonCounter = JsonUtil::FromJson<model::SeasonCounter>(R"({'seasons': {'WEEKDAY_CHAMPION_WEEK': {'1': {
        'seasonStartDate': '2026-01-01T00:00:00Z', 'subseasons': {'WEEKDAY_CHAMPION_DAY': {
        '5': {'seasonStartDate': '2026-01-01T00:00:00Z'}, '6': {'seasonStartDate': '2026-01-02T00:00:00Z'}}}}}}})");
    LogIn();
    const auto weekMode = client->EventModes.ValueOr("WEEKDAY_CHAMPION_WEEK");
    ASSERT_TRUE(weekMode && weekMode->SubeventMode());
    const auto day = weekMode->SubeventMode();
    EXPECT_EQ(day->ParentEventMode(), weekMode);
    EXPECT_EQ(day->CurrentEventSeason(), 5);
    EXPECT_EQ(weekMode->CurrentEventSeason(), 1);

    // A day whose next window starts elsewhere than the one recorded asks for the configuration, once at a time.
    const auto moved = Window("WEEKDAY_CHAMPION_DAY", At(2), 20);
    // The controller now records a start at hour 2. Changing the dates of `moved` afterwards makes
    // the two differ, which is what the check has to notice.
    day->UpdateController(moved);
    EXPECT_EQ(day->EventStartTime(), At(2));
    moved->eventDates = Window("WEEKDAY_CHAMPION_DAY", At(3), 20)->eventDates;
    day->CheckForConfigUpdates();
    // The second check comes while the first request is still unanswered and must not send
    // another, so one request is expected.
    day->CheckForConfigUpdates();
    server.Settle();
    EXPECT_EQ(server.Received<model::RequestGameConfig>().size(), 1);
}

TEST_F(EventModes, AfterAMatchTheBracketAndTheRowToOvertakeAreKnown) {
    // Score bounds with a reward only at 5000.
    config->configLeaderboard->configLeaderboardScoreRewards["LEADERBOARD_TOURNAMENT_BOMB"] = {
        {1000, {}}, {5000, {std::make_shared<model::GameCurrency>()}}, {20000, {}}};
    LogIn();
    struct Case {
        std::vector<std::string> before, after;
        int64_t upper, lower;
        size_t rewards;
        std::string next;
    };
    // The bracket follows the score before the match. In the first row that is 5000, so the bound
    // is 5000 with 1000 below it and one reward, whereas the new 7000 would lead to 20000. Above
    // the last bound everything is 0. The row to overtake is the one listed before the player, or
    // after it for the first rank, so the order of the rows matters.
    const Case cases[] = {
        {{"a1b2c3:4:5000"}, {"x:2:9000", "a1b2c3:3:7000", "y:4:10"}, 5000, 1000, 1, "x"},
        {{"a1b2c3:1:30000"}, {"a1b2c3:1:31000", "y:2:100"}, 0, 0, 0, "y"},
        {{"a1b2c3:1:30000"}, {"y:2:100", "a1b2c3:1:31000"}, 0, 0, 0, ""},  // first, but nobody below
        {{"a1b2c3:1:30000"}, {"a1b2c3:1:31000"}, 0, 0, 0, ""},
        {{"a1b2c3:2:0"}, {"a1b2c3:2:10", "y:3:5"}, 1000, 0, 0, ""},  // nobody above
        {{"z:1:0"}, {"z:1:10", "y:3:5"}, 1000, 0, 0, ""},            // the player has no row
    };
    for (const Case& c : cases) {
        // All cases share one controller; each sends its own earlier board first, so nothing is
        // left over from the case before.
        const auto changes = ChangesAfter(c.before, c.after);
        ASSERT_TRUE(changes);
        EXPECT_EQ(changes->UpperLimit, c.upper);
        EXPECT_EQ(changes->LowerLimit, c.lower);
        EXPECT_EQ(changes->Rewards.size(), c.rewards);
        EXPECT_EQ(changes->nextPlayer ? std::string(changes->nextPlayer->_id) : "", c.next);
        ASSERT_TRUE(Bomb()->CachedPostTournamentChanges());
        EXPECT_EQ(Bomb()->CachedPostTournamentChanges()->nextPlayer, changes->nextPlayer);
    }
    const auto changes = ChangesAfter({"a1b2c3:4:5000"}, {"x:2:9000", "a1b2c3:3:7000"});
    EXPECT_EQ(changes->PlayerPreviousWinnings, 5000);
    EXPECT_EQ(changes->PlayerPreviousRanking, 4);
    EXPECT_EQ(changes->PlayerCurrentWinnings, 7000);
    EXPECT_EQ(changes->PlayerCurrentRanking, 3);
}

TEST_F(EventModes, AFailedBoardCallsOnlyTheFailureCallback) {
    LogIn();
    server.Answer<model::RequestLeaderboard>(Refused<model::ResponseLeaderboard>("ERR_PROCESSING_ERROR"));
    bool answered = false, failed = false;
    // A refused board leaves nothing to compare, so the success callback must not run with empty
    // changes.
    Bomb()->GetPostEventMatchChanges([&answered](const auto&) { answered = true; }, [&failed] { failed = true; });
    server.Settle();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(failed);
    EXPECT_GT(Logged("Unable to call leaderboard"), 0);
}

TEST(RankRewards, ARankEarnsTheRewardsOfTheSmallestBoundThatHoldsIt) {
    RankRewards rewards;
    // The bounds are added out of order on purpose; the lookup must still pick the smallest one
    // that is not below the rank.
    rewards[10] = {std::make_shared<model::GameCurrency>(), std::make_shared<model::GameCurrency>()};
    rewards[1] = {std::make_shared<model::GameCurrency>()};
    rewards[3] = {};
    EXPECT_EQ(GetRewardsFromConfig(rewards, 1), rewards.Find(1));
    // Rank 2 falls under bound 3. Its reward list is empty, but it is a found entry and differs
    // from the null given for rank 11, which lies past the last bound.
    EXPECT_EQ(GetRewardsFromConfig(rewards, 2), rewards.Find(3));
    EXPECT_EQ(GetRewardsFromConfig(rewards, 10), rewards.Find(10));
    EXPECT_EQ(GetRewardsFromConfig(rewards, 11), nullptr);
    EXPECT_EQ(GetRewardsFromConfig(RankRewards(), 1), nullptr);
}

}  // namespace
}  // namespace Vantrel::Kestova
