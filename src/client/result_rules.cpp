/*
 * Decides what a match result may show, from the table, the lobbies and the new balance alone. The
 * functions keep no state; FindLobbyDemotion picks a lower lobby by its minimum chips, then
 * compares display names.
 */
#include "client/result_rules.h"

#include "client/lobby_configs.h"
#include "core/model/lobby.h"
#include "core/model/table.h"

namespace Vantrel::Kestova {
namespace {

constexpr std::string_view kPrivateRoom = "PRIVATE_ROOM";
constexpr std::string_view kBossChallenge = "BOSS_CHALLENGE";
constexpr std::string_view kLesson = "TUTORIAL";

std::string DisplayName(const std::shared_ptr<model::Lobby>& lobby) {
    // A missing lobby or configuration gives an empty name, which FindLobbyDemotion takes as no
    // demotion.
    const Ref<LobbyDisplayConfig> display = lobby ? LobbyDisplayConfig::GetConfig(lobby->lobbyDisplayID) : nullptr;
    return display ? display->LobbyName() : std::string();
}

int64_t MinimumChips(const std::shared_ptr<model::Lobby>& lobby) {
    // A lobby without requirements counts as asking for 0 chips.
    return lobby && lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
}

}  // namespace

std::shared_ptr<model::TablePlayer> SeatedPlayer(const model::Table& table, int seat) {
    std::shared_ptr<model::TablePlayer> seated;
    for (const auto& [number, player] : table.tablePlayers) {
        // Should two entries claim the same seat, the later one wins.
        if (player && player->playerSeat == seat) seated = player;
    }
    return seated;
}

bool OffersReplay(const model::Table& table, const model::TablePlayer* player) {
    const bool privateRoom = table.tableLobby && table.tableLobby->lobbyType == model::Lobby::LobbyType::PRIVATE_ROOM;
    const bool attempt = player && (player->playerAttemptingWeekdayChampion || player->playerAttemptingBaWang);
    return !privateRoom && !attempt;
}

std::optional<LobbyDemotion> FindLobbyDemotion(std::string_view matchLobbyType,
                                               const OrderedMap<int, std::shared_ptr<model::Lobby>>* lobbies,
                                               int played, int64_t newChips) {
    if (matchLobbyType == kPrivateRoom || matchLobbyType == kBossChallenge || matchLobbyType == kLesson)
        return std::nullopt;
    if (!lobbies || lobbies->size() < 2) return std::nullopt;
    const auto from = lobbies->ValueOr(played);
    if (!from || newChips >= MinimumChips(from)) return std::nullopt;
    // The richest lobby of the type that the chips still reach, in the stored order.
    std::shared_ptr<model::Lobby> to;
    for (const auto& [number, lobby] : *lobbies) {
        // With minimums of 0, 1000 and 5000, a player from the 5000 lobby holding 1200 goes to the
        // 1000 one. Of equal minimums the first stays chosen, as only a greater one replaces it.
        if (lobby && lobby != from && MinimumChips(lobby) <= newChips && MinimumChips(lobby) < MinimumChips(from) &&
            (!to || MinimumChips(lobby) > MinimumChips(to)))
            to = lobby;
    }
    LobbyDemotion demotion{DisplayName(from), DisplayName(to)};
    // The name is also empty when no lobby was found, so that case ends here too.
    if (demotion.to.empty() || demotion.to == demotion.from) return std::nullopt;
    return demotion;
}

}  // namespace Vantrel::Kestova
