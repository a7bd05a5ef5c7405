/*
 * Plays championship attempts against a local server through a test connection and checks what
 * they cost, what is recorded and how they rank. The fixture joins a table and runs the server
 * until the match end arrives, so a test gets a finished match from one call. Server controls set
 * player fields and move the clock, and the player's record is then fetched again to see the
 * effect. As a match's result is not fixed beforehand, the expectations are worked out from the
 * winnings or the rank that it reports.
 */
#include <algorithm>

#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using enum Lobby::LobbyType;
using Board = RummyLeaderboard::LeaderboardType;

/// The test clock starts on a Monday at noon: the championship's first day is open, the token mode opens on Thursday.
class LocalChampionships : public ServerTest {
protected:
    std::string Join(Lobby::LobbyType type, int number, bool weekday, bool token) {
        return StatusOf(RequestJoinTable(type, number, 0, weekday, token));
    }
    /// Sits down for an attempt and waits for the match's end, which the server plays for a player who does not move.
    std::shared_ptr<ResponseMatchEnd> Attempt(Lobby::LobbyType type, int number, bool weekday, bool token) {
        // Replies heard earlier are dropped first; otherwise the match end of a previous attempt
        // would stop the loop at once and be returned as this one's.
        ann->heard.clear();
        EXPECT_EQ(Join(type, number, weekday, token), "SUCCESS");
        // Stops as soon as the match end is heard. After 900 rounds without one, at(0) below
        // throws, so a stuck match fails the test instead of hanging it.
        for (int second = 0; second < 900 && ann->Heard<ResponseMatchEnd>().empty(); ++second) RunFor(1, 0.25);
        return ann->Heard<ResponseMatchEnd>().at(0);
    }
    /// The week's season number, as the game configuration has it.
    int Week() {
        const auto config = ann->Ask<ResponseGameConfig>(RequestGameConfig())->responseGameConfig;
        return config->seasonCounter->seasons.getLatestSeason("WEEKDAY_CHAMPION_WEEK");
    }
    // The seasons narrow the board: week and day for a day's board, the week alone for the week's
    // board, and none for the token board.
    std::shared_ptr<ResponseLeaderboard> Board(Board type, WireList<int> seasons) {
        return ann->Ask<ResponseLeaderboard>(
            RequestLeaderboard(type, 50, 0, false, std::move(seasons), true, true, true));
    }
};

TEST_F(LocalChampionships, AWeekdayAttemptIsRefusedWhereOrWhenItCannotBeMade) {
    // The level is all that is wrong here: the next test sends the same request at level 5 and it
    // succeeds.
    EXPECT_EQ(Join(NORMAL_4P, 1, true, false), "ERR_NOT_ENOUGH_LEVEL");
    server->Control({"set", "playerLevel", "5"});
    EXPECT_EQ(Join(TILESWAP_3P, 1, true, false), "ERR_NOT_EVENT_LOBBY") << "no prices for that lobby type";
    // Weekday and token mode exclude each other, so asking for both is refused although lobby,
    // level and day would do for a weekday attempt.
    EXPECT_EQ(Join(NORMAL_4P, 1, true, true), "ERR_INVALID_PARAMS");
    server->Control({"skew", std::to_string(5 * 24 * 3600)});  // Saturday: the week is over
    EXPECT_EQ(Join(NORMAL_4P, 1, true, false), "ERR_EVENT_NOT_OPEN");
}

TEST_F(LocalChampionships, TheDaysFirstAttemptIsFreeTheNextArePaidAndTheBestScoreCounts) {
    server->Control({"set", "playerLevel", "5"});
    const int64_t gems = Refreshed().playerGems;
    const auto first = Attempt(NORMAL_4P, 1, true, false);
    const int64_t won = first->responseMatch->matchPlayers.at(0)->matchPlayerScore->matchPlayerTotalWinnings;
    const Player& after = Refreshed();
    EXPECT_EQ(after.playerGems, gems);
    EXPECT_EQ(after.GetWeekdayChampionAttempts(1, "NORMAL_4P"), 1);
    // A loss counts as zero: winnings of -300 must leave a day score of 0, while winnings of 300
    // are recorded as they are.
    EXPECT_EQ(after.GetPlayerWeekdayChampionDayScore(1), std::max<int64_t>(won, 0));
    EXPECT_EQ(after.playerWeekdayChampionWeekScore, std::max<int64_t>(won, 0));

    const auto second = Attempt(NORMAL_4P, 1, true, false);
    const int64_t wonAgain = second->responseMatch->matchPlayers.at(0)->matchPlayerScore->matchPlayerTotalWinnings;
    const Player& later = Refreshed();
    EXPECT_EQ(later.playerGems, gems - 10);
    // The day keeps its best attempt and does not add them up: 200 and then 500 give 500, and two
    // losses give 0.
    EXPECT_EQ(later.GetPlayerWeekdayChampionDayScore(1), std::max({won, wonAgain, int64_t{0}}));

    const int week = Week();
    // The board takes the week's season first and the day second, so {week, 1} is this week's
    // Monday.
    const auto day = Board(Board::LEADERBOARD_WEEKDAY_CHAMPION_DAY, {week, 1});
    ASSERT_TRUE(day->responseLeaderboardPlayer);
    EXPECT_EQ(day->responseLeaderboardPlayer->leaderboardScore, later.GetPlayerWeekdayChampionDayScore(1));
    EXPECT_TRUE(Board(Board::LEADERBOARD_WEEKDAY_CHAMPION_DAY, {week, 2})->responseLeaderboard.empty())
        << "tomorrow's board is empty";
    EXPECT_FALSE(Board(Board::LEADERBOARD_WEEKDAY_CHAMPION_DAY, {week - 1, 1})->responseLeaderboardPlayer)
        << "last week's is not the player's";
    const auto overall = Board(Board::LEADERBOARD_WEEKDAY_CHAMPION_WEEK, {week});
    ASSERT_TRUE(overall->responseLeaderboardPlayer);
    EXPECT_EQ(overall->responseLeaderboardPlayer->leaderboardScore, later.playerWeekdayChampionWeekScore);
    EXPECT_GT(overall->responseLeaderboard.size(), 1u) << "the bots are on the board";
}

