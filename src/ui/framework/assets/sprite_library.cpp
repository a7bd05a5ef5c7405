/*
 * Finds pictures by library and name, and can lower a level that is too high to one that exists.
 * SetSpriteForNode leaves the loading to a setter component on the node. OnEnable records the
 * highest level for each base name, GetSpriteReference reads that record, and OnDisable empties
 * it.
 */
#include "ui/framework/assets/sprite_library.h"

#include <fmt/core.h>

#include "platform/content/catalog.h"
#include "ui/framework/assets/library_setters.h"

namespace Vantrel::UIToolKit {
namespace {
constexpr std::string_view kKind = "SpriteLibrary";
}

SpriteLibrary::SpriteLibrary() : AssetLibrary(kKind) {}

void SpriteLibrary::Describe(Fields& f) {
    AssetLibrary::Describe(f);
    f("preproccessAssetLevels", preproccessAssetLevels_);
}

void SpriteLibrary::RegisterSpriteLibraries(std::string_view label, std::function<void()> onCompleted) {
    RegisterClones(Catalog::LoadAll<SpriteLibrary>(label), std::move(onCompleted));
}

Ref<SpriteLibrary> SpriteLibrary::GetLibrary(std::string_view name) { return Find(kKind, name).As<SpriteLibrary>(); }

void SpriteLibrary::SetSpriteForNode(const Ref<Node>& node, std::string libraryName, std::string spriteName,
                                     std::function<void()> onSpriteSet) {
    if (!node) return;
    // A node keeps one setter, so a later request replaces an earlier one instead of racing it.
    node->GetOrAddComponent<SetSpriteFromLibrary>()->SetSprite(std::move(libraryName), std::move(spriteName),
                                                               std::move(onSpriteSet));
}

void SpriteLibrary::OnEnable() {
    AssetLibrary::OnEnable();
    if (!preproccessAssetLevels_) return;
    for (const auto& [key, reference] : references_) {
        if (const auto name = SplitLevel(key)) {
            // An existing entry is kept by emplace and then raised, so the order of the keys does
            // not matter: "gem_3" and "gem_1" leave 3 for "gem".
            int& highest = levelDictionary_.emplace(name->base, name->level).first->second;
            highest = std::max(highest, name->level);
        }
    }
}

void SpriteLibrary::OnDisable() {
    AssetLibrary::OnDisable();
    levelDictionary_.clear();
}

AssetReference SpriteLibrary::GetSpriteReference(std::string_view spriteName) const {
    const auto name = SplitLevel(spriteName);
    const auto highest = name ? levelDictionary_.find(name->base) : levelDictionary_.end();
    // Names without a level, and all names when levels are not preprocessed, are looked up as
    // given.
    if (highest == levelDictionary_.end()) return AssetLibrary::GetSpriteReference(spriteName);
    // Only the top is limited. With 3 as the highest, "gem_7" becomes "gem_3" and "gem_2" stays,
    // even if there is no entry for it.
    return AssetLibrary::GetSpriteReference(fmt::format("{}_{}", name->base, std::min(name->level, highest->second)));
}

void SpriteLibrary::GetAllSpriteRefrences(std::vector<std::string>& spriteKeys) const {
    for (const SpriteReferenceItem& item : spriteList_) spriteKeys.push_back(item.Key);
}

}  // namespace Vantrel::UIToolKit
