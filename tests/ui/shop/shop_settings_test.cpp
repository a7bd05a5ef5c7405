/*
 * Checks how several settings assets add up to one list of shop categories, and what is left as
 * assets are replaced and destroyed. Each asset is handed to the catalogue under a name, and the
 * static lookups then answer from those that are present.
 */
#include "ui/shop/shop_settings.h"

#include "platform/content/catalog.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova::UI {
namespace {

using ShopSettingsRegistry = EngineTest;

// The catalogue takes ownership of the asset; the returned reference is what a test later passes
// to Destroy.
Ref<ShopSettings> Settings(std::string name, std::vector<ShopCategory> categories) {
    auto settings = std::make_unique<ShopSettings>();
    settings->shopSettingsName = std::move(name);
    settings->DownloadDependencies = false;
    settings->categories = std::move(categories);
    settings->redemptionCodeTemplateReference = {"Code " + settings->shopSettingsName};
    return Catalog::Adopt(std::move(settings)).As<ShopSettings>();
}

// Each name is followed by a space, so an empty category that got through would show as a space
// too many.
std::string Names() {
    std::string names;
    for (const ShopCategory& category : ShopSettings::GetAllShopCategories()) names += category.categoryName + " ";
    return names;
}

TEST_F(ShopSettingsRegistry, AssetsListTheirCategoriesInTheOrderTheyCameAndTheNewestOfANameHolds) {
    const auto first = Settings("First", {{"Gems", "gems"}, {}, {"Chips", "chips"}});
    const auto second = Settings("Second", {{"Limited", "time_limited"}});
    EXPECT_EQ(Names(), "Gems Chips Limited ") << "empty entries are dropped";
    // The newer "First" takes the place of the older one, ahead of "Second", and is not added at
    // the end.
    const auto newer = Settings("First", {{"Items", "items"}});
    EXPECT_EQ(Names(), "Items Limited ");
    // Destroying the replaced asset must not take away the newer one that shares its name.
    Catalog::Destroy(first);
    EXPECT_EQ(Names(), "Items Limited ") << "the one it replaced stays";
    EXPECT_EQ(ShopSettings::GetCodeRedemptionTemplate("Second")->key, "Code Second");
    Catalog::Destroy(second);
    EXPECT_FALSE(ShopSettings::GetCodeRedemptionTemplate("Second"));
    Catalog::Destroy(newer);
    EXPECT_EQ(Names(), "");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