TEST_F(LocalChampionships, TheNextDayIsANewRoundAndTheNextWeekStartsAfresh) {
    server->Control({"set", "playerLevel", "5"});
    Attempt(NORMAL_3P, 1, true, false);
    server->Control({"skew", std::to_string(24 * 3600)});
    const auto config = ann->Ask<ResponseGameConfig>(RequestGameConfig())->responseGameConfig;
    const auto today =
        config->seasonCounter->seasons.getLatestSubseasonDetail({"WEEKDAY_CHAMPION_WEEK", "WEEKDAY_CHAMPION_DAY"});
    ASSERT_TRUE(today);
    EXPECT_EQ(today->item1.season, 2);
    // Attempts are counted by day and lobby type, so day 2 starts at 0 while day 1 keeps the
    // attempt made before the clock moved.
    EXPECT_EQ(Refreshed().GetWeekdayChampionAttempts(2, "NORMAL_3P"), 0) << "a new day, a free attempt";
    EXPECT_EQ(ann->player->GetWeekdayChampionAttempts(1, "NORMAL_3P"), 1);
    server->Control({"skew", std::to_string(7 * 24 * 3600)});
    EXPECT_TRUE(Refreshed().playerWeekdayChampionDays.empty());
}

TEST_F(LocalChampionships, TokensAreBoughtWithChipsUpToTheirCap) {
    EXPECT_EQ(StatusOf(RequestBuyBaWangToken()), "ERR_NOT_ENOUGH_CHIPS") << "a new player has 15,000 chips";
    // Three tokens cost 20,000 chips: 150,000 becomes 130,000. That is also why the 15,000 of a
    // new player were not enough.
    server->Control({"set", "playerChips", "150000"});
    const auto bought = ann->Ask<ResponseBuyBaWangToken>(RequestBuyBaWangToken());
    ASSERT_EQ(bought->responseStatus, "SUCCESS");
    EXPECT_EQ(bought->responsePlayer->playerBaWangTokens, 3);
    EXPECT_EQ(bought->responsePlayer->playerChips, 130000);
    server->Control({"set", "playerBaWangTokens", "98"});
    // A purchase that passes the cap is cut to it: 98 and 3 would be 101, but 99 are held. The
    // next purchase is refused outright.
    EXPECT_EQ(ann->Ask<ResponseBuyBaWangToken>(RequestBuyBaWangToken())->responsePlayer->playerBaWangTokens, 99);
    EXPECT_EQ(StatusOf(RequestBuyBaWangToken()), "ERR_BAWANG_TOKEN_MAXED");
}

TEST_F(LocalChampionships, ATokenAttemptSpendsATokenAndAWinPaysTokensAndAWin) {
    server->Control({"set", "playerChips", "150000"});
    EXPECT_EQ(Join(NORMAL_4P, 3, false, true), "ERR_EVENT_NOT_OPEN") << "it opens on Thursday";
    server->Control({"skew", std::to_string(3 * 24 * 3600)});
    EXPECT_EQ(Join(NORMAL_4P, 3, false, true), "ERR_NOT_ENOUGH_BAWANG_TOKENS");
    EXPECT_EQ(Join(TILESWAP_4P, 1, false, true), "ERR_NOT_EVENT_LOBBY");
    // With a single token the two outcomes differ clearly: the attempt takes it, leaving 0, and a
    // win pays one back, leaving 1.
    server->Control({"set", "playerBaWangTokens", "1"});
    const auto end = Attempt(NORMAL_4P, 3, false, true);
    EXPECT_TRUE(end->responseTable->GetTablePlayer(std::string(ann->player->_id))->playerAttemptingBaWang);
    // Rank 1 is the win; the same flag then decides the expected tokens and whether the player is
    // on the board.
    const bool won = end->responseMatch->matchPlayers.at(0)->matchPlayerScore->matchPlayerRank == 1;
    EXPECT_EQ(Refreshed().playerBaWangTokens, won ? 1 : 0);
    const auto board = Board(Board::LEADERBOARD_BAWANG, {});
    EXPECT_EQ(board->responseLeaderboardPlayer != nullptr, won) << "a lost attempt does not rank";
    EXPECT_FALSE(board->responseLeaderboard.empty()) << "the bots are on the board";
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer
