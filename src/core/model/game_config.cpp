#include "core/model/game_config.h"

#include "core/codec/json_util.h"
#include "core/pool/dictionary_extensions.h"

namespace Vantrel::model {
namespace {

using DictionaryExtensions::CeilingEntry;
using DictionaryExtensions::FloorEntry;
using DictionaryUtil::NotDefault;

// In these tables an entry of key 0 and value 0 counts as none: the server's prices are laid out with that in mind.
template <class Key>
int64_t FloorOrCeiling(const OrderedMap<Key, int64_t>& table, Key key, int64_t otherwise) {
    if (const auto floor = FloorEntry(table, key); NotDefault(floor)) return floor.second;
    if (const auto ceiling = CeilingEntry(table, key); NotDefault(ceiling)) return ceiling.second;
    return otherwise;
}

int64_t FloorOrFirst(const OrderedMap<int, int64_t>& table, int key, int64_t otherwise) {
    if (const auto floor = FloorEntry(table, key); NotDefault(floor)) return floor.second;
    return table.empty() ? otherwise : table.front().second;
}

}  // namespace

std::shared_ptr<GameConfig> GameConfig::FromData(std::string_view gameConfigData) {
    return JsonUtil::DecompressJson<GameConfig>(gameConfigData);
}

std::shared_ptr<Lobby> ConfigLobby::GetLobby(Lobby::LobbyType type, int lobbyNum) const {
    return DictionaryUtil::ChainGet(configLobbyMap, std::string(NameOf(type)), lobbyNum);
}

bool ConfigLobby::CanAttemptWeekdayChampion(std::string_view lobbyType) const {
    return configAttemptWeekdayChampionGemCosts.ValueOr(lobbyType).HasValue();
}

int64_t ConfigLobby::GetAttemptWeekdayChampionGemCost(std::string_view lobbyType, int attempts) const {
    const auto prices = configAttemptWeekdayChampionGemCosts.ValueOr(lobbyType);
    const int64_t cycle = DictionaryExtensions::LastKey(prices) + int64_t{1};
    if (attempts > 0 && configWeekdayChampionCostResets && cycle != 0) attempts = static_cast<int>(attempts % cycle);
    return FloorOrFirst(prices, attempts, 0);
}

bool ConfigLobby::IsPrivateRoomOnMaintenance(DateTime now) const {
    return configPrivateRoomMaintenanceCountdown && configPrivateRoomMaintenanceCountdown->IsCountdownOngoing(now);
}

int64_t ConfigCurrency::GetRenameGemCost(int renameCount) const {
    return FloorOrFirst(configRenameGemCosts, renameCount, -1);
}

std::shared_ptr<ConfigRank::RankProperties> ConfigRank::GetRankProperties(int64_t rank) const {
    return FloorEntry(configRankProperties, rank).second;
}

bool ConfigEvent::IsEventOngoing(std::string_view eventType, DateTime now) const {
    const auto event = GetEvent(eventType);
    return event && event->IsEventOngoing(now);
}

bool ConfigEvent::IsEventOpen(std::string_view eventType, DateTime now) const {
    const auto event = GetEvent(eventType);
    return event && event->IsEventOpen(now);
}

int64_t ConfigSmallMary::GetPaidSpinGemCost(int dailyPaidSpinCount) const {
    return FloorOrCeiling(configSmallMaryDailyPaidSpinGemCosts, dailyPaidSpinCount, -1);
}

int64_t ConfigSmallMary::SlotProperties::GetLevelRewardAmount(int64_t level) const {
    return FloorOrCeiling(levelRewardAmounts, level, 0);
}

std::shared_ptr<ConfigAchievement::AchievementTierProperties> ConfigAchievement::AchievementProperties::GetNextTier(
    int tiersClaimed) const {
    return tiersClaimed >= 0 && tiersClaimed < std::ssize(achievementTiers) ? achievementTiers[tiersClaimed] : nullptr;
}

DateRange ConfigLoginReward::LoginRewardGroupProperties::GetFullDateRange() const {
    return loginRewardCountdown ? loginRewardCountdown->GetFullDateRange() : DateRange({}, DateTime::MinValue());
}

int ConfigLoginReward::LoginRewardGroupProperties::GetCurrentRecurrence(DateTime now) const {
    return GetFullDateRange().IsWithinRange(now) ? loginRewardCountdown->GetRecurrence(now) + 1 : -1;
}

CurrencyList ConfigLoginReward::LoginRewardGroupProperties::GetRewards(int recurrence, int sequence) const {
    if (recurrence <= 0 || recurrence > GetRecurCount()) return {};
    return GetRewards(loginRewardsSequential ? sequence : recurrence);
}

std::shared_ptr<ConfigBoss::BossProperties> ConfigBoss::GetBossProperties(int level) const {
    return CeilingEntry(configBossProperties, level).second;
}

std::shared_ptr<ConfigBoss::BossChallengeProperties> ConfigBoss::GetBossChallengeProperties(int level) const {
    return CeilingEntry(configBossChallengeProperties, level).second;
}

}  // namespace Vantrel::model
