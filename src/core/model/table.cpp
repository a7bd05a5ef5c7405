/*
 * Finds the players at a table: an id is first turned into a seat through `tablePlayerSeats` and
 * the seat into a player through `tablePlayers`, while questions about the whole table scan the
 * seats.
 */
#include "core/model/table.h"

#include <algorithm>

#include "platform/device/device.h"

namespace Vantrel::model {

Table::Table(std::shared_ptr<Lobby> lobby) : _id(Device::NewGuid()), tableLobby(std::move(lobby)) {}

std::shared_ptr<TablePlayer> Table::GetTablePlayer(std::string_view playerID) const {
    const int* seat = tablePlayerSeats.Find(playerID);
    return seat ? tablePlayers.ValueOr(*seat) : nullptr;
}

// Gives the first boss in the order of the map, or null if no seat holds one.
std::shared_ptr<TablePlayer> Table::GetTableBossPlayer() const {
    for (const auto& [seat, seated] : tablePlayers) {
        if (seated->IsBoss()) return seated;
    }
    return nullptr;
}

bool Table::IsTablePlayerBoss(std::string_view playerID) const {
    const int* seat = tablePlayerSeats.Find(playerID);
    return seat && IsTablePlayerBoss(*seat);
}

bool Table::IsTablePlayerBoss(int seat) const {
    const auto seated = tablePlayers.ValueOr(seat);
    return seated && seated->IsBoss();
}

bool Table::HasWeekdayChampionAttempt() const {
    return std::any_of(tablePlayers.begin(), tablePlayers.end(),
                       [](const auto& seat) { return seat.second->playerAttemptingWeekdayChampion; });
}

}  // namespace Vantrel::model
