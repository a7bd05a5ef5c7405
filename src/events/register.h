// The event controllers' components, assets and flow actions, for content files; and their plug into the client.
#pragma once

namespace Vantrel {
class Registry;
}

namespace Vantrel::Kestova {

/// Also plugs the event controllers into the game client.
void RegisterEvents(Registry& registry);

/// One for each file of actions/; `RegisterEvents` calls them all.
namespace Action {
void RegisterBawangActions(Registry& registry);
void RegisterBossActions(Registry& registry);
void RegisterEventActions(Registry& registry);
void RegisterPrivateRoomActions(Registry& registry);
void RegisterSkinActions(Registry& registry);
void RegisterWeekdayActions(Registry& registry);
}  // namespace Action

}  // namespace Vantrel::Kestova
