// What the result of a match offers and shows that the table and the configuration decide: whether Replay is offered,
// and the lobby that a balance has demoted a player to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace Vantrel::model {
struct Lobby;
struct Table;
struct TablePlayer;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

/// The table's player in that seat; none for an empty one.
[[nodiscard]] std::shared_ptr<model::TablePlayer> SeatedPlayer(const model::Table& table, int seat);

/// Replay, a table of the same lobby again, is offered at any table but a private room's, unless the player (none
/// when the seat is not known) attempted the weekday championship or the token mode with this match.
[[nodiscard]] bool OffersReplay(const model::Table& table, const model::TablePlayer* player);

/// The lobbies that a result shows a player as demoted from and to, by their display names.
struct LobbyDemotion {
    std::string from;
    std::string to;

    bool operator==(const LobbyDemotion&) const = default;
};

/// After a match of `matchLobbyType` started from the lobby numbered `played` among `lobbies` (the lobbies of its
/// type, in the configuration's order): a balance below the played lobby's minimum demotes the player to the richest
/// of the others whose minimum it reaches and that ask less than the played one, when the two are named apart. None
/// for a private room, a boss challenge or a lesson, for a type of fewer than two lobbies, or when the played lobby is
/// not among them.
[[nodiscard]] std::optional<LobbyDemotion> FindLobbyDemotion(
    std::string_view matchLobbyType, const OrderedMap<int, std::shared_ptr<model::Lobby>>* lobbies, int played,
    int64_t newChips);

}  // namespace Vantrel::Kestova
