#include "devtools/register.h"

#include "devtools/spawn_dummy_logic.h"

namespace Vantrel::Kestova::DevTools {

void RegisterDevTools(Registry& registry) { registry.Add<SpawnDummyLogic>(); }

}  // namespace Vantrel::Kestova::DevTools
