/*
 * Finds the look of the boss battle and the boss challenge in the catalogue and keeps a register
 * of the assets now enabled. The four asset classes share the same helpers: LookUp builds a key,
 * loads it and passes the result to a callback, while Enter and Leave add and remove an asset as
 * it is enabled and disabled. Lookups go to the catalogue and do not consult the registers, so an
 * enabled asset is still found by its key alone. Each class has a register of its own, and the
 * challenge classes also choose between their two bosses by seat.
 */
#include "events/boss_assets.h"

#include "events/tournament_assets.h"
#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"

namespace Vantrel::Kestova {
namespace {

/// Owns the loads of the lookups, which answer whoever asked.
Scope& Lookups() {
    static EngineLocal<Scope> lookups;
    return *lookups;
}

/// Loads the asset under "<event id>_THEMED" or "_DEFAULT" and answers it, or none when the catalogue has no such key,
/// the load fails or the asset is of another class.
template <class T>
void LookUp(const std::string& eventID, bool themed, std::function<void(const Ref<T>&)> callback, const char* failure) {
    // The callback is not called at all for an empty id, unlike the other failures, which answer
    // null. A caller waiting for an answer has to rule this case out first.
    if (eventID.empty()) return;
    // The id "BOSS" gives "BOSS_THEMED" when themed and "BOSS_DEFAULT" otherwise. There is no step
    // from one to the other: a caller that wants the default after a themed miss must ask again.
    const std::string key = eventID + (themed ? "_THEMED" : "_DEFAULT");
    // This answer comes before LookUp returns, while the one below comes from the load's
    // completion. Whatever the callback uses must be ready before the call.
    if (!Catalog::Contains(key)) {
        if (callback) callback(nullptr);
        return;
    }
    // The key and the callback are captured by value because the load may complete after this
    // function's arguments are gone. Only the pointer of the failure text is copied, so callers
    // must pass text that outlives the load, as the string literals here do.
    Catalog::Load<Asset>(key).OnCompleted(&Lookups(), [key, callback, failure](const LoadHandle& load) {
        if (!load.Succeeded()) Log::Warning("{}: {}", failure, key);
        if (callback) callback(load.Result<Asset>().template As<T>());
    });
}

/// Enters the asset under "<event id>, <asset name>".
template <class T>
void Enter(std::map<std::string, Ref<T>, std::less<>>& registry, T& asset, const std::string& eventID, bool verbose) {
    const std::string key = fmt::format("{}, {}", eventID, asset.Name());
    // Assigning replaces an earlier entry, so when two assets share an event id and a name, the
    // one enabled last holds the key.
    registry[key] = Ref<T>(&asset);
    if (verbose) Log::Info("Boss config registered: {}", key);
}

// Builds the key again from the event id and the name instead of remembering it. Both must be the
// same as when Enter ran, otherwise the entry is not found and stays in the register.
template <class T>
void Leave(std::map<std::string, Ref<T>, std::less<>>& registry, T& asset, const std::string& eventID, bool verbose) {
    const std::string key = fmt::format("{}, {}", eventID, asset.Name());
    // The entry is erased only if it still refers to this very asset, since another with the same
    // key may have replaced it. The log line below is written in either case.
    if (const auto entry = registry.find(key); entry != registry.end() && entry->second.Get() == &asset) {
        registry.erase(entry);
    }
    if (verbose) Log::Info("Boss config unregistered: {} (event {})", key, eventID);
}

template <class Data>
const Data& BySeat(int seat, const Data& first, const Data& second) {
    // Seat 0 gives 1 % 2 = 1 and the first boss, seat 1 gives 2 % 2 = 0 and the second. The
    // remainder keeps the sign in C++, so seat -2 gives -1 % 2 = -1, which is not 1, and also
    // yields the second.
    return (seat + 1) % 2 == 1 ? first : second;
}

}  // namespace

// Shared by both boss battle classes, so a member added to BossLook and listed here is described
// for each of them.
void BossLook::DescribeLook(Fields& f) {
    f("eventID", eventID)("eventTag", eventTag)("bossScreen", bossScreen)("bossInfoScreen", bossInfoScreen);
    f("bossMatchIntro", bossMatchIntro)("bossBadgeTop", bossBadgeTop)("bossBadgeLeft", bossBadgeLeft);
    f("bossBadgeRight", bossBadgeRight)("bossMatchOutro", bossMatchOutro)("bossBannerIcon", bossBannerIcon);
    f("bossBannerBacking", bossBannerBacking)("iconBossAvatar", iconBossAvatar)("iconBossFrame", iconBossFrame);
    f("matchBossAvatar", matchBossAvatar)("matchBossFrame", matchBossFrame)("bossBgmEventName", bossBgmEventName);
    f("bossLaughEventName", bossLaughEventName)("bossNameKey", bossNameKey)("bossTaglineKey", bossTaglineKey);
}

// The boss battle

BossAssetConfig::Registry& BossAssetConfig::AllBossConfigs() {
    static EngineLocal<Registry> registry;
    return *registry;
}

void BossAssetConfig::Describe(Fields& f) {
    AssetConfig::Describe(f);
    DescribeLook(f);
}

void BossAssetConfig::OnEnable() {
    // The base is enabled before the asset is entered, and OnDisable runs the reverse order, so
    // the asset is registered only while its base part is enabled.
    AssetConfig::OnEnable();
    Enter(AllBossConfigs(), *this, eventID, verbose);
}

void BossAssetConfig::OnDisable() {
    Leave(AllBossConfigs(), *this, eventID, verbose);
    AssetConfig::OnDisable();
}

void BossAssetConfig::GetBossConfig(const std::string& eventID, bool themed,
                                    std::function<void(const Ref<BossAssetConfig>&)> callback) {
    // The callback's type tells LookUp which class to cast to. It must arrive as this exact
    // std::function, because T cannot be deduced from a bare lambda.
    LookUp(eventID, themed, std::move(callback), "Unable to find boss config");
}

BossScriptable::Registry& BossScriptable::AllBossConfigs() {
    static EngineLocal<Registry> registry;
    return *registry;
}

void BossScriptable::Describe(Fields& f) {
    DescribeLook(f);
    // BossLook has no such field, so this class declares and describes its own.
    f("verbose", verbose);
}

void BossScriptable::OnEnable() { Enter(AllBossConfigs(), *this, eventID, verbose); }
void BossScriptable::OnDisable() { Leave(AllBossConfigs(), *this, eventID, verbose); }

std::string BossScriptable::TournamentLocTag() const { return LocalizedTag(eventTag); }

void BossScriptable::GetBossConfig(const std::string& eventID, bool themed,
                                   std::function<void(const Ref<BossScriptable>&)> callback) {
    // Builds the same keys as BossAssetConfig::GetBossConfig. The class of the asset stored under
    // the key decides which of the two functions answers it; the other one answers null.
    LookUp(eventID, themed, std::move(callback), "Unable to find boss config");
}

// The boss challenge

void BossChallengeData::Describe(Fields& f) {
    f("bossName", bossName)("bossAvatar", bossAvatar)("bossAvatarLarge", bossAvatarLarge)("bossFrame", bossFrame);
    f("bossFrameLarge", bossFrameLarge);
}

BossChallengeAssetConfig::Registry& BossChallengeAssetConfig::AllBossChallengeConfigs() {
    static EngineLocal<Registry> registry;
    return *registry;
}

void BossChallengeAssetConfig::Describe(Fields& f) {
    AssetConfig::Describe(f);
    f("eventID", eventID)("eventTag", eventTag)("bossChallengeScreen", bossChallengeScreen);
    f("bossChallengeInfoScreen", bossChallengeInfoScreen);
    f("bossChallengeLeaderboardScreen", bossChallengeLeaderboardScreen);
    f("bossChallengeMatchIntro", bossChallengeMatchIntro)("bossChallengeBadgeTop", bossChallengeBadgeTop);
    f("bossChallengeBadgeLeft", bossChallengeBadgeLeft)("bossChallengeBadgeRight", bossChallengeBadgeRight);
    f("bossChallengeMatchOutro", bossChallengeMatchOutro)("bossChallengeRankResult", bossChallengeRankResult);
    f("bossChallengeBannerIcon", bossChallengeBannerIcon)("bossChallengeBannerBacking", bossChallengeBannerBacking);
    f("matchChallengeBossAvatar", matchChallengeBossAvatar)("matchChallengeBossFrame", matchChallengeBossFrame);
    f("bossChallengeBgmEventName", bossChallengeBgmEventName);
    f("bossChallengeLaughEventName", bossChallengeLaughEventName);
    f("bossChallengeOutroWinEventName", bossChallengeOutroWinEventName);
    f("bossChallengeOutroLoseEventName", bossChallengeOutroLoseEventName);
    f("bossChallengeIntroKey", bossChallengeIntroKey)("bossChallengeTaglineKey", bossChallengeTaglineKey);
    // Each boss is handed over as a whole; BossChallengeData::Describe lists its members.
    f("matchBoss1", matchBoss1)("matchBoss2", matchBoss2);
}

void BossChallengeAssetConfig::OnEnable() {
    AssetConfig::OnEnable();
    Enter(AllBossChallengeConfigs(), *this, eventID, verbose);
}

void BossChallengeAssetConfig::OnDisable() {
    Leave(AllBossChallengeConfigs(), *this, eventID, verbose);
    AssetConfig::OnDisable();
}

const BossChallengeData& BossChallengeAssetConfig::GetBossDataBySeat(int seat) const {
    // The result refers to a member of this asset, so a caller must keep the asset alive while
    // using it.
    return BySeat(seat, matchBoss1, matchBoss2);
}

void BossChallengeAssetConfig::GetBossChallengeConfig(
    const std::string& eventID, bool themed, std::function<void(const Ref<BossChallengeAssetConfig>&)> callback) {
    LookUp(eventID, themed, std::move(callback), "Unable to find boss challenge config");
}

// This nested type hides the namespace's BossChallengeData inside the class and has no large
// pictures, so the two are not interchangeable.
void BossChallengeScriptable::BossChallengeData::Describe(Fields& f) {
    f("bossName", bossName)("bossAvatar", bossAvatar)("bossFrame", bossFrame);
}

BossChallengeScriptable::Registry& BossChallengeScriptable::AllBossConfigs() {
    static EngineLocal<Registry> registry;
    return *registry;
}

void BossChallengeScriptable::Describe(Fields& f) {
    f("eventID", eventID)("eventTag", eventTag)("bossChallengeScreen", bossChallengeScreen);
    f("bossChallengeInfoScreen", bossChallengeInfoScreen);
    f("bossChallengeLeaderboardScreen", bossChallengeLeaderboardScreen);
    f("bossChallengeMatchIntro", bossChallengeMatchIntro)("bossChallengeBadgeTop", bossChallengeBadgeTop);
    f("bossChallengeBadgeLeft", bossChallengeBadgeLeft)("bossChallengeBadgeRight", bossChallengeBadgeRight);
    f("bossChallengeMatchOutro", bossChallengeMatchOutro)("bossChallengeBadgeTop2", bossChallengeBadgeTop2);
    f("bossChallengeBadgeLeft2", bossChallengeBadgeLeft2)("bossChallengeBadgeRight2", bossChallengeBadgeRight2);
    f("bossChallengeBannerIcon", bossChallengeBannerIcon)("bossChallengeBannerBacking", bossChallengeBannerBacking);
    f("iconBossChallengeAvatar", iconBossChallengeAvatar)("iconBossChallengeFrame", iconBossChallengeFrame);
    f("matchBossChallengeAvatar", matchBossChallengeAvatar)("matchBossChallengeFrame", matchBossChallengeFrame);
    f("bossChallengeBgmEventName", bossChallengeBgmEventName);
    f("bossChallengeLaughEventName", bossChallengeLaughEventName);
    f("bossChallengeNameKey", bossChallengeNameKey)("bossChallengeTaglineKey", bossChallengeTaglineKey);
    f("matchBoss1", matchBoss1)("matchBoss2", matchBoss2)("verbose", verbose);
}

void BossChallengeScriptable::OnEnable() { Enter(AllBossConfigs(), *this, eventID, verbose); }
void BossChallengeScriptable::OnDisable() { Leave(AllBossConfigs(), *this, eventID, verbose); }

std::string BossChallengeScriptable::TournamentLocTag() const { return LocalizedTag(eventTag); }

// The return type needs the class name in front, since the plain name would mean the namespace's
// struct there.
const BossChallengeScriptable::BossChallengeData& BossChallengeScriptable::GetBossDataBySeat(int seat) const {
    return BySeat(seat, matchBoss1, matchBoss2);
}

void BossChallengeScriptable::GetBossConfig(const std::string& eventID, bool themed,
                                            std::function<void(const Ref<BossChallengeScriptable>&)> callback) {
    LookUp(eventID, themed, std::move(callback), "Unable to find boss config");
}

}  // namespace Vantrel::Kestova
