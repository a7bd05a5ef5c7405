// The rows of the match table's screens.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "ui/match/screen/tile_swap_selection_screen.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Kestova {

void RegisterMatchScreens(Registry& registry) {
    using namespace FlowActions;
    // The option stays unnamed because the row sets nothing in it and only asks for
    // PlainCompletion.
    AddScreen<Match::UI::MeldScreenController>(registry, "MeldScreen",
                                               [](OpenParameters& p, auto&) { p.PlainCompletion(); });
    // Passes no parameter function, so it does not ask for PlainCompletion as MeldScreen does.
    AddScreen<Match::UI::TileSwapSelectionScreenController>(registry, "TileSwapSelectionScreen");
}

}  // namespace Vantrel::Kestova
