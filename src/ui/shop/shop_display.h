// The texts and prices of the shop's screens, from the keys that an offer's display record gives
// (`client/shop_rules.h`).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/shop_rules.h"
#include "platform/base/date_time.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova::UI {

using ShopRules::DisplayRecord;
using ShopRules::ExchangeDefinition;
using ShopRules::ExchangePtr;
using ShopRules::PlayerExchange;

namespace ShopDisplay {

/// "shop.item." + key, localised, with the key as the default.
[[nodiscard]] std::string ItemText(const std::string& key, std::string amount = {});
/// "shop.popup." + key, localised, with the key as the default.
[[nodiscard]] std::string PopupText(const std::string& key);
/// The days, or the hours, minutes and seconds of what is left; never below 0s.
[[nodiscard]] std::string TimeLeftText(TimeSpan remaining);
/// "USD $4.99": the cents as dollars, two decimals.
[[nodiscard]] std::string DollarPrice(int64_t cents);
/// The store's price, when there is a store that knows the product.
[[nodiscard]] std::optional<std::string> StorePrice(const std::string& exchangeID);
/// The text of an optional child; a record's screen without one skips it.
void TextIf(const Ref<Node>& node, std::string text);

}  // namespace ShopDisplay
}  // namespace Vantrel::Kestova::UI
