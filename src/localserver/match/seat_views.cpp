/*
 * Builds the copy of a record that one seat may be sent, emptying the fields it must not see. The
 * match view runs its actions and tile swap through the other overloads.
 */
#include "localserver/match/seat_views.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

/// Points at a copy of its own, which can then be changed.
template <class T>
T& Detach(std::shared_ptr<T>& record) {
    record = std::make_shared<T>(*record);
    return *record;
}

}  // namespace

std::shared_ptr<model::ResponseMatchAction> SeenBy(int seat, const model::ResponseMatchAction& action) {
    auto view = std::make_shared<model::ResponseMatchAction>(action);
    // The receiver's new points and bomb values stay visible to the others.
    if (seat != action.responseBombPlayerSeat) view->responseBombCards = kPresent;
    return view;
}

std::shared_ptr<model::ResponseTileSwap> SeenBy(int seat, const model::ResponseTileSwap& swap) {
    auto view = std::make_shared<model::ResponseTileSwap>(swap);
    for (auto& [other, shared] : view->responsePlayerTileSwaps) {
        if (other == seat) continue;
        // Copying the swap copied pointers, so the part needs a copy of its own before it is
        // emptied, or the live record would lose its cards.
        auto& part = Detach(shared);
        part.discardedCards = part.obtainedCards = kPresent;
    }
    return view;
}

std::shared_ptr<model::Match> SeenBy(int seat, const model::Match& match) {
    auto view = std::make_shared<model::Match>(match);
    view->matchSeed = 0;
    for (auto& action : view->matchActions) action = SeenBy(seat, *action);
    if (match.matchTileSwap) view->matchTileSwap = SeenBy(seat, *match.matchTileSwap);
    for (auto& [other, shared] : view->matchPlayers) {
        model::MatchPlayer& player = Detach(shared);
        // Once the match has an end date the hands are shown, while the seed stays 0.
        if (other == seat || match.matchEndDate) continue;
        player.matchPlayerCards = kPresent;
        player.matchPlayerTileSwapDiscardCards = player.matchPlayerTileSwapObtainedCards = kPresent;
    }
    return view;
}

}  // namespace Vantrel::Kestova::LocalServer
