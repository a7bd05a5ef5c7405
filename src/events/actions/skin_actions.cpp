// The flow action that dresses the table of an event's lobby: its background and its music.
#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "core/model/table.h"
#include "events/event_mode_controller.h"
#include "events/register.h"
#include "match/match_controller.h"
#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Action {
namespace {

/// Leaves the graph's defaults, those of ordinary lobbies, for what the event's configuration does not name.
class SetGameSkins final : public InstantAction {
    Var<std::string> tableBackground, tableBGM;

    void Describe(Fields& f) override { f("tableBackground", tableBackground)("tableBGM", tableBGM); }
    void Work() override { Apply(); }
    void Apply() {
        const Ref<GameClient>& client = GameClient::Current;
        const auto table = client && client->MatchController ? client->MatchController->Table() : nullptr;
        if (!table || !table->tableLobby || !table->tableLobby->lobbyType) return;
        const auto* mode = client->EventModes.Find(std::string(NameOf(*table->tableLobby->lobbyType)));
        const Ref<AssetConfig> config = mode && *mode ? (*mode)->EventAssetConfig() : nullptr;
        if (!config) return;
        if (!config->BGMEventName().empty()) tableBGM = config->BGMEventName();
        if (!config->BackgroundName().empty()) tableBackground = config->BackgroundName();
    }
};

}  // namespace

void RegisterSkinActions(Registry& registry) { registry.Add<SetGameSkins>(); }

}  // namespace Vantrel::Kestova::Action
