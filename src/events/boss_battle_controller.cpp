/*
 * Mirrors the player's boss record, works out the damage of a match and claims rewards. A player
 * update refreshes the event window first, then copies level, hit points and gauge, and rebuilds
 * the level's maximum and reward lists when the level has changed. The damage methods read this
 * mirrored state, so their answer depends on whether the record has been updated since the match.
 * Leaderboard calls go through the base class; a claim reports its outcome through two signals.
 */
#include "events/boss_battle_controller.h"

#include "client/controller_node.h"
#include "client/player_controller.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/request.h"
#include "match/base_match_controller.h"

namespace Vantrel::Kestova {
namespace {

/// The first entry of that currency, ignoring entries without one.
int64_t AmountOf(const model::CurrencyList& list, model::GameCurrency::CurrencyType type) {
    for (const auto& entry : list) {
        if (entry->currencyType == type) return entry->currencyAmount;
    }
    return 0;
}

}  // namespace

BossBattleController::BossBattleController() : BossControllerBase("BOSS", LeaderboardType::LEADERBOARD_BOSS, 50) {}

Ref<BossBattleController> BossBattleController::Create(const std::shared_ptr<model::GameConfig>& config,
                                                       const Ref<IPlayerController>& player) {
    return CreateControllerNode<BossBattleController>("BossBattle Controller", config, player);
}

std::string BossBattleController::EventLogName(int season) const { return fmt::format("BOSS_{}", season); }

std::vector<BossControllerBase::Level> BossBattleController::Levels() const {
    const auto* bosses = Bosses();
    return bosses ? LevelsOf(bosses->configBossProperties) : std::vector<Level>();
}

void BossBattleController::OnPlayerUpdate() {
    UpdateEventState();
    const auto& record = Record();
    if (!record) return;
    const int previousLevel = currentLevel_;
    currentLevel_ = record->playerBossLevel;
    currentHealth_ = record->playerBossHP;
    // With 3 as the last claimed level, level 4 becomes claimable, and the claimed sum covers the
    // keys below 4.
    claimableLevel_ = record->playerBossRewardClaimed + 1;
    spawnGauge_ = record->playerBossSpawnGauge;
    // The level's maximum and the reward lists follow the level only.
    if (currentLevel_ == previousLevel) return;

    // The record's level can lie outside the table, so it is clamped before the lookup: with 10
    // levels, 11 becomes 10.
    currentLevel_ = ClampLevel(currentLevel_);
    const auto properties = Bosses() ? Bosses()->GetBossProperties(currentLevel_) : nullptr;
    if (!properties) return CloseForMissingLevel();
    maxHealth_ = properties->bossHP;
    claimableRewards_ = properties->bossRewards;
    claimedRewards_ = SumFirstRewards(claimableLevel_);
}

void BossBattleController::GetBossAssetConfig(bool themed) {
    LookUpAssetConfig<Kestova::BossAssetConfig>(&Kestova::BossAssetConfig::GetBossConfig, themed, assetConfig_,
                                                "Default Boss Assets Used", "Boss Default Asset Config Missing");
}

std::optional<BossBattleResult> BossBattleController::GetBossBattleResult() const {
    const auto match = Match::AbBaseMatchController::Current;
    return match ? GetBossBattleResult(match->CreateResultInfo()) : std::nullopt;
}

std::optional<BossBattleResult> BossBattleController::GetBossBattleResult(
    const Match::ResultScreenInfoStruct& info) const {
    return CalculateBossDamage(info);
}

std::optional<BossBattleResult> BossBattleController::CalculateBossDamage(
    const Match::ResultScreenInfoStruct& info) const {
    const auto damage = BaseDamage(info);
    if (!damage) return std::nullopt;
    BossBattleResult result{*damage};
    // The record has moved on to the next level: this boss fell.
    const bool defeated = info.boss->finalChangeInBalance < 0 && info.humanPlayer.matchPlayerBossLevel != currentLevel_;
    // Once the level has moved on, currentHealth_ no longer describes the boss of this match. A
    // match played at level 3 that cost the boss chips gives 0 if the record now says 4, and the
    // mirrored hit points if it still says 3.
    result.remainingHp = defeated ? 0 : currentHealth_;
    return result;
}

// Relies on level keys that run from 1 without gaps, because currentLevel_ is clamped to the
// number of levels while maxLevel_ is the last key.
bool BossBattleController::IsLastBossDefeated() const { return currentLevel_ == maxLevel_ && currentHealth_ == 0; }

// SumFirstRewards merges equal currencies into one entry, so the first match holds the whole sum.
int64_t BossBattleController::GetCumulatedClaimedReward(model::GameCurrency::CurrencyType type) const {
    return AmountOf(claimedRewards_, type);
}

int64_t BossBattleController::GetTotalReward(model::GameCurrency::CurrencyType type) const {
    return AmountOf(totalRewards_, type);
}

void BossBattleController::RequestBossLeaderboard(LeaderboardType type, int count, bool forceUpdate,
                                                  LeaderboardSuccess onSuccess, ErrorHandler onFailure) {
    RequestLeaderboard(type, count, forceUpdate, std::move(onSuccess), std::move(onFailure));
}

void BossBattleController::GetPostBossChanges(std::function<void(const PostBossStruct&)> callback,
                                              std::function<void()> onFailure) {
    RequestPostChanges(
        [this, callback = std::move(callback)](const PostBossChanges& changes) {
            // The cache is filled before the callback runs, so the callback can already read it
            // there, and it is filled even without a callback.
            cachedPostBossChanges = PostBossStruct{changes};
            if (callback) callback(*cachedPostBossChanges);
        },
        std::move(onFailure));
}

// The return value only tells whether the request went out; the server's answer arrives later
// through the events. When sending fails, the error event is raised before this returns, so
// listeners must be connected beforehand.
bool BossBattleController::RequestClaimBossReward() {
    const bool sent = SendRequest(
        this, std::make_shared<model::RequestClaimBossReward>(),
        [this](const ResponsePtr& reply) {
            OnBossClaimSuccessEvent.Raise(model::As<model::ResponseClaimBossReward>(reply));
        },
        [this](const std::string& error) { OnBossClaimErrorEvent.Raise(error); });
    if (!sent) OnBossClaimErrorEvent.Raise(kCannotSendRequest);
    return sent;
}

}  // namespace Vantrel::Kestova
