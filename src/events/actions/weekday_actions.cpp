// Flow actions of the weekday championship.
#include "client/game_client.h"
#include "events/register.h"
#include "events/weekday_champion_controller.h"
#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Action {
namespace {

class GetWeekdayChampionLobbyId final : public InstantAction {
    Var<std::string> lobbyType;
    Var<int> lobbyId;

    void Describe(Fields& f) override { f("lobbyType", lobbyType)("lobbyId", lobbyId); }
    // Without a client, a weekday controller or an entry for the type, nothing is written and
    // lobbyId keeps the value it had. A graph can therefore only tell a miss by the value it put
    // there beforehand.
    void Work() override {
        const auto weekday = GameClient::Current ? GameClient::Current->WeekdayChampion : nullptr;
        if (const auto* info = weekday ? weekday->WeekdayChampLobbies.Find(*lobbyType) : nullptr)
            lobbyId = info->lobbyId;
    }
};

}  // namespace

void RegisterWeekdayActions(Registry& registry) { registry.Add<GetWeekdayChampionLobbyId>(); }

}  // namespace Vantrel::Kestova::Action
