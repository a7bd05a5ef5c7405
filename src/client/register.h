// The client's components, assets and flow actions, for content files.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

void RegisterClient(Registry& registry);

/// One for each file of actions/; `RegisterClient` calls them all.
namespace Action {
void RegisterConnectionActions(Registry& registry);
void RegisterDeviceActions(Registry& registry);
void RegisterDiscoveryActions(Registry& registry);
void RegisterFocusActions(Registry& registry);
void RegisterInboxActions(Registry& registry);
void RegisterLobbyActions(Registry& registry);
void RegisterLoginActions(Registry& registry);
void RegisterProfileActions(Registry& registry);
void RegisterShopActions(Registry& registry);
}  // namespace Action

}  // namespace Vantrel::Kestova
