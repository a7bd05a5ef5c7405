/*
 * Checks the flow actions that ask about events and tournaments: whether one is open or visible,
 * its dates, its chip packs, its look, and what is shown after a match. The fixture only adds
 * three tournament windows, and each test logs in itself, because some first change the
 * configuration or queue a login reply that puts the player back at a table. A flow then runs its
 * actions in order, and the tests read the events and variables it leaves. Looks are loaded over
 * time, so tests that depend on one run the world before they read it.
 */
#include "client/game_client.h"
#include "core/codec/json_util.h"
#include "event_test.h"
#include "events/event_mode_controller.h"
#include "events/tournament_controller.h"
#include "platform/content/layout.h"
#include "platform/graph/helpers.h"

namespace Vantrel::Kestova {
namespace {

/// The bomb tournament from an hour on for ten hours, open from its start to its end, shown three hours after.
class EventActions : public EventTest {
protected:
    // The windows run from hour 1 to 11, 30 to 40 and 50 to 60. They do not overlap, and their
    // order gives the tournament indexes used below.
    EventActions() {
        AddEvent(Window("TOURNAMENT_BOMB", At(1), 10, 0, 0, 3));
        AddEvent(Window("TOURNAMENT_TILESWAP", At(30), 10));
        AddEvent(Window("TOURNAMENT_18JOKERS", At(50), 10));
    }

    /// Logs in at a table of the bomb tournament.
    void LogInAtTheBombTable() {
        // A login reply that carries a table and a match, both as compressed JSON, brings the
        // client back into that match. It has to be queued before LogIn sends its request.
        const auto reply = LoginReply();
        reply->responseReconnectTableData = JsonUtil::CompressJsonAsString(
            *JsonUtil::FromJson<model::Table>("{'_id': 'table-1', 'tableLobby': {'lobbyType': 'TOURNAMENT_BOMB'}}"));
        reply->responseReconnectMatchData = JsonUtil::CompressJsonAsString(*JsonUtil::FromJson<model::Match>(
            R"({'_id': 'match-1', 'matchPlayerSeats': {'a1b2c3': 0, 'other': 1},
            'matchPlayers': {'0': {'matchPlayerID': 'a1b2c3'}, '1': {'matchPlayerID': 'other', 'matchPlayerSeat': 1}},
            'matchActionPrompt': {'promptPlayerID': 'other', 'promptPlayerSeat': 1}})"));
        server.Answer<model::RequestLogin>(reply);
        LogIn();
        // A failed ASSERT leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(client->MatchController);
    }
};

TEST_F(EventActions, TheQuestionsAboutAnEventFollowItsWindow) {
    LogIn();
    TestFlow flow(R"(
- IsEventOpen: { eventId: $id, eventOpen: OPEN, eventClose: CLOSED }
- IsEventWithinDateRange: { eventId: $id, eventWithinDateRange: WITHIN, eventOutOfDateRange: OUT }
- IsEventVisible: { eventId: $id, eventVisible: VISIBLE, eventInvisible: INVISIBLE })",
                  "id: { string: TOURNAMENT_BOMB }");
    // The clock is still before the start at hour 1, so all three actions take their negative
    // branch.
    EXPECT_EQ(flow.Events(), "CLOSED OUT INVISIBLE");
    // IsEventVisible is about the time after the end: at hour 2 the event is open yet INVISIBLE,
    // at 12 it is over but shown until 14, and at 14.5 that has passed too.
    for (const auto& [hours, events] :
         {std::pair(2.0, "OPEN WITHIN INVISIBLE"), {12.0, "CLOSED OUT VISIBLE"}, {14.5, "CLOSED OUT INVISIBLE"}}) {
        SkipTo(At(hours));
        flow.Enter();
        EXPECT_EQ(flow.Events(), events) << hours;
    }
    flow.Get<std::string>("id") = "NO_SUCH_EVENT";
    flow.Enter();
    EXPECT_EQ(flow.Events(), "CLOSED OUT INVISIBLE");
    // One message from each of the three actions; an unknown id still takes the negative branch,
    // so the flow is not held up.
    EXPECT_EQ(Logged("Invalid event id"), 3);
}

TEST_F(EventActions, TheTournamentsAreCountedAndListedInOrder) {
    LogIn();
    // Indexes start at 0, so 1 is the second tournament. GetTournamentDates reads the variable
    // that an earlier action wrote, so it has to stay after it.
    TestFlow flow(R"(
- GetTournamentCount: $count
- GetTournamentLobbyType: { tournamentIndex: 1, lobbyType: $second }
- GetTournamentLobbyType: { tournamentIndex: 3, lobbyType: $fourth }
- GetTournamentDates: { lobbyType: $second, eventStart: $start, eventEnd: $end })",
                  "count: int, second: string, fourth: { string: kept }, start: string, end: string");
    EXPECT_EQ(flow.Get<int>("count"), 3);
    EXPECT_EQ(flow.Get<std::string>("second"), "TOURNAMENT_TILESWAP");
    // With three tournaments index 3 is out of range, and the variable keeps its starting value.
    EXPECT_EQ(flow.Get<std::string>("fourth"), "kept");
    // The dates travel through the flow as strings and must parse back to the same moments: start
    // at hour 30, end at 30 + 10.
    EXPECT_EQ(FlowActions::Helpers::StringToDateTime(flow.Get<std::string>("start")), At(30));
    EXPECT_EQ(FlowActions::Helpers::StringToDateTime(flow.Get<std::string>("end")), At(40));
}

