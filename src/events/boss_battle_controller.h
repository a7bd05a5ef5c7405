// The boss battle: a boss with a level and hit points joins lobby matches as a seat, and the chips it loses are the
// player's damage. The server keeps the player's boss level and the boss's hit points; this mirrors them.
#pragma once

#include "core/net/messages_fwd.h"
#include "events/boss_assets.h"
#include "events/boss_controller_base.h"

namespace Vantrel::model {
struct ResponseClaimBossReward;
}

namespace Vantrel::Kestova {

enum class BossBattleEventState : int32_t { UNAVAILABLE = 0, START = 1, OPEN = 2, CLOSE = 3, END = 4 };

struct BossBattleResult : BossDamage {};
struct PostBossStruct : PostBossChanges {};

class BossBattleController final : public BossControllerBase {
public:
    using BossClaimRewardSuccess = Signal<const std::shared_ptr<model::ResponseClaimBossReward>&>;
    using BossClaimRewardError = Signal<const std::string&>;

    BossBattleController();

    /// Null, after a warning, without both. The node "BossBattle Controller" goes under the game client's.
    static Ref<BossBattleController> Create(const std::shared_ptr<model::GameConfig>& config,
                                            const Ref<IPlayerController>& player);

    [[nodiscard]] BossBattleEventState BossEventState() const {
        return static_cast<BossBattleEventState>(window_.state);
    }
    [[nodiscard]] bool IsBossEventInteractable() const { return window_.interactable; }
    [[nodiscard]] DateTime BossEventStartTime() const { return window_.startTime; }
    [[nodiscard]] DateTime BossEventOpenTime() const { return window_.openTime; }
    [[nodiscard]] DateTime BossEventCloseTime() const { return window_.closeTime; }
    [[nodiscard]] DateTime BossEventEndTime() const { return window_.endTime; }
    [[nodiscard]] int64_t CurrentBossMaxHealth() const { return maxHealth_; }
    [[nodiscard]] int64_t CurrentBossCurrentHealth() const { return currentHealth_; }
    /// 100 or more, while the event is open, announces the boss.
    [[nodiscard]] int BossSpawnGauge() const { return spawnGauge_; }
    /// The next level whose reward is still to be earned.
    [[nodiscard]] int ClaimableBossLevel() const { return claimableLevel_; }
    /// The current level's rewards, as the configuration has them.
    [[nodiscard]] const model::CurrencyList& ClaimableRewards() const { return claimableRewards_; }
    /// Per currency, the first reward of every level below the claimable one.
    [[nodiscard]] const model::CurrencyList& CumulatedClaimedRewards() const { return claimedRewards_; }
    [[nodiscard]] const Ref<Kestova::BossAssetConfig>& BossAssetConfig() const { return assetConfig_; }
    [[nodiscard]] const std::shared_ptr<model::LeaderboardPlayer>& BossPlayer() const { return leaderboardPlayer_; }

    void GetBossAssetConfig(bool themed);
    /// The damage of the current match, from its result data.
    [[nodiscard]] std::optional<BossBattleResult> GetBossBattleResult() const;
    [[nodiscard]] std::optional<BossBattleResult> GetBossBattleResult(const Match::ResultScreenInfoStruct& info) const;
    [[nodiscard]] std::optional<BossBattleResult> CalculateBossDamage(const Match::ResultScreenInfoStruct& info) const;
    [[nodiscard]] bool IsLastBossDefeated() const;
    /// The amounts of the first entry of that currency; 0 without one.
    [[nodiscard]] int64_t GetCumulatedClaimedReward(model::GameCurrency::CurrencyType type) const;
    [[nodiscard]] int64_t GetTotalReward(model::GameCurrency::CurrencyType type) const;
    /// The top 50 and `count` rows around the player.
    void RequestBossLeaderboard(LeaderboardType type, int count, bool forceUpdate, LeaderboardSuccess onSuccess,
                                ErrorHandler onFailure);
    /// Cached, then handed on, once the boss board has answered; `onFailure` when it cannot answer.
    void GetPostBossChanges(std::function<void(const PostBossStruct&)> callback,
                            std::function<void()> onFailure = nullptr);
    [[nodiscard]] const std::optional<PostBossStruct>& GetCachedPostBossChanges() const {
        return cachedPostBossChanges;
    }
    /// False, and the error event, when the request cannot be sent.
    bool RequestClaimBossReward();
    [[nodiscard]] static bool IsNextBattleBossGuaranteed() { return false; }

    BossClaimRewardSuccess OnBossClaimSuccessEvent;  ///< null for a reply of another class
    BossClaimRewardError OnBossClaimErrorEvent;

private:
    void OnPlayerUpdate() override;
    void LoadAssetConfig(bool themed) override { GetBossAssetConfig(themed); }
    [[nodiscard]] std::string EventLogName(int season) const override;
    [[nodiscard]] std::vector<Level> Levels() const override;

    int64_t maxHealth_ = 0;
    int64_t currentHealth_ = 0;
    int spawnGauge_ = 0;
    int claimableLevel_ = 0;
    model::CurrencyList claimableRewards_;
    model::CurrencyList claimedRewards_ = kPresent;
    Ref<Kestova::BossAssetConfig> assetConfig_;
    std::optional<PostBossStruct> cachedPostBossChanges;
};

}  // namespace Vantrel::Kestova
