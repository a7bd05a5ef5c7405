/*
 * Drives the tournament lobby, board, hall of fame and reward screens against a test server that
 * answers with objects the tests fill in. A test sets the replies, logs in, opens a screen and
 * waits for it, then reads its named items and taps its buttons. Requests, callbacks and watched
 * preferences are collected as text in a TapRecord, which shows what an opening or a tap set off.
 * Replies must be in place before the screen that asks for them opens, and a test that loops must
 * close its screen before the next round.
 */
#include "core/model/leaderboard.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "events/register.h"
#include "platform/device/preferences.h"
#include "platform/widgets/text.h"
#include "support/client/tap_record.h"
#include "ui/events/hall_of_fame_screen.h"
#include "ui/events/register.h"
#include "ui/events/tournament_board.h"
#include "ui/events/tournament_rewards.h"
#include "ui/events/tournament_screen.h"
#include "ui/home/home_screen_test.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::UI {
namespace {

using model::LeaderboardPlayer;
using model::RequestLeaderboard;
using model::ResponseLeaderboard;

/// A logged-in client with the bomb tournament open, and a board that the server answers as the test sets it.
class TournamentScreens : public HomeScreens {
protected:
    TournamentScreens() {
        RegisterEvents(Registry::Current());
        RegisterShop(Registry::Current());
        RegisterEventScreens(Registry::Current());
        // The handler returns whatever board points to when the request arrives, so a test can
        // swap in another reply, even a refusal, as long as it does so before a screen asks.
        server.On<RequestLeaderboard>([this](const RequestLeaderboard&) { return board; });
    }

