/*
 * Translates a server response into an action on the match's own seats, cards and melds, and
 * judges whether the match can take it. MatchController creates the action first and asks IsValid
 * before it changes anything, so a throw or a refusal here leaves the match untouched.
 */
#include "match/match_action.h"

#include <stdexcept>

#include "match/base_match_controller.h"

namespace Vantrel::Kestova::Match {

MatchActionPtr MatchActionController::Create(const std::shared_ptr<model::ResponseMatchAction>& response,
                                             const AbBaseMatchController& match) {
    if (!response) throw std::invalid_argument("ResponseMatchAction model is null");
    if (!response->responseActionAction) throw std::invalid_argument("The match action has no kind");
    auto action = std::make_shared<MatchActionController>();
    action->Player = match.FindPlayerControllerBySeatId(response->responseActionPlayerSeat);
    action->Cards = CardCollection::Create(response->responseActionCards);
    action->ActionType = *response->responseActionAction;
    action->TimeoutAction = response->responseTimeoutAction;
    action->MeldIndex = response->responseActionMeldIndex;
    // Only a new meld is built here; a layoff brings just its index, by which the match finds the
    // meld on its own table.
    if (action->ActionType == MoveKind::MELD) {
        if (!response->responseActionMeldCriteria) throw std::invalid_argument("Meld criteria cannot be null");
        action->Meld = MeldController::Create(action->MeldIndex, action->Cards, response->responseActionMeldCriteria);
    }
    action->PlayerPoints = response->responsePlayerPoints;
    action->JokerPenalty = response->responsePlayerJokerPenalty;
    action->ZibMultiplier = response->responseMatchZibMultiplier;
    action->BombPlayerSeat = response->responseBombPlayerSeat;
    action->BombCards = response->responseBombCards;
    action->DeadPlayerSeats = response->responseMatchDeadPlayerSeats;
    action->ResponseServerTime = response->responseServerTime;
    return action;
}

bool MatchActionController::IsValid(const AbBaseMatchController& match) const {
    // Seats are compared by pointer, so an action has to be judged against the same seat objects
    // it was created from.
    if (!Player || Player != match.ActivePlayer) return false;
    if (ActionType == MoveKind::MELD) return Meld != nullptr;
    // A layoff needs at least one card; the kinds other than meld and layoff pass without cards.
    return ActionType != MoveKind::LAYOFF || !Cards.Empty();
}

}  // namespace Vantrel::Kestova::Match
