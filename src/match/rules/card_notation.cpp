/*
 * Converts between words and cards by using the position of a letter in a string as the number of
 * a rank or suit, so reading and writing share the same two strings.
 */
#include "match/rules/card_notation.h"

#include <stdexcept>

namespace Vantrel::Kestova::Match {
namespace {

// The order must match CardNum: '2' is at 0, 'T' at 8 and 'A' at 12.
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "DCHS";

CardController ParseCard(std::string_view word) {
    if (word == "*") return CardController::CreateJoker();
    const bool joker = word.starts_with('*');
    // joker counts as 0 or 1 here, which drops the star: "*8H" leaves "8H".
    const std::string_view face = word.substr(joker);
    if (face.size() != 2 || kRanks.find(face[0]) == kRanks.npos || kSuits.find(face[1]) == kSuits.npos) {
        throw std::invalid_argument("Not a card: " + std::string(word));
    }
    return CardController::Create(static_cast<CardNum>(kRanks.find(face[0])),
                                  static_cast<CardSuit>(kSuits.find(face[1])), 0, joker);
}

}  // namespace

CardCollection ParseCards(std::string_view text) {
    CardCollection cards;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        // After the last word end is npos, which substr() clips and which ends the loop.
        const size_t end = text.find(' ', start);
        cards.Add(ParseCard(text.substr(start, end - start)));
        start = text.find_first_not_of(' ', end);
    }
    return cards;
}

std::string WriteCards(const CardCollection& cards) {
    std::string text;
    for (const auto& card : cards) {
        if (!text.empty()) text += ' ';
        if (card.IsJoker()) text += '*';
        // A free joker ends at its star, as JOKER has no letter in kRanks.
        if (card.EffectiveRank() == CardNum::JOKER) continue;
        text += kRanks[static_cast<int>(card.EffectiveRank())];
        text += kSuits[static_cast<int>(card.EffectiveSuit())];
    }
    return text;
}

}  // namespace Vantrel::Kestova::Match
