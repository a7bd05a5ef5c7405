// What every event screen writes alike: the time left on a countdown, a place or a range of places, and the bracket of
// final places that a rank falls in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/rank_rewards.h"

namespace Vantrel::Kestova::UI {

/// "2d" (whole days, rounded) above a day, "5h" (the hours of the day) above an hour, else "12m" (the minutes of the
/// hour). Exactly a day reads "0h", exactly an hour "0m"; the caller decides what 0 or less means.
[[nodiscard]] std::string EventTimerText(int64_t millisecondsLeft);

/// "7th" for one place, "4th-10th" for a range; the suffix is the text "tournament.rewards.place.th.label".
[[nodiscard]] std::string PlacingText(int lower, int upper);

/// One bracket of final places: from the previous bracket's last place + 1 to its own, with its rewards.
struct RankBracket {
    int first = 1;
    int last = 1;
    const model::CurrencyList* rewards = nullptr;
};

/// The brackets of a rank-reward table in the table's order; they live as long as the table.
[[nodiscard]] std::vector<RankBracket> RankBrackets(const RankRewards& table);

/// The first bracket whose last place is at least the rank. None for an unranked player (rank 0 or less) and for a
/// rank beyond the last bracket: such a player is shown no bracket and no rewards.
[[nodiscard]] std::optional<size_t> FindRankBracket(const std::vector<RankBracket>& brackets, int rank);

/// Score thresholds to rewards, in the configuration's order.
using MilestoneTable = WireMap<int64_t, model::CurrencyList>;

/// The milestone tier, from 1 in the table's order, whose span holds the score: at least its threshold and below the
/// next one's. 0 when the score is below the first threshold.
[[nodiscard]] int MilestoneTierOf(const MilestoneTable& milestones, int64_t score);

}  // namespace Vantrel::Kestova::UI
