#include "localserver/match/bot.h"

#include <algorithm>

#include "localserver/match/scoring.h"

namespace Vantrel::Kestova::LocalServer::Bot {
namespace {

using Match::CardCollection;
using Match::CardController;

/// A seat with so few cards may end the match on its next turn.
constexpr int kNearlyOut = 4;
/// In points: how far a bot's judgement is off, so that it does not always play the same.
constexpr int kWhim = 8;

/// The distance between two ranks in a run, where the ace stands at whichever end is nearer.
int RunDistance(const CardController& a, const CardController& b) {
    const auto [low, high] = std::minmax({a.RankValue(), b.RankValue()});
    return high == Match::kHighAce ? std::min(high - low, low - Match::kLowAce) : high - low;
}

/// How well the card goes with the rest of the hand. Runs count for more, since the first meld must be one.
int Kinship(const CardController& card, const CardCollection& hand) {
    int kinship = 0;
    for (const CardController& other : hand) {
        if (other.Id == card.Id || other.IsJoker()) continue;
        const int distance = RunDistance(card, other);
        if (distance == 0) kinship += 2;
        if (other.Suit == card.Suit && distance == 1) kinship += 4;
        if (other.Suit == card.Suit && distance == 2) kinship += 2;
    }
    return kinship;
}

}  // namespace

Match::RequestActionController ChooseMove(const Match::PlayableOptionSearch& search, const CardCollection& hand,
                                          int shortestOtherHand, Random& random) {
    for (const auto& move : search.Options) {
        if (move.Cards.Count() == hand.Count()) return move;
    }
    // Hints spare the jokers, which keep a seat alive; but being caught with them multiplies the loss.
    const bool keepJokers = shortestOtherHand > kNearlyOut;
    const auto& moves = keepJokers && !search.Hints.empty() ? search.Hints : search.Options;
    const int jokerWorth = keepJokers ? -2 * CardPoints(hand) : CardPoints(hand);

    const Match::RequestActionController* best = nullptr;
    int bestWorth = 0;
    for (const auto& move : moves) {
        const int worth = CardPoints(move.Cards) + jokerWorth * move.Cards.RealJokerCount() + random.Range(0, kWhim);
        if (best && worth <= bestWorth) continue;
        best = &move;
        bestWorth = worth;
    }
    return *best;
}

CardCollection ChooseDiscards(const CardCollection& hand, int count) {
    CardCollection discards;
    CardCollection rest = hand;
    while (discards.Count() < count && rest.Count() > rest.RealJokerCount()) {
        const auto keep = [&](const CardController& card) {
            return std::tuple(card.IsJoker(), Kinship(card, rest), -card.Point());
        };
        const CardController loneliest = *std::ranges::min_element(rest, {}, keep);
        discards.Add(loneliest);
        rest.Remove(loneliest);
    }
    return discards;
}

}  // namespace Vantrel::Kestova::LocalServer::Bot
