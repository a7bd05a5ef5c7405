#include "devtools/register.h"

#include "devtools/actions/harness_actions.h"
#include "devtools/spawn_dummy_logic.h"

namespace Vantrel::Kestova::DevTools {

void RegisterDevTools(Registry& registry) {
    registry.Add<SpawnDummyLogic>();
    RegisterHarnessActions(registry);
}

}  // namespace Vantrel::Kestova::DevTools
