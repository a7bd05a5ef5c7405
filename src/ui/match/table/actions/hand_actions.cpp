// The match graphs' steps on the hand and the meld grid: deal, rebuild, lay out the table, animate a move, and tidy
// up after the human's turn.
#include "match/base_match_controller.h"
#include "platform/graph/flow_action.h"
#include "ui/match/table/actions/table_actions.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// Calls the meld screen when it is open, and finishes.
template <void (MeldScreenController::*Step)()>
class MeldScreenStep final : public InstantAction {
    void Work() override {
        if (const Ref<MeldScreenController> screen = MeldScreenController::Current) ((*screen).*Step)();
    }
};

class PopulateMelds final : public InstantAction {
    void Work() override {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        if (match && CardRowsController::instance) CardRowsController::instance->RepopulateMelds(match->Melds);
    }
};

class RefreshPlayerHand final : public InstantAction {
    void Work() override {
        const Ref<MeldScreenController> screen = MeldScreenController::Current;
        if (AbBaseMatchController::Current && screen) screen->RepopulatePlayerHands();
    }
};

class ResetMeldZoom final : public InstantAction {
    Var<bool> requireZoom;

    void Describe(Fields& f) override { f("requireZoom", requireZoom); }
    void Work() override {
        if (const Ref<MeldScreenController> screen = MeldScreenController::Current) requireZoom = screen->ResetZoom();
    }
};

}  // namespace

void RegisterHandActions(Registry& registry) {
    registry.Add<MeldScreenStep<&MeldScreenController::StartCardToMeldRoutine>>("AnimateCards");
    registry.Add<MeldScreenStep<&MeldScreenController::InitializePlayerHand>>("InitializePlayerHand");
    registry.Add<MeldScreenStep<&MeldScreenController::ResetPlayerCards>>("ResetAfterPlayerTurn");
    registry.Add<PopulateMelds>().Add<RefreshPlayerHand>();
    registry.Add<ResetMeldZoom>();
}

}  // namespace Vantrel::Kestova::Match::UI
