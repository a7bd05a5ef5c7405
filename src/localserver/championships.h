// The weekday championship and the token mode: who may make an attempt, what it costs, what it earns, and the scores
// of their boards.
#pragma once

#include <optional>

#include "core/model/leaderboard.h"
#include "core/model/match_requests.h"
#include "core/model/table.h"
#include "localserver/settlement.h"

namespace Vantrel::Kestova::LocalServer {

/// The championship's week and day numbers now; 0 for a day before the week's first.
struct ChampionshipDay {
    int week = 0, day = 0;
};
[[nodiscard]] ChampionshipDay ChampionshipDayOf(const model::GameConfig& config);

/// Refuses a join that asks for an attempt that may not be made in this lobby now, or cannot be paid for.
void RequireAttempt(const Ledger& ledger, const model::Lobby& lobby, const model::RequestJoinTable& request);
/// As the match starts: charges the day's price of a weekday attempt (the day's first is free) or spends a token.
/// An attempt that can no longer be paid for is dropped, and the seat plays an ordinary match.
void PayForAttempt(Ledger& ledger, const model::Lobby& lobby, model::TablePlayer& seated);
/// A weekday attempt's winnings are its score: the best of the day's in its lobby type counts. A won token attempt
/// pays tokens, more with a chip boost, and a win on the token board.
void SettleAttempt(Ledger& ledger, const SeatOutcome& outcome, const model::TablePlayer& seated);
/// A new week of the championship starts the player's days and score afresh.
void RenewChampionship(Ledger& ledger);

/// The player's, or a bot's seeded, score on a board of these modes for the seasons asked ([week] or [week, day],
/// the current ones when empty); none for another board or while unranked.
[[nodiscard]] std::optional<int64_t> ChampionshipScoreOf(const Ledger& ledger, const Account& account,
                                                         model::RummyLeaderboard::LeaderboardType board,
                                                         const WireList<int>& seasons, bool bot);

}  // namespace Vantrel::Kestova::LocalServer
