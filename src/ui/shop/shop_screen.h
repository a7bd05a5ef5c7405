// The shop: a tab per category that has offers, and for the chosen tab a paged grid of its tiles. A tap reports the
// offer with its price and contents texts; what follows is the flow's. The tiles follow the shop controller's
// catalogue at every refresh.
#pragma once

#include "platform/base/ordered_map.h"
#include "platform/content/load_handle.h"
#include "platform/scene/routine.h"
#include "ui/framework/screens/screen.h"
#include "ui/shop/shop_display.h"
#include "ui/shop/shop_settings.h"

namespace Vantrel::Kestova::UI {

class BaseShopCategoryBtn;
class BaseShopItem;
class BaseShopLayout;

struct ShopScreenOption {
    std::vector<ShopCategory> shopCategories;
    /// Matched against the tab buttons' node names; empty for the first tab with offers.
    std::string selectedCategory;
    Callback<std::string, std::string, std::string> onSelectedBundle;  ///< exchange id, pack name, price text
    Callback<std::string, std::string, std::string> onSelectedItem;    ///< exchange id, contents text, price text
    Callback<> onSelectedRedeemCode;
    Callback<> onClose;

    /// The two offers' callbacks share their variables, and the tabs come from the settings: the row says those.
    void Describe(Fields& f) {
        f("selectedCategory", selectedCategory)("onSelectedRedeemCode", onSelectedRedeemCode)("onClose", onClose);
    }
};

class ShopScreenController final : public Screen<ShopScreenController, ShopScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Shop Screen", ScreenTransition::Zoom};

    /// Loads the categories' templates and builds the shop anew, without what an earlier opening built.
    void Initialize(const ShopScreenOption& option) override;
    /// Brings every tab up to date with the shop controller's catalogue, and shows the chosen one.
    void RefreshShop();
    void CategoryBtnClicked(const ShopCategory& category);
    void ShopItemBtnClicked(const Ref<BaseShopItem>& tile);

    [[nodiscard]] static std::string FormatCostString(std::optional<model::GameCurrency::CurrencyType> costType,
                                                      int64_t costAmount);
    /// Only the last entry's text, as the flows have always had it.
    [[nodiscard]] static std::string FormatReturnString(const WireMap<std::string, int64_t>& currenciesObtained);

    [[nodiscard]] const ShopCategory* SelectedCategory() const;
    [[nodiscard]] const Ref<BaseShopLayout>& CurrentLayout() const { return currentLayout_; }
    [[nodiscard]] Ref<BaseShopLayout> LayoutOf(std::string_view tag) const;

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
    void OnDestroy() override;

    void LoadTemplates();
    void LoadEnded();
    void SetupShop();
    void SetupShopLayouts();
    void SetupCategoryBtns();
    void SetupShopWindow();
    void RenderShopWindow();
    Routine PopulateShopWindow(Ref<BaseShopLayout> layout);
    [[nodiscard]] std::optional<ShopCategory> GetFirstCategoryBtn() const;
    Ref<BaseShopItem> MakeTile(const ShopCategory& category, const Ref<Node>& layout, const ExchangePtr& entry);
    void ReleaseTile(const Ref<BaseShopItem>& tile);
    /// Gives back every instance and every template of the last build.
    void TearDown();
    void ShowNoItems();
    void ShowLoading(bool shown);

    std::optional<ShopCategory> selectedCategory_;
    Ref<BaseShopLayout> currentLayout_;
    RoutineHandle loadingRoutine_;
    bool revealPending_ = false;
    std::map<std::string, LoadHandle, std::less<>> itemsOpHandles_, layoutsOpHandles_, catBtnOpHandles_;
    OrderedMap<std::string, Ref<BaseShopLayout>> shopLayouts_;
    OrderedMap<std::string, Ref<BaseShopCategoryBtn>> buttonCategories_;
    LoadHandle codeRedemptionTemplate_;
    int loadsLeft_ = 0;
    /// Counts the openings, so that the loads of an earlier one are ignored.
    int generation_ = 0;
    bool built_ = false;
};

void RegisterShopScreenActions(Registry& registry);

}  // namespace Vantrel::Kestova::UI