    static std::shared_ptr<LeaderboardPlayer> Row(const std::string& id, int rank, int64_t score) {
        auto row = std::make_shared<LeaderboardPlayer>();
        row->_id = id;
        row->playerName = "Player " + id;
        row->leaderboardRank = rank;
        row->leaderboardScore = score;
        return row;
    }
    /// The top `count` places, and the player's own row at `ownRank` (none below 1).
    void SetBoard(int count, int ownRank, int64_t ownScore) {
        board = Succeeded<ResponseLeaderboard>();
        board->responseLeaderboard = kPresent;
        // Scores fall by one per place, from 9,999 for p1 to 9,997 for p3, so a label shows which
        // row filled it.
        for (int rank = 1; rank <= count; ++rank)
            board->responseLeaderboard.push_back(Row("p" + std::to_string(rank), rank, 10'000 - rank));
        // The own row carries the logged-in player's id. With a rank of 0 it is left out and
        // ownScore goes unused.
        if (ownRank > 0) board->responseLeaderboardPlayer = Row(player->_id, ownRank, ownScore);
    }
    // A missing node or text gives "(none)", so a comparison fails with a readable value instead
    // of following a null pointer.
    static std::string Shown(const Ref<Node>& node) {
        const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }

    // The reply to RequestLeaderboard; null until a test sets it.
    std::shared_ptr<ResponseLeaderboard> board;
};

// The player is fourth while the top list holds three, so the "4" can come only from the reply's
// own row.
TEST_F(TournamentScreens, TheLobbyShowsThePlayersPlaceAndEveryButtonReportsItsTap) {
    SetBoard(3, 4, 1234);
    LogIn();
    // Created after the login, so that the record starts with what the lobby itself sends.
    TapRecord record(&server);
    TournamentScreenOption option{.lobbyType = "TOURNAMENT_BOMB", .lobbyId = 1, .tournamentTag = "bomb"};
    option.onLeaderBoardClicked = record.Note("onLeaderBoardClicked");
    option.onMatchClicked = record.Note("onMatchClicked");
    option.onRewardsClicked = record.Note("onRewardsClicked");
    option.onHelpClicked = record.Note("onHelpClicked");
    option.onCloseClicked = record.Note("onCloseClicked");
    TournamentScreenController::Open(option);
    const auto screen = AwaitScreen<TournamentScreenController>();
    ASSERT_TRUE(RunUntil([&screen] { return Shown(screen->Item("[Rank]")) == "4"; })) << "the board's reply came";
    EXPECT_EQ(record.Take(), "RequestLeaderboard");
    EXPECT_EQ(Shown(screen->Item("[Total Wins]")), "1,234");
    EXPECT_TRUE(screen->Item("[Play Now]")->ActiveInHierarchy()) << "open from 10:00 to 14:00; the clock is at 12:00";

    const std::pair<const char*, const char*> taps[] = {{"[Btn Leaderboard]", "onLeaderBoardClicked"},
                                                        {"[Btn Maingame]", "onMatchClicked"},
                                                        {"[Btn Rewards]", "onRewardsClicked"},
                                                        {"[Info Btn]", "onHelpClicked"},
                                                        {"[Close Btn]", "onCloseClicked"}};
    // Each tap must give exactly its own note, so a button wired to the wrong callback, or one
    // that also sent a request, would fail.
    for (const auto& [button, sent] : taps) EXPECT_EQ(record.Tap(screen->Item(button)), sent) << button;
}

// Each round has another reason for a missing place: first a good reply without an own row, then a
// refusal. Both must leave the same neutral texts.
TEST_F(TournamentScreens, TheLobbyOfAnUnrankedPlayerOrARefusedBoardShowsNoPlace) {
    for (const bool refused : {false, true}) {
        SetBoard(3, 0, 0);
        if (refused) board = Refused<ResponseLeaderboard>("ERR_LEADERBOARD_NOT_FOUND");
        LogIn();
        TournamentScreenController::Open({.lobbyType = "TOURNAMENT_BOMB", .lobbyId = 1, .tournamentTag = "bomb"});
        const auto screen = AwaitScreen<TournamentScreenController>();
        // Waiting for "-" could succeed before the reply has been handled. The server is settled
        // and some steps are run first, so that the check sees the lobby after the reply.
        server.Settle();
        Step(5);
        EXPECT_EQ(Shown(screen->Item("[Rank]")), "-") << refused;
        EXPECT_EQ(Shown(screen->Item("[Total Wins]")), "0") << refused;
        // The screen gets time to go away, so that the next round's AwaitScreen does not find the
        // old one.
        screen->Close(true);
        Step(40);
    }
}

// The cards show the first three of the top list, while the list below shows the nearby rows 4, 5
// and 6. The own row is recognised by id and not by name, and two of the nearby rows are altered
// to tell these apart.
TEST_F(TournamentScreens, TheBoardShowsTheTopThreeOnTheirCardsTagsThePlayersOwnRowAndLeadsToTheHallOfFame) {
    SetBoard(5, 5, 9'995);
    board->responseNearbyLeaderboard = kPresent;
    for (const int rank : {4, 5, 6})
        board->responseNearbyLeaderboard.push_back(Row("p" + std::to_string(rank), rank, 1));
    // Another player of the same name is not the player.
    board->responseNearbyLeaderboard[0]->playerName = player->playerName;
    // Row 5 has the player's id under another name, the reverse of row 4, so only the list's
    // second child may carry the tag.
    board->responseNearbyLeaderboard[1]->_id = player->_id;
    LogIn();
    TapRecord record(&server);
    TournamentLeaderboardScreenOption option{.leaderboardType = "LEADERBOARD_TOURNAMENT_BOMB", .frameSuffix = "bomb"};
    option.onHallOfFameClicked = record.Note("onHallOfFameClicked");
    TournamentLeaderboardScreenController::Open(option);
    const auto screen = AwaitScreen<TournamentLeaderboardScreenController>();
    ASSERT_TRUE(RunUntil([&screen] { return screen->Item("[Players List]")->ChildCount() == 3; }));
    EXPECT_EQ(Shown(screen->Item("[Player 1]")->Find("[Name]")), "Player p1");
    EXPECT_EQ(Shown(screen->Item("[Player 3]")->Find("[Winnings]")), "9,997");
    EXPECT_EQ(record.Take(), "RequestLeaderboard");
    const Ref<Node> list = screen->Item("[Players List]");
    EXPECT_FALSE(list->Child(0)->FindDescendant("[Tag]")->ActiveSelf()) << "the same name is not the player's row";
    EXPECT_TRUE(list->Child(1)->FindDescendant("[Tag]")->ActiveSelf());

    // The reply already shown is applied once more; appending its rows would give six.
    screen->Populate("LEADERBOARD_TOURNAMENT_BOMB", *board);
    Step();
    EXPECT_EQ(list->ChildCount(), 3) << "a second reply replaces the rows";
    EXPECT_EQ(record.Tap(screen->Item("[Btn HallofFame]")), "onHallOfFameClicked");
    EXPECT_TRUE(RunUntil([] { return !TournamentLeaderboardScreenController::Current; }));
}

TEST_F(TournamentScreens, ARefusedBoardSaysSoAndTheBoardCanStillBeClosed) {
    board = Refused<ResponseLeaderboard>("ERR_LEADERBOARD_NOT_FOUND");
    LogIn();
    TapRecord record(&server);
    TournamentLeaderboardScreenOption option{.leaderboardType = "LEADERBOARD_TOURNAMENT_BOMB"};
    option.onClose = record.Note("onClose");
    TournamentLeaderboardScreenController::Open(option);
    const auto screen = AwaitScreen<TournamentLeaderboardScreenController>();
    ASSERT_TRUE(RunUntil([&screen] { return screen->Item("[Error Container]")->ActiveInHierarchy(); }));
    EXPECT_FALSE(screen->Item("[Loading]")->ActiveInHierarchy());
    // Only the seven letters of "onClose" are compared, so whatever is recorded after that note
    // does not matter.
    EXPECT_EQ(record.Tap(screen->Item("[Close Btn]")).substr(0, 7), "onClose");
    EXPECT_TRUE(RunUntil([] { return !TournamentLeaderboardScreenController::Current; })) << "and it closes";
}

// Seasons and champions come from separate requests and have page sizes of their own. Five seasons
// less the hidden week 2 make pages of 3 and 1; nine champions make pages of 8 and 1. Both
// therefore count two pages.
TEST_F(TournamentScreens, TheHallOfFamePagesOverTheShownSeasonsAndTheChampions) {
    auto seasons = Succeeded<model::ResponseHallOfFame>();
    seasons->responseHallOfFame = kPresent;
    for (int week = 1; week <= 5; ++week) {
        auto season = std::make_shared<model::HallOfFame>();
        season->_id = "week" + std::to_string(week);
        season->colour = "purple";
        season->tournamentSeason = week;
        season->display = week != 2;  // four shown: two pages of three
        season->players = kPresent;
        seasons->responseHallOfFame.push_back(season);
    }
    auto champions = Succeeded<model::ResponseHallOfChampion>();
    champions->responseHallOfChampion = kPresent;
    for (int n = 1; n <= 9; ++n) {
        auto champion = std::make_shared<model::HallOfChampion>();
        champion->playerName = "Champion " + std::to_string(n);
        champion->playerRank1Count = 10 - n;
        champions->responseHallOfChampion.push_back(champion);
    }
    server.Answer<model::RequestHallOfFame>(seasons);
    server.Answer<model::RequestHallOfChampion>(champions);
    LogIn();
    TapRecord record(&server);
    HallOfFameScreenController::Open({.onClose = record.Note("onClose")});
    const auto screen = AwaitScreen<HallOfFameScreenController>();
    ASSERT_TRUE(RunUntil([&screen] { return Shown(screen->Item("[Page]")) == "1 / 2"; }));
    EXPECT_EQ(screen->Item("[Hall of Fame Container]")->ChildCount(), 3);
    EXPECT_FALSE(screen->Item("[Up Arrow]")->ActiveInHierarchy());
    // Drops what the opening recorded, so that the empty result of the next tap means paging sends
    // no request.
    record.Take();
    EXPECT_EQ(record.Tap(screen->Item("[Down Arrow]")), "");
    Step(2);
    EXPECT_EQ(Shown(screen->Item("[Page]")), "2 / 2");
    EXPECT_EQ(screen->Item("[Hall of Fame Container]")->ChildCount(), 1) << "the hidden season takes no place";
    EXPECT_FALSE(screen->Item("[Down Arrow]")->ActiveInHierarchy());

    // The tab is left on page 2 of the seasons, so "1 / 2" afterwards shows that the champions
    // start from their first page.
    EXPECT_EQ(record.Tap(screen->Item("[Btn_HallofChampions]")), "");
    Step(2);
    EXPECT_TRUE(screen->Item("[Hall of Champions Container]")->ActiveInHierarchy());
    EXPECT_FALSE(screen->Item("[Hall of Fame Container]")->ActiveInHierarchy());
    EXPECT_EQ(Shown(screen->Item("[Page]")), "1 / 2") << "eight champions a page";
    EXPECT_EQ(record.Tap(screen->Item("[Close Btn]")).substr(0, 7), "onClose");
    EXPECT_TRUE(RunUntil([] { return !HallOfFameScreenController::Current; }));
}

// One request is refused and the other runs into a timeout. The error must show and still be there
// after the second failure, and each failure is logged once, with the name of its request and its
// code.
TEST_F(TournamentScreens, ARefusedOrUnansweredHallOfFameSaysSoAndLogsWhy) {
    server.Answer<model::RequestHallOfFame>(Refused<model::ResponseHallOfFame>("ERR_LEADERBOARD_NOT_FOUND"));
    // The champions are never answered: their request times out.
    server.On<model::RequestHallOfChampion>([](const model::RequestHallOfChampion&) { return nullptr; });
    LogIn();
    HallOfFameScreenController::Open();
    const auto screen = AwaitScreen<HallOfFameScreenController>();
    EXPECT_TRUE(RunUntil([&screen] { return screen->Item("[Error Container]")->ActiveInHierarchy(); }));
    EXPECT_FALSE(screen->Item("[Loading]")->ActiveInHierarchy());
    EXPECT_EQ(Logged("RequestHallOfFame failed: ERR_LEADERBOARD_NOT_FOUND"), 1);
    // This wait is given its own limit, because the request first has to run into its timeout.
    EXPECT_TRUE(RunUntil([this] { return Logged("RequestHallOfChampion failed: ERR_TIMEOUT") == 1; }, 15));
    EXPECT_TRUE(screen->Item("[Error Container]")->ActiveInHierarchy());
}

// Both rounds use the same tables. At rank 7 with 700 points the player is in bracket 4-10 and has
// reached 100 and 500, so the tier is 2. At rank 0 the reply has no own row, so nothing is
// highlighted and the tier is 0, although 700 was passed to SetBoard.
TEST_F(TournamentScreens, TheRewardsHighlightTheOwnBracketOnlyForARankAndTheMilestoneTabStoresTheTier) {
    config->configLeaderboard = std::make_shared<model::ConfigLeaderboard>();
    // A reference into the configuration, so filling it fills what the screen reads. The keys are
    // the last places of the brackets.
    auto& ranks = config->configLeaderboard->configLeaderboardRankRewards["LEADERBOARD_TOURNAMENT_BOMB"];
    ranks = kPresent;
    for (const int last : {1, 2, 3, 10, 50}) {
        ranks[last] = kPresent;
        ranks[last].push_back(std::make_shared<model::GameCurrency>(model::GameCurrency::CurrencyType::GEMS, "", 5));
    }
    auto& milestones = config->configLeaderboard->configLeaderboardScoreRewards["LEADERBOARD_TOURNAMENT_BOMB"];
    milestones = kPresent;
    for (const int64_t threshold : {100, 500, 1000}) milestones[threshold] = kPresent;

    for (const int rank : {7, 0}) {
        SetBoard(3, rank, 700);
        LogIn();
        // The lobby asks for the board, which keeps the player's own row for the rewards.
        TournamentScreenController::Open({.lobbyType = "TOURNAMENT_BOMB", .lobbyId = 1, .tournamentTag = "bomb"});
        AwaitScreen<TournamentScreenController>()->Close(true);
        Step(40);
        // Created once the lobby is gone, so that only the reward screen is recorded. A watched
        // preference appears as its key and value when it is written.
        TapRecord record(&server);
        record.Watch(TournamentScreenController::kTierPreference);
        TournamentRewardScreenController::Open({.tournamentLobbyType = "TOURNAMENT_BOMB", .numOnLeftTier = 4});
        const auto screen = AwaitScreen<TournamentRewardScreenController>();
        // The first three places are shown outside this column, so its first child is the fourth
        // bracket, 4-10.
        const Ref<Node> fourthToTenth = screen->Item("[Left Column]")->Child(0);
        ASSERT_TRUE(fourthToTenth);
        EXPECT_EQ(fourthToTenth->Find("[Highlight]")->ActiveSelf(), rank == 7) << "rank " << rank;
        EXPECT_FALSE(screen->Item("[Top 1]")->Find("[Highlight]")->ActiveSelf()) << "rank " << rank;
        EXPECT_EQ(record.Tap(screen->Item("[Rewards Btn]")),
                  rank == 7 ? "game.previousMilestoneTier=2" : "game.previousMilestoneTier=0");
        EXPECT_TRUE(screen->Item("[Milestone Rewards Container]")->ActiveInHierarchy());
        screen->Close(true);
        Step(40);
        // The stored tier outlasts the screen and is removed, so that the second round does not
        // start with the first round's 2.
        Preferences::DeleteKey(TournamentScreenController::kTierPreference);
    }
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
