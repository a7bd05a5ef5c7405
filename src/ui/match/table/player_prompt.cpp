/*
 * Carries a move under construction from prompt to prompt until it is complete, invalid or waiting
 * for the player. ResolvePlayerPrompt handles one prompt; where it can answer by itself, it hands
 * the answer to the match and calls itself with the prompt that comes back. PlaceJokers does the
 * same for a joker choice, either at once or later from the joker screen, when the outcome reaches
 * the caller only through the hooks.
 */
#include "ui/match/table/player_prompt.h"

#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/joker_prompt.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

void ClearRowHighlights() {
    if (const Ref<CardRowsController> grid = CardRowsController::instance) grid->SetAllCardRowHighlight(false);
}

void HighlightMeldRows(const MeldList& melds) {
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!grid) return;
    for (const MeldPtr& meld : melds) {
        // A meld that has no row in the grid is passed over.
        if (const Ref<CardRow> row = grid->FindMeldByID(meld->Index)) row->Animate_RowHighlighted(true);
    }
}

/// The place of the jokers is settled: the move goes on from the prompt that follows.
EPlayerPrompt PlaceJokers(const JokerSubstitutionOptionStruct& option, const PlayerPromptHooks& hooks) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!match) return EPlayerPrompt::Invalid;
    const EPlayerPrompt answer = match->ChooseJokerSubtitutionStrategy(option);
    // Resolving this answer would lead back here, with a single option possibly without end, so it
    // is returned unresolved and jokersPlaced is not told.
    if (answer == EPlayerPrompt::SubtituteJokers) {
        Log::Error("Possible stack overflow!");
        return answer;
    }
    // Without autoSelect, even a single possible row is lit and left for the player to pick.
    const EPlayerPrompt result = ResolvePlayerPrompt(answer, false, hooks);
    if (hooks.jokersPlaced) hooks.jokersPlaced(result);
    return result;
}

}  // namespace

EPlayerPrompt ResolvePlayerPrompt(EPlayerPrompt prompt, bool autoSelect, const PlayerPromptHooks& hooks) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // With no move under construction only Complete passes through; any other prompt becomes
    // Invalid.
    if (!match || !match->RequestAction) return prompt == EPlayerPrompt::Complete ? prompt : EPlayerPrompt::Invalid;
    RequestActionController& request = *match->RequestAction;
    const auto choose = [&](MoveKind kind, const MeldPtr& meld) {
        if (hooks.chosen) hooks.chosen(kind, meld);
        // An automatic pick is followed by a resolution without autoSelect, so one call picks at
        // most one kind of move by itself.
        return ResolvePlayerPrompt(match->ChooseRequestActionType(kind, meld), false, hooks);
    };
    switch (prompt) {
        case EPlayerPrompt::SubtituteJokers: {
            const std::vector<JokerSubstitutionOptionStruct> subs = request.CalculatePossibleSubs();
            if (subs.empty()) return EPlayerPrompt::Invalid;
            if (subs.size() == 1) return PlaceJokers(subs.front(), hooks);
            JokerSubstitutePrompt::JokerSubstitutionPromptScreenOption option;
            option.jokerOptions = subs;
            // The handlers hold their own copy of the hooks, because they run after this call has
            // returned and the caller's object may be gone.
            option.selectedHandler = [hooks](JokerSubstitutionOptionStruct chosen) {
                (void)PlaceJokers(chosen, hooks);
            };
            option.cancelHandler = [hooks] {
                if (hooks.jokersCancelled) hooks.jokersCancelled();
            };
            JokerSubstitutePrompt::JokerSubstitutionPromptScreenController::Open(std::move(option));
            return EPlayerPrompt::SubtituteJokers;
        }
        case EPlayerPrompt::ChooseLayoffTarget: {
            const MeldList melds = request.CalculatePossibleMelds(match->Melds);
            if (melds.empty()) return EPlayerPrompt::Invalid;
            if (autoSelect && melds.size() == 1) return choose(MoveKind::LAYOFF, melds.front());
            // Rows lit for an earlier prompt are cleared first, so that only the present targets
            // glow.
            ClearRowHighlights();
            HighlightMeldRows(melds);
            return EPlayerPrompt::ChooseLayoffTarget;
        }
        case EPlayerPrompt::ChoosePlayerAction: {
            const MeldList melds = request.CalculatePossibleMelds(match->Melds);
            const bool canMeld = request.CanPerformMeld();
            // A move is picked only when it is the sole possibility. One fitting row plus a
            // possible new meld is a real choice, so both are lit and the player decides.
            if (autoSelect && melds.size() == 1 && !canMeld) return choose(MoveKind::LAYOFF, melds.front());
            if (autoSelect && canMeld && melds.empty()) return choose(MoveKind::MELD, nullptr);
            ClearRowHighlights();
            HighlightMeldRows(melds);
            if (canMeld) {
                if (const Ref<CardRowsController> grid = CardRowsController::instance) {
                    // The empty row stands for laying a new meld.
                    if (const Ref<CardRow> empty = grid->GetEmptyMeld()) empty->Animate_RowHighlighted(true);
                }
            }
            return !canMeld && melds.empty() ? EPlayerPrompt::Invalid : EPlayerPrompt::ChoosePlayerAction;
        }
        // Complete, Invalid and other prompts that need no work here come back unchanged, which
        // ends the recursion.
        default: return prompt;
    }
}

}  // namespace Vantrel::Kestova::Match::UI
