// Keeps a server match record up to date from the numbered actions the server pushes, with none of the game's match
// engine, and writes cards as short letter codes for the console's dumps.
#pragma once

#include "core/model/match.h"

namespace Vantrel::Kestova::DevTools::DemoUtil {

/// Applies the action to the record as the server reports it; no rule is tested. A missing action changes nothing.
/// A MELD at an index that is taken replaces that meld.
void UpdateMatch(model::Match& match, const std::shared_ptr<model::ResponseMatchAction>& action);

/// A number letter and a suit letter a card, with no separator: T♠, 5* for a joker standing for a five, ** for one
/// that stands for nothing. A card without a number reads "?".
[[nodiscard]] std::string GetCardsInString(const model::CardList& cards);

}  // namespace Vantrel::Kestova::DevTools::DemoUtil
