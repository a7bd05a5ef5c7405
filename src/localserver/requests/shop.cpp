// The shop: which offers a player has, and paying for one with gems, an advertisement or money.
#include <algorithm>

#include "core/codec/wire_value.h"
#include "localserver/requests/router.h"
#include "platform/base/digest.h"
#include "platform/base/strings.h"
#include "platform/device/settings.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using Exchange = ConfigCurrency::Exchange;
using Offer = ResponsePlayerCurrencyExchanges::PlayerExchange;

// Must differ from 0, which means sold out. The sold-out checks compare with 0 alone, so an
// unlimited offer passes them without a case of its own.
constexpr int kUnlimited = -1;

bool InCategory(const Exchange& exchange, const std::string& category) {
    return std::ranges::count(exchange.categories, category) > 0;
}

/// The exchange as it stands for this player; none while it is not on sale to them.
/// Its purchase limit holds for each occurrence of its countdown, or for good if it has none.
std::optional<Offer> OfferOf(const Ledger& ledger, const std::shared_ptr<Exchange>& exchange) {
    // An exchange without an event type is not tied to an event and skips this test.
    if (!exchange->eventType.empty() && !ledger.config.configEvent->IsEventOpen(exchange->eventType, ledger.now))
        return {};
    // These offers are for players who have fallen below the threshold: with a threshold of 1000,
    // a player with 999 chips sees them and one with 1000 does not.
    if (InCategory(*exchange, "bankruptcy") && ledger.player.playerChips >= ledger.world.content.rules.bankruptBelow)
        return {};
    const auto sale =
        exchange->timeLimitedCountdown ? exchange->timeLimitedCountdown->GetNextDateRange(ledger.now) : DateRange();
    // A countdown may yield no range, or one that does not include the present moment. Either way
    // the exchange is not on sale.
    if (!sale || !sale->IsWithinRange(ledger.now)) return {};

    const int limit = exchange->triggerPurchaseLimit;
    Offer offer{.exchange = exchange,
                .purchaseRemaining = limit > 0 ? limit : kUnlimited,
                .popupPriority = ledger.world.content.rules.popupPriorities.ValueOr(exchange->exchangeID),
                .expiry = sale->end};
    // Once its time as a pop-up is over, an offer is no longer proposed, though it stays on sale.
    if (const DateTime* popupEnd = ledger.account.popupEnds.Find(exchange->exchangeID)) {
        offer.popupExpiry = *popupEnd;
        // The end itself already counts as over. The expiry is still reported, and the priority
        // drops to 0.
        if (*popupEnd <= ledger.now) offer.popupPriority = 0;
    }
    const auto bought = ledger.player.playerTimeLimitedExchangePurchases.ValueOr(exchange->exchangeID);
    // A purchase made before the current range does not count, so the offer goes back with its
    // full limit and no cooldown. Nothing resets the old record at that point; Buy overwrites it
    // with the next purchase.
    if (!bought || !bought->lastPurchase || sale->IsBeforeRange(*bought->lastPurchase)) return offer;

    // The lower bound matters when a limit is reduced after purchases were made. With a limit of 3
    // and 4 bought the difference is -1, which would read as kUnlimited; here it becomes 0, sold
    // out.
    if (limit > 0) offer.purchaseRemaining = std::max(limit - bought->purchased, 0);
    // Counted from the last purchase. The field is filled only while the wait lasts, so its mere
    // presence tells ListOffers and TakePrice that the offer is not ready.
    if (exchange->triggerCooldown) {
        const DateTime ready =
            bought->lastPurchase->AddMilliseconds(static_cast<double>(exchange->triggerCooldown->GetDurationMillis()));
        if (ledger.now < ready) offer.cooldown = ready;
    }
    return offer;
}

// Splits the offers on sale by cooldown into two lists. A sold-out offer stays in its list with 0
// remaining, so the client can still show it.
void ListOffers(Ledger& ledger, const RequestPlayerCurrencyExchanges&, ResponsePlayerCurrencyExchanges& reply) {
    reply.responsePlayerExchanges = reply.responsePlayerExchangesOnCooldown = kPresent;
    for (const auto& [id, exchange] : ledger.config.configCurrency->configCurrencyExchanges) {
        if (auto offer = OfferOf(ledger, exchange)) {
            // What is sold out is no longer proposed.
            if (offer->purchaseRemaining == 0) offer->popupPriority = 0;
            (offer->cooldown ? reply.responsePlayerExchangesOnCooldown : reply.responsePlayerExchanges)
                .push_back(std::make_shared<Offer>(*offer));
        }
    }
}

