#include "ui/shop/shop_display.h"

#include <algorithm>

#include "client/game_client.h"
#include "client/shop_controller.h"
#include "core/json/json.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "services/purchases/iap_manager.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI::ShopDisplay {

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
    if (lower.find("recovery_pack") != std::string::npos) return "recovery_pack";
    if (lower.find("demotion_pack") != std::string::npos) return "iap_demotion_pack";
    return lower;
}

std::optional<std::string> Text(const JSONClass& record, const std::string& member) {
    const JSONNodePtr node = record.Item(member);
    if (!node || node->AsObject() || node->AsArray()) return std::nullopt;
    return node->Value();
}

bool Flag(const JSONClass& record, const std::string& member) {
    const JSONNodePtr node = record.Item(member);
    return node && node->AsBool();
}

std::optional<std::string> TitleKey(const JSONClass& record, std::string_view exchangeID) {
    if (record.Item("displayName")) return ItemKey(exchangeID) + ".title";
    return Text(record, "displayTitle");
}

std::string BonusKey(const JSONClass& record, std::string_view exchangeID) {
    return Text(record, "displayBonus").value_or(ItemKey(exchangeID) + ".bonus");
}

std::string DescriptionKey(const JSONClass& record, std::string_view exchangeID) {
    return Text(record, "displayDescription").value_or(ItemKey(exchangeID) + ".description");
}

std::vector<JSONNodePtr> Pictures(const JSONClass& record) {
    if (const JSONNodePtr single = record.Item("spriteInfo")) {
        if (single->AsObject()) return {single};
        return {};
    }
    std::vector<JSONNodePtr> pictures;
    const JSONNodePtr many = record.Item("spritesInfo");
    for (int i = 0; many && i < many->Count(); ++i) {
        if (const JSONNodePtr entry = many->Item(i); entry && entry->AsObject()) pictures.push_back(entry);
    }
    return pictures;
}

std::string ItemText(const std::string& key, std::string amount) {
    const std::string full = "shop.item." + key;
    if (amount.empty()) return Localizable::Localize(full, {}, full);
    return Localizable::Localize(full, {{"amount", std::move(amount)}}, full);
}

std::string PopupText(const std::string& key) {
    const std::string full = "shop.popup." + key;
    return Localizable::Localize(full, {}, full);
}

std::string TimeLeftText(TimeSpan remaining) {
    const int64_t seconds = std::max<int64_t>(static_cast<int64_t>(remaining.TotalSeconds()), 0);
    const int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (days != 0) return Localizable::Localize("shop.bundles.days.label", {{"timeLeft", std::to_string(days)}});
    const std::string left = hours != 0     ? fmt::format("{}h {}m {}s", hours, minutes, rest)
                             : minutes != 0 ? fmt::format("{}m {}s", minutes, rest)
                                            : fmt::format("{}s", rest);
    return Localizable::Localize("shop.bundles.timeLeft.label", {{"timeLeft", left}});
}

std::string DollarPrice(int64_t cents) { return "USD $" + FormatNumber(static_cast<double>(cents) * 0.01, "N2"); }

std::optional<std::string> StorePrice(const std::string& exchangeID) {
    const auto& store = IAP::IAPManager::Current;
    if (!store) return std::nullopt;
    auto price = store->QueryProductFormattedLocalizedPrice(exchangeID);
    if (price && price->empty()) return std::nullopt;
    return price;
}

bool HasCategory(const ExchangeDefinition& exchange, std::string_view category) {
    return std::ranges::count(exchange.categories, category) > 0;
}

void TextIf(const Ref<Node>& node, std::string text) {
    if (node) SetText(node, std::move(text));
}

ExchangePtr FindOffer(const std::string& exchangeID) {
    const auto shop = GameClient::Current ? GameClient::Current->Shop : nullptr;
    const ExchangePtr* found = shop ? shop->AllCurrencyExchanges.Find(exchangeID) : nullptr;
    return found && *found && (*found)->exchange ? *found : nullptr;
}

}  // namespace Vantrel::Kestova::UI::ShopDisplay
