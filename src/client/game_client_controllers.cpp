// Where the client meets the feature controllers: the only one of its files that knows their classes.
#include "client/game_client.h"

#include "client/announcement_controller.h"
#include "client/event_controllers.h"
#include "client/lobby_configs.h"
#include "client/shop_controller.h"

namespace Vantrel::Kestova {

/// At each login, once the configuration and the player are in place.
void GameClient::CreateOrUpdateControllers() {
    if (!Shop) Shop = ShopController::Create(this);
    auto* events = EventControllers();
    if (events) events->CreateLeaderboard(*this);
    if (Announcement) {
        Announcement->UpdateController(GameConfig);
    } else {
        Announcement = AnnouncementController::Create(GameConfig);
    }
    if (events) events->CreateOrUpdateControllers(*this);
    UpdateTournamentEvents();
}

/// After a new configuration has come by itself.
void GameClient::UpdateControllersAfterRefresh() {
    UpdateTournamentEvents();
    if (Announcement) Announcement->UpdateController(GameConfig);
    if (auto* events = EventControllers()) events->UpdateAfterRefresh(*this);
}

void GameClient::UpdateTournamentEvents() {
    if (auto* events = EventControllers()) events->UpdateTournamentEvents(*this);
}

std::string GameClient::LobbyDisplayName(const std::string& displayId) const {
    const Ref<LobbyDisplayConfig> display = LobbyDisplayConfig::GetConfig(displayId);
    return display ? display->LobbyName() : std::string();
}

std::string GameClient::LocalizedChallengeBossName(int seat) const {
    const auto* events = EventControllers();
    return events ? events->LocalizedChallengeBossName(*this, seat) : std::string();
}

}  // namespace Vantrel::Kestova
