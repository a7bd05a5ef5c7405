/*
 * These functions work out how a shop offer is presented, from the JSON text it carries and its
 * categories. A caller parses that text once, checks for null, and hands the record to the readers
 * of keys, texts, flags and pictures, which take it by reference. Whether a tab lists an offer,
 * and the lookup by id, need no parsed record. Nothing is kept between calls.
 */
#include "client/shop_rules.h"

#include <algorithm>

#include "client/game_client.h"
#include "client/shop_controller.h"
#include "core/json/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::ShopRules {

using VantrelJSON::JSONClass;
using VantrelJSON::JSONNodePtr;

DisplayRecord Parse(std::string_view displayJson) {
    if (displayJson.empty()) return nullptr;
    try {
        return VantrelJSON::JSON::Parse<JSONClass>(displayJson);
    } catch (const std::exception& error) {
        Log::Warning("Shop: a display record cannot be read: {}", error.what());
        return nullptr;
    }
}

std::string ItemKey(std::string_view exchangeID) {
    const std::string lower = Strings::ToLower(exchangeID);
    // The recovery test comes first, so an id holding both names counts as a recovery pack.
    // "Big_Recovery_Pack_2" gives "recovery_pack", while "Gold_Chest" gives "gold_chest".
    if (lower.find("recovery_pack") != std::string::npos) return "recovery_pack";
    if (lower.find("demotion_pack") != std::string::npos) return "iap_demotion_pack";
    return lower;
}

std::optional<std::string> Text(const JSONClass& record, const std::string& member) {
    const JSONNodePtr node = record.Item(member);
    // Only objects and arrays are turned down; any other node answers with its value as text.
    if (!node || node->AsObject() || node->AsArray()) return std::nullopt;
    return node->Value();
}

bool Flag(const JSONClass& record, const std::string& member) {
    const JSONNodePtr node = record.Item(member);
    return node && node->AsBool();
}

std::optional<std::string> TitleKey(const JSONClass& record, std::string_view exchangeID) {
    // Only the presence of `displayName` counts, not its value, and it wins over `displayTitle`.
    if (record.Item("displayName")) return ItemKey(exchangeID) + ".title";
    return Text(record, "displayTitle");
}

std::string BonusKey(const JSONClass& record, std::string_view exchangeID) {
    // A member that is present but empty is kept; the fallback serves only a missing one.
    return Text(record, "displayBonus").value_or(ItemKey(exchangeID) + ".bonus");
}

std::string DescriptionKey(const JSONClass& record, std::string_view exchangeID) {
    return Text(record, "displayDescription").value_or(ItemKey(exchangeID) + ".description");
}

std::vector<JSONNodePtr> Pictures(const JSONClass& record) {
    // Once `spriteInfo` exists, `spritesInfo` is not consulted, even if the former is no object
    // and the answer is empty.
    if (const JSONNodePtr single = record.Item("spriteInfo")) {
        if (single->AsObject()) return {single};
        return {};
    }
    std::vector<JSONNodePtr> pictures;
    const JSONNodePtr many = record.Item("spritesInfo");
    for (int i = 0; many && i < many->Count(); ++i) {
        // Entries that are not objects are dropped, so positions in the result may differ from
        // those in the record.
        if (const JSONNodePtr entry = many->Item(i); entry && entry->AsObject()) pictures.push_back(entry);
    }
    return pictures;
}

bool HasCategory(const ExchangeDefinition& exchange, std::string_view category) {
    return std::ranges::count(exchange.categories, category) > 0;
}

bool ListedIn(std::string_view tag, const PlayerExchange& entry) {
    if (!entry.exchange) return false;
    const ExchangeDefinition& exchange = *entry.exchange;
    if (entry.purchaseRemaining == 0 && !HasCategory(exchange, "show_depleted")) return false;
    if (exchange.displayJson.empty() || !HasCategory(exchange, tag)) return false;
    // An offer tagged both "time_limited" and "bundle" is refused only here; under the tag
    // "bundle" it still passes.
    return !(tag == "time_limited" && HasCategory(exchange, "bundle"));
}

ExchangePtr FindOffer(const std::string& exchangeID) {
    const auto shop = GameClient::Current ? GameClient::Current->Shop : nullptr;
    const ExchangePtr* found = shop ? shop->AllCurrencyExchanges.Find(exchangeID) : nullptr;
    // An entry without its definition counts as missing, so callers may use `exchange` unchecked
    // on a result that is not null.
    return found && *found && (*found)->exchange ? *found : nullptr;
}

}  // namespace Vantrel::Kestova::ShopRules
