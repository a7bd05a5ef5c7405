/*
 * Gives the private room screens one way to the game client's room controller and to the table it
 * keeps for a room; without a client both lookups give null.
 */
#include "ui/social/rooms/rooms_controller.h"

#include "client/game_client.h"
#include "events/private_room_controller.h"
#include "platform/base/log.h"

namespace Vantrel::Kestova::UI {

Ref<PrivateRoomController> Rooms() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->PrivateRoom : nullptr;
}

std::shared_ptr<model::Table> CachedTable(const std::string& roomCode, std::string_view screen) {
    const Ref<PrivateRoomController> rooms = Rooms();
    auto table = rooms ? rooms->GetTableDetails(roomCode) : nullptr;
    // The warning appears for a missing client as well as for an unknown room.
    if (!table) Log::Warning("{}: no table for room {}", screen, roomCode);
    return table;
}

}  // namespace Vantrel::Kestova::UI
