// The rules of the win boost that a player picks before a match: when the rush prices of an event's lobby apply,
// which prices the picker offers, and the choice that it remembers for the lobby where it was last started.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/record.h"
#include "platform/base/date_time.h"

namespace Vantrel::model {
struct GameConfig;
struct Lobby;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

/// Where the win boost rush of a lobby stands at a moment: on, due later in the event's current window, or neither.
struct WinBoostRush {
    bool on = false;
    /// While the rush is on, the whole milliseconds until the event closes; else -1.
    int64_t millisToEnd = -1;
    /// While the rush is due, the whole milliseconds until it begins; else -1.
    int64_t millisToStart = -1;
};

/// The rush of a lobby of an event that has rush prices and a lead time of at least a millisecond: it is on from that
/// lead time before the close of the event's next window up to the close, while the event is ongoing. A lobby of no
/// event, a configuration without that event, or a window without a close time has none.
[[nodiscard]] WinBoostRush FindWinBoostRush(const model::Lobby& lobby, const model::GameConfig* config, DateTime now);

/// The gem price of each boost (in per cent) that the picker offers for the lobby: the rush prices while it is on.
[[nodiscard]] const WireMap<int, int64_t>& ChipBoostPrices(const model::Lobby& lobby, const WinBoostRush& rush);

/// A started boost: its per cent, and its place in the lobby's price list counted from 1 (0 for no boost).
struct ChipBoostChoice {
    int chipBoost = 0;
    int chipBoostIndex = 0;

    bool operator==(const ChipBoostChoice&) const = default;
};

/// How the picker offers a boost; the kind decides its button.
enum class ChipBoostTier { Free, Gem, Rush, Token, TokenRush };

/// One boost of the picker.
struct ChipBoostOffer {
    ChipBoostTier tier = ChipBoostTier::Free;
    ChipBoostChoice choice;
    /// What starting with it costs in gems: nothing for a free boost or for one that a token pays for.
    int64_t gemCost = 0;
    /// The price that its button reads: 0 reads "Free"; a token's reads 1.
    int64_t label = 0;
    /// Whether it can be chosen: with a token, only the largest can.
    bool enabled = true;

    bool operator==(const ChipBoostOffer&) const = default;
};

/// The boosts of a price list, in the order of their buttons after the one of no boost. Without a token each entry
/// is offered at its price, at its place in the list: while the rush is on the largest as the rush's, else as free
/// when it costs nothing. With a token, which pays for the largest, the others come first and cannot be chosen, and
/// the largest comes last, at the place of the list's length, for no gems and with the label 1.
[[nodiscard]] std::vector<ChipBoostOffer> ChipBoostOffers(const WireMap<int, int64_t>& prices, bool rush,
                                                          int64_t tokens);

/// A lobby as the player picked it: its type's name and its number within the type.
struct PickedLobby {
    std::string lobbyType;
    int lobbyId = 0;

    bool operator==(const PickedLobby&) const = default;
};

/// What the picker remembers of its last start, in the preferences; the result reads the lobby too.
class RememberedChipBoost {
public:
    static constexpr std::string_view kSavedBoost = "chipBoost.selected.chipBoost",
                                      kSavedIndex = "chipBoost.selected.chipBoostIndex",
                                      kCachedLobbyId = "lobby.cached.lobbyId",
                                      kCachedLobbyType = "lobby.cached.lobbyType";

    /// The choice last started in exactly this lobby; none for any other, of its type or not.
    [[nodiscard]] static std::optional<ChipBoostChoice> For(const PickedLobby& lobby);
    /// The lobby of the last start; an empty type and number 0 before the first.
    [[nodiscard]] static PickedLobby LastLobby();
    static void Remember(const PickedLobby& lobby, ChipBoostChoice choice);
};

}  // namespace Vantrel::Kestova
