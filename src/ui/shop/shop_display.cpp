/*
 * Turns display keys, times and prices into the texts that the shop's screens and tiles show. The
 * functions keep no state of their own; the language comes from Localizable and the store's price
 * from the current IAPManager. Callers combine StorePrice with DollarPrice as its fallback.
 */
#include "ui/shop/shop_display.h"

#include <algorithm>

#include "platform/base/format.h"
#include "services/purchases/iap_manager.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI::ShopDisplay {

std::string ItemText(const std::string& key, std::string amount) {
    const std::string full = "shop.item." + key;
    // Without an amount no parameter is passed; the full key, prefix included, is the default
    // text.
    if (amount.empty()) return Localizable::Localize(full, {}, full);
    return Localizable::Localize(full, {{"amount", std::move(amount)}}, full);
}

std::string PopupText(const std::string& key) {
    const std::string full = "shop.popup." + key;
    return Localizable::Localize(full, {}, full);
}

std::string TimeLeftText(TimeSpan remaining) {
    const int64_t seconds = std::max<int64_t>(static_cast<int64_t>(remaining.TotalSeconds()), 0);
    // Each unit is what the larger ones leave over: 7,509 seconds give 0 days, 2 hours, 5 minutes
    // and 9 seconds.
    const int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, rest = seconds % 60;
    // From one day on only whole days are told, rounded down: 172,799 seconds, one short of two
    // days, read as 1.
    if (days != 0) return Localizable::Localize("shop.bundles.days.label", {{"timeLeft", std::to_string(days)}});
    // The units are each language's own: "2h 5m 9s" in English.
    const Localizable::ParameterList parts = {
        {"hours", std::to_string(hours)}, {"minutes", std::to_string(minutes)}, {"seconds", std::to_string(rest)}};
    // The largest unit that is not zero picks the text; all three values are passed whichever it
    // is.
    const std::string left = hours != 0     ? Localizable::Localize("shop.bundles.timeLeft.hours", parts)
                             : minutes != 0 ? Localizable::Localize("shop.bundles.timeLeft.minutes", parts)
                                            : Localizable::Localize("shop.bundles.timeLeft.seconds", parts);
    return Localizable::Localize("shop.bundles.timeLeft.label", {{"timeLeft", left}});
}

std::string DollarPrice(int64_t cents) { return "USD $" + FormatNumber(static_cast<double>(cents) * 0.01, "N2"); }

std::optional<std::string> StorePrice(const std::string& exchangeID) {
    const auto& store = IAP::IAPManager::Current;
    if (!store) return std::nullopt;
    auto price = store->QueryProductFormattedLocalizedPrice(exchangeID);
    // An empty price counts as none, so that a caller's value_or falls back instead of showing a
    // blank.
    if (price && price->empty()) return std::nullopt;
    return price;
}

void TextIf(const Ref<Node>& node, std::string text) {
    if (node) SetText(node, std::move(text));
}

}  // namespace Vantrel::Kestova::UI::ShopDisplay
