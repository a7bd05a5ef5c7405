/*
 * Turns a lobby's rules into starting hands. `DealHands` builds the shoe once, takes the given
 * cards out of it, and then fills copies of those hands from shuffled copies of the shoe until the
 * search finds a playable option in some hand. Only the accepted deal gets its bombs.
 */
#include "localserver/match/dealer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/model/lobby.h"
#include "match/rules/card_notation.h"
#include "match/rules/playable_option_search.h"
#include "match/rules/shoe.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using Match::CardCollection;
using Match::CardController;
using Hands = std::vector<CardCollection>;

constexpr int kMaxDeals = 200;

/// Takes the given cards out of the shoe.
Hands TakeGiven(std::vector<CardController>& shoe, int seats, const OrderedMap<int, std::string>& given) {
    // The shoe is changed in place, so a given card cannot be dealt again; a face asked for twice
    // needs two copies in it.
    Hands hands(seats);
    for (const auto& [seat, text] : given) {
        if (seat < 0 || seat >= seats) throw std::invalid_argument("The table has no seat " + std::to_string(seat));
        for (const CardController& wanted : Match::ParseCards(text)) {
            const auto card = std::ranges::find(shoe, wanted.Face(), &CardController::Face);
            if (card == shoe.end()) throw std::invalid_argument("The shoe has no more of " + wanted.ToString());
            hands[seat].Add(*card);
            shoe.erase(card);
        }
    }
    return hands;
}

// The shoe comes by value, so a rejected deal uses up none of it. A hand given more than
// `handSize` cards keeps them.
void FillUp(Hands& hands, std::vector<CardController> shoe, int handSize, Random& random) {
    random.Shuffle(shoe);
    for (CardCollection& hand : hands) {
        while (hand.Count() < handSize) {
            if (shoe.empty()) throw std::invalid_argument("The shoe is too small for the table");
            hand.Add(shoe.back());
            shoe.pop_back();
        }
    }
}

bool HoldsRun(const CardCollection& hand) {
    Match::PlayableOptionSearch search;
    search.CalculatePlayableOptions(hand, false, {});
    return !search.Options.empty();
}

void PlantBombs(CardCollection& hand, const model::Lobby& lobby, Random& random) {
    std::vector<int> positions(hand.Count());
    std::iota(positions.begin(), positions.end(), 0);
    random.Shuffle(positions);
    // Shuffled positions are distinct, so no card is picked twice. The clamp turns 5 bombs for a
    // hand of 3 into 3, and a negative number into none.
    positions.resize(std::clamp(lobby.lobbyInitialBombs, 0, hand.Count()));
    for (const int position : positions) {
        CardController card = hand[position];
        card.BombMultiplier = lobby.lobbyInitialBombMultiplier;
        hand.Set(position, card);
    }
}

}  // namespace

Hands DealHands(const model::Lobby& lobby, int seats, const OrderedMap<int, std::string>& given, Random& random) {
    auto shoe = Match::MakeShoe(lobby.lobbyDecks, lobby.lobbySuits, lobby.lobbyJokers);
    const Hands fixed = TakeGiven(shoe, seats, given);
    for (int deal = 1; deal <= kMaxDeals; ++deal) {
        Hands hands = fixed;
        FillUp(hands, shoe, lobby.lobbyPlayerCards, random);
        // Hands that were given without a run can still begin with the swap.
        const bool swapMayHelp = deal == kMaxDeals && lobby.lobbyTileSwaps > 0;
        // The first 199 deals insist on a run. The 200th is let through without one if the lobby
        // swaps tiles; if not, the loop ends and the match is refused.
        if (!swapMayHelp && std::ranges::none_of(hands, HoldsRun)) continue;
        if (lobby.IsBomb()) {
            for (CardCollection& hand : hands) PlantBombs(hand, lobby, random);
        }
        return hands;
    }
    throw std::invalid_argument("Nobody can hold a run");
}

}  // namespace Vantrel::Kestova::LocalServer
