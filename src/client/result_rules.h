// What the result of a match shows that the configuration decides: the lobby that a balance has demoted a player to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace Vantrel::model {
struct Lobby;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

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
