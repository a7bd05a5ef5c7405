// The tiles of the shop: each shows one offer of the player, drawn from the offer's display record.
#pragma once

#include "ui/framework/screens/view_controller.h"
#include "ui/shop/shop_display.h"

namespace Vantrel::Kestova::UI {

class PriceTagViewController;

class BaseShopItem : public UIToolKit::UIViewController {
public:
    [[nodiscard]] const ExchangePtr& Exchange() const { return exchange_; }
    /// A new offer object sets the tile up again.
    void Exchange(ExchangePtr exchange);
    [[nodiscard]] const DisplayRecord& itemDetails() const { return itemDetails_; }
    void itemDetails(DisplayRecord details) { itemDetails_ = std::move(details); }
    /// From the tile's first frame on, with an offer whose record reads as an object.
    void SetupItem();

protected:
    void OnStart() override;
    virtual void DoSetupItem() = 0;
    [[nodiscard]] std::string ExchangeID() const;
    /// "[Hot]", by the record's `hot`.
    void ShowHot();
    /// "[Value]" with the promotion's text, or hidden.
    void ShowPromotion();
    /// The record's pictures from the library "Shop Items" under "[Graphics]", in place of any earlier ones.
    void MakePictures(bool placeSingle);
    /// "[Item Label]" and "[Bonus Label]" from the title and bonus keys.
    void ShowTitleAndBonus();
    [[nodiscard]] Ref<PriceTagViewController> PriceTag() const;

    ExchangePtr exchange_;
    DisplayRecord itemDetails_;
};

class DefaultShopItem : public BaseShopItem {
public:
    void DisplayNotifyBadge(bool show);
    /// Above 0 the price tag counts down the seconds; otherwise it shows the price.
    void SetCooldownPriceButton(int seconds);

protected:
    void DoSetupItem() override;
};

/// A tile with the first amount in its title, and the bonus share of it.
class ShortShopItem final : public DefaultShopItem {
protected:
    void DoSetupItem() override;
};

/// A wide tile with its time left, and the watch-an-ad gift with its cooldown.
class BannerShopItem final : public DefaultShopItem {
protected:
    void DoSetupItem() override;
    void OnUpdate() override;

private:
    void UpdateTimeLeft();
    void UpdateCooldown();
    void RefreshButtonState();

    bool setup = false;
    bool showCoolDownOnly = false;
    bool showExpiryOnly = true;
    bool refresh = false;
    bool priceRestored_ = false;
};

/// The tile of a popup: its own picture, price and time left.
class PopupShopItem final : public BaseShopItem {
protected:
    void DoSetupItem() override;
    void OnUpdate() override;

private:
    bool setup = false;
};

/// The entry to code redemption, in the tab "Limited". It has no offer; the shop binds its tap.
class CodeRedemptionBanner final : public DefaultShopItem {};

}  // namespace Vantrel::Kestova::UI
