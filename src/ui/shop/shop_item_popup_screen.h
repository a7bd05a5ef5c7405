// An offer before it is bought: its tile, title and description, a line for each thing that it holds, and for a
// mystery gift the weekly quest that counts the gifts opened. Confirming only reports the offer.
#pragma once

#include "ui/framework/screens/screen.h"
#include "ui/shop/shop_display.h"

namespace Vantrel::Kestova::UI {

struct ShopItemPopupScreenOption {
    std::string itemId;
    Callback<ExchangePtr> onConfirm;
    /// Never called by the popup.
    Callback<std::string> onConfirmError;
    Callback<> onClose;

    /// `itemId` and `onConfirm` share the graph's `exchangeId`: the row binds them.
    void Describe(Fields& f) { f("onClose", onClose); }
};

class ShopItemPopupScreenController final : public Screen<ShopItemPopupScreenController, ShopItemPopupScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Shop Item Popup Screen"};

    void Initialize(const ShopItemPopupScreenOption& option) override;
    /// Each tap reports, the popup stays: the flow closes it.
    void OnConfirmPurchase();
    [[nodiscard]] const ExchangePtr& Exchange() const { return exchange_; }

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
    void Setup();
    void ShowPackLines();
    void ShowMysteryGiftQuest();

    ExchangePtr exchange_;
};

}  // namespace Vantrel::Kestova::UI
