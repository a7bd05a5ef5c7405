// The cards that a match is dealt from.
#pragma once

#include <vector>

#include "match/rules/card.h"

namespace Vantrel::Kestova::Match {

/// Unshuffled, with ids from 0: every deck's real cards, then the jokers.
[[nodiscard]] std::vector<CardController> MakeShoe(int decks, int suits, int jokers);

}  // namespace Vantrel::Kestova::Match
