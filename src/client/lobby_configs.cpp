/*
 * Keeps the enabled lobby assets findable and loads missing look-and-sound configurations on
 * demand. Assets enter their registry when enabled and leave it when disabled. A request for an
 * AssetConfig is answered from the registry if possible; otherwise its callback waits under the
 * key asked for while the catalogue loads, and the finished load answers that queue. Display
 * configurations sit in a list searched in order and also turn a chip balance into stars. Queue
 * tips register as a localizer instead and serve a random hint.
 */
#include "client/lobby_configs.h"

#include <map>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/content/catalog.h"
#include "platform/render/sprite.h"

namespace Vantrel::Kestova {
namespace {

struct AssetConfigRegistry {
    std::map<std::string, Ref<AssetConfig>, std::less<>> AllAssetConfigs;
    // Waiting callbacks are listed under the key that was asked for, while OpHandles goes by the
    // catalogue address that was loaded. The two differ when a themed request falls back on the
    // default variant.
    std::map<std::string, std::vector<AssetConfig::Delivery>, std::less<>> LoadingAssetConfigs;
    std::map<std::string, LoadHandle, std::less<>> OpHandles;
    std::string assetLabel;
    LoadHandle bulkLoad;
    /// Owns the loads' callbacks, which outlive any one configuration.
    Scope loads;
    Signal<> OnAllAssetConfigsLoaded;
    Signal<const std::string&> OnAssetConfigError;
};

AssetConfigRegistry& Configs() {
    static EngineLocal<AssetConfigRegistry> registry;
    return *registry;
}

std::vector<Ref<LobbyDisplayConfig>>& DisplayConfigs() {
    static EngineLocal<std::vector<Ref<LobbyDisplayConfig>>> configs;
    return *configs;
}

constexpr std::string_view kThemedSuffix = "_THEMED", kDefaultSuffix = "_DEFAULT";

/// Takes the waiting list out first, so that a callback that asks again starts afresh.
void AnswerWaiting(const std::string& name, const Ref<AssetConfig>& config) {
    auto& waiting = Configs().LoadingAssetConfigs;
    const auto found = waiting.find(name);
    if (found == waiting.end()) return;
    const std::vector<AssetConfig::Delivery> callbacks = std::move(found->second);
    waiting.erase(found);
    for (const AssetConfig::Delivery& callback : callbacks) {
        // A caller may pass an empty callback just to get the load started.
        if (callback) callback(config);
    }
}

/// The default variant's key for a themed one; empty for any other.
std::string DefaultKeyFor(std::string_view name) {
    // "GOLD_THEMED" loses its last seven characters and becomes "GOLD_DEFAULT". A key that already
    // ends in "_DEFAULT" gives an empty string, so there is no second fallback.
    if (!name.ends_with(kThemedSuffix)) return {};
    return std::string(name.substr(0, name.size() - kThemedSuffix.size())) + std::string(kDefaultSuffix);
}

// The name selects the callbacks to answer and the address selects what to load. For a fallback
// they are, say, "GOLD_THEMED" and "GOLD_DEFAULT"; the handle is then stored under "GOLD_DEFAULT",
// the key the loaded asset looks for in OnDisable.
void LoadInto(const std::string& name, const std::string& address) {
    const LoadHandle load = Catalog::Load<AssetConfig>(address);
    load.OnCompleted(&Configs().loads, [name, address](const LoadHandle& done) {
        if (!done.Error().empty() && !done.Succeeded()) {
            Log::Warning("Unable to load Asset Config {}: {}", address, done.Error());
            done.Release();
            return AnswerWaiting(name, nullptr);
        }
        if (!done.Succeeded()) Log::Warning("Asset Config {} did not load: {}", address, NameOf(done.Status()));
        auto& handles = Configs().OpHandles;
        // An older handle for this address is released before it is replaced. The comparison keeps
        // the load just finished from being released when it is the one already stored.
        if (const auto old = handles.find(address); old != handles.end() && old->second != done) old->second.Release();
        handles[address] = done;
        AnswerWaiting(name, done.Succeeded() ? done.Result<AssetConfig>() : nullptr);
    });
}

}  // namespace

void ButtonOrder::Describe(Fields& f) {
    f("eventStart", eventStart)("eventOpen", eventOpen)("eventClose", eventClose)("eventEnd", eventEnd);
    f("eventNotVisible", eventNotVisible);
}

void AssetConfig::Describe(Fields& f) {
    Asset::Describe(f);
    f("lobbyType", lobbyType)("themed", themed)("lobbyButton", lobbyButton)("buttonOrder", buttonOrder);
    f("backgroundName", backgroundName)("cardHolderName", cardHolderName)("bgmEventName", bgmEventName);
    f("verbose", verbose);
}

std::string AssetConfig::KeyOf(std::string_view prefix, bool themed) {
    return std::string(prefix) + std::string(themed ? kThemedSuffix : kDefaultSuffix);
}

Ref<AssetConfig> AssetConfig::Find(std::string_view key) {
    const auto& all = Configs().AllAssetConfigs;
    const auto found = all.find(key);
    return found == all.end() ? nullptr : found->second;
}

// An asset without a lobby type stays out of the registry, and its empty configName_ makes
// OnDisable return at once. The key is fixed here: changing lobbyType or themed later does not
// move the entry.
void AssetConfig::OnEnable() {
    if (lobbyType.empty()) return;
    configName_ = KeyOf(lobbyType, themed);
    auto& all = Configs().AllAssetConfigs;
    if (const auto found = all.find(configName_); found != all.end() && found->second) {
        Log::Warning("multiple copies of lobby type with same themed boolean");
        // The copy enabled last wins.
        found->second = this;
        return;
    }
    all[configName_] = this;
    if (verbose) Log::Info("Asset config {} registered", configName_);
}

void AssetConfig::OnDisable() {
    if (configName_.empty()) return;
    auto& registry = Configs();
    // Only the asset that holds the entry may erase it. If A and then B were enabled under one
    // key, disabling A must leave B registered.
    if (const auto found = registry.AllAssetConfigs.find(configName_);
        found != registry.AllAssetConfigs.end() && found->second.Get() == this) {
        registry.AllAssetConfigs.erase(found);
        if (verbose) Log::Info("Asset config {} unregistered", configName_);
    }
    Log::Info("Asset config {} onDisable!", configName_);
    if (const auto load = registry.OpHandles.find(configName_); load != registry.OpHandles.end()) {
        // The handle is copied and its entry erased before the release, so if releasing leads back
        // into this method, no entry is left to release twice.
        const LoadHandle handle = load->second;
        registry.OpHandles.erase(load);
        handle.Release();
    }
}

// A registered configuration is delivered inside this call, so callers must be ready for their
// callback to run before it returns. For an unthemed request both keys are equal and the second
// lookup simply misses again.
void AssetConfig::GetAssetConfig(const std::string& configPrefix, bool themed, Delivery callback) {
    const std::string key = KeyOf(configPrefix, themed), defaultKey = KeyOf(configPrefix, false);
    if (const Ref<AssetConfig> config = Find(key)) {
        if (callback) callback(config);
        return;
    }
    // A registered default takes precedence over loading, so a themed variant that is only in the
    // catalogue is not fetched while the default is enabled.
    if (const Ref<AssetConfig> fallback = Find(defaultKey)) {
        Log::Warning("Unable to get {} lobby's asset config, default used", key);
        if (callback) callback(fallback);
        return;
    }
    Log::Warning("No asset config found for {}; loading it from the content catalogue", key);
    auto& waiting = Configs().LoadingAssetConfigs;
    // A load for this key is already under way, so the callback joins its queue and no second load
    // starts.
    if (const auto found = waiting.find(key); found != waiting.end()) {
        found->second.push_back(std::move(callback));
        return;
    }
    // The callback must be queued before the load starts, because the finished load answers only
    // those it finds waiting.
    waiting[key].push_back(std::move(callback));
    RegisterAssetConfig(key);
}

void AssetConfig::RegisterAssetConfig(const std::string& name) {
    if (Catalog::Contains(name)) return LoadInto(name, name);
    Log::Warning("Could not find Asset Config with name {} ", name);
    // A themed variant that the catalogue lacks falls back on its default one, which may not be loaded yet either.
    if (const std::string fallback = DefaultKeyFor(name); !fallback.empty() && Catalog::Contains(fallback)) {
        return LoadInto(name, fallback);
    }
    Configs().LoadingAssetConfigs.erase(name);
}

void AssetConfig::RegisterAllAssetConfigs(const std::string& label, std::function<void()> onCompleted) {
    auto& registry = Configs();
    registry.assetLabel = label;
    registry.bulkLoad = Catalog::LoadAll<AssetConfig>(label);
    // On failure only the error event is raised and onCompleted is not called. On success the
    // event comes first, then onCompleted.
    registry.bulkLoad.OnCompleted(&registry.loads, [onCompleted = std::move(onCompleted)](const LoadHandle& done) {
        if (!done.Succeeded()) return Configs().OnAssetConfigError.Raise(done.Error());
        Configs().OnAllAssetConfigsLoaded.Raise();
        if (onCompleted) onCompleted();
    });
}

Signal<>& AssetConfig::OnAllAssetConfigsLoaded() { return Configs().OnAllAssetConfigsLoaded; }
Signal<const std::string&>& AssetConfig::OnAssetConfigError() { return Configs().OnAssetConfigError; }

void AssetConfig::ResetRegistry() {
    auto& registry = Configs();
    // Callbacks still waiting are dropped without being called.
    registry.LoadingAssetConfigs.clear();
    for (auto& [name, handle] : registry.OpHandles) handle.Release();
    registry.OpHandles.clear();
}

void LobbyDisplayConfig::Describe(Fields& f) {
    Asset::Describe(f);
    f("displayId", displayId)("lobbyName", lobbyName)("lobbyBacking", lobbyBacking)("lobbyArt", lobbyArt);
    f("lobbyBanner", lobbyBanner)("starConfigList", starConfigList)("verbose", verbose);
}

// Duplicate display ids are not checked; GetConfig returns the one enabled first, unlike
// AssetConfig, where the last one wins.
void LobbyDisplayConfig::OnEnable() {
    DisplayConfigs().push_back(this);
    if (verbose) Log::Info("LobbyConfig {} registered, instance id {}", displayId, fmt::ptr(this));
}

void LobbyDisplayConfig::OnDisable() {
    auto& configs = DisplayConfigs();
    if (const auto self = std::find(configs.begin(), configs.end(), Ref<LobbyDisplayConfig>(this));
        self != configs.end()) {
        configs.erase(self);
        if (verbose) Log::Info("LobbyConfig {} unregistered, instance id {}", displayId, fmt::ptr(this));
    }
    if (verbose) Log::Info("LobbyConfig {} destroyed, instance id {}", displayId, fmt::ptr(this));
}

Ref<LobbyDisplayConfig> LobbyDisplayConfig::GetConfig(std::string_view id) {
    for (const Ref<LobbyDisplayConfig>& config : DisplayConfigs()) {
        if (config && config->displayId == id) return config;
    }
    return nullptr;
}

// A miss also writes to the argument: whatever it held before is replaced by null.
bool LobbyDisplayConfig::TryGetConfig(std::string_view id, Ref<LobbyDisplayConfig>& config) {
    config = GetConfig(id);
    return static_cast<bool>(config);
}

int LobbyDisplayConfig::GetStarCount(int64_t /*chips*/) const {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // With nobody logged in the balance counts as 0, which still reaches thresholds of 0 or less.
    return StarsFor(player ? player->Chips() : 0);
}

// The thresholds must be in ascending order, as counting stops at the first one not reached. With
// 1000, 5000 and 20000, a balance of 5000 gives two stars, since an equal balance counts as
// reached.
int LobbyDisplayConfig::StarsFor(int64_t chips) const {
    int stars = 0;
    for (const int64_t threshold : starConfigList) {
        if (chips < threshold) break;
        ++stars;
    }
    return stars;
}

void LobbyQueueTips::Describe(Fields& f) {
    Asset::Describe(f);
    f("language", language)("localizeKey", localizeKey)("priority", priority)("hints", hints);
}

// The key is not needed, as CanLocalize accepts just one.
std::string LobbyQueueTips::Localize(std::string_view /*key*/, const Localizables::ParameterList& /*parameters*/) {
    return GetRandomTip();
}

std::string LobbyQueueTips::GetRandomTip() {
    if (hints.empty()) return {};
    // A single hint is returned directly, since the loop below could not find a different one.
    if (hints.size() == 1) return hints.front();
    const int count = static_cast<int>(hints.size());
    int index = 0;
    // Up to ten draws look for a hint other than the last. If all of them repeat it, it is served
    // again; with two equally likely hints that happens about once in 1024 calls. The initial
    // index of -1 matches no draw, so the first call takes its first one.
    for (int draw = 0; draw < kDraws; ++draw) {
        index = Random::Shared().Range(0, count);
        if (index != lastSelectedIndex_) {
            lastSelectedIndex_ = index;
            break;
        }
    }
    return hints[static_cast<size_t>(index)];
}

// The localizer list is handed this very object, so registration and removal must stay paired.
void LobbyQueueTips::OnEnable() { Localizable::AddLocalizer(this); }
void LobbyQueueTips::OnDisable() { Localizable::RemoveLocalizer(this); }

}  // namespace Vantrel::Kestova
