#include "platform/content/catalog.h"

#include <map>
#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/bundles.h"

namespace Vantrel {
namespace {

struct Slot {
    CatalogEntry entry;
    std::unique_ptr<Asset> asset;
    int holds = 0;
    bool reading = false;
    /// Read, but not yet enabled.
    std::unique_ptr<Asset> dormant;
};

struct FileType {
    std::string folder, extension;
    std::function<void(const ContentFile&)> index;
};

struct State : Object {
    std::map<std::string, Slot, std::less<>> slots;
    std::vector<std::unique_ptr<Asset>> adopted;
    std::set<std::string> knownTypes;
    std::vector<FileType> unindexed;
    std::vector<std::function<std::optional<CatalogEntry>(std::string_view)>> resolvers;
    bool indexing = false;
};
EngineLocal<State> state;

auto& Slots() {
    for (const FileType& type : std::exchange(state->unindexed, {})) {
        state->indexing = true;
        for (const ContentFile& file : ListContent(type.folder, type.extension))
            LogIfThrows("the catalogue", [&] { type.index(file); });
        state->indexing = false;
    }
    return state->slots;
}

Slot* FindSlot(std::string_view key) {
    auto& slots = Slots();
    if (const auto found = slots.find(key); found != slots.end()) return &found->second;
    for (const auto& resolve : state->resolvers) {
        if (auto entry = resolve(key)) return &(slots[std::string(key)] = Slot{std::move(*entry)});
    }
    return nullptr;
}

/// The slot's asset, without running its hooks.
const Asset& Peek(Slot& slot) {
    if (slot.asset) return *slot.asset;
    if (slot.dormant) return *slot.dormant;
    if (std::exchange(slot.reading, true)) throw ContentError(fmt::format("'{}' refers to itself", slot.entry.key));
    try {
        slot.dormant = slot.entry.make();
    } catch (...) {
        slot.reading = false;
        throw;
    }
    slot.reading = false;
    return *slot.dormant;
}

}  // namespace

void Catalog::Add(CatalogEntry entry) {
    if (state->indexing && state->slots.contains(entry.key))
        Log::Error("Two files in content/ have the key '{}'", entry.key);
    // What code adds must not be overwritten by a file that is indexed later.
    Slot& slot = (state->indexing ? state->slots : Slots())[entry.key];
    Disable(std::move(slot.asset));
    slot.dormant.reset();
    slot.entry = std::move(entry);
}

void Catalog::AddFileType(std::string folder, std::string extension, std::function<void(const ContentFile&)> index) {
    if (state->knownTypes.insert(folder + "/" + extension).second)
        state->unindexed.push_back({folder, extension, std::move(index)});
}

void Catalog::AddDocuments(const ContentFile& file, std::function<std::unique_ptr<Asset>(const Data&)> make,
                           bool counted) {
    for (const ContentDocument& document : SplitDocuments(file)) {
        Add({document.key, document.labels, [document, make] { return make(document.Parse()); }, counted});
    }
}

void Catalog::AddResolver(std::function<std::optional<CatalogEntry>(std::string_view)> resolve) {
    state->resolvers.push_back(std::move(resolve));
}

bool Catalog::Contains(std::string_view key) { return FindSlot(key) != nullptr; }

bool Catalog::ReadAhead(std::string_view key) {
    Slot* slot = FindSlot(key);
    if (!slot || slot->asset || slot->dormant || slot->reading) return false;
    try {
        Peek(*slot);
    } catch (const std::exception&) {
        // Read again, and reported, when it is held.
    }
    return true;
}

std::vector<std::string> Catalog::Keys(std::string_view prefix) {
    std::vector<std::string> keys;
    const auto& slots = Slots();
    for (auto slot = slots.lower_bound(prefix); slot != slots.end() && slot->first.starts_with(prefix); ++slot)
        keys.push_back(slot->first);
    return keys;
}

std::vector<std::string> Catalog::KeysWithLabel(std::string_view label) {
    std::vector<std::string> keys;
    for (const auto& [key, slot] : Slots()) {
        if (std::count(slot.entry.labels.begin(), slot.entry.labels.end(), label) > 0) keys.push_back(key);
    }
    return keys;
}

std::optional<std::vector<std::string>> Catalog::BundlesOf(std::string_view keyOrLabel) {
    const auto keys = Contains(keyOrLabel) ? std::vector{std::string(keyOrLabel)} : KeysWithLabel(keyOrLabel);
    if (keys.empty()) return std::nullopt;
    std::set<std::string> bundles;
    for (const std::string& key : keys) bundles.insert(FindSlot(key)->entry.bundle);
    bundles.erase("");
    return std::vector(bundles.begin(), bundles.end());
}

void Catalog::Enable(Asset& asset) {
    LogIfThrows("an asset's hook", [&] {
        asset.OnCreate();
        asset.OnEnable();
    });
}

void Catalog::Disable(std::unique_ptr<Asset> asset) {
    if (asset) LogIfThrows("an asset's hook", [&] { asset->OnDisable(); });
}

Ref<Asset> Catalog::Hold(std::string_view key) {
    Slot* slot = FindSlot(key);
    if (!slot) return nullptr;
    if (!slot->asset) {
        Peek(*slot);
        slot->asset = std::move(slot->dormant);
        slot->asset->name_ = key;
        Enable(*slot->asset);
    }
    ++slot->holds;
    return slot->asset.get();
}

void Catalog::Unhold(std::string_view key) {
    Slot* slot = FindSlot(key);
    if (slot && --slot->holds == 0 && slot->entry.counted) Disable(std::move(slot->asset));
}

Ref<Asset> Catalog::Pin(std::string_view key) { return Hold(key); }

LoadHandle Catalog::StartLoad(std::string keyOrLabel, bool byLabel, Accepts accepts) {
    const auto operation = std::make_shared<LoadOperation>();
    Dispatcher::Post(&*state, [=] {
        Bundles::Fetch(BundlesOf(keyOrLabel).value_or(std::vector<std::string>()), operation, [=](std::string error) {
            if (operation->released) return;
            operation->Complete(error.empty() ? Fulfil(*operation, keyOrLabel, byLabel, accepts) : error);
        });
    });
    return LoadHandle(operation);
}

std::string Catalog::Fulfil(LoadOperation& operation, const std::string& keyOrLabel, bool byLabel, Accepts accepts) {
    std::vector<std::string> keys = byLabel ? KeysWithLabel(keyOrLabel) : std::vector<std::string>();
    if (keys.empty() && Contains(keyOrLabel)) keys = {keyOrLabel};
    if (keys.empty()) return fmt::format("The catalogue has no key or label '{}'", keyOrLabel);
    try {
        for (const std::string& key : keys) {
            // An asset of another class must not be enabled: it would register itself in place of its clone.
            if (!accepts(Peek(*FindSlot(key)))) continue;
            operation.assets.push_back(Hold(key));
            operation.held.push_back(key);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return error.what();
    }
    return byLabel || !operation.assets.empty() ? "" : fmt::format("'{}' is another kind of asset", keyOrLabel);
}

Ref<Asset> Catalog::Adopt(std::unique_ptr<Asset> owned) {
    Asset& asset = *state->adopted.emplace_back(std::move(owned));
    Enable(asset);
    return &asset;
}

void Catalog::Destroy(const Ref<Asset>& asset) {
    auto& adopted = state->adopted;
    const auto place =
        std::find_if(adopted.begin(), adopted.end(), [&](const auto& owned) { return asset == owned.get(); });
    if (place == adopted.end()) return;
    std::unique_ptr<Asset> owned = std::move(*place);
    adopted.erase(place);
    Disable(std::move(owned));
}

std::unique_ptr<Asset> Catalog::ReadDataAsset(const Data& document) {
    const Data& type = document["type"];
    const Registry::Factory factory = Registry::Current().Find(typeid(Asset), type.Text());
    if (!factory) type.Fail(fmt::format("unknown asset type '{}'", type.Text()));
    std::unique_ptr<Asset> asset(static_cast<Asset*>(factory().release()));
    asset->factory_ = factory;
    Fields::Of(*asset).Read(Without(document, {"type"}), AssetReadContext());
    return asset;
}

void Catalog::UnloadAll() {
    while (!state->adopted.empty()) Destroy(state->adopted.back().get());
    // Sprites and the like stay until the catalogue itself goes, since the others' hooks may still use them.
    for (auto& [key, slot] : state->slots) {
        if (slot.entry.counted) Disable(std::move(slot.asset));
    }
}

}  // namespace Vantrel
