/*
 * Works out which chip boosts a lobby offers and at what price, and recalls the last pick.
 * `FindWinBoostRush` sets the time against the end of the lobby's event, `ChipBoostPrices` picks
 * the price map from that result, and `ChipBoostOffers` turns a map into a list of offers.
 * `RememberedChipBoost` is separate and works on device preferences.
 */
#include "client/chip_boost.h"

#include <algorithm>

#include "core/model/config_play.h"
#include "core/model/event.h"
#include "core/model/game_config.h"
#include "core/model/lobby.h"
#include "platform/device/preferences.h"

namespace Vantrel::Kestova {
namespace {

// The cast drops any fraction: 1500.9 becomes 1500.
int64_t WholeMilliseconds(TimeSpan span) { return static_cast<int64_t>(span.TotalMilliseconds()); }

}  // namespace

WinBoostRush FindWinBoostRush(const model::Lobby& lobby, const model::GameConfig* config, DateTime now) {
    if (lobby.lobbyEventType.empty() || !lobby.lobbyFrenzyChipBoostGemCosts.HasValue() ||
        lobby.lobbyFrenzyMillisBeforeClose < 1 || !config || !config->configEvent)
        return {};
    const auto event = config->configEvent->GetEvent(lobby.lobbyEventType);
    if (!event) return {};
    const auto window = event->GetNextEventDateRange(now);
    if (!window || !window->close || !event->IsEventOngoing(now)) return {};
    // For a close at 20:00 and 600,000 ms, the rush starts at 19:50. At 19:45 there are 300,000 ms
    // to the start; at 19:55 it is on, with 300,000 ms to the end.
    const DateTime rushStart =
        *window->close - TimeSpan::FromMilliseconds(static_cast<double>(lobby.lobbyFrenzyMillisBeforeClose));
    if (now >= rushStart) return {.on = true, .millisToEnd = WholeMilliseconds(*window->close - now)};
    return {.millisToStart = WholeMilliseconds(rushStart - now)};
}

const WireMap<int, int64_t>& ChipBoostPrices(const model::Lobby& lobby, const WinBoostRush& rush) {
    return rush.on ? lobby.lobbyFrenzyChipBoostGemCosts : lobby.lobbyChipBoostGemCosts;
}

std::vector<ChipBoostOffer> ChipBoostOffers(const WireMap<int, int64_t>& prices, bool rush, int64_t tokens) {
    int largest = -1;
    for (const auto& [percent, price] : prices) largest = std::max(largest, percent);
    // A token changes the whole list: the largest boost becomes the token's, and the others are
    // shown disabled.
    const bool byToken = tokens > 0 && !prices.empty();
    std::vector<ChipBoostOffer> offers;
    int position = 0;
    for (const auto& [percent, price] : prices) {
        // Counted before the skip, so an index is the boost's place in the full map, starting at
        // 1.
        ++position;
        if (byToken && percent == largest) continue;
        ChipBoostOffer offer{.choice = {percent, position}, .enabled = !byToken};
        // In a rush the largest boost gets this tier whatever its price; elsewhere a price of 0
        // leaves the default tier.
        if (!byToken && rush && percent == largest) {
            offer.tier = ChipBoostTier::Rush;
            offer.gemCost = offer.label = price;
        } else if (price > 0) {
            offer.tier = ChipBoostTier::Gem;
            offer.gemCost = offer.label = price;
        }
        offers.push_back(offer);
    }
    if (byToken) {
        // With boosts 10, 20 and 50 and one token, 10 and 20 come first, then 50 with index 3 and
        // label 1.
        offers.push_back({.tier = rush ? ChipBoostTier::TokenRush : ChipBoostTier::Token,
                          .choice = {largest, static_cast<int>(prices.size())},
                          .label = 1});
    }
    return offers;
}

std::optional<ChipBoostChoice> RememberedChipBoost::For(const PickedLobby& lobby) {
    // Type and id must both match the stored lobby.
    if (LastLobby() != lobby) return std::nullopt;
    return ChipBoostChoice{Preferences::GetInt(kSavedBoost), Preferences::GetInt(kSavedIndex)};
}

PickedLobby RememberedChipBoost::LastLobby() {
    return {Preferences::GetString(kCachedLobbyType), Preferences::GetInt(kCachedLobbyId)};
}

// Only one pick is kept, so remembering another lobby replaces it.
void RememberedChipBoost::Remember(const PickedLobby& lobby, ChipBoostChoice choice) {
    Preferences::SetInt(kSavedBoost, choice.chipBoost);
    Preferences::SetInt(kSavedIndex, choice.chipBoostIndex);
    Preferences::SetInt(kCachedLobbyId, lobby.lobbyId);
    Preferences::SetString(kCachedLobbyType, lobby.lobbyType);
}

}  // namespace Vantrel::Kestova