TEST_F(EventActions, TheChipPacksOfATournamentAreTheConfiguredOnesOrTheDefaults) {
    // Only the gem pack of the tile swap is configured, so it alone differs from the defaults
    // below.
    config->configCurrency->configGemsForTournamentChipsTileSwapExchangeID = "SWAP_GEMS";
    LogIn();
    TestFlow flow(R"(
- GetTournamentBankruptcyPack: { tournamentType: $type, exchangeId: $ads }
- GetExchangeIdForTournamentEventPoints: { tournamentType: $type, exchangeId: $gems })",
                  "type: string, ads: string, gems: string");
    // BOSS is not one of the tournaments: both actions then answer with the advertisement pack of
    // the 18 jokers, even the one that otherwise gives gem packs.
    for (const auto& [type, ads, gems] :
         {std::tuple("TOURNAMENT_BOMB", "WATCH_AD_FOR_TOURNAMENT_CHIPS_BOMB", "GEMS_FOR_TOURNAMENT_CHIPS_BOMB"),
          {"TOURNAMENT_TILESWAP", "WATCH_AD_FOR_TOURNAMENT_CHIPS_TILESWAP", "SWAP_GEMS"},
          {"BOSS", "WATCH_AD_FOR_TOURNAMENT_CHIPS_18JOKERS", "WATCH_AD_FOR_TOURNAMENT_CHIPS_18JOKERS"}}) {
        // Get returns a reference, so this writes the flow's variable; Enter then runs the actions
        // with it.
        flow.Get<std::string>("type") = type;
        flow.Enter();
        EXPECT_EQ(flow.Get<std::string>("ads"), ads);
        EXPECT_EQ(flow.Get<std::string>("gems"), gems);
    }
}

TEST_F(EventActions, ATournamentsLookAndItsButtonComeFromItsAssetConfiguration) {
    LogIn();
    const auto bomb = client->EventModes.ValueOr("TOURNAMENT_BOMB");
    // The button's template is loaded after login and is null until then.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bomb->EventModeButton()); }, 2));
    EXPECT_EQ(bomb->EventModeButton()->Name(), "widgets/home_event_button");
    // Once both are loaded, a new look of the event comes at once.
    Ref<Template> button;
    bomb->onAssetLoadedEvent.Add(&scope, [&button](const Ref<Template>& loaded) { button = loaded; });
    // Passes the event the controller already has; the handler must be called before this returns,
    // as nothing steps the world before the check.
    bomb->UpdateController(bomb->Event());
    EXPECT_EQ(button, bomb->EventModeButton());

    TestFlow flow(
        "GetTournamentConfig: { tournamentLobbyType: TOURNAMENT_BOMB, tournamentEventID: $id, "
        "tournamentTag: $tag, tournamentLocTag: $loc, tournamentInfoLibraryName: $info, "
        "tournamentTopFrameSuffix: $frame }",
        "id: string, tag: string, loc: string, info: string, frame: string");
    EXPECT_EQ(flow.Get<std::string>("id"), "TOURNAMENT_BOMB");
    EXPECT_EQ(flow.Get<std::string>("loc"), "bomb_loc_en");
    // The library's name is the event's ID, an underscore and "bomb".
    EXPECT_EQ(flow.Get<std::string>("info"), "TOURNAMENT_BOMB_bomb");
    EXPECT_EQ(flow.Get<std::string>("frame"), "bomb");
}

