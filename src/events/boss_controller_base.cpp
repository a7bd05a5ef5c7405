/*
 * Shares the event window, level sums, damage figures and leaderboard requests between the boss
 * events. A derived class supplies its level table, log name, asset lookup and reaction to player
 * updates, and initialization reads the table before running the first update. That update calls
 * UpdateEventState and may then close the window for a missing level; in this order the missing
 * level has the last word. The player's leaderboard row is kept between requests, which is how a
 * rank before and after a match can be compared.
 */
#include "events/boss_controller_base.h"

#include <algorithm>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/event_mode_controller.h"
#include "events/leaderboard_controller.h"
#include "platform/base/log.h"

namespace Vantrel::Kestova {

BossControllerBase::BossControllerBase(std::string eventType, LeaderboardType board, int boardLength)
    : eventType_(std::move(eventType)), board_(board), boardLength_(boardLength) {}

void BossControllerBase::OnInitialize() {
    const std::vector<Level> levels = Levels();
    // Takes the last entry as the highest level, so Levels must return its entries in ascending
    // key order.
    maxLevel_ = levels.empty() ? 0 : levels.back().key;
    // The bound is exclusive, and the largest int lets the ordinary level keys through, which
    // makes this the total over the table.
    totalRewards_ = SumFirstRewards(std::numeric_limits<int>::max());
    OnPlayerUpdate();
}

const std::shared_ptr<model::Player>& BossControllerBase::Record() const {
    // An empty pointer with static lifetime lets the method return a reference even without a
    // player; callers test it before use.
    static const std::shared_ptr<model::Player> none;
    return player ? player->Model() : none;
}

const model::ConfigBoss* BossControllerBase::Bosses() const { return config ? config->configBoss.get() : nullptr; }

void BossControllerBase::UpdateEventState() {
    const auto event = ConfiguredEvent(config.get(), eventType_);
    const int season = CurrentSeason(config.get(), eventType_);
    const bool themed =
        event && std::ranges::find(event->eventThemedSeasons, season) != event->eventThemedSeasons.end();
    Log::Info("Current event: {}, themed: {}", EventLogName(season), themed);
    LoadAssetConfig(themed);
    // The window is judged by the server's time, so a wrong device clock does not open or close
    // the event.
    window_.Update(event, GameSocket::ServerTime());
}

EventState BossControllerBase::ExtractEventState(const std::shared_ptr<model::Event>& event) {
    return event ? EvaluateEventPhase(*event, GameSocket::ServerTime()).state : EventState::UNAVAILABLE;
}

void BossControllerBase::addGameCurrency(model::CurrencyList& list, const model::GameCurrency& reward) {
    if (!reward.currencyType) return;
    const auto same =
        std::ranges::find_if(list, [&](const auto& entry) { return entry->currencyType == reward.currencyType; });
    // Only the amount grows; source and detail stay those of the first reward. Rewards of 100 and
    // 50 in one currency become a single entry of 150.
    if (same != list.end()) {
        (*same)->currencyAmount += reward.currencyAmount;
        return;
    }
    // A new object is made because later rewards are added into it; sharing the configured reward
    // would change the configuration with each sum.
    auto sum =
        std::make_shared<model::GameCurrency>(*reward.currencyType, reward.currencySourceDetail, reward.currencyAmount);
    // A reward without a source is counted too; one that names a source unknown here is not.
    if (!reward.currencySource.IsNull()) {
        const auto source = ParseEnum<model::GameCurrency::CurrencySource>(reward.currencySource);
        if (!source) return;
        sum->currencySource = Vantrel::NameOf(*source);
    }
    list.push_back(std::move(sum));
}

// Counts only the first reward of each level. With keys 1 to 5 and a bound of 4, the first rewards
// of levels 1, 2 and 3 are added.
model::CurrencyList BossControllerBase::SumFirstRewards(int belowKey) const {
    model::CurrencyList sum = kPresent;
    for (const Level& level : Levels()) {
        if (level.key < belowKey && level.rewards && !level.rewards->empty())
            addGameCurrency(sum, *level.rewards->front());
    }
    return sum;
}

std::vector<std::string> BossControllerBase::GetRandomAvatarTypes() const {
    std::vector<std::string> types;
    for (const Level& level : Levels()) {
        if (!level.rewards) continue;
        for (const auto& reward : *level.rewards) {
            if (reward->currencyType != model::GameCurrency::CurrencyType::RANDOM_AVATAR) continue;
            // Each avatar type is listed once, in the order in which the levels first name it.
            if (std::ranges::find(types, reward->currencyTypeDetail) == types.end())
                types.push_back(reward->currencyTypeDetail);
        }
    }
    return types;
}

int BossControllerBase::ClampLevel(int64_t level) const {
    const auto size = static_cast<int64_t>(Levels().size());
    // The lower bound is applied last, so an empty table gives 1 and not 0. With 5 levels, 0
    // becomes 1 and 6 becomes 5.
    return static_cast<int>(std::max<int64_t>(1, std::min(level, size)));
}

void BossControllerBase::CloseForMissingLevel() {
    window_.MakeUnavailable();
    Log::Error("bossProperties is null! Check server for error.");
}

std::optional<BossDamage> BossControllerBase::BaseDamage(const Match::ResultScreenInfoStruct& info) const {
    if (!info.boss || !Bosses()) return std::nullopt;
    const auto& human = info.humanPlayer;
    const auto& table = Bosses()->configBossProperties;
    const auto size = static_cast<int64_t>(table.size());
    // Uses the level at which the match was played, since the record may have moved on. The limit
    // is the size of the boss battle's table and not ClampLevel's, which would follow the derived
    // class's own table.
    const int level = static_cast<int>(std::max<int64_t>(1, std::min(human.matchPlayerBossLevel, size)));
    const auto entry = Bosses()->GetBossProperties(level);
    // An entry without rewards gives no result, as the first reward is read below.
    if (!entry || entry->bossRewards.empty()) return std::nullopt;

    const double change = info.boss->finalChangeInBalance;
    BossDamage damage;
    // The boost applies only when the boss lost chips. A change of -200 with a boost of 1.5 gives
    // 200 without and 300 with it; a boss that won 200 gives -200 for both.
    damage.chipBoostMultiplier = change < 0 ? human.chipBoost : 1.0;
    damage.damageDealtWithoutChipBoost = -change;
    damage.damageDealtWithChipBoost = damage.chipBoostMultiplier * -change;
    damage.originalHp = human.matchPlayerBossHp;
    damage.maxHp = entry->bossHP;
    damage.bossLevel = level;
    damage.currentReward = entry->bossRewards.front();
    return damage;
}

void BossControllerBase::RequestLeaderboard(LeaderboardType type, int count, bool forceUpdate,
                                            LeaderboardSuccess onSuccess, ErrorHandler onFailure) {
    LeaderboardController::RequestKeepingPlayer(this, leaderboardPlayer_, type, boardLength_, count, false, forceUpdate,
                                                std::move(onSuccess), std::move(onFailure));
}

void BossControllerBase::RequestPostChanges(std::function<void(const PostBossChanges&)> callback,
                                            std::function<void()> onFailure) {
    // Read before the request goes out, because the reply can replace the kept row. 0 means that
    // no row was known.
    const int64_t previous = leaderboardPlayer_ ? leaderboardPlayer_->leaderboardRank : 0;
    RequestLeaderboard(
        board_, 7, true,
        [this, previous, callback = std::move(callback)](const LeaderboardReply& reply) {
            PostBossChanges changes;
            changes.PlayerPreviousRanking = previous;
            if (leaderboardPlayer_) {
                changes.PlayerCurrentScore = leaderboardPlayer_->leaderboardScore;
                changes.PlayerCurrentRanking = leaderboardPlayer_->leaderboardRank;
            }
            // Without a reply the next player stays unset, but the callback still gets the
            // rankings.
            if (reply) changes.nextPlayer = Logic::EventModeController::RowToOvertake(reply->responseNearbyLeaderboard);
            if (callback) callback(changes);
        },
        [onFailure = std::move(onFailure)](const std::string&) {
            if (onFailure) onFailure();
        });
}

void BossControllerBase::Warn(const std::string& line) { Log::Warning("{}", line); }

}  // namespace Vantrel::Kestova
