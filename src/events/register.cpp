#include "events/register.h"

#include "events/event_controllers_plug.h"
#include "events/leaderboard_controller.h"
#include "events/tournament_assets.h"
#include "events/tournament_controller.h"
#include "events/weekday_champion_controller.h"
#include "platform/base/registry.h"

namespace Vantrel::Kestova {

void RegisterEvents(Registry& registry) {
    registry.Add<LeaderboardController>("LeaderboardController")
        .Add<TournamentController>("TournamentController")
        .Add<WeekdayChampionController>("WeekdayChampionController")
        .Add<TournamentAssetConfig>("TournamentAssetConfig")
        .Add<TournamentScriptable>("TournamentScriptable");
    Action::RegisterEventActions(registry);
    Action::RegisterWeekdayActions(registry);
    PlugEventControllers(std::make_shared<EventControllersPlug>());
}

}  // namespace Vantrel::Kestova
