// The shop's tabs, as data: each category names the exchange tag that it lists and the templates of its tab button,
// tiles and layout. Every loaded settings asset registers itself under its name.
#pragma once

#include "platform/base/ordered_map.h"
#include "platform/content/asset.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova::UI {

struct ShopCategory {
    std::string categoryName;
    std::string categoryTag;
    AssetReference categoryBtnRef;
    AssetReference shopLayoutRef;
    AssetReference shopItemRef;

    [[nodiscard]] const std::string& CategoryName() const { return categoryName; }
    [[nodiscard]] const std::string& CategoryTag() const { return categoryTag; }
    [[nodiscard]] const AssetReference& CategoryBtnRef() const { return categoryBtnRef; }
    [[nodiscard]] const AssetReference& ShopLayoutRef() const { return shopLayoutRef; }
    [[nodiscard]] const AssetReference& ShopItemRef() const { return shopItemRef; }
    [[nodiscard]] bool Empty() const { return categoryName.empty() && categoryTag.empty(); }

    void Describe(Fields& f);
};

class ShopSettings final : public Asset {
public:
    static constexpr std::string_view kDefaultName = "Shop Settings";

    std::string shopSettingsName;
    bool verbose = false;
    bool DownloadDependencies = true;
    std::vector<ShopCategory> categories;
    AssetReference redemptionCodeTemplateReference;

    /// Every registered asset's categories, asset after asset.
    [[nodiscard]] static std::vector<ShopCategory> GetAllShopCategories();
    [[nodiscard]] static std::optional<AssetReference> GetCodeRedemptionTemplate(std::string_view name);
    [[nodiscard]] static const OrderedMap<std::string, Ref<ShopSettings>>& AllShopSettings();

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel::Kestova::UI
