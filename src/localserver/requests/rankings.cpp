// Leaderboards of the accounts and the bots, the tournaments' among them, and the halls of fame and of champions. This
// server keeps no private rooms: that list is empty.
#include <algorithm>

#include "localserver/championships.h"
#include "localserver/event_scores.h"
#include "localserver/requests/router.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using Board = RummyLeaderboard::LeaderboardType;
using Rows = std::vector<std::shared_ptr<LeaderboardPlayer>>;

// The figure an account is ranked by on the requested board. No value means that the account gets
// no row there, which differs from a score of 0.
std::optional<int64_t> ScoreOf(const Ledger& ledger, const Account& account, const RequestLeaderboard& request,
                               bool bot) {
    const Board board = request.requestLeaderboardType;
    constexpr int64_t kWinRateScale = 10'000;
    const PlayerMatchStats& stats = *account.player->playerOverallMatchStats;
    switch (board) {
        case Board::LEADERBOARD_PLAYER_CHIPS: return account.player->playerChips;
        case Board::LEADERBOARD_PLAYER_RATING: return account.player->playerRating;
        case Board::LEADERBOARD_CHIPS_WON:
        case Board::LEADERBOARD_CHIPS_WON_HIGH_SCORE: return account.chipsWon;
        case Board::LEADERBOARD_SINGLE_MATCH_CHIPS_WON: return stats.biggestWin;
        // Scaled before the division, which drops the fraction: 7 wins in 20 matches give 70,000 /
        // 20 = 3,500. The floor of 1 avoids dividing by zero for an account that has played
        // nothing.
        case Board::LEADERBOARD_WIN_RATE: return stats.matchesWon * kWinRateScale / std::max(stats.matchesPlayed, 1);
        case Board::LEADERBOARD_TOURNAMENT_18JOKERS:
        case Board::LEADERBOARD_TOURNAMENT_TILESWAP:
        case Board::LEADERBOARD_TOURNAMENT_BOMB:
        case Board::LEADERBOARD_BOSS:
        case Board::LEADERBOARD_BOSS_CHALLENGE:
            // Event scores go by the board's name without its first 12 characters, so
            // LEADERBOARD_BOSS becomes BOSS. Renaming one of these boards would change the event
            // that is looked up.
            return EventScoreOf(ledger.world, account, NameOf(board).substr(std::string_view("LEADERBOARD_").size()),
                                ledger.now, bot);
        // Boards not listed above are taken for championships, the only ones that use the
        // requested seasons.
        default: return ChampionshipScoreOf(ledger, account, board, request.requestSeasonAndSubseasons, bot);
    }
}

std::shared_ptr<LeaderboardPlayer> RowOf(const Player& player, int64_t score, DateTime now) {
    const auto row = std::make_shared<LeaderboardPlayer>();
    row->_id = player._id;
    row->playerName = player.playerName;
    row->playerAvatar = player.playerAvatar;
    row->leaderboardScore = score;
    row->leaderboardUpdated = now;
    // Has to come before the entries below, which go into this map.
    row->playerData = kPresent;
    row->playerData["playerRank"] = player.playerRank;
    const auto wear = [&row](const std::string& name, const std::string& item, const auto& levels) {
        // A player who wears nothing gets neither the item nor its level. An item without a
        // recorded level is sent as level 1.
        if (item.empty()) return;
        row->playerData[name] = item;
        row->playerData[name + "Level"] = levels.ValueOr(item, 1);
    };
    wear("playerEquippedBorder", player.playerEquippedBorder, player.playerBorders);
    wear("playerEquippedSparkle", player.playerEquippedSparkle, player.playerSparkles);
    return row;
}

// Builds the whole board anew for each request, since ranks are known only once all scores are
// sorted.
Rows RankedRows(const Ledger& ledger, const RequestLeaderboard& request) {
    Rows rows;
    const auto add = [&](const Account& account, bool bot) {
        if (const auto score = ScoreOf(ledger, account, request, bot)) {
            rows.push_back(RowOf(*account.player, *score, ledger.now));
        }
    };
    for (const auto& [id, account] : ledger.world.accounts.All()) add(account, false);
    for (const Account& bot : ledger.world.bots) add(bot, true);

    // Highest first. The sort is stable, so on equal scores accounts stay ahead of bots, which
    // were added after them.
    std::ranges::stable_sort(rows, std::greater(), &LeaderboardPlayer::leaderboardScore);
    // Ties still get ranks of their own. Scores 80, 80 and 50 rank 1, 2 and 3; the second and
    // third both have 80 as the next score to reach, and the first has none.
    for (int index = 0; index < std::ssize(rows); ++index) {
        rows[index]->leaderboardRank = index + 1;
        if (index > 0) rows[index]->leaderboardNextRankScore = rows[index - 1]->leaderboardScore;
    }
    return rows;
}

// Returns as many rows as asked for, if there are that many, by moving the window back inside the
// board. The length is clamped first, so that the upper bound for the start cannot fall below
// zero.
Rows Slice(const Rows& rows, int64_t first, int64_t length) {
    length = std::clamp<int64_t>(length, 0, std::ssize(rows));
    first = std::clamp<int64_t>(first, 0, std::ssize(rows) - length);
    return {rows.begin() + first, rows.begin() + first + length};
}

/// What was not asked for stays absent: the client's cache goes by that to tell a short board from a full one.
void GetLeaderboard(Ledger& ledger, const RequestLeaderboard& request, ResponseLeaderboard& reply) {
    const Rows rows = RankedRows(ledger, request);
    // May be the end, as when the player has no score on this board; the uses below check for
    // that.
    const auto own = std::ranges::find(rows, ledger.player._id, &LeaderboardPlayer::_id);
    const int nearby = request.requestNearbyLeaderboardLength;

    reply.responseLeaderboard = Slice(rows, 0, request.requestLeaderboardLength);
    // Centres the window on the player where it can. With 10 rows and 5 asked for, a player at
    // index 9 gives a start of 9 - 2 = 7, which Slice moves to 5, so rows 5 to 9 are sent.
    if (nearby > 0 && own != rows.end())
        reply.responseNearbyLeaderboard = Slice(rows, own - rows.begin() - nearby / 2, nearby);
    // Score, rank and next score all travel in the same row, so asking for one of them sends the
    // whole row.
    if (request.requestPlayerScore || request.requestPlayerRank || request.requestNextRankScore) {
        // An unranked player has no row of its own.
        if (own != rows.end()) reply.responseLeaderboardPlayer = *own;
    }
}

void GetHallOfFame(Ledger& ledger, const RequestHallOfFame&, ResponseHallOfFame& reply) {
    // Marked as present first, so that a hall without seasons is sent as an empty list.
    reply.responseHallOfFame = kPresent;
    for (auto& season : HallOfFameSeasons(ledger.world, ledger.now)) reply.responseHallOfFame.push_back(season);
}

void GetHallOfChampion(Ledger& ledger, const RequestHallOfChampion&, ResponseHallOfChampion& reply) {
    reply.responseHallOfChampion = kPresent;
    for (auto& champion : HallOfChampions(ledger.world, ledger.now)) reply.responseHallOfChampion.push_back(champion);
}

}  // namespace

void AddRankingRequests(Router& router) {
    router.Add(GetLeaderboard);
    router.Add(GetHallOfFame);
    router.Add(GetHallOfChampion);
}

}  // namespace Vantrel::Kestova::LocalServer
