/*
 * Checks when the leaderboard service sends a request, shares one that is out, or answers from a
 * stored reply, and who is told when a request fails. The fixture logs in first, which creates the
 * service and sends its first request, and Sent() counts from there. A test sets the server's
 * answer, asks, and settles the server so that the callbacks run. `answers` collects the callers'
 * results in the order they came, and RunFor ages the stored replies.
 */
#include "events/leaderboard_controller.h"
#include "client/game_client.h"
#include "event_test.h"

namespace Vantrel::Kestova {
namespace {

using Type = model::RummyLeaderboard::LeaderboardType;
// A different type from the one the login asks for, so no reply is stored for it when a test
// begins.
constexpr Type kBomb = Type::LEADERBOARD_TOURNAMENT_BOMB;

class Leaderboards : public EventTest {
protected:
    Leaderboards() {
        // Holds nearby rows and the player's own row. It also answers tests that set no reply of
        // their own, so their stored board lacks nothing.
        AnswerBoards(Board({"rich:1:900", "a1b2c3:2:500"}));
        LogIn();
        server.Settle();
        board = client->Leaderboard;
        // Taken after the server has settled, so that requests caused by the login stay out of
        // Sent().
        requestsAtStart = BoardRequests();
    }

    /// Asks for the bomb board, and writes down what comes back.
    void Ask(int nearby = 0, bool force = false, bool playerScore = false) {
        // A null reply is written down as "none", which keeps it apart from a board that really
        // came.
        board->GetLeaderboardData(
            kBomb, 3, nearby, [this](const auto& reply) { answers.push_back(reply ? "reply" : "none"); },
            [this](const std::string& failure) { answers.push_back(failure); }, playerScore, false, false, force);
    }
    [[nodiscard]] size_t Sent() const { return BoardRequests() - requestsAtStart; }

    Ref<LeaderboardController> board;
    size_t requestsAtStart = 0;
    std::vector<std::string> answers;
};

TEST_F(Leaderboards, TheLoginMakesTheServiceWhichFindsTheRichestPlayer) {
    ASSERT_TRUE(board);
    EXPECT_EQ(board->GetNode()->Name(), "Leaderboard Controller");
    EXPECT_EQ(board->RichestPlayerIdCache, "rich");
    const auto first = server.Received<model::RequestLeaderboard>().front();
    EXPECT_EQ(first->requestLeaderboardType, Type::LEADERBOARD_PLAYER_CHIPS);
    EXPECT_EQ(first->requestLeaderboardLength, 3);
    EXPECT_FALSE(first->requestPlayerScore || first->requestPlayerRank || first->requestNextRankScore);
}

TEST_F(Leaderboards, CallersWhileARequestIsOutShareItsReplyAndTheReplyServesForTwoMinutes) {
    Ask();
    Ask();
    server.Settle();
    EXPECT_EQ(Sent(), 1);
    EXPECT_EQ(answers, (std::vector<std::string>{"reply", "reply"}));

    // At 119 seconds the reply is just short of its two minutes; the 2 seconds further down take
    // it to 121, and the next call sends.
    RunFor(119, 0.5);
    Ask();
    EXPECT_EQ(Sent(), 1);
    EXPECT_EQ(answers.size(), 3);  // at once, from the stored reply
    RunFor(2, 0.5);
    Ask();
    server.Settle();
    EXPECT_EQ(Sent(), 2);
}

TEST_F(Leaderboards, AStoredReplyLackingWhatTheCallerNeedsIsFetchedAgain) {
    AnswerBoards(Board({"x:1:10"}, false));  // no nearby rows, and not the player's own
    Ask();
    server.Settle();
    // No nearby rows are wanted, so the stored reply will do. The calls below want nearby rows,
    // then the player's score, and neither is in it; the last one forces a request whatever is
    // stored. That makes 1, 2, 3 and 4 sent.
    Ask(0);
    EXPECT_EQ(Sent(), 1);
    Ask(1);
    server.Settle();
    EXPECT_EQ(Sent(), 2);
    Ask(0, false, true);
    server.Settle();
    EXPECT_EQ(Sent(), 3);
    Ask(0, true);
    server.Settle();
    EXPECT_EQ(Sent(), 4);
}

TEST_F(Leaderboards, ARefusedOrFailedReplyGoesToTheFailureCallbacksAndKeepsTheStoredBoard) {
    Ask();
    server.Settle();
    // A refusal and a success of the wrong type. The second carries no such error itself, yet its
    // callers get ERR_PROCESSING_ERROR too.
    for (const auto& reply : std::vector<ResponsePtr>{Refused<model::ResponseLeaderboard>("ERR_PROCESSING_ERROR"),
                                                      Succeeded<model::ResponseGameConfig>()}) {
        server.Answer<model::RequestLeaderboard>(reply);
        // Forced, because the board stored by the first call would otherwise answer and the bad
        // reply would never be fetched.
        Ask(0, true);
        server.Settle();
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"reply", "ERR_PROCESSING_ERROR", "ERR_PROCESSING_ERROR"}));
    Ask();
    EXPECT_EQ(answers.back(), "reply");  // the earlier board, still young enough
    EXPECT_EQ(Sent(), 3);
}

