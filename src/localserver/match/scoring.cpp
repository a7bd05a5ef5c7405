/*
 * Turns hands into points and final points into chips. CardPoints prices a hand, and ScoreMatch
 * compares each seat with the others, where fewer points are better, then ranks them and works out
 * winnings.
 */
#include "localserver/match/scoring.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Kestova::LocalServer {
namespace {

// Places count from 1. Without a positive configured value the usual one applies, and places after
// the third share 0.25.
double WinModifier(const model::Lobby& lobby, int place) {
    constexpr double kUsual[] = {1, 0.5, 0.25};
    const double configured = lobby.lobbyWinModifiers.ValueOr(place);
    return configured > 0 ? configured : kUsual[std::min<size_t>(place, std::size(kUsual)) - 1];
}

}  // namespace

int CardPoints(const Match::CardCollection& cards) {
    int points = 0;
    // A card without a bomb counts once: 10 points stay 10, and a bomb of 4 makes them 40.
    for (const auto& card : cards) points += card.Point() * std::max(card.BombMultiplier, 1);
    return points;
}

OrderedMap<int, std::shared_ptr<model::MatchPlayerScore>> ScoreMatch(const model::Match& match,
                                                                     const model::Lobby& lobby) {
    OrderedMap<int, int> totals;
    for (const auto& [seat, player] : match.matchPlayers) {
        // A burnt seat is left out of the totals, so it neither pays nor is paid.
        const bool burnt = player->matchPlayerDead && !player->matchPlayerHasPassport;
        if (!burnt) totals[seat] = player->matchPlayerPoints * match.matchZibMultiplier;
    }

    OrderedMap<int, std::shared_ptr<model::MatchPlayerScore>> scores;
    for (const auto& [seat, total] : totals) {
        auto& score = *(scores[seat] = std::make_shared<model::MatchPlayerScore>());
        score.matchPlayerRank = 1;
        for (const auto& [other, otherTotal] : totals) {
            if (other == seat) continue;
            // Ties share a rank: totals of 0, 20 and 20 give ranks 1, 2 and 2.
            score.matchPlayerRank += otherTotal < total;
            score.matchPlayerPointDiff += otherTotal - total;
            score.matchPlayerIndividualWinnings[other] = lobby.lobbyBaseBet * (otherTotal - total);
        }
        score.matchPlayerWinModifier = WinModifier(lobby, score.matchPlayerRank);

        const int64_t raw = lobby.lobbyBaseBet * score.matchPlayerPointDiff;
        const double modified = static_cast<double>(raw) * score.matchPlayerWinModifier;
        const double boost = 1 + match.matchPlayers.at(seat)->matchPlayerChipBoost / 100.0;
        // Modifier and boost apply to gains; a loss is paid in full. A raw 400 at 0.5 gives 200,
        // and a boost of 10 percent makes the total 220, of which 20 is the boost.
        score.matchPlayerModifiedWinnings = raw > 0 ? std::llround(modified) : raw;
        score.matchPlayerTotalWinnings = raw > 0 ? std::llround(modified * boost) : raw;
        score.matchPlayerChipBoostWinnings = score.matchPlayerTotalWinnings - score.matchPlayerModifiedWinnings;
    }
    return scores;
}

}  // namespace Vantrel::Kestova::LocalServer
