#include "ui/match/screen/register.h"

#include "ui/match/screen/match_actions.h"
#include "ui/match/screen/match_ui_controller.h"

namespace Vantrel::Kestova::Match::UI {

void RegisterMatchScreen(Registry& registry) {
    registry.Add<MatchUIController>("MatchUIController");
    RegisterMatchActions(registry);
}

}  // namespace Vantrel::Kestova::Match::UI
