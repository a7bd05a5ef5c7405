// What the boss battle and the boss challenge share: a level table with rewards, the event's phase and look, the
// damage of the match just played, and the player's place on the event's board.
#pragma once

#include "client/feature_controller.h"
#include "core/model/game_config.h"
#include "core/model/leaderboard.h"
#include "core/model/player.h"
#include "core/net/messages_fwd.h"
#include "events/event_window.h"
#include "events/rank_rewards.h"
#include "match/result_info.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova {

class IPlayerController;
namespace Logic {
class EventModeController;
}

/// What one match did to a boss. Hit points are whole; the damage is in chips, negative when the boss won.
struct BossDamage {
    double chipBoostMultiplier = 1;
    int64_t originalHp = 0;
    int64_t remainingHp = 0;
    int64_t maxHp = 0;
    double damageDealtWithoutChipBoost = 0;
    double damageDealtWithChipBoost = 0;
    int bossLevel = 0;
    std::shared_ptr<model::GameCurrency> currentReward;
};

/// The player's place on a boss board after a match, and the row shown beside it.
struct PostBossChanges {
    int64_t PlayerPreviousRanking = 0;
    int64_t PlayerCurrentRanking = 0;
    int64_t PlayerCurrentScore = 0;
    std::shared_ptr<model::LeaderboardPlayer> nextPlayer;
};

/// A component on a node of its own below the game client's. Main thread only.
class BossControllerBase : public FeatureController {
public:
    using LeaderboardType = model::RummyLeaderboard::LeaderboardType;
    using LeaderboardReply = std::shared_ptr<model::ResponseLeaderboard>;
    using LeaderboardSuccess = std::function<void(const LeaderboardReply&)>;

    /// The event type, which is also the prefix of the presentation data's keys.
    [[nodiscard]] const std::string& BOSS_EVENT_TYPE() const { return eventType_; }
    [[nodiscard]] bool IsOpen() const { return window_.isOpen; }
    /// The last key of the level table as it was at set-up.
    [[nodiscard]] int BossMaxLevel() const { return maxLevel_; }
    [[nodiscard]] int CurrentBossLevel() const { return currentLevel_; }
    /// Per currency, the first reward of every level, as the table was at set-up.
    [[nodiscard]] const model::CurrencyList& TotalRewards() const { return totalRewards_; }
    /// Set by the game client; only kept.
    Ref<Logic::EventModeController> EventModeController;

    void UpdateEventState();
    [[nodiscard]] static EventState ExtractEventState(const std::shared_ptr<model::Event>& event);
    /// The random avatar kinds among the levels' rewards, each once, in the table's order.
    [[nodiscard]] std::vector<std::string> GetRandomAvatarTypes() const;
    [[nodiscard]] static const model::CurrencyList* GetRewardsFromConfig(const RankRewards& rewards, int rank) {
        return Kestova::GetRewardsFromConfig(rewards, rank);
    }
    /// Adds the reward's amount to the entry of its currency, or appends a copy. A reward without a currency, or
    /// that names a source unknown here, is left out.
    static void addGameCurrency(model::CurrencyList& list, const model::GameCurrency& reward);

protected:
    /// One level of the table: its key, and its rewards (none when it has none).
    struct Level {
        int key = 0;
        const model::CurrencyList* rewards = nullptr;
    };

    BossControllerBase(std::string eventType, LeaderboardType board, int boardLength);

    /// The table's totals at set-up, then the player's state.
    void OnInitialize() override;
    void OnConfigurationUpdate() override { UpdateEventState(); }
    /// Asks for the presentation data, themed or not.
    virtual void LoadAssetConfig(bool themed) = 0;
    /// The event's name in the log line of each phase update.
    [[nodiscard]] virtual std::string EventLogName(int season) const = 0;
    /// The level table, in its own order.
    [[nodiscard]] virtual std::vector<Level> Levels() const = 0;
    /// One of the bosses' level tables as `Levels` gives it.
    template <class Properties>
    [[nodiscard]] static std::vector<Level> LevelsOf(const WireMap<int, std::shared_ptr<Properties>>& table) {
        std::vector<Level> levels;
        for (const auto& [key, properties] : table)
            levels.push_back({key, properties ? &properties->bossRewards : nullptr});
        return levels;
    }

    /// Per currency, the first rewards of the levels whose key is below the bound.
    [[nodiscard]] model::CurrencyList SumFirstRewards(int belowKey) const;
    /// Into 1 .. the table's size.
    [[nodiscard]] int ClampLevel(int64_t level) const;
    /// Closes the event because the level table lacks the player's level.
    void CloseForMissingLevel();
    /// The damage, without `remainingHp`, from the boss battle's level table; none without a boss or that level.
    [[nodiscard]] std::optional<BossDamage> BaseDamage(const Match::ResultScreenInfoStruct& info) const;
    /// With the player's score and rank; every reply refreshes `leaderboardPlayer_`.
    void RequestLeaderboard(LeaderboardType type, int count, bool forceUpdate, LeaderboardSuccess onSuccess,
                            ErrorHandler onFailure);
    /// The rank before and after the last match, once the board has answered; `onFailure` when it cannot.
    void RequestPostChanges(std::function<void(const PostBossChanges&)> callback, std::function<void()> onFailure);
    /// Asks for the presentation data; when that variant is missing, warns and asks once for the default one.
    template <class Presentation>
    using ConfigLookup = void (*)(const std::string& eventID, bool themed,
                                  std::function<void(const Ref<Presentation>&)>);
    template <class Presentation>
    void LookUpAssetConfig(ConfigLookup<Presentation> lookup, bool themed, Ref<Presentation>& inUse,
                           const char* defaultUsed, const char* defaultMissing, bool fallback = false);

    [[nodiscard]] const std::shared_ptr<model::Player>& Record() const;
    [[nodiscard]] const model::ConfigBoss* Bosses() const;

    EventWindow window_;
    int maxLevel_ = 0;
    int currentLevel_ = 0;
    model::CurrencyList totalRewards_ = kPresent;
    std::shared_ptr<model::LeaderboardPlayer> leaderboardPlayer_;

private:
    /// A helper for the template, which the header cannot log from.
    static void Warn(const std::string& line);

    std::string eventType_;
    LeaderboardType board_;
    int boardLength_;
};

template <class Presentation>
void BossControllerBase::LookUpAssetConfig(ConfigLookup<Presentation> lookup, bool themed, Ref<Presentation>& inUse,
                                           const char* defaultUsed, const char* defaultMissing, bool fallback) {
    lookup(BOSS_EVENT_TYPE(), themed, Guard(this, [=, this, &inUse](const Ref<Presentation>& found) {
               if (found) {
                   Warn(BOSS_EVENT_TYPE() + (themed ? "_THEMED" : "_DEFAULT") + " config being used");
                   inUse = found;
               } else if (fallback) {
                   Warn(defaultMissing);
               } else {
                   Warn(defaultUsed);
                   LookUpAssetConfig(lookup, false, inUse, defaultUsed, defaultMissing, true);
               }
           }));
}

}  // namespace Vantrel::Kestova