TEST_F(Leaderboards, ACallbackMayAskForTheSameBoardAgain) {
    // Asks again while the first reply is still being handed out. The inner call is forced so that
    // it has to send instead of reading the reply just stored.
    board->GetLeaderboardData(
        kBomb, 3, 0, [this](const auto&) { Ask(0, true); }, nullptr, false, false, false, false);
    // The first settling delivers the outer reply, which sends the inner request; the second
    // delivers that one. The outer callback records nothing, hence a single "reply".
    server.Settle();
    server.Settle();
    EXPECT_EQ(Sent(), 2);
    EXPECT_EQ(answers, std::vector<std::string>{"reply"});
}

TEST_F(Leaderboards, WithoutAConnectionEveryCallerIsToldAndTheNextCallTriesAgain) {
    GameSocket::Current->Disconnect();
    // Both callers are told at once, without settling the server. The second must not be left
    // waiting for a request that never went out, and nothing may stay pending that would hold back
    // the call after the reconnection.
    Ask();
    Ask();
    EXPECT_EQ(answers,
              (std::vector<std::string>{LeaderboardController::kCannotSend, LeaderboardController::kCannotSend}));
    server.ConnectGameSocket();
    Ask();
    server.Settle();
    EXPECT_EQ(answers.back(), "reply");
}

TEST_F(Leaderboards, TheRichestPlayerIsKeptThroughAnEmptyBoardAndForgottenOnAFailure) {
    int calls = 0;
    // Passed for success and for failure alike, so the count shows whether either was called. An
    // empty board calls neither.
    const auto count = [&calls](const auto&) { ++calls; };
    AnswerBoards(Board({}));
    // Ages the board stored at the login past two minutes; otherwise it would answer and the empty
    // one would never be fetched.
    RunFor(121, 1);
    board->GetTopRichestPlayers(count, count);
    server.Settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(board->RichestPlayerIdCache, "rich");

    server.Answer<model::RequestLeaderboard>(Refused<model::ResponseLeaderboard>("ERR_PROCESSING_ERROR"));
    RunFor(121, 1);
    board->GetTopRichestPlayers(count, count);
    server.Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(board->RichestPlayerIdCache, "");
}

