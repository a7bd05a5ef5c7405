/*
 * Keeps a map from name to shop settings and answers the static lookups from it. Enabling an asset
 * puts it in the map and disabling takes it out, both under shopSettingsName. OnCreate fills in a
 * missing name, so it has to run before OnEnable, and the name must stay the same until OnDisable.
 */
#include "ui/shop/shop_settings.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/bundles.h"

namespace Vantrel::Kestova::UI {
namespace {

OrderedMap<std::string, Ref<ShopSettings>>& Registered() {
    static EngineLocal<OrderedMap<std::string, Ref<ShopSettings>>> all;
    return *all;
}

}  // namespace

void ShopCategory::Describe(Fields& f) {
    f("categoryName", categoryName)("categoryTag", categoryTag)("categoryBtnRef", categoryBtnRef);
    f("shopLayoutRef", shopLayoutRef)("shopItemRef", shopItemRef);
}

void ShopSettings::Describe(Fields& f) {
    Asset::Describe(f);
    f("shopSettingsName", shopSettingsName)("verbose", verbose)("DownloadDependencies", DownloadDependencies);
    f("categories", categories)("redemptionCodeTemplateReference", redemptionCodeTemplateReference);
}

const OrderedMap<std::string, Ref<ShopSettings>>& ShopSettings::AllShopSettings() { return Registered(); }

std::vector<ShopCategory> ShopSettings::GetAllShopCategories() {
    std::vector<ShopCategory> all;
    for (const auto& [name, settings] : Registered()) {
        all.insert(all.end(), settings->categories.begin(), settings->categories.end());
    }
    return all;
}

std::optional<AssetReference> ShopSettings::GetCodeRedemptionTemplate(std::string_view name) {
    // An unknown name gives nullopt. A known asset's reference is returned without a look at its
    // key, so a result may still hold an unset reference.
    const Ref<ShopSettings>* found = Registered().Find(std::string(name));
    if (!found) return std::nullopt;
    return (*found)->redemptionCodeTemplateReference;
}

void ShopSettings::OnCreate() {
    if (shopSettingsName.empty()) shopSettingsName = Name();
    // A category goes only if both its name and its tag are empty. This precedes the download
    // loop, so nothing is fetched for a dropped one.
    std::erase_if(categories, [](const ShopCategory& category) { return category.Empty(); });
    if (!DownloadDependencies) return;
    for (const ShopCategory& category : categories) {
        for (const AssetReference* reference :
             {&category.categoryBtnRef, &category.shopItemRef, &category.shopLayoutRef}) {
            // References without a valid key are skipped, so a category may leave templates unset.
            if (reference->RuntimeKeyIsValid()) Bundles::DownloadDependencies(reference->key);
        }
    }
}

void ShopSettings::OnEnable() {
    if (verbose) Log::Info("ShopSettings {} registered", shopSettingsName);
    // A second asset of the same name replaces the first in the map.
    Registered()[shopSettingsName] = this;
}

void ShopSettings::OnDisable() {
    auto& all = Registered();
    // The entry is erased only if it still points to this asset. If another of the same name has
    // taken it over, that one stays registered.
    if (const Ref<ShopSettings>* found = all.Find(shopSettingsName); found && *found == Ref<ShopSettings>(this)) {
        all.erase(shopSettingsName);
        if (verbose) Log::Info("ShopSettings {} unregistered", shopSettingsName);
    }
    if (verbose) Log::Info("ShopSettings {} destroyed", shopSettingsName);
}

}  // namespace Vantrel::Kestova::UI
