/*
 * Registers the event controllers' features with the game client and links each configuration's
 * events to them. The link is an event mode: `UpdateTournamentEvents` has one made per event,
 * files it in `client.EventModes` by name, and hands four of them to the controllers that use
 * them. The modes live in a registry of their own, so the client and the controllers only hold
 * references. The remaining functions put questions to controllers that may not have been made
 * yet, so each checks for them first.
 */
#include "events/event_controllers_plug.h"

#include "client/controller_node.h"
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

void EventControllersPlug::WarmLeaderboards(GameClient& client) {
    constexpr int kRatingBoardLength = 99;
    // Neither request passes a callback, so nothing here waits for or handles the replies.
    if (!client.Leaderboard) return;
    client.Leaderboard->GetLeaderboardData(model::RummyLeaderboard::LeaderboardType::LEADERBOARD_PLAYER_RATING,
                                           kRatingBoardLength, 0, nullptr, nullptr, false, false, false, false);
    client.Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
}

std::string EventControllersPlug::LocalizedChallengeBossName(const GameClient& client, int seat) const {
    if (!client.BossChallenge || !client.BossChallenge->BossChallengeAssetConfig()) return {};
    // The boss name in the asset configuration is a localisation key. An empty key is not looked
    // up and gives an empty name, as does a missing controller or look.
    const std::string& key = client.BossChallenge->BossChallengeAssetConfig()->GetBossDataBySeat(seat).bossName;
    return key.empty() ? std::string() : Localizable::Localize(key);
}

void AddEventFeatureControllers() {
    AddFeatureController({"Leaderboard",
                          [](GameClient& client) {
                              // When this step runs again, the controller already there is kept
                              // and only the list of the richest players is asked for anew.
                              if (!client.Leaderboard) client.Leaderboard = LeaderboardController::Create(&client);
                              if (client.Leaderboard) client.Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
                          }},
                         "Shop");
    AddFeatureController(
        ConfiguredController("BossBattle", &GameClient::BossBattle, false, "Creating boss battle controller"));
    AddFeatureController(
        ConfiguredController("BossChallenge", &GameClient::BossChallenge, false, "Creating boss Challenge controller"));
    AddFeatureController(ConfiguredController("WeekdayChampion", &GameClient::WeekdayChampion, true));
    AddFeatureController(ConfiguredController("Bawang", &GameClient::Bawang, false));
    AddFeatureController(ConfiguredController("PrivateRoom", &GameClient::PrivateRoom, false));
}

void EventControllersPlug::UpdateTournamentEvents(GameClient& client) {
    static const WireMap<std::string, std::shared_ptr<model::Event>> kNoEvents;
    if (!client.GameConfig) return;
    // A configuration without events has none of the four: the controllers lose the modes of the last one.
    const model::ConfigEvent* events = client.GameConfig->configEvent.get();
    if (!events) Log::Warning("The configuration has no events: the event modes are unlinked");
    for (const auto& [key, event] : events ? events->configEvents : kNoEvents) {
        // Leaderboard entries can carry the tournament word too: "TOURNAMENT_A" gets a mode,
        // "LEADERBOARD_TOURNAMENT_A" does not.
        if (key.find("TOURNAMENT") != std::string::npos && key.find("LEADERBOARD") == std::string::npos)
            client.EventModes[key] = Logic::EventModeController::Create(event);
    }
    // A name without an event still gets its entry, set to null, which replaces the reference left
    // by an earlier configuration.
    for (const char* name : {"WEEKDAY_CHAMPION_WEEK", "BAWANG", "BOSS", "BOSS_CHALLENGE"})
        client.EventModes[name] = Logic::EventModeController::Create(events ? events->GetEvent(name) : nullptr);

    // The links come after both loops because they read the entries just written. A controller
    // that does not exist yet is passed over, and its mode stays in the map until the next call.
    if (client.WeekdayChampion)
        client.WeekdayChampion->EventModeController = client.EventModes["WEEKDAY_CHAMPION_WEEK"];
    if (client.Bawang) client.Bawang->EventModeController = client.EventModes["BAWANG"];
    if (client.BossBattle) client.BossBattle->EventModeController = client.EventModes["BOSS"];
    if (client.BossChallenge) client.BossChallenge->EventModeController = client.EventModes["BOSS_CHALLENGE"];
}

}  // namespace Vantrel::Kestova
