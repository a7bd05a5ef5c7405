// The configuration's sections on where and when to play: lobbies, events, tournaments, bosses and leaderboards.
#pragma once

#include "core/model/event.h"
#include "core/model/lobby.h"
#include "core/model/message.h"

namespace Vantrel::model {

struct ConfigLobby : Section<ConfigLobby> {
    bool configMaxChipBoostNoStaminaCost = false;
    int64_t configTournamentMinLevel = 0;
    int64_t configWeekdayChampionMinLevel = 0;
    WireMap<std::string, WireMap<int, std::shared_ptr<Lobby>>> configLobbyMap;  ///< by type, then by number
    bool configWeekdayChampionCostResets = false;
    WireMap<std::string, WireMap<int, int64_t>>
        configAttemptWeekdayChampionGemCosts;  ///< by lobby type, then by attempts made
    std::shared_ptr<Countdown> configPrivateRoomMaintenanceCountdown;
    WireMap<std::string, std::shared_ptr<Pair<std::string, int>>> configLobbyByID;
    WireMap<int64_t, int> configLobbyNumByMinChips;

    [[nodiscard]] std::shared_ptr<Lobby> GetLobby(Lobby::LobbyType type, int lobbyNum) const;
    [[nodiscard]] bool CanAttemptWeekdayChampion(std::string_view lobbyType) const;
    /// The price of the next attempt after so many.
    [[nodiscard]] int64_t GetAttemptWeekdayChampionGemCost(std::string_view lobbyType, int attempts) const;
    [[nodiscard]] bool IsPrivateRoomOnMaintenance(DateTime now) const;
    void Describe(WireFields& f) override;
};

struct ConfigEvent : Section<ConfigEvent> {
    WireMap<std::string, std::shared_ptr<Event>> configEvents;

    [[nodiscard]] std::shared_ptr<Event> GetEvent(std::string_view eventType) const {
        return configEvents.ValueOr(eventType);
    }
    [[nodiscard]] bool IsEventOngoing(std::string_view eventType, DateTime now) const;
    [[nodiscard]] bool IsEventOpen(std::string_view eventType, DateTime now) const;
    void Describe(WireFields& f) override;
};

/// Rewards are by leaderboard name, and then by rank or by the score reached.
struct ConfigLeaderboard : Section<ConfigLeaderboard> {
    int configWinRateLeaderboardMinLobbyNum = 0;
    int configWinRateLeaderboardMinMatches = 0;
    WireMap<std::string, WireMap<int, CurrencyList>> configLeaderboardRankRewards;
    WireMap<std::string, WireMap<int64_t, CurrencyList>> configLeaderboardScoreRewards;

    void Describe(WireFields& f) override;
};

/// The tournaments, and the token mode ("BaWang").
struct ConfigTournament : Section<ConfigTournament> {
    int64_t configTournament18JokersStartingChips = 50000;
    int64_t configTournamentTileSwapStartingChips = 50000;
    int64_t configTournamentBombStartingChips = 50000;
    WireMap<int64_t, CurrencyList> configTournamentTileSwapMilestoneRewards;
    int64_t configBaWangChipsRequirement = 0;
    int64_t configBaWangTokenChipsRequirement = 0;
    int64_t configBaWangTokenChipsCost = 0;
    int64_t configBaWangTokensBought = 0;
    int64_t configBaWangMaxTokens = 0;
    int64_t configBaWangChipBoostWinTokens = 0;
    int64_t configBaWangWinTokens = 0;

    void Describe(WireFields& f) override;
};

struct ConfigBoss : Section<ConfigBoss> {
    struct BossProperties {
        int64_t bossHP = 0;
        CurrencyList bossRewards;

        void Describe(WireFields& f);
    };
    struct BossChallengeProperties {
        int64_t bossRequirement = 0;
        CurrencyList bossRewards;

        void Describe(WireFields& f);
    };

    int configBossSpawnRate = 0;
    std::shared_ptr<NumberRange<int64_t>> configBossSpawnGaugeFill;
    WireMap<int, std::shared_ptr<BossProperties>> configBossProperties;
    WireMap<int, std::shared_ptr<BossChallengeProperties>> configBossChallengeProperties;

    /// The entry of this level, or of the nearest above it.
    [[nodiscard]] std::shared_ptr<BossProperties> GetBossProperties(int level) const;
    [[nodiscard]] std::shared_ptr<BossChallengeProperties> GetBossChallengeProperties(int level) const;
    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model
