/*
 * Fills the registry with the client's components and assets by name, then passes the same
 * registry to each group of flow actions.
 */
#include "client/register.h"

#include "client/application_focus.h"
#include "client/feature_controller.h"
#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/player_rank_name.h"
#include "client/title_badge_config.h"

namespace Vantrel::Kestova {

void RegisterClient(Registry& registry) {
    // The quoted string is the name a type is registered under, so changing it breaks content that
    // still uses the old one, even if the class is unchanged.
    registry.Add<GameClient>("GameClient").Add<ApplicationFocus>("ApplicationFocus");
    registry.Add<PlayerRankName>("PlayerRankName").Add<TitleBadgeConfig>("TitleBadgeConfig");
    registry.Add<AssetConfig>("AssetConfig").Add<LobbyDisplayConfig>("LobbyDisplayConfig");
    registry.Add<LobbyQueueTips>("LobbyQueueTips");
    AddClientFeatureControllers();
    Action::RegisterConnectionActions(registry);
    Action::RegisterDeviceActions(registry);
    Action::RegisterDiscoveryActions(registry);
    Action::RegisterFocusActions(registry);
    Action::RegisterInboxActions(registry);
    Action::RegisterLobbyActions(registry);
    Action::RegisterLoginActions(registry);
    Action::RegisterProfileActions(registry);
    Action::RegisterShopActions(registry);
}

}  // namespace Vantrel::Kestova