TEST_F(Leaderboards, SubseasonBoardsAreAskedForOneByOneAndNeedASeasonAndADay) {
    constexpr Type kWeek = Type::LEADERBOARD_WEEKDAY_CHAMPION_WEEK, kDay = Type::LEADERBOARD_WEEKDAY_CHAMPION_DAY;
    const auto answer = [this](const auto&) { answers.push_back("day"); };
    // Season 0 here and day 0 in the next call: neither sends a request, and neither adds to
    // `answers`, which holds exactly two entries at the end.
    board->GetSubseasonLeaderboardData(kWeek, kDay, 0, 2, 10, answer, nullptr, false);
    board->GetSubseasonLeaderboardData(kWeek, kDay, 3, 0, 10, answer, nullptr, false);
    EXPECT_EQ(Sent(), 0);

    board->GetSubseasonLeaderboardData(kWeek, kDay, 3, 2, 10, answer, nullptr, false);
    board->GetSubseasonLeaderboardData(kWeek, kDay, 3, 2, 10, answer, nullptr, false);
    server.Settle();
    const auto sent = server.Received<model::RequestLeaderboard>();
    ASSERT_EQ(Sent(), 3);  // the season board once, then each day's own
    // Indexing from requestsAtStart skips the login's requests; the season board has to go out
    // ahead of the day boards.
    EXPECT_EQ(sent[requestsAtStart]->requestLeaderboardType, kWeek);
    EXPECT_EQ(sent.back()->requestLeaderboardType, kDay);
    EXPECT_EQ(sent.back()->requestSeasonAndSubseasons, (WireList<int>{3, 2}));
    EXPECT_EQ(answers, (std::vector<std::string>{"day", "day"}));

    board->GetSeasonLeaderboardData(kWeek, kDay, 10, answer, nullptr, false);
    EXPECT_EQ(Sent(), 3);  // the season board's reply still serves
}

// A screen asks for a day's board each time it opens: what was answered must not be kept for the life of the game.
TEST_F(Leaderboards, AnsweredSubseasonBoardsLetGoOfTheirReplies) {
    constexpr Type kWeek = Type::LEADERBOARD_WEEKDAY_CHAMPION_WEEK, kDay = Type::LEADERBOARD_WEEKDAY_CHAMPION_DAY;
    // Weak pointers watch the replies without keeping them alive; shared ones would make the test
    // hold what it wants to see released.
    std::vector<std::weak_ptr<model::ResponseLeaderboard>> replies;
    const auto keep = [&replies](const auto& reply) { replies.push_back(reply); };
    for (int day = 1; day <= 4; ++day) {
        board->GetSubseasonLeaderboardData(kWeek, kDay, 3, day, 10, keep, nullptr, false);
        server.Settle();
    }
    ASSERT_EQ(replies.size(), 4);
    // Stops before the fourth, the latest answered, which may still be held. It is checked at the
    // end, after further boards have been asked for.
    for (size_t day = 0; day < 3; ++day) EXPECT_TRUE(replies[day].expired()) << "day " << day + 1;

    // One asked for from inside another's answer is sent and answered, and the answering board outlives its answer.
    board->GetSubseasonLeaderboardData(
        kWeek, kDay, 3, 5, 10,
        [&](const auto& reply) {
            // Kept before the inner request goes out, so day 5 is the fifth entry and day 6 the
            // sixth.
            keep(reply);
            board->GetSubseasonLeaderboardData(kWeek, kDay, 3, 6, 10, keep, nullptr, false);
        },
        nullptr, false);
    server.Settle();
    ASSERT_EQ(replies.size(), 6);
    EXPECT_EQ(server.Received<model::RequestLeaderboard>().back()->requestSeasonAndSubseasons, (WireList<int>{3, 6}));
    EXPECT_TRUE(replies[3].expired());
}

TEST_F(Leaderboards, AServiceThatWasNotInitialisedSaysSo) {
    // Added to a node directly and not through Create, so it has no configuration. The failure
    // comes within the call itself, and the null success callback does no harm.
    const auto bare = Node::Create("Bare")->AddComponent<LeaderboardController>();
    std::string failure;
    bare->GetLeaderboardData(
        kBomb, 3, 0, nullptr, [&failure](const std::string& text) { failure = text; }, false, false, false, false);
    EXPECT_EQ(failure, LeaderboardController::kNotInitialized);
    EXPECT_FALSE(LeaderboardController::Create(nullptr));
}

}  // namespace
}  // namespace Vantrel::Kestova
