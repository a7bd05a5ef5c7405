// Cards written as text, for given deals, tests and benchmarks.
#pragma once

#include <string_view>

#include "match/rules/card_collection.h"

namespace Vantrel::Kestova::Match {

/// Local cards from words such as "5H TS AD * *8H": a rank (2 to 9, T, J, Q, K, A) and a suit (D, C, H, S); a star is
/// a joker, alone or before the card that it stands for. Throws `std::invalid_argument` for any other word.
[[nodiscard]] CardCollection ParseCards(std::string_view text);

/// The same words for the cards.
[[nodiscard]] std::string WriteCards(const CardCollection& cards);

}  // namespace Vantrel::Kestova::Match
