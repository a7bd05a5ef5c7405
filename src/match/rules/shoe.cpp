/*
 * Builds the full list of cards by counting through decks, suits and ranks.
 */
#include "match/rules/shoe.h"

namespace Vantrel::Kestova::Match {

std::vector<CardController> MakeShoe(int decks, int suits, int jokers) {
    std::vector<CardController> shoe;
    const auto add = [&shoe](CardNum rank, CardSuit suit) {
        // Taken before the card is appended, so a card's id is also its index in the unshuffled
        // shoe.
        const int id = static_cast<int>(shoe.size());
        shoe.emplace_back().Initialize(id, rank, suit, 0, rank == CardNum::JOKER);
    };
    // The joker suit comes after the real ones, so a larger `suits` is cut off before it.
    const int realSuits = std::min(suits, static_cast<int>(CardSuit::JOKER));
    for (int deck = 0; deck < decks; ++deck) {
        for (int suit = 0; suit < realSuits; ++suit) {
            for (int rank = 0; rank < static_cast<int>(CardNum::JOKER); ++rank) {
                add(static_cast<CardNum>(rank), static_cast<CardSuit>(suit));
            }
        }
    }
    for (int joker = 0; joker < jokers; ++joker) add(CardNum::JOKER, CardSuit::JOKER);
    return shoe;
}

}  // namespace Vantrel::Kestova::Match
