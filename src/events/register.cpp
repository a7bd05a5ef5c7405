/*
 * Fills the caller's registry with the event components and assets, lets one function per action
 * group add its flow actions, and last plugs the event controllers into the client and adds them
 * as feature controllers.
 */
#include "events/register.h"

#include "events/bawang_controller.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/event_controllers_plug.h"
#include "events/leaderboard_controller.h"
#include "events/private_room_controller.h"
#include "events/tournament_assets.h"
#include "events/tournament_controller.h"
#include "events/weekday_champion_controller.h"
#include "platform/base/registry.h"

namespace Vantrel::Kestova {

// The registry is used only during this call and is passed on by reference to each action group. A
// new controller or asset class of these events gets its own `Add` here.
void RegisterEvents(Registry& registry) {
    registry.Add<LeaderboardController>()
        .Add<TournamentController>()
        .Add<WeekdayChampionController>()
        .Add<TournamentAssetConfig>()
        .Add<TournamentScriptable>();
    registry.Add<BawangController>().Add<BawangScriptable>();
    registry.Add<BossBattleController>().Add<BossChallengeController>();
    registry.Add<PrivateRoomController>();
    registry.Add<BossAssetConfig>().Add<BossScriptable>();
    registry.Add<BossChallengeAssetConfig>();
    registry.Add<BossChallengeScriptable>();
    Action::RegisterBawangActions(registry);
    Action::RegisterBossActions(registry);
    Action::RegisterEventActions(registry);
    Action::RegisterPrivateRoomActions(registry);
    Action::RegisterSkinActions(registry);
    Action::RegisterWeekdayActions(registry);
    // The plug is handed over as a shared pointer; nothing here keeps a copy of it.
    PlugEventControllers(std::make_shared<EventControllersPlug>());
    AddEventFeatureControllers();
}

}  // namespace Vantrel::Kestova
