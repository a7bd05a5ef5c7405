// How the server chooses for a seat: for its bots, and for a player whose time has run out.
#pragma once

#include "match/rules/playable_option_search.h"
#include "platform/base/random.h"

namespace Vantrel::Kestova::LocalServer::Bot {

/// One of the search's options, of which there must be some. It knows nothing of the other hands but their sizes.
[[nodiscard]] Match::RequestActionController ChooseMove(const Match::PlayableOptionSearch& search,
                                                        const Match::CardCollection& hand, int shortestOtherHand,
                                                        Random& random);

/// The real cards that the hand misses least.
[[nodiscard]] Match::CardCollection ChooseDiscards(const Match::CardCollection& hand, int count);

}  // namespace Vantrel::Kestova::LocalServer::Bot
