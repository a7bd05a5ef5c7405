// What an offer of the shop decides of how it is shown: its display record (the JSON object in its `displayJson`) and
// the keys of its texts, and which tab lists it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_node.h"
#include "core/model/responses.h"

namespace Vantrel::Kestova::ShopRules {

using PlayerExchange = model::ResponsePlayerCurrencyExchanges::PlayerExchange;
using ExchangePtr = std::shared_ptr<PlayerExchange>;
using ExchangeDefinition = model::ConfigCurrency::Exchange;
using DisplayRecord = std::shared_ptr<VantrelJSON::JSONClass>;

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

[[nodiscard]] bool HasCategory(const ExchangeDefinition& exchange, std::string_view category);
/// Whether the tab of that tag lists the offer: it has some left (or shows when depleted), a record and the tag; the
/// tab "time_limited" leaves its bundles out.
[[nodiscard]] bool ListedIn(std::string_view tag, const PlayerExchange& entry);
/// The player's offer of that id in the shop controller's catalogue; none without a client, a shop or the offer.
[[nodiscard]] ExchangePtr FindOffer(const std::string& exchangeID);

}  // namespace Vantrel::Kestova::ShopRules
