// What a match costs an account, and what a finished one does to it.
#pragma once

#include "core/model/match.h"
#include "localserver/ledger.h"

namespace Vantrel::Kestova::LocalServer {

/// What a seat pays for its boost, and gets back if the boost could not work.
struct Price {
    Currency type = Currency::GEMS;
    int64_t amount = 0;
};

/// A token pays for the largest boost; any other is bought with gems. Refuses a boost that the lobby does not offer.
[[nodiscard]] Price PriceOfBoost(const Ledger& ledger, const model::Lobby& lobby, int boost);
/// Refuses a player who may not sit down in this lobby now, or cannot pay for it.
void RequireAdmission(const Ledger& ledger, const model::Lobby& lobby, int boost);

struct SeatOutcome {
    const model::Lobby& lobby;
    const model::Match& match;
    const model::MatchPlayer& seat;
    Price boostPaid;
    int startingJokers = 0;
};

/// A burnt seat's are nothing.
[[nodiscard]] int64_t Winnings(const model::MatchPlayer& seat);
[[nodiscard]] int64_t RatingGainOf(const World& world, const model::Lobby& lobby, const model::MatchPlayerScore& score);
/// Moves chips, experience, rating, statistics, quests and achievements. The caller commits.
void Settle(Ledger& ledger, const SeatOutcome& outcome);

}  // namespace Vantrel::Kestova::LocalServer
