/*
 * Adds the match scene's controller to the registry, then passes the same registry on for the
 * match actions and the tile swap screen.
 */
#include "ui/match/screen/register.h"

#include "ui/framework/screens/screen_actions.h"
#include "ui/match/screen/match_actions.h"
#include "ui/match/screen/match_ui_controller.h"
#include "ui/match/screen/tile_swap_selection_screen.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterMatchScreen(Registry& registry) {
    registry.Add<MatchUIController>();
    RegisterMatchActions(registry);
    AddScreen<TileSwapSelectionScreenController>(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
