/*
 * Lists what a purchase gave and hands it to the shop controller as the screen closes. Bind passes
 * the stored option to Initialize, which finds the offer by its item id and lets Setup write the
 * texts and resource lines. Without such an offer the screen closes before Setup runs.
 */
#include "ui/shop/shop_purchase_summary_screen.h"

#include "client/game_client.h"
#include "client/shop_controller.h"
#include "core/codec/json_util.h"
#include "platform/base/log.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/pack_resource.h"

namespace Vantrel::Kestova::UI {
namespace {

using Currency = model::GameCurrency::CurrencyType;
using Sprites = CurrencyTypeToCurrencySprite;

Ref<ShopController> Shop() { return GameClient::Current ? GameClient::Current->Shop : nullptr; }

}  // namespace

void ShopPurchaseSummaryScreenController::Bind() {
    Initialize(option_);
    BindClick("[Confirm Btn]", [this] { OnConfirmPurchase(); });
}

void ShopPurchaseSummaryScreenController::Initialize(const ShopPurchaseSummaryScreenOption& option) {
    option_ = option;
    // Before the screen has started only the option is kept; Bind then calls again with it.
    if (!Started()) return;
    exchange_ = ShopRules::FindOffer(option_.itemId);
    if (!exchange_) {
        Log::Warning("{}", option_.itemId);
        if (const auto shop = Shop()) Log::Warning("{}", JsonUtil::ToJson(shop->AllCurrencyExchanges));
        Log::Warning("No such item available. Close the Screen");
        return Close();
    }
    Setup();
}

void ShopPurchaseSummaryScreenController::Setup() {
    if (const Ref<Node> title = Item("[Banner Label]")) SetText(title, option_.summaryTitle);
    if (const Ref<Node> message = Item("[Description Label]")) SetText(message, option_.summaryMessage);
    // Initialize can run more than once, and without this the lines of the earlier purchase would
    // stay above the new ones.
    if (const Ref<Node> lines = Item("[Pack Resources]")) Vantrel::Clear(lines);
    const ExchangeDefinition& exchange = *exchange_->exchange;
    for (const auto& [name, details] : exchange.detailedCurrenciesObtained) {
        const auto type = ParseEnum<Currency>(name);
        // Only the two avatar types are listed by detail, one line each. A name that doesn't parse
        // differs from both and is skipped too.
        if (type != Currency::AVATAR && type != Currency::RANDOM_AVATAR) continue;
        for (const auto& [detail, amount] : details) {
            if (const auto line = AddPackLine(*this))
                line->SetupPackResource(detail, amount, Sprites::GetLibraryName(type));
        }
    }
    for (const auto& [name, amount] : exchange.currenciesObtained) {
        const auto type = ParseEnum<Currency>(name);
        if (!type) continue;
        if (const auto line = AddPackLine(*this))
            line->SetupPackResource(Sprites::CurrencyPicture(*type).value_or(""), amount,
                                    std::string(Sprites::LibraryName));
    }
}

void ShopPurchaseSummaryScreenController::OnScreenClosing() {
    // The purchase is applied before the callback, so the flow goes on with the updated player.
    if (const auto shop = Shop()) shop->UpdateWithPurchasedItem();
    option_.onClose();
}

}  // namespace Vantrel::Kestova::UI
