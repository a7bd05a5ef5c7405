#include "events/event_controllers_plug.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "events/bawang_controller.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/event_mode_controller.h"
#include "events/leaderboard_controller.h"
#include "events/private_room_controller.h"
#include "events/weekday_champion_controller.h"
#include "platform/base/log.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {

void EventControllersPlug::CreateLeaderboard(GameClient& client) {
    if (!client.Leaderboard) client.Leaderboard = LeaderboardController::Create(&client);
    if (client.Leaderboard) client.Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
}

void EventControllersPlug::WarmLeaderboards(GameClient& client) {
    constexpr int kRatingBoardLength = 99;
    if (!client.Leaderboard) return;
    client.Leaderboard->GetLeaderboardData(model::RummyLeaderboard::LeaderboardType::LEADERBOARD_PLAYER_RATING,
                                           kRatingBoardLength, 0, nullptr, nullptr, false, false, false, false);
    client.Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
}

std::string EventControllersPlug::LocalizedChallengeBossName(const GameClient& client, int seat) const {
    if (!client.BossChallenge || !client.BossChallenge->BossChallengeAssetConfig()) return {};
    const std::string& key = client.BossChallenge->BossChallengeAssetConfig()->GetBossDataBySeat(seat).bossName;
    return key.empty() ? std::string() : Localizable::Localize(key);
}

namespace {

/// Made at the first login, and handed each later login's configuration. `creating` is logged before the making.
template <class Controller>
void CreateOrUpdate(Ref<Controller>& controller, const GameClient& client, const Ref<IPlayerController>& player,
                    std::string_view creating = {}) {
    if (!controller) {
        if (!creating.empty()) Log::Warning("{}", creating);
        controller = Controller::Create(client.GameConfig, player);
    } else {
        controller->UpdateController(client.GameConfig);
    }
}

}  // namespace

void EventControllersPlug::CreateOrUpdateControllers(GameClient& client) {
    const Ref<IPlayerController> player = client.Player;
    CreateOrUpdate(client.BossBattle, client, player, "Creating boss battle controller");
    CreateOrUpdate(client.BossChallenge, client, player, "Creating boss Challenge controller");
    CreateOrUpdate(client.WeekdayChampion, client, player);
    CreateOrUpdate(client.Bawang, client, player);
    CreateOrUpdate(client.PrivateRoom, client, player);
}

void EventControllersPlug::UpdateTournamentEvents(GameClient& client) {
    const auto& config = client.GameConfig;
    if (!config || !config->configEvent) return;
    for (const auto& [key, event] : config->configEvent->configEvents) {
        if (key.find("TOURNAMENT") != std::string::npos && key.find("LEADERBOARD") == std::string::npos)
            client.EventModes[key] = Logic::EventModeController::Create(event);
    }
    for (const char* name : {"WEEKDAY_CHAMPION_WEEK", "BAWANG", "BOSS", "BOSS_CHALLENGE"})
        client.EventModes[name] = Logic::EventModeController::Create(config->configEvent->GetEvent(name));

    if (client.WeekdayChampion)
        client.WeekdayChampion->EventModeController = client.EventModes["WEEKDAY_CHAMPION_WEEK"];
    if (client.Bawang) client.Bawang->EventModeController = client.EventModes["BAWANG"];
    if (client.BossBattle) client.BossBattle->EventModeController = client.EventModes["BOSS"];
    if (client.BossChallenge) client.BossChallenge->EventModeController = client.EventModes["BOSS_CHALLENGE"];
}

void EventControllersPlug::UpdateAfterRefresh(GameClient& client) {
    if (client.WeekdayChampion) client.WeekdayChampion->UpdateController(client.GameConfig);
}

}  // namespace Vantrel::Kestova
