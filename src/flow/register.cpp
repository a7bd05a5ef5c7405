/*
 * Fills the registry with the date actions, then with the utility actions.
 */
#include "flow/register.h"

#include "flow/actions/register.h"

namespace Vantrel::Kestova {

void RegisterFlow(Registry& registry) {
    FlowActions::RegisterDateActions(registry);
    FlowActions::RegisterUtilityActions(registry);
}

}  // namespace Vantrel::Kestova
