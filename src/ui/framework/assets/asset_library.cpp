/*
 * Keeps a registry of libraries by kind and name, and answers short names with asset references.
 * On creation a library gathers its entries in a list; when enabled it copies the usable ones into
 * a lookup map and takes its name in the registry, remembering the library that held it before.
 * When disabled it hands the name back. Loaded libraries are put to use as clones, so that the
 * load itself can be released.
 */
#include "ui/framework/assets/asset_library.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/bundles.h"
#include "platform/content/catalog.h"
#include "platform/scene/world.h"

namespace Vantrel::UIToolKit {
namespace {

/// By kind and name.
EngineLocal<std::map<std::pair<std::string_view, std::string>, Ref<AssetLibrary>>> AllLibraries;

}  // namespace

void AssetLibrary::Describe(Fields& f) {
    f("libraryName", libraryName_)("prefix", prefixes_)("entries", entries_)("default", defaultSprite_)("verbose",
                                                                                                        verbose_);
    f.AfterRead([this](const Data& document) {
        for (const std::string& prefix : prefixes_) {
            if (Catalog::Keys(prefix).empty()) document["prefix"].Fail("no asset's key starts with '" + prefix + "'");
        }
    });
}

std::optional<AssetLibrary::LevelName> AssetLibrary::SplitLevel(std::string_view name) {
    // The last underscore counts, so the base may contain others. "frame_gold" gives nothing,
    // because "gold" is not a number.
    const size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::optional<int> level = Strings::ParseInt(name.substr(underscore + 1));
    return level ? std::optional(LevelName{name.substr(0, underscore), *level}) : std::nullopt;
}

void AssetLibrary::OnCreate() {
    if (libraryName_.empty()) libraryName_ = Name();
    for (const std::string& prefix : prefixes_) {
        // With the prefix "icons/", the key "icons/gem" is listed as "gem". A key equal to the
        // prefix gets an empty name, which OnEnable skips.
        for (const std::string& key : Catalog::Keys(prefix)) spriteList_.push_back({key.substr(prefix.size()), {key}});
    }
    // Added after the prefixes on purpose: OnEnable writes the list into the map in order, so an
    // entry replaces a prefixed asset of the same name.
    for (const auto& [name, reference] : entries_) spriteList_.push_back({name, reference});
}

void AssetLibrary::OnEnable() {
    if (verbose_) Log::Info("{} {} registered", kind_, libraryName_);
    for (const SpriteReferenceItem& item : spriteList_) {
        if (!item.Key.empty() && item.SpriteRef.RuntimeKeyIsValid()) references_[item.Key] = item.SpriteRef;
    }
    Ref<AssetLibrary>& registered = (*AllLibraries)[{kind_, libraryName_}];
    // Has to be read before the next line overwrites it, since `registered` refers to the slot in
    // the registry itself.
    displaced_ = registered;
    registered = this;
}

void AssetLibrary::OnDisable() {
    // A screen that loads a library of its own for a while, over the one registered for good, must not take that one
    // with it when it lets its own go.
    if (Find(kind_, libraryName_) == this) {
        if (displaced_) {
            (*AllLibraries)[{kind_, libraryName_}] = std::exchange(displaced_, nullptr);
        } else {
            AllLibraries->erase({kind_, libraryName_});
        }
        if (verbose_) Log::Info("{} {} unregistered", kind_, libraryName_);
    }
    if (verbose_) Log::Info("{} {} destroyed", kind_, libraryName_);
}

Ref<AssetLibrary> AssetLibrary::Find(std::string_view kind, std::string_view name) {
    const auto found = AllLibraries->find({kind, std::string(name)});
    return found != AllLibraries->end() ? found->second : nullptr;
}

AssetReference AssetLibrary::GetSpriteReference(std::string_view name) const {
    if (const auto found = references_.find(name); found != references_.end()) return found->second;
    if (verbose_) Log::Info("{} {} cannot get sprite reference {}", kind_, libraryName_, name);
    return defaultSprite_;
}

void AssetLibrary::DownloadDependencies() const {
    // Goes through the list and not the map, so it also fetches an asset whose short name a later
    // entry has taken over.
    for (const SpriteReferenceItem& item : spriteList_) Bundles::DownloadDependencies(item.SpriteRef.key);
}

void AssetLibrary::RegisterClones(const LoadHandle& load, std::function<void()> onCompleted) {
    // Owned by the world, so the cloning does not depend on whoever asked for it still being
    // there.
    load.OnCompleted(&World::Current(), [onCompleted = std::move(onCompleted)](const LoadHandle& done) {
        for (const Ref<Asset>& library : done.Results<Asset>())
            library->Clone().As<AssetLibrary>()->DownloadDependencies();
        // Released only once the clones have been made from its results.
        done.Release();
        if (onCompleted) onCompleted();
    });
}

}  // namespace Vantrel::UIToolKit
