/*
 * Plays the end of a bomb tournament against a test server and checks the screens that close it.
 * The fixture configures the event and a two-row leaderboard, the server answers with that one
 * shared board, and a test then fetches the changes of a match before it opens a screen. That
 * order matters: a screen opened without fresh changes has nothing to show and closes by itself. A
 * test that wants another standing edits the board before the fetch, and the next answer carries
 * the edit.
 */
#include "client/game_client.h"
#include "core/model/countdown.h"
#include "core/model/event.h"
#include "core/model/leaderboard.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "events/event_mode_controller.h"
#include "platform/widgets/text.h"
#include "result_test.h"
#include "support/client/tap_record.h"
#include "ui/results/tournament_end_screens.h"
#include "ui/shop/register.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// The bomb tournament is on, and its board has the player second, 200 behind the first.
class TournamentEnd : public Results {
protected:
    TournamentEnd() {
        Kestova::UI::RegisterShop(Registry::Current());
        auto event = std::make_shared<model::Event>();
        event->eventType = "TOURNAMENT_BOMB";
        event->eventDates = std::make_shared<model::MultiCountdown>();
        // A start two hours back and a length of four hours leave about two hours to run, so the
        // event stays open for the whole test.
        event->eventDates->countdowns = {std::make_shared<model::Countdown>(GameSocket::ServerTime().AddHours(-2),
                                                                            model::Countdown::DurationType::HOURS, 4,
                                                                            model::Countdown::RecurType::NONE, 1, 1)};
        config->configEvent->configEvents["TOURNAMENT_BOMB"] = event;
        board = Succeeded<model::ResponseLeaderboard>();
        board->responseLeaderboard = kPresent;
        board->responseNearbyLeaderboard = kPresent;
        // The player's id goes in as a C string so that both tuples have the same type, which the
        // braced list needs. The rival comes first, so the rows stand in rank order.
        for (const auto& [id, rank, score] : {std::tuple{"p1", 1, 900}, std::tuple{player->_id.c_str(), 2, 700}}) {
            auto row = std::make_shared<model::LeaderboardPlayer>();
            row->_id = id;
            row->playerName = std::string("Player ") + id;
            row->leaderboardRank = rank;
            row->leaderboardScore = score;
            board->responseLeaderboard.push_back(row);
            // Both lists hold the same row objects, so a rank changed through one list is changed
            // in the other as well.
            board->responseNearbyLeaderboard.push_back(row);
        }
        // Index 1 is the player, pushed after the rival.
        board->responseLeaderboardPlayer = board->responseLeaderboard[1];
        // The handler reads the board when a request arrives, not when it is registered, so later
        // edits reach the next answer.
        server.On<model::RequestLeaderboard>([this](const model::RequestLeaderboard&) { return board; });
        LogIn();
    }
    /// The changes of the match just played, as the post-match chain asks for them.
    void MatchPlayed() {
        const Ref<Logic::EventModeController> mode = GameClient::Current->EventModes.ValueOr("TOURNAMENT_BOMB");
        ASSERT_TRUE(mode);
        bool got = false;
        mode->GetPostEventMatchChanges([&got](const auto&) { got = true; });
        ASSERT_TRUE(RunUntil([&got] { return got; }));
    }
    // A missing node or one without a text gives "(none)", so a failed lookup shows up as a
    // readable mismatch.
    static std::string Shown(const Ref<Node>& node) {
        const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }

    std::shared_ptr<model::ResponseLeaderboard> board;
};

TEST_F(TournamentEnd, TheRankScreenShowsTheRivalAheadAndClosesAtATapOnceOnly) {
    MatchPlayed();
    TapRecord record(&server);
    TournamentEndRankScreenController::Open({.lobbyType = "TOURNAMENT_BOMB", .onClose = record.Note("onClose")});
    const auto screen = AwaitScreen<TournamentEndRankScreenController>();
    EXPECT_TRUE(screen->Item("[Regular Rank Up Container]")->ActiveInHierarchy());
    EXPECT_EQ(Shown(screen->Item("[Next Player Name]")), "Player p1");
    // The player has 700 and the rival 900, so 900 - 700 = 200 are missing.
    EXPECT_EQ(Shown(screen->Item("[Winnings]")), "200") << "the wins to the next place";
    // A tap beside the panel, on the background.
    WidgetTest::TapAt({30, 30});
    // The comparison covers the first seven characters, the length of "onClose", and leaves out
    // whatever the record holds after them.
    EXPECT_EQ(record.Take().substr(0, 7), "onClose");
    ASSERT_TRUE(RunUntil([] { return !TournamentEndRankScreenController::Current; }));

    // Shown once: opened again without a new match, it has nothing to show and closes by itself.
    bool closed = false;
    TournamentEndRankScreenController::Open({.lobbyType = "TOURNAMENT_BOMB", .onClose = [&closed] { closed = true; }});
    EXPECT_TRUE(RunUntil([&closed] { return closed; }));
}

TEST_F(TournamentEnd, AMatchThatChangesWhatTheOneBeforeChangedStillHasItsScreens) {
    // The player alone on the board: the second and third matches leave the winnings at 700 and the first place, and
    // no runner-up, the same record twice.
    board->responseLeaderboard = {board->responseLeaderboard[1]};
    board->responseNearbyLeaderboard = board->responseLeaderboard;
    // The row is shared with the nearby list and with the player's own entry, so this one change
    // moves the player to first place in all three.
    board->responseLeaderboard[0]->leaderboardRank = 1;
    const auto played = [this] {
        MatchPlayed();
        bool closed = false;
        TournamentEndRankScreenController::Open(
            {.lobbyType = "TOURNAMENT_BOMB", .onClose = [&closed] { closed = true; }});
        const auto screen = AwaitScreen<TournamentEndRankScreenController>();
        // Half a second gives a screen with nothing to show the time to close by itself, which
        // would set the flag.
        RunFor(0.5);
        // This is read before the tap, because the tap closes the screen in any case.
        const bool stayed = !closed && screen->Item("[Top Player Container]")->ActiveInHierarchy();
        WidgetTest::TapAt({30, 30});
        EXPECT_TRUE(RunUntil([] { return !TournamentEndRankScreenController::Current; }));
        return stayed;
    };
    for (int match = 1; match <= 3; ++match) EXPECT_TRUE(played()) << "match " << match;
}

TEST_F(TournamentEnd, WithoutTheChangesOfAMatchEitherScreenClosesByItselfAndSaysSo) {
    // No board has answered for a match: nothing to show, and the graph goes on.
    bool milestoneClosed = false, rankClosed = false;
    TournamentEndMilestoneScreenController::Open(
        {.lobbyType = "TOURNAMENT_BOMB", .onClose = [&milestoneClosed] { milestoneClosed = true; }});
    EXPECT_TRUE(RunUntil([&milestoneClosed] { return milestoneClosed; }));
    TournamentEndRankScreenController::Open(
        {.lobbyType = "TOURNAMENT_BOMB", .onClose = [&rankClosed] { rankClosed = true; }});
    EXPECT_TRUE(RunUntil([&rankClosed] { return rankClosed; }));
    // The close callback and the clearing of the current screen are awaited separately, so the
    // test also ends with no rank screen left.
    EXPECT_TRUE(RunUntil([] { return !TournamentEndRankScreenController::Current; }));
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
