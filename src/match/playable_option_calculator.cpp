/*
 * `Create` subscribes to the turn event and then searches, so options exist before the first turn
 * passes.
 */
#include "match/playable_option_calculator.h"

#include "match/base_match_controller.h"

namespace Vantrel::Kestova::Match {

std::unique_ptr<PlayableOptionCalculator> PlayableOptionCalculator::Create(AbBaseMatchController& match) {
    auto calculator = std::make_unique<PlayableOptionCalculator>();
    calculator->match_ = &match;
    match.OnNextTurnEvent.Add(calculator.get(), &PlayableOptionCalculator::OnNextTurn);
    calculator->CalculatePlayableOptions();
    return calculator;
}

void PlayableOptionCalculator::CalculatePlayableOptions() {
    // Without a human seat no search runs, and the results of the last one stay.
    if (const SeatPtr human = match_->HumanPlayer) {
        PlayableOptionSearch::CalculatePlayableOptions(human->Cards, human->HasPlayedPassport, match_->Melds);
    }
}

}  // namespace Vantrel::Kestova::Match
