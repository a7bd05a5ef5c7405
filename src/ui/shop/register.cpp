#include "ui/shop/register.h"

#include "platform/base/registry.h"
#include "ui/framework/screens/screen_actions.h"
#include "ui/shop/iap_popup_screen.h"
#include "ui/shop/item_display.h"
#include "ui/shop/pack_resource.h"
#include "ui/shop/random_reward_summary_screen.h"
#include "ui/shop/shop_item_popup_screen.h"
#include "ui/shop/shop_items.h"
#include "ui/shop/shop_purchase_summary_screen.h"
#include "ui/shop/shop_screen.h"
#include "ui/shop/shop_settings.h"
#include "ui/shop/shop_transaction_screen.h"
#include "ui/shop/shop_widgets.h"

namespace Vantrel::Kestova::UI {
namespace {

// The special rows: what the graphs know by another name than the record, and what they work out.

/// Both kinds of offer write the same three variables: the id, the price text and the contents or pack name. The
/// tabs are the registered settings' at each entering.
void ShopRow(OpenParameters& p, ShopScreenOption& option) {
    auto& id = p.Value<std::string>("exchangeId");
    auto& cost = p.Value<std::string>("exchangeCost");
    auto& contents = p.Value<std::string>("exchangeReturn");
    const auto chosen = [&id, &cost, &contents](const Callback<>& send) {
        return [&id, &cost, &contents, send](std::string exchange, std::string text, std::string price) {
            id = std::move(exchange);
            cost = std::move(price);
            contents = std::move(text);
            send();
        };
    };
    p.Handle(option.onSelectedBundle, chosen(p.Event("onSelectedBundle")));
    p.Handle(option.onSelectedItem, chosen(p.Event("onSelectedItem")));
    p.OnEntering([&option] { option.shopCategories = ShopSettings::GetAllShopCategories(); });
}

/// `exchangeId` is read on entering, and the confirmed offer's id is written back into it.
void ItemPopupRow(OpenParameters& p, ShopItemPopupScreenOption& option) {
    auto& id = p.Value<std::string>("exchangeId");
    p.OnEntering([&option, &id] { option.itemId = *id; });
    p.Handle(option.onConfirm, [&id, confirm = p.Event("onConfirm")](const ExchangePtr& exchange) {
        if (exchange && exchange->exchange) id = std::string(exchange->exchange->exchangeID);
        confirm();
    });
}

}  // namespace

void RegisterShop(Registry& registry) {
    registry.Add<ItemDisplayViewController>()
        .Add<PackResourceViewController>()
        .Add<DefaultCategoryBtn>()
        .Add<FixedGridShopLayout>()
        .Add<PriceTagViewController>()
        .Add<DefaultShopItem>()
        .Add<ShortShopItem>()
        .Add<BannerShopItem>()
        .Add<PopupShopItem>()
        .Add<CodeRedemptionBanner>()
        .Add<ShopSettings>();
    RegisterShopScreenActions(registry);

    AddScreen<ShopScreenController>(registry, ShopRow);
    AddScreen<ShopItemPopupScreenController>(registry, ItemPopupRow);
    AddScreen<ShopTransactionScreenController>(registry);
    AddScreen<ShopPurchaseSummaryScreenController>(
        registry, [](OpenParameters& p, auto& option) { p("exchangeId", option.itemId); });
    AddScreen<RandomRewardSummaryScreenController>(registry, [](OpenParameters& p, auto& option) {
        p("rewardID", option.itemId)("rewardAmount", option.itemAmount);
    });
    AddScreen<IAPPopupScreenController>(registry);
}

}  // namespace Vantrel::Kestova::UI