TEST_F(EventActions, AfterATournamentMatchTheChangesAreShownOrSkipped) {
    // Rank 3 with a score of 0, which counts as no result yet and leads to the first SKIP.
    AnswerBoards(Board({"a1b2c3:3:0"}));
    LogInAtTheBombTable();
    TestFlow flow(R"(
- UpdatePostTournamentChanges: { showTournamentChanges: SHOW, skipTournamentChanges: SKIP }
- SetTournamentAssets: { tableBackground: $background, tableBGM: $music })",
                  "background: string, music: string");
    server.Settle();
    EXPECT_EQ(flow.Events(), "SKIP");  // no score yet on the board
    // Background and music come from the event's asset configuration, so it must be loaded before
    // the flow is entered again.
    ASSERT_TRUE(RunUntil(
        [&] { return static_cast<bool>(client->EventModes.ValueOr("TOURNAMENT_BOMB")->EventAssetConfig()); }, 2));
    AnswerBoards(Board({"a1b2c3:3:1200"}));
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events(), "SHOW");
    EXPECT_EQ(flow.Get<std::string>("music"), "TournamentBG");
    EXPECT_EQ(flow.Get<std::string>("background"), "red");

    // A refused board must still end in an event, or the flow would stop at this action.
    server.Answer<model::RequestLeaderboard>(Refused<model::ResponseLeaderboard>("ERR_PROCESSING_ERROR"));
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events(), "SKIP");  // the board is down, and the flow goes on
}

TEST_F(EventActions, TheOlderTournamentActionsNeedATournamentController) {
    LogIn();
    TestFlow flow(R"(
- DetermineTournamentCurrency: { eventCurrency18Jokers: 1, eventCurrencyTileSwap: 2, eventCurrencyBomb: 3,
                                 eventCurrency: $points }
- GetLatestTournament: { eventID: $id, season: $season }
- GetTournamentBgm: { playCustomBgm: MUSIC }
- GetTournamentCurrency: { tournamentEventType: TOURNAMENT_BOMB, eventCurrency: $bomb, eventCurrencyString: $text })",
                  "points: { int: -1 }, id: { string: none }, season: { int: -1 }, bomb: int, text: string");
    // Without a tournament controller the points and the ID keep their starting values, while the
    // currency text is written as "0".
    EXPECT_EQ(flow.Get<int>("points"), -1);
    EXPECT_EQ(flow.Get<std::string>("id"), "none");
    EXPECT_EQ(flow.Get<std::string>("text"), "0");

    // Announced before Create, so that the error is already expected when the controller is made.
    ExpectError("UNABLE TO FIND DEFAULT TOURNAMENT");
    client->Tournament = TournamentController::Create(client);
    flow.Enter();
    // The 3 is the flow's own value for eventCurrencyBomb, picked because the bomb tournament is
    // the latest one.
    EXPECT_EQ(flow.Get<int>("points"), 3);
    EXPECT_EQ(flow.Get<std::string>("id"), "TOURNAMENT_BOMB");
    EXPECT_EQ(flow.Get<int>("season"), 0);
    EXPECT_EQ(flow.Events(), "");  // the tournament has no music of its own
    Step(3);
}

TEST_F(EventActions, TheTableOfAnEventsLobbyTakesTheEventsBackgroundAndMusic) {
    LogInAtTheBombTable();
    // Gives the event's look time to load; the flow below runs its action as soon as it is
    // constructed.
    RunFor(1);
    TestFlow flow("SetGameSkins: { tableBackground: $background, tableBGM: $music }",
                  "background: { string: felt }, music: { string: InGameBG }");
    EXPECT_EQ(flow.Text("background") + " " + flow.Text("music"), "red TournamentBG");
}

TEST_F(EventActions, AnOrdinaryTableKeepsTheGraphsSkins) {
    LogIn();
    // The same flow without a table: the starting values must come through unchanged.
    TestFlow flow("SetGameSkins: { tableBackground: $background, tableBGM: $music }",
                  "background: { string: felt }, music: { string: InGameBG }");
    EXPECT_EQ(flow.Text("background") + " " + flow.Text("music"), "felt InGameBG");
}

TEST_F(EventActions, AQueueRequestWarmsTheRatingBoard) {
    LogIn();
    // Lets the requests that follow the login finish, so that `before` counts them and they are
    // not taken for the queue's.
    server.Settle();
    const size_t before = BoardRequests();
    TestFlow flow("RequestQueueLobby: { lobbyType: NORMAL_4P, lobbyId: 1, queueSuccess: SENT }");
    server.Settle();
    EXPECT_EQ(flow.Events(), "SENT");
    const auto boards = server.Received<model::RequestLeaderboard>();
    // Received lists every board request so far, so `before` is also the index of the first new
    // one. The ASSERT keeps the reads below within the list.
    ASSERT_GT(boards.size(), before);
    EXPECT_EQ(boards[before]->requestLeaderboardType,
              model::RummyLeaderboard::LeaderboardType::LEADERBOARD_PLAYER_RATING);
    EXPECT_EQ(boards[before]->requestLeaderboardLength, 99);
}

}  // namespace
}  // namespace Vantrel::Kestova
