/*
 * One linear scan picks the reward list, so the bounds may come in any order.
 */
#include "events/rank_rewards.h"

namespace Vantrel::Kestova {

const model::CurrencyList* GetRewardsFromConfig(const RankRewards& rewards, int rank) {
    const model::CurrencyList* best = nullptr;
    int bestBound = 0;
    for (const auto& [bound, list] : rewards) {
        // With bounds 10, 1 and 3, rank 2 takes 10, skips 1, then settles on 3.
        if (bound >= rank && (!best || bound < bestBound)) {
            best = &list;
            bestBound = bound;
        }
    }
    return best;
}

}  // namespace Vantrel::Kestova