/// The transaction's id. A receipt is JSON with JSON in its strings: the store signs the purchase with the key of the
/// setting "standIns.billing.receiptKey", and the purchase names the transaction and the product.
std::string TransactionOf(const std::string& receipt, const Exchange& exchange) {
    // A name that is not there gives an empty text, which fails the checks below. Text that is not
    // JSON throws a WireError, caught further down.
    const auto text = [](const std::string& json, std::string_view name) {
        const WireValue object = WireValue::Parse(json);
        return object.Find(name) ? object.Find(name)->Text() : "";
    };
    const std::string key = Settings::Text("standIns.billing.receiptKey");
    std::string transaction, product;
    try {
        const std::string payload = text(receipt, "Payload"), purchase = text(payload, "json");
        // The signature covers the purchase as the exact string inside the payload, so that string
        // must not be parsed and written again before this check. Without a configured key no
        // receipt is accepted.
        if (!key.empty() &&
            Digest::Same(Digest::KeyedHex(Digest::Kind::Sha256, key, purchase), text(payload, "signature"))) {
            transaction = text(purchase, "orderId");
            product = text(purchase, "productId");
        }
        // The id on the outside of the receipt must agree with the order id in the signed
        // purchase. If the signature did not hold, the transaction is still empty and the receipt
        // is refused below.
        if (text(receipt, "TransactionID") != transaction) transaction.clear();
    } catch (const WireError&) {
        // The id may have been read before a later part failed, so it is cleared to keep half a
        // receipt from counting.
        transaction.clear();
    }
    Require(!transaction.empty() && Strings::EqualsIgnoreCase(product, exchange.exchangeID),
            Rummy::ERR_EXCHANGE_INVALID_IAP_RECEIPT);
    return transaction;
}

/// False for a purchase that this player has been credited with already. Money that the store has taken is honoured
/// even if the offer has just ended, but never beyond the offer's limit.
bool TakeMoney(Ledger& ledger, const std::optional<Offer>& offer, const Exchange& exchange,
               const std::string& receipt) {
    const std::string transaction = TransactionOf(receipt, exchange);
    // A transaction is credited once across all accounts: found on this player it returns false,
    // found on another it refuses. This comes before the limit check, because a repeated receipt
    // for the last item would otherwise be answered as sold out.
    for (const auto& [id, account] : ledger.world.accounts.All()) {
        if (std::ranges::count(account.transactions, transaction) == 0) continue;
        Require(id == ledger.player._id, Rummy::ERR_EXCHANGE_DUPLICATE_IAP_RECEIPT);
        return false;
    }
    // No offer means that the sale has ended, which is let through here. A cooldown is not looked
    // at either, unlike in TakePrice.
    Require(!offer || offer->purchaseRemaining != 0, Rummy::ERR_EXCHANGE_SOLD_OUT);
    Player& player = ledger.player;
    // This entry is what the scan above finds when the same receipt comes again.
    ledger.account.transactions.push_back(transaction);
    player.playerTotalTopupUSCents += exchange.costAmount;
    ++player.playerTotalTopupCount;
    player.playerFirstTopupDate = player.playerFirstTopupDate.value_or(ledger.now);
    player.playerLastTopupDate = ledger.now;
    return true;
}

// Nothing has been paid yet at this point, so a missing offer or a running cooldown refuses the
// purchase outright.
void TakePrice(Ledger& ledger, const std::optional<Offer>& offer) {
    Require(offer && !offer->cooldown, Rummy::ERR_EXCHANGE_NOT_QUALIFIED);
    Require(offer->purchaseRemaining != 0, Rummy::ERR_EXCHANGE_SOLD_OUT);
    const Exchange& exchange = *offer->exchange;
    // An advertisement has no balance to charge; watching it is counted instead.
    if (exchange.costType == Currency::ADS_WATCHED) {
        ++ledger.player.playerAdsWatched;
        if (InCategory(exchange, "mystery_gift")) ledger.Advance(QuestType::COLLECT_MYSTERY_GIFT);
    } else {
        ledger.Charge(exchange.costType.value(), exchange.costAmount);
    }
}

