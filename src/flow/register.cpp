#include "flow/register.h"

#include "flow/actions/register.h"

namespace Vantrel::Kestova {

void RegisterFlow(Registry& registry) {
    FlowActions::RegisterDateActions(registry);
    FlowActions::RegisterUtilityActions(registry);
    RegisterDialogScreens(registry);
    RegisterStartScreens(registry);
    RegisterHomeScreens(registry);
    RegisterMatchScreens(registry);
    RegisterHudScreens(registry);
    RegisterAccountScreens(registry);
    RegisterResultScreens(registry);
}

}  // namespace Vantrel::Kestova
