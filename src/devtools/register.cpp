/*
 * Makes the developers' components and actions known to the scene registry and the example
 * protocol's records known to the wire's classes, all in one call, so that scenes and messages can
 * refer to them.
 */
#include "devtools/register.h"

#include "devtools/actions/harness_actions.h"
#include "devtools/demo_lists.h"
#include "devtools/demo_rummy_controller.h"
#include "devtools/example_game_socket_io_controller.h"
#include "devtools/spawn_dummy_logic.h"

namespace Vantrel::Kestova::DevTools {

void RegisterDevTools(Registry& registry) {
    RegisterExampleRecords();
    registry.Add<SpawnDummyLogic>().Add<ExampleGameSocketIOController>().Add<DemoRummyController>();
    registry.Add<DemoMailController>().Add<DemoMailItem>().Add<DemoShopController>().Add<DemoShopItem>();
    RegisterHarnessActions(registry);
}

}  // namespace Vantrel::Kestova::DevTools