CurrencyList GoodsOf(const Ledger& ledger, const Exchange& exchange) {
    const auto& level = *ledger.config.configLevel->configLevelProperties.at(ledger.player.playerLevel);
    CurrencyList goods;
    // Returns the entry just added so that the caller can still set its detail. The entry is held
    // by a shared pointer, so the reference stays good when the list grows.
    const auto add = [&goods](const std::string& type, int64_t amount) -> GameCurrency& {
        return *goods.emplace_back(
            std::make_shared<GameCurrency>(ParseEnum<Currency>(type).value(), std::nullopt, amount));
    };
    for (const auto& [type, amount] : exchange.currenciesObtained) {
        const bool bonus = std::ranges::count(exchange.levelBonusCurrencies, type) > 0;
        // The level's bonus is a whole percentage, multiplied before dividing and rounded down:
        // 1000 with 15 percent gives 1150, and 50 with 5 percent gives 52. A currency without a
        // percentage in the level gets no bonus.
        add(type, amount + (bonus ? amount * level.currencyExchangePercentBonus.ValueOr(type) / 100 : 0));
    }
    for (const auto& [type, items] : exchange.detailedCurrenciesObtained) {
        for (const auto& [item, amount] : items) add(type, amount).currencyTypeDetail = item;
    }
    return goods;
}

void Buy(Ledger& ledger, const RequestExchangeCurrency& request, ResponseExchangeCurrency& reply) {
    const auto exchange = ledger.config.configCurrency->configCurrencyExchanges.ValueOr(request.requestExchangeID);
    Require(exchange != nullptr, Rummy::ERR_EXCHANGE_NOT_FOUND);
    const std::optional<Offer> offer = OfferOf(ledger, exchange);
    const bool money = exchange->costType == Currency::USCENTS;
    // Worked out before payment, so that a mistake in the exchange's currencies surfaces before
    // anything is charged.
    const CurrencyList goods = GoodsOf(ledger, *exchange);

    if (!money) {
        TakePrice(ledger, offer);
    } else if (!TakeMoney(ledger, offer, *exchange, request.requestIAPReceipt)) {
        // The receipt was credited earlier. The reply names the goods again, but nothing is
        // granted and the purchase is not counted a second time.
        reply.responseObtainedCurrencies = goods;
        return;
    }
    // Derives the count from what OfferOf left over: a limit of 5 with 3 remaining means 2 before,
    // so 3 is stored. In a new occurrence all 5 remain and the count restarts at 1. Without a
    // limit it stays at 1, and the stored date still drives the cooldown.
    const int boughtBefore =
        offer && offer->purchaseRemaining != kUnlimited ? exchange->triggerPurchaseLimit - offer->purchaseRemaining : 0;
    ledger.player.playerTimeLimitedExchangePurchases[exchange->exchangeID] =
        std::make_shared<Player::TimeLimitedExchange>(Player::TimeLimitedExchange{boughtBefore + 1, ledger.now});

    const Source source = money                                         ? Source::TOPUP
                          : exchange->costType == Currency::ADS_WATCHED ? Source::WATCH_AD
                                                                        : Source::CURRENCY_EXCHANGE;
    reply.responseObtainedCurrencies = ledger.Grant(goods, source, exchange->exchangeID);
}

/// The first showing starts the pop-up's time; showing it again does not lengthen it.
void NotePopupShown(Ledger& ledger, const RequestShowPopupPack& request, ResponseShowPopupPack&) {
    Require(ledger.config.configCurrency->configCurrencyExchanges.contains(request.requestExchangeID),
            Rummy::ERR_EXCHANGE_NOT_FOUND);
    auto& ends = ledger.account.popupEnds;
    // OfferOf reads this entry: with 30 minutes, a pop-up first shown at 12:00 loses its priority
    // at 12:30.
    if (!ends.contains(request.requestExchangeID))
        ends[request.requestExchangeID] =
            ledger.now.AddMinutes(static_cast<double>(ledger.world.content.rules.popupMinutes));
}

}  // namespace

void AddShopRequests(Router& router) {
    router.Add(ListOffers);
    router.Add(Buy);
    router.Add(NotePopupShown);
}

}  // namespace Vantrel::Kestova::LocalServer
