// The rewards that a leaderboard rank earns.
#pragma once

#include "core/model/game_currency.h"

namespace Vantrel::Kestova {

/// Rank bounds to rewards: a rank earns those of the smallest bound that is at least the rank.
using RankRewards = WireMap<int, model::CurrencyList>;

/// None when the table is absent or empty, or when the rank is beyond its largest bound.
[[nodiscard]] const model::CurrencyList* GetRewardsFromConfig(const RankRewards& rewards, int rank);

}  // namespace Vantrel::Kestova
