// What a hand costs its holder, and what the seats pay one another at the end.
#pragma once

#include "core/model/match.h"
#include "match/rules/card_collection.h"

namespace Vantrel::Kestova::LocalServer {

/// The cards' points, each times its bomb; before the joker penalty.
[[nodiscard]] int CardPoints(const Match::CardCollection& cards);

/// By seat, from the seats' final points and the zib. A burnt seat has no score.
[[nodiscard]] OrderedMap<int, std::shared_ptr<model::MatchPlayerScore>> ScoreMatch(const model::Match& match,
                                                                                   const model::Lobby& lobby);

}  // namespace Vantrel::Kestova::LocalServer
