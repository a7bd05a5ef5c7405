// Shuffles the shoe and deals a match's hands.
#pragma once

#include "match/rules/card_collection.h"
#include "platform/base/random.h"

namespace Vantrel::model {
struct Lobby;
}

namespace Vantrel::Kestova::LocalServer {

/// One hand for each seat, with its bombs. It deals again until some hand holds a run.
/// A seat's `given` cards (see `ParseCards`) come first in its hand. Throws `std::invalid_argument` when the shoe
/// cannot supply the hands, or when the match could not begin with them.
[[nodiscard]] std::vector<Match::CardCollection> DealHands(const model::Lobby& lobby, int seats,
                                                           const OrderedMap<int, std::string>& given, Random& random);

}  // namespace Vantrel::Kestova::LocalServer
