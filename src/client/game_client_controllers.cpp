// Where the client meets the feature controllers: the only one of its files that knows their classes.
#include "client/game_client.h"

#include "client/announcement_controller.h"
#include "client/event_controllers.h"
#include "client/feature_controller.h"
#include "client/lobby_configs.h"
#include "client/shop_controller.h"

namespace Vantrel::Kestova {

// An entry holds a name, a step for login and an optional step for refresh. Shop gives no refresh
// step, which is why UpdateControllersAfterRefresh tests AtRefresh before calling it. The shop
// controller is created at the first login and left as it is at later ones.
void AddClientFeatureControllers() {
    AddFeatureController({"Shop", [](GameClient& client) {
                              if (!client.Shop) client.Shop = ShopController::Create(&client);
                          }});
    const auto updateAnnouncement = [](GameClient& client) {
        if (client.Announcement) client.Announcement->UpdateController(client.GameConfig);
    };
    // The refresh step updates an existing controller and does not create one, so a refresh before
    // the first login changes nothing here.
    AddFeatureController({"Announcement",
                          [updateAnnouncement](GameClient& client) {
                              if (client.Announcement) return updateAnnouncement(client);
                              client.Announcement = AnnouncementController::Create(client.GameConfig);
                          },
                          updateAnnouncement});
}

// OnLogin calls this once GameConfig and Player are set, because the login steps read them from
// the client.
void GameClient::CreateOrUpdateControllers() {
    for (const FeatureControllerEntry& entry : FeatureControllers()) entry.AtLogin(*this);
    UpdateTournamentEvents();
}

void GameClient::UpdateControllersAfterRefresh() {
    UpdateTournamentEvents();
    for (const FeatureControllerEntry& entry : FeatureControllers())
        if (entry.AtRefresh) entry.AtRefresh(*this);
}

void GameClient::UpdateTournamentEvents() {
    if (auto* events = EventControllers()) events->UpdateTournamentEvents(*this);
}

// An unknown display id gives an empty string, so a caller that needs visible text must supply its
// own.
std::string GameClient::LobbyDisplayName(const std::string& displayId) const {
    const Ref<LobbyDisplayConfig> display = LobbyDisplayConfig::GetConfig(displayId);
    return display ? display->LobbyName() : std::string();
}

std::string GameClient::LocalizedChallengeBossName(int seat) const {
    const auto* events = EventControllers();
    return events ? events->LocalizedChallengeBossName(*this, seat) : std::string();
}

}  // namespace Vantrel::Kestova
