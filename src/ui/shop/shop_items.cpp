/*
 * Draws offers as shop tiles: a common base for loading and shared parts, and a plain, a short, a
 * banner and a popup tile that choose among those parts. Setting an offer or starting the tile
 * leads to SetupItem, which parses the display record and calls the tile's own DoSetupItem. The
 * banner and popup tiles then keep their times current in OnUpdate, measured against the server's
 * clock, and use `setup` to hold that back until the drawing is done. Child nodes are mostly
 * optional, so one set of methods serves differing layouts.
 */
#include "ui/shop/shop_items.h"

#include <cmath>

#include "core/net/game_socket.h"
#include "platform/base/log.h"
#include "platform/device/preferences.h"
#include "platform/widgets/button.h"
#include "services/ads/admob_manager.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/shop_widgets.h"

namespace Vantrel::Kestova::UI {
namespace {

using VantrelJSON::JSONNodePtr;

constexpr const char* kItemsLibrary = "Shop Items";
constexpr const char* kAdRewardId = "WATCH_AD_FOR_REWARDS";
constexpr const char* kAdInventory = "free_win_boost";
constexpr const char* kShopAdsCooldown = "shop_ads_cooldown";

float Number(const JSONNodePtr& node, const std::string& member, float fallback) {
    // A missing node counts like a missing member: a picture without "offset" gets the fallback
    // for both x and y.
    const JSONNodePtr value = node ? node->Item(member) : nullptr;
    return value ? value->AsFloat() : fallback;
}

/// An optional child: a tile without one skips that step.
void ActiveIf(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

// Without a cooldown, or at the exact moment it ends, the offer is no longer waiting.
bool OnCooldown(const PlayerExchange& entry) { return entry.cooldown && *entry.cooldown > GameSocket::ServerTime(); }

}  // namespace

// Every tile

void BaseShopItem::Exchange(ExchangePtr exchange) {
    // Compares pointers, so the same object with changed contents is not drawn again.
    if (exchange == exchange_) return;
    exchange_ = std::move(exchange);
    SetupItem();
}

void BaseShopItem::OnStart() {
    UIViewController::OnStart();
    SetupItem();
}

void BaseShopItem::SetupItem() {
    // The offer and the start may come in either order; whichever comes second passes this test
    // and draws.
    if (!Started() || !exchange_ || !exchange_->exchange) return;
    itemDetails_ = ShopRules::Parse(exchange_->exchange->displayJson);
    // DoSetupItem and its helpers use itemDetails_ and the exchange without checking them, so they
    // must be reached through this test.
    if (itemDetails_) DoSetupItem();
}

std::string BaseShopItem::ExchangeID() const {
    return exchange_ && exchange_->exchange ? std::string(exchange_->exchange->exchangeID) : std::string();
}

Ref<PriceTagViewController> BaseShopItem::PriceTag() const { return Item<PriceTagViewController>("[Price]"); }

void BaseShopItem::ShowHot() { ActiveIf(Item("[Hot]"), ShopRules::Flag(*itemDetails_, "hot")); }

void BaseShopItem::ShowPromotion() {
    const Ref<Node> value = Item("[Value]");
    if (!value) return;
    const JSONNodePtr promotion = itemDetails_->Item("promoInfo");
    value->SetActive(promotion != nullptr);
    if (!promotion) return;
    const JSONNodePtr text = promotion->Item("promoText");
    // A promotion without a text empties the label, so that an earlier offer's percentage does not
    // stay.
    ShopDisplay::TextIf(Item("[Percentage Label]"), text ? text->Value() : std::string());
}

// placeSingle decides whether a lone "spriteInfo" picture follows its record's offset and scale;
// if false it stays at the origin with the template's scale. Several pictures are always placed by
// their records.
void BaseShopItem::MakePictures(bool placeSingle) {
    const Ref<Node> graphics = Item("[Graphics]");
    if (!graphics) return;
    // A record set up again replaces its pictures; the template is kept apart from them.
    Vantrel::Clear(graphics);
    const bool single = itemDetails_->Item("spriteInfo") != nullptr;
    for (const JSONNodePtr& picture : ShopRules::Pictures(*itemDetails_)) {
        const JSONNodePtr name = picture->Item("spriteName");
        if (!name || name->Value().empty()) continue;
        const Ref<Node> node = CreateFromTemplate("[Item Graphic]", graphics);
        // Without the template no later picture could be made either, so the loop ends.
        if (!node) return;
        SetImageFromSpriteLibrary(node, kItemsLibrary, name->Value());
        node->SetName(name->Value());
        node->SetAnchoredPosition3D({0, 0, 0});
        if (single && !placeSingle) continue;
        const JSONNodePtr offset = picture->Item("offset");
        node->SetAnchoredPosition3D({Number(offset, "x", 0), Number(offset, "y", 0), 0});
        // Missing values are neutral: a picture with only "scale" 0.5 sits at the origin at half
        // size.
        const float scale = Number(picture, "scale", 1);
        node->SetLocalScale({scale, scale, scale});
    }
}

void BaseShopItem::ShowTitleAndBonus() {
    const std::string id = ExchangeID();
    // A title that names the amount finds it, as on the short tiles; the others ignore it.
    const auto& obtained = exchange_->exchange->currenciesObtained;
    // The first currency stands for the whole pack; an offer without plain currencies passes "0".
    const std::string amount = obtained.empty() ? "0" : std::to_string(obtained.front().second);
    if (const auto title = ShopRules::TitleKey(*itemDetails_, id)) {
        ShopDisplay::TextIf(Item("[Item Label]"), ShopDisplay::ItemText(*title, amount));
    }
    ShopDisplay::TextIf(Item("[Bonus Label]"), ShopDisplay::ItemText(ShopRules::BonusKey(*itemDetails_, id)));
}

// The plain tile

void DefaultShopItem::DisplayNotifyBadge(bool show) {
    if (const auto tag = PriceTag()) tag->DisplayNotifyBadge(show);
}

void DefaultShopItem::SetCooldownPriceButton(int seconds) {
    const auto tag = PriceTag();
    if (!tag) return;
    // Above 0 the tag counts down; 0 or less puts the offer's price back, which is how
    // UpdateCooldown ends the wait.
    if (seconds > 0) return tag->SetCountDown(seconds);
    if (exchange_ && exchange_->exchange) tag->SetupPriceTag(*exchange_->exchange);
}

void DefaultShopItem::DoSetupItem() {
    if (const auto tag = PriceTag()) tag->SetupPriceTag(*exchange_->exchange);
    MakePictures(true);
    ShowHot();
}

// The short tile

void ShortShopItem::DoSetupItem() {
    DefaultShopItem::DoSetupItem();
    const auto& obtained = exchange_->exchange->currenciesObtained;
    std::string currency;
    int64_t amount = 0;
    // An offer without plain currencies keeps the empty name and the amount 0 set above.
    if (!obtained.empty()) std::tie(currency, amount) = obtained.front();
    if (const auto title = ShopRules::TitleKey(*itemDetails_, ExchangeID())) {
        ShopDisplay::TextIf(Item("[Item Label]"), ShopDisplay::ItemText(*title, std::to_string(amount)));
    }
    const Ref<Node> bonusLabel = Item("[Bonus Label]");
    if (!bonusLabel) return;
    std::string bonusText;
    if (currency == "CASH_GEMS") {
        bonusText = ShopRules::Text(*itemDetails_, "displayBonus")
                        .value_or(ShopRules::Text(*itemDetails_, "displayBody").value_or(""));
    } else if (const JSONNodePtr share = itemDetails_->Item("packIncrementBonus")) {
        const float b = share->AsFloat();
        // The amount already includes the bonus, and b is the bonus relative to the part without
        // it, hence b / (b + 1). With 1,200 and b = 0.2 the bonus is 200 and the text "1000+200".
        // Taking the rest by subtraction keeps both parts adding up to the amount after rounding.
        const auto bonus = static_cast<int64_t>(std::round(b / (b + 1) * static_cast<float>(amount)));
        bonusText = fmt::format("{}+{}", amount - bonus, bonus);
    }
    // Written even when empty, which clears the bonus of an earlier offer.
    SetText(bonusLabel, bonusText);
}

// The banner

void BannerShopItem::DoSetupItem() {
    DefaultShopItem::DoSetupItem();
    ShowTitleAndBonus();
    ShowPromotion();
    // Holds OnUpdate back while the tile is rebuilt; the return for a hidden, sold-out tile leaves
    // it false, so that tile does not tick.
    setup = false;
    priceRestored_ = false;
    const bool sticky = ShopRules::Flag(*itemDetails_, "sticky");
    // Advertisement offers are known by a part of their id and have their own rules: the button
    // depends on ads and cooldown, and the tile stays even when used up.
    if (ExchangeID().find(kAdRewardId) != std::string::npos) {
        ActiveIf(Item("[Bonus Label]"), false);
        RefreshButtonState();
        showCoolDownOnly = showExpiryOnly = false;
        ActiveIf(Item("[Top Banner]"), false);
        ActiveIf(Item("[Disabled]"), false);
        // With no purchases left the tile counts down to its expiry; otherwise a cooldown, if set,
        // runs on the price tag. The two are never both switched on here.
        if (exchange_->purchaseRemaining == 0) {
            ActiveIf(Item("[Top Banner]"), true);
            showExpiryOnly = true;
            UpdateTimeLeft();
        } else if (exchange_->cooldown) {
            showCoolDownOnly = true;
            Preferences::SetInt(kShopAdsCooldown, 0);
            UpdateCooldown();
        }
    } else {
        if (exchange_->purchaseRemaining == 0) {
            // A sold-out offer disappears unless its record is "sticky", in which case it stays
            // under the disabled cover.
            if (!sticky) return GetNode()->SetActive(false);
            ActiveIf(Item("[Disabled]"), true);
        }
        // An expiry in the year 9999 or later counts as no end and shows no time.
        const bool ends = exchange_->expiry && exchange_->expiry->Year() < 9999;
        ActiveIf(Item("[Top Banner]"), ends);
        if (ends) UpdateTimeLeft();
    }
    setup = true;
}

void BannerShopItem::OnUpdate() {
    DefaultShopItem::OnUpdate();
    if (!setup) return;
    if (showExpiryOnly) UpdateTimeLeft();
    if (showCoolDownOnly) UpdateCooldown();
}

void BannerShopItem::UpdateTimeLeft() {
    if (!exchange_ || !exchange_->expiry) return;
    const TimeSpan remaining = *exchange_->expiry - GameSocket::ServerTime();
    if (remaining.TotalSeconds() > 0)
        return ShopDisplay::TextIf(Item("[Bundle Time Left]"), ShopDisplay::TimeLeftText(remaining));
    if (itemDetails_ && ShopRules::Flag(*itemDetails_, "sticky")) {
        ActiveIf(Item("[Disabled]"), true);
        ActiveIf(Item("[Top Banner]"), false);
        return;
    }
    // Ticking stops first. The layout is then found through the node's parents and drops the tile,
    // which has to happen before the node is destroyed.
    setup = false;
    if (const Ref<BaseShopLayout> layout = GetNode()->GetComponentInParent<BaseShopLayout>()) layout->Remove(this);
    GetNode()->Destroy();
}

void BannerShopItem::UpdateCooldown() {
    if (!exchange_ || !exchange_->cooldown) return;
    const double remaining = (*exchange_->cooldown - GameSocket::ServerTime()).TotalSeconds();
    // The cast cuts fractions: 59.9 shows 59, and below one second the 0 already brings the price
    // back.
    if (remaining > 0) return SetCooldownPriceButton(static_cast<int>(remaining));
    ActiveIf(Item("[Top Banner]"), false);
    // However long the last frame took, the price comes back once the wait is over.
    if (!std::exchange(priceRestored_, true)) SetCooldownPriceButton(0);
    // `refresh` is false while a cooldown runs, so the button is worked out again once when it
    // ends, not on each frame.
    if (!refresh) {
        RefreshButtonState();
        refresh = true;
    }
}

void BannerShopItem::RefreshButtonState() {
    const auto inventory = Admob::AdmobManager::GetAdInventory(kAdInventory);
    // No inventory counts as no ads, which disables the button.
    const int ads = inventory ? inventory->AvailableCount() : 0;
    const bool onCooldown = OnCooldown(*exchange_);
    if (exchange_->cooldown) refresh = !onCooldown;
    // The badge and the button share this condition: an ad is ready, no cooldown is running and
    // purchases remain.
    const bool active = ads > 0 && !onCooldown && exchange_->purchaseRemaining != 0;
    DisplayNotifyBadge(active);
    const Ref<Node> price = Item("[Price]");
    // A button on the price tag is preferred; without one the tile's own button is switched.
    const Ref<Button> button =
        price && price->GetComponent<Button>() ? price->GetComponent<Button>() : GetNode()->GetComponent<Button>();
    if (button) button->SetInteractable(active);
}

// The popup's tile

void PopupShopItem::DoSetupItem() {
    if (const auto tag = PriceTag()) tag->SetupPriceTag(*exchange_->exchange);
    ShowTitleAndBonus();
    if (ShopRules::HasCategory(*exchange_->exchange, "watch_ad")) ActiveIf(Item("[Bonus Label]"), false);
    // A lone picture stays centred here, while the plain tile places it by its record.
    MakePictures(false);
    ShowHot();
    ShowPromotion();
    // Any expiry shows the time here, with no exception for far-off years as on the banner.
    const bool ends = exchange_->expiry.has_value();
    ActiveIf(Item("[Top Banner]"), ends);
    if (ends)
        ShopDisplay::TextIf(Item("[Bundle Time Left]"),
                            ShopDisplay::TimeLeftText(*exchange_->expiry - GameSocket::ServerTime()));
    setup = true;
}

void PopupShopItem::OnUpdate() {
    BaseShopItem::OnUpdate();
    if (!setup || !exchange_ || !exchange_->expiry) return;
    // An offer that ends while the popup is open stays and reads 0 seconds, since TimeLeftText
    // does not go below that.
    ShopDisplay::TextIf(Item("[Bundle Time Left]"),
                        ShopDisplay::TimeLeftText(*exchange_->expiry - GameSocket::ServerTime()));
}

}  // namespace Vantrel::Kestova::UI
