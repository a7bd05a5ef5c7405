// What a purchase gave, shown once it has been made. As it closes, the player's record from the purchase is applied,
// so that the balances change then.
#pragma once

#include "ui/framework/screens/screen.h"
#include "ui/shop/shop_display.h"

namespace Vantrel::Kestova::UI {

struct ShopPurchaseSummaryScreenOption {
    std::string itemId;
    std::string summaryTitle;
    std::string summaryMessage;
    Callback<> onClose;

    void Describe(Fields& f) { f("summaryTitle", summaryTitle)("summaryMessage", summaryMessage)("onClose", onClose); }
};

class ShopPurchaseSummaryScreenController final
    : public Screen<ShopPurchaseSummaryScreenController, ShopPurchaseSummaryScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Shop Purchase Summary"};

    void Initialize(const ShopPurchaseSummaryScreenOption& option) override;
    void OnConfirmPurchase() { Close(); }
    [[nodiscard]] const ExchangePtr& Exchange() const { return exchange_; }

private:
    void Bind() override;
    /// However it closes, the purchase is applied and the flow told.
    void OnScreenClosing() override;
    void Setup();

    ExchangePtr exchange_;
};

}  // namespace Vantrel::Kestova::UI
