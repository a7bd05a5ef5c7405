#include "client/result_rules.h"

#include "client/lobby_configs.h"
#include "core/model/lobby.h"

namespace Vantrel::Kestova {
namespace {

constexpr std::string_view kPrivateRoom = "PRIVATE_ROOM";
constexpr std::string_view kBossChallenge = "BOSS_CHALLENGE";
constexpr std::string_view kLesson = "TUTORIAL";

std::string DisplayName(const std::shared_ptr<model::Lobby>& lobby) {
    const Ref<LobbyDisplayConfig> display = lobby ? LobbyDisplayConfig::GetConfig(lobby->lobbyDisplayID) : nullptr;
    return display ? display->LobbyName() : std::string();
}

int64_t MinimumChips(const std::shared_ptr<model::Lobby>& lobby) {
    return lobby && lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
}

}  // namespace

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
        if (lobby && lobby != from && MinimumChips(lobby) <= newChips && MinimumChips(lobby) < MinimumChips(from) &&
            (!to || MinimumChips(lobby) > MinimumChips(to)))
            to = lobby;
    }
    LobbyDemotion demotion{DisplayName(from), DisplayName(to)};
    if (demotion.to.empty() || demotion.to == demotion.from) return std::nullopt;
    return demotion;
}

}  // namespace Vantrel::Kestova
