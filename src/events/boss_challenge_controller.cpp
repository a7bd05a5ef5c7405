/*
 * Follows the player through the milestones of the boss challenge and detects what changed since
 * the progress was last stored. Storing writes level, progress and end date to a preference as
 * JSON; the comparisons read it back through one method that drops it when the end date differs
 * from the record's. Compare first and store afterwards, because storing makes the difference
 * disappear. Questions about the last milestone and its reward read the running client's
 * configuration.
 */
#include "events/boss_challenge_controller.h"

#include "client/controller_node.h"
#include "client/player_controller.h"
#include "core/codec/wire_value.h"
#include "platform/device/preferences.h"

namespace Vantrel::Kestova {
namespace {

// The static GetBossMaxLevel has no controller whose configuration it could use, so the table
// comes from the current client. Null while there is no client.
std::shared_ptr<model::GameConfig> ClientConfig() {
    return GameClient::Current ? GameClient::Current->GameConfig : nullptr;
}

}  // namespace

// The progress last seen

CachedBossChallengeProgress::CachedBossChallengeProgress(int64_t level, int64_t progress, std::optional<DateTime> end)
    : CachedBossChallengeProgress(level, progress, Ticks(end)) {}

int64_t CachedBossChallengeProgress::Ticks(std::optional<DateTime> date) { return date ? date->Ticks() : -1; }

std::string CachedBossChallengeProgress::ToJson() const {
    // The doubled braces are the format library's escape for literal ones. Level 3, progress 40
    // and no end date give {"level":3,"progress":40,"endDate":-1}. The values are all integers, so
    // nothing needs quoting.
    return fmt::format(R"({{"level":{},"progress":{},"endDate":{}}})", level, progress, endDate);
}

std::optional<CachedBossChallengeProgress> CachedBossChallengeProgress::FromJson(std::string_view text) {
    try {
        const WireValue record = WireValue::Parse(text);
        const WireValue* level = record.Find("level");
        const WireValue* progress = record.Find("progress");
        const WireValue* endDate = record.Find("endDate");
        // The null tests come first, so IsNumber is not called on a field that is absent. All
        // three fields are required; a partly readable record counts as none.
        if (!level || !progress || !endDate || !level->IsNumber() || !progress->IsNumber() || !endDate->IsNumber()) {
            return std::nullopt;
        }
        return CachedBossChallengeProgress(level->Integer(), progress->Integer(), endDate->Integer());
    } catch (const std::exception&) {
        // Text that cannot be parsed ends up like text with missing fields, and
        // GetCachedBossProgress then deletes the preference.
        return std::nullopt;
    }
}

// The controller

BossChallengeController::BossChallengeController()
    : BossControllerBase("BOSS_CHALLENGE", LeaderboardType::LEADERBOARD_BOSS_CHALLENGE, 5) {}

Ref<BossChallengeController> BossChallengeController::Create(const std::shared_ptr<model::GameConfig>& config,
                                                             const Ref<IPlayerController>& player) {
    return CreateControllerNode<BossChallengeController>("Boss Challenge Controller", config, player);
}

std::string BossChallengeController::EventLogName(int season) const { return fmt::format("BOSS_CHALLENGE{}", season); }

std::vector<BossControllerBase::Level> BossChallengeController::Levels() const {
    const auto* bosses = Bosses();
    return bosses ? LevelsOf(bosses->configBossChallengeProperties) : std::vector<Level>();
}

void BossChallengeController::OnPlayerUpdate() {
    UpdateEventState();
    const auto& record = Record();
    if (!record) return;
    // A player who has completed everything stands one level past the table. Clamping brings that
    // back to the last milestone, so with keys 1 to 5 a record level of 6 looks up level 5 and the
    // event is not closed for a missing level.
    currentLevel_ = ClampLevel(record->playerBossChallengeLevel);
    if (!Bosses() || !Bosses()->GetBossChallengeProperties(currentLevel_)) CloseForMissingLevel();
}

void BossChallengeController::GetBossChallengeAssetConfig(bool themed) {
    LookUpAssetConfig<Kestova::BossChallengeAssetConfig>(&Kestova::BossChallengeAssetConfig::GetBossChallengeConfig,
                                                         themed, assetConfig_, "Default Boss Challenge Assets Used",
                                                         "Boss Challenge Default Asset Config Missing");
}

std::optional<BossChallengeResult> BossChallengeController::GetBossChallengeResult(
    const Match::ResultScreenInfoStruct& info) const {
    return CalculateBossDamage(info);
}

std::optional<BossChallengeResult> BossChallengeController::CalculateBossDamage(
    const Match::ResultScreenInfoStruct& info) const {
    const auto damage = BaseDamage(info);
    if (!damage) return std::nullopt;
    BossChallengeResult result{*damage};
    result.remainingHp = 0;
    return result;
}

void BossChallengeController::RequestBossChallengeLeaderboard(LeaderboardType type, int count, bool forceUpdate,
                                                              LeaderboardSuccess onSuccess, ErrorHandler onFailure) {
    RequestLeaderboard(type, count, forceUpdate, std::move(onSuccess), std::move(onFailure));
}

void BossChallengeController::GetPostBossChanges(std::function<void(const PostBossChallengeStruct&)> callback,
                                                 std::function<void()> onFailure) {
    RequestPostChanges(
        [callback = std::move(callback)](const PostBossChanges& changes) {
            // The struct is a temporary that lives only for this call, so a callback that wants to
            // keep the changes must copy them.
            if (callback) callback(PostBossChallengeStruct{changes});
        },
        std::move(onFailure));
}

void BossChallengeController::CacheCurrentBossProgress() const {
    const auto& record = Record();
    if (!record) return;
    // Takes the record's own level, not the clamped currentLevel_, since the later comparisons are
    // made against the record. Completing the last milestone would otherwise be invisible.
    const CachedBossChallengeProgress seen(record->playerBossChallengeLevel, record->playerBossChallengeProgress,
                                           record->playerBossChallengeEndDate);
    Preferences::SetString(cacheKey, seen.ToJson());
}

void BossChallengeController::ClearCachedBossProgress() { Preferences::DeleteKey(cacheKey); }

// Although const, this can delete the stored preference, both for another end date and for text
// that is no valid record. A missing end date is -1 on both sides, so progress stored for a
// challenge without an end still matches.
std::optional<CachedBossChallengeProgress> BossChallengeController::GetCachedBossProgress() const {
    const std::string text = Preferences::GetString(cacheKey);
    if (text.empty()) return std::nullopt;
    const auto seen = CachedBossChallengeProgress::FromJson(text);
    const auto& record = Record();
    const int64_t currentEnd =
        CachedBossChallengeProgress::Ticks(record ? record->playerBossChallengeEndDate : std::nullopt);
    if (seen && seen->endDate == currentEnd) return seen;
    // Another challenge has begun since.
    ClearCachedBossProgress();
    return std::nullopt;
}

// Any difference counts, not just a rise: going from level 2 with progress 30 to level 3 with
// progress 0 is an update. Without stored progress the answer is false.
bool BossChallengeController::PlayerProgressUpdated() const {
    const auto seen = GetCachedBossProgress();
    const auto& record = Record();
    return seen && record &&
           (seen->level != record->playerBossChallengeLevel || seen->progress != record->playerBossChallengeProgress);
}

bool BossChallengeController::DidPlayerAchieveNewBossMilestone() const {
    const auto& record = Record();
    if (!record) return false;
    if (const auto seen = GetCachedBossProgress()) return seen->level < record->playerBossChallengeLevel;
    // With nothing stored to compare, a level above 1 with no progress in it is taken as just
    // reached: level 3 with progress 0 gives true, level 3 with progress 10 gives false.
    return record->playerBossChallengeProgress == 0 && record->playerBossChallengeLevel > 1;
}

int BossChallengeController::GetBossMaxLevel() {
    const auto config = ClientConfig();
    const auto& table = config && config->configBoss ? config->configBoss->configBossChallengeProperties
                                                     : model::ConfigBoss().configBossChallengeProperties;
    // A last key of 5 gives 6, and an empty table gives 1. This is one more than maxLevel_, which
    // is the last key itself.
    return (table.empty() ? 0 : table.back().first) + 1;
}

bool BossChallengeController::IsPlayerCompleteAllMilestones() const {
    const auto& record = Record();
    // Needs the unclamped record level, because currentLevel_ never goes past the last milestone
    // and so could not equal this value.
    return record && record->playerBossChallengeLevel == GetBossMaxLevel();
}

model::CurrencyList BossChallengeController::GetBossChallengeFinalRewards() const {
    Log::Info("BossMaxLevel: {}", maxLevel_);
    const auto config = ClientConfig();
    // maxLevel_ is the right key here; GetBossMaxLevel lies one past the table and would find no
    // entry.
    const auto properties =
        config && config->configBoss ? config->configBoss->GetBossChallengeProperties(maxLevel_) : nullptr;
    return properties ? properties->bossRewards : model::CurrencyList();
}

std::shared_ptr<model::GameCurrency> BossChallengeController::GetBossFinalRewardDetails() const {
    const auto rewards = GetBossChallengeFinalRewards();
    // Only the first reward of the last milestone is shown; null when there is none.
    const BossChallengeFinalRewardDetails details{rewards.empty() ? nullptr : rewards.front()};
    return details.gameCurrency;
}

}  // namespace Vantrel::Kestova
