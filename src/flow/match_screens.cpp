// The rows of the match table's screens.
#include "flow/actions/screen_actions.h"
#include "flow/register.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Kestova {

void RegisterMatchScreens(Registry& registry) {
    using namespace FlowActions;
    AddScreen<Match::UI::MeldScreenController>(registry, "MeldScreen",
                                               [](OpenParameters& p, auto&) { p.PlainCompletion(); });
}

}  // namespace Vantrel::Kestova
