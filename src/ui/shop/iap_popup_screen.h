// A store offer proposed by itself: its title, its picture in the player's language, its price and the time left,
// counted on the server's clock. It closes itself when the time is up.
#pragma once

#include "ui/framework/screens/screen.h"
#include "ui/shop/shop_display.h"

namespace Vantrel::Kestova::UI {

struct IAPPopupScreenOption {
    std::string exchangeID;
    Callback<> onBuy;
    Callback<> onClose;

    void Describe(Fields& f) { f("exchangeID", exchangeID)("onBuy", onBuy)("onClose", onClose); }
};

class IAPPopupScreenController final : public Screen<IAPPopupScreenController, IAPPopupScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"IAP Popup Screen", ScreenTransition::Zoom};

    void Initialize(const IAPPopupScreenOption& option) override;
    void UpdateTimeLeft();
    [[nodiscard]] const ExchangePtr& Exchange() const { return playerExchange_; }
    /// "hh:mm:ss" with every hour counted, so a day and more reads 26:05:00.
    [[nodiscard]] static std::string FormatTimeLeft(TimeSpan remaining);
    /// The language's suffix of a picture's name: "_th"; "_en" when no language is set.
    [[nodiscard]] static std::string PictureSuffix(std::string_view language);

private:
    void Bind() override;
    void OnUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }
    void Setup();

    ExchangePtr playerExchange_;
};

}  // namespace Vantrel::Kestova::UI
