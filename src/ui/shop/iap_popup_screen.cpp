/*
 * Shows one store offer as a popup and counts it down on the server's clock. Initialize stores the
 * option and, once the screen has started, looks the offer up and lets Setup fill the nodes;
 * before that it only stores, so Bind runs it again with what was kept. OnUpdate then refreshes
 * the countdown. An offer that is not found and an end that has passed both close the screen.
 */
#include "ui/shop/iap_popup_screen.h"

#include "core/net/game_socket.h"
#include "platform/base/log.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr const char* kPopupLibrary = "Popup Items";

}  // namespace

std::string IAPPopupScreenController::FormatTimeLeft(TimeSpan remaining) {
    // Time already past is held at 00:00:00. Fractions are cut, so 0.5 seconds left reads 00:00:00
    // too while the popup is still open.
    const int64_t seconds = std::max<int64_t>(static_cast<int64_t>(remaining.TotalSeconds()), 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string IAPPopupScreenController::PictureSuffix(std::string_view language) {
    // Drops the first three characters, so "abc_th" gives "_th"; a code of three characters or
    // fewer falls back to "_en".
    return language.size() > 3 ? std::string(language.substr(3)) : std::string("_en");
}

void IAPPopupScreenController::Bind() {
    Initialize(option_);
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Buy Btn]", [this] {
        // The purchase is reported before the close is asked for, so this close's onClose cannot
        // come ahead of onBuy.
        option_.onBuy();
        Close();
    });
    AddEventTrigger(GetNode(), PointerEventType::PointerClick, this, [this] { Close(); });
}

void IAPPopupScreenController::Initialize(const IAPPopupScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    playerExchange_ = ShopRules::FindOffer(option_.exchangeID);
    if (!playerExchange_) {
        Log::Warning("No such exchange available. Closing IAP Popup Screen");
        return Close();
    }
    Setup();
}

void IAPPopupScreenController::Setup() {
    const ExchangeDefinition& exchange = *playerExchange_->exchange;
    if (const Ref<Node> timer = Item("[Timer]"))
        timer->SetActive(playerExchange_->popupExpiry.has_value() || playerExchange_->expiry.has_value());
    ShopDisplay::TextIf(
        Item("[Cost]"),
        ShopDisplay::StorePrice(exchange.exchangeID).value_or(ShopDisplay::DollarPrice(exchange.costAmount)));
    // A record without its title or picture shows the rest.
    const DisplayRecord record = ShopRules::Parse(exchange.displayJson);
    // Leaving here skips the first countdown text; the next OnUpdate fills it in.
    if (!record) return;
    if (const auto title = ShopRules::Text(*record, "displayTitle"))
        ShopDisplay::TextIf(Item("[Banner Label]"), ShopDisplay::PopupText(*title));
    const auto pictures = ShopRules::Pictures(*record);
    const auto name = pictures.empty() ? nullptr : pictures.front()->Item("spriteName");
    const Ref<Node> image = Item("[Popup Image]");
    // Only the first picture counts, and its name takes the language's suffix: "gift" with "_th"
    // loads "gift_th".
    if (name && !name->Value().empty() && image)
        SetImageFromSpriteLibrary(image, kPopupLibrary, name->Value() + PictureSuffix(Localizable::Language()));
    UpdateTimeLeft();
}

void IAPPopupScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (Started()) UpdateTimeLeft();
}

void IAPPopupScreenController::UpdateTimeLeft() {
    if (!playerExchange_) return;
    // popupExpiry wins whenever it is set, even if the offer itself ends earlier.
    const auto& end = playerExchange_->popupExpiry ? playerExchange_->popupExpiry : playerExchange_->expiry;
    if (!end) return;
    const TimeSpan remaining = *end - GameSocket::ServerTime();
    if (remaining.TotalSeconds() <= 0) {
        // OnUpdate comes back here while the screen is closing, so Close must not be asked for
        // again.
        if (!Closing()) Close();
        return;
    }
    ShopDisplay::TextIf(Item("[Time Left]"), FormatTimeLeft(remaining));
}

}  // namespace Vantrel::Kestova::UI
