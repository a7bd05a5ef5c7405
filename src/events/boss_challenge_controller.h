// The boss challenge: matches against two bosses earn progress towards milestone levels, each with a reward. The
// player record carries the level, the progress and the challenge's end; the progress that the player last saw is kept
// in a preference, so that the pages can animate what changed since.
#pragma once

#include "events/boss_assets.h"
#include "events/boss_controller_base.h"

namespace Vantrel::Kestova {

enum class BossChallengeEventState : int32_t { UNAVAILABLE = 0, START = 1, OPEN = 2, CLOSE = 3, END = 4 };

struct BossChallengeResult : BossDamage {};
struct PostBossChallengeStruct : PostBossChanges {};

/// The progress last seen, as stored: {"level":…,"progress":…,"endDate":…}.
struct CachedBossChallengeProgress {
    int64_t level = 0;
    int64_t progress = 0;
    /// The challenge's end in ticks (100 ns since the start of year 1), or -1 without one.
    int64_t endDate = -1;

    CachedBossChallengeProgress() = default;
    CachedBossChallengeProgress(int64_t level, int64_t progress, int64_t endDate)
        : level(level), progress(progress), endDate(endDate) {}
    CachedBossChallengeProgress(int64_t level, int64_t progress, std::optional<DateTime> end);

    [[nodiscard]] std::string ToJson() const;
    /// None for a text that is no such record.
    [[nodiscard]] static std::optional<CachedBossChallengeProgress> FromJson(std::string_view text);
    /// The tick count of a date, or -1 without one.
    [[nodiscard]] static int64_t Ticks(std::optional<DateTime> date);
};

struct BossChallengeFinalRewardDetails {
    std::shared_ptr<model::GameCurrency> gameCurrency;
};

class BossChallengeController final : public BossControllerBase {
public:
    static constexpr const char* cacheKey = "boss.challenge.milestone.progress";

    BossChallengeController();

    /// Null, after a warning, without both. The node "Boss Challenge Controller" goes under the game client's.
    static Ref<BossChallengeController> Create(const std::shared_ptr<model::GameConfig>& config,
                                               const Ref<IPlayerController>& player);

    [[nodiscard]] BossChallengeEventState BossEventState() const {
        return static_cast<BossChallengeEventState>(window_.state);
    }
    [[nodiscard]] bool isBossChallengeEventInteractable() const { return window_.interactable; }
    [[nodiscard]] DateTime BossChallengeEventStartTime() const { return window_.startTime; }
    [[nodiscard]] DateTime BossChallengeEventOpenTime() const { return window_.openTime; }
    [[nodiscard]] DateTime BossChallengeEventCloseTime() const { return window_.closeTime; }
    [[nodiscard]] DateTime BossChallengeEventEndTime() const { return window_.endTime; }
    [[nodiscard]] const Ref<Kestova::BossChallengeAssetConfig>& BossChallengeAssetConfig() const {
        return assetConfig_;
    }
    [[nodiscard]] const std::shared_ptr<model::LeaderboardPlayer>& BossChallengePlayer() const {
        return leaderboardPlayer_;
    }
    /// Never filled here: the rank-result screen asks for fresh changes while it is empty.
    std::optional<PostBossChallengeStruct> cachedPostBossChallengeChanges;

    void GetBossChallengeAssetConfig(bool themed);
    [[nodiscard]] std::optional<BossChallengeResult> GetBossChallengeResult(
        const Match::ResultScreenInfoStruct& info) const;
    /// The challenge keeps no boss health: `remainingHp` is 0, and the level's values are the boss battle's.
    [[nodiscard]] std::optional<BossChallengeResult> CalculateBossDamage(
        const Match::ResultScreenInfoStruct& info) const;
    /// The top 5 and `count` rows around the player.
    void RequestBossChallengeLeaderboard(LeaderboardType type, int count, bool forceUpdate,
                                         LeaderboardSuccess onSuccess, ErrorHandler onFailure);
    /// Handed on, not cached, once the board has answered; `onFailure` when it cannot answer.
    void GetPostBossChanges(std::function<void(const PostBossChallengeStruct&)> callback,
                            std::function<void()> onFailure = nullptr);
    [[nodiscard]] const std::optional<PostBossChallengeStruct>& GetCachedPostBossChallengeChanges() const {
        return cachedPostBossChallengeChanges;
    }

    /// Stores the player's level, progress and challenge end as the progress seen.
    void CacheCurrentBossProgress() const;
    static void ClearCachedBossProgress();
    /// The stored progress while it belongs to the player's current challenge; a stale one is deleted.
    [[nodiscard]] std::optional<CachedBossChallengeProgress> GetCachedBossProgress() const;
    [[nodiscard]] bool PlayerProgressUpdated() const;
    [[nodiscard]] bool DidPlayerAchieveNewBossMilestone() const;

    /// The level of a player who has completed every milestone: one past the table's last key.
    [[nodiscard]] static int GetBossMaxLevel();
    [[nodiscard]] bool IsPlayerCompleteAllMilestones() const;
    /// The rewards of the last milestone.
    [[nodiscard]] model::CurrencyList GetBossChallengeFinalRewards() const;
    [[nodiscard]] std::shared_ptr<model::GameCurrency> GetBossFinalRewardDetails() const;

private:
    void OnPlayerUpdate() override;
    void LoadAssetConfig(bool themed) override { GetBossChallengeAssetConfig(themed); }
    [[nodiscard]] std::string EventLogName(int season) const override;
    [[nodiscard]] std::vector<Level> Levels() const override;

    Ref<Kestova::BossChallengeAssetConfig> assetConfig_;
};

}  // namespace Vantrel::Kestova
