// The display record of an offer: the JSON object in its `displayJson` that names its texts, pictures and badges,
// and the keys that every shop screen derives from it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/json/json_node.h"
#include "core/model/responses.h"
#include "platform/base/date_time.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova::UI {

using PlayerExchange = model::ResponsePlayerCurrencyExchanges::PlayerExchange;
using ExchangePtr = std::shared_ptr<PlayerExchange>;
using ExchangeDefinition = model::ConfigCurrency::Exchange;
using DisplayRecord = std::shared_ptr<VantrelJSON::JSONClass>;

namespace ShopDisplay {

/// The record as an object; none when it is empty, malformed or not an object.
[[nodiscard]] DisplayRecord Parse(std::string_view displayJson);

/// "recovery_pack" and "iap_demotion_pack" for those packs, otherwise the id in lower case.
[[nodiscard]] std::string ItemKey(std::string_view exchangeID);
/// None when the record has neither `displayName` nor a text `displayTitle`.
[[nodiscard]] std::optional<std::string> TitleKey(const VantrelJSON::JSONClass& record, std::string_view exchangeID);
[[nodiscard]] std::string BonusKey(const VantrelJSON::JSONClass& record, std::string_view exchangeID);
[[nodiscard]] std::string DescriptionKey(const VantrelJSON::JSONClass& record, std::string_view exchangeID);
/// The text of a string member; none when it is absent or of another kind.
[[nodiscard]] std::optional<std::string> Text(const VantrelJSON::JSONClass& record, const std::string& member);
[[nodiscard]] bool Flag(const VantrelJSON::JSONClass& record, const std::string& member);
/// The picture entries: `spriteInfo`, or else every object of `spritesInfo`.
[[nodiscard]] std::vector<VantrelJSON::JSONNodePtr> Pictures(const VantrelJSON::JSONClass& record);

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

[[nodiscard]] bool HasCategory(const ExchangeDefinition& exchange, std::string_view category);
/// The text of an optional child; a record's screen without one skips it.
void TextIf(const Ref<Node>& node, std::string text);
/// The player's offer of that id in the shop controller's catalogue; none without a client, a shop or the offer.
[[nodiscard]] ExchangePtr FindOffer(const std::string& exchangeID);

}  // namespace ShopDisplay
}  // namespace Vantrel::Kestova::UI
