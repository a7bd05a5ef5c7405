#include "client/register.h"

#include "client/application_focus.h"
#include "client/game_client.h"

namespace Vantrel::Kestova {

void RegisterClient(Registry& registry) {
    registry.Add<GameClient>("GameClient").Add<ApplicationFocus>("ApplicationFocus");
    Action::RegisterConnectionActions(registry);
    Action::RegisterDeviceActions(registry);
    Action::RegisterDiscoveryActions(registry);
    Action::RegisterFocusActions(registry);
    Action::RegisterLoginActions(registry);
    Action::RegisterProfileActions(registry);
}

}  // namespace Vantrel::Kestova
