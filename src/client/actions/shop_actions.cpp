// Flow actions over the shop's catalogue, and the purchase requests. Dates reach the graphs as tick text.
#include <cmath>

#include "client/actions/client_action.h"
#include "client/player_controller.h"
#include "client/register.h"
#include "client/shop_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "platform/graph/helpers.h"
#include "services/purchases/iap_manager.h"

namespace Vantrel::Kestova::Action {
namespace {

using FlowActions::Helpers::DateTimeToString;
using ExchangePtr = ShopController::ExchangePtr;

// Written by `RequestRandomItem`, each time over the last value. `GetRandomExchangeAmount` does
// not read this key; it takes the JSON from its graph variable.
constexpr const char* kRandomRewardKey = "rewarding.ads.random.reward.json";
constexpr const char* kDefaultAdsForChipsId = "WATCH_AD_FOR_CHIPS";
constexpr const char* kDefaultCurrencyCode = "USD";
// In the unit of `Time::RealNow`. The comparison is inclusive, so an age of exactly 10 already
// counts as old.
constexpr float kCacheLifetime = 10;

// Null without a running client, so callers test the result before they use it.
Ref<ShopController> Shop() { return GameClient::Current ? GameClient::Current->Shop : nullptr; }

// A missing shop gives null, which callers handle in the same way as a missing entry.
ExchangePtr ExchangeOf(const std::string& exchangeId) {
    const auto shop = Shop();
    return shop ? shop->AllCurrencyExchanges.ValueOr(exchangeId) : nullptr;
}

// The word may stand anywhere within a category, and case matters: "iap" is found in "iap_weekly"
// but not in "IAP". An entry without an exchange, or with no categories, matches nothing.
bool HasCategoryContaining(const ExchangePtr& entry, std::string_view word) {
    if (!entry || !entry->exchange) return false;
    const auto& categories = entry->exchange->categories;
    return std::any_of(categories.begin(), categories.end(),
                       [word](const std::string& category) { return category.find(word) != std::string::npos; });
}

// A missing date becomes empty text, which a graph can tell from tick text.
std::string TicksOf(const std::optional<DateTime>& date) { return date ? DateTimeToString(*date) : ""; }

/// Sends a pack's id once, the first time that the shop hands it out.
class PackCheck : public FlowAction {
protected:
    // The subclass supplies the two field names and the shop method to call. The names are kept as
    // bare pointers, so they must outlive the action; string literals do.
    PackCheck(const char* found, const char* id, std::string (ShopController::*take)())
        : foundName_(found), idName_(id), take_(take) {}

private:
    const char* foundName_;
    const char* idName_;
    std::string (ShopController::*take_)();
    Var<bool> found;
    Var<std::string> packId;

    void Describe(Fields& f) override { f(foundName_, found)(idName_, packId); }
    void OnEnter() override {
        // Both outputs are cleared first, so that entering the state again without a pack does not
        // show the id of an earlier visit.
        found = false;
        packId = "";
        const auto shop = Shop();
        // The getter is called once and its result kept for both the test and the output. As an id
        // is handed out only the first time, a second call could come back empty. No shop is
        // treated as no pack.
        if (const std::string id = shop ? ((*shop).*take_)() : ""; !id.empty()) {
            packId = id;
            found = true;
        }
        Finish();
    }
};

class CheckForDemotionPack final : public PackCheck {
public:
    CheckForDemotionPack() : PackCheck("hasDemotionPack", "demotionPackId", &ShopController::GetDemotionPackId) {}
};

class CheckForRecoveryPack final : public PackCheck {
public:
    CheckForRecoveryPack() : PackCheck("hasRecoveryPack", "recoveryPackId", &ShopController::GetRecoveryPackId) {}
};

/// Lunch is any mail whose id holds the word; dinner only the exact id.
class CheckForLunchDinnerPack final : public FlowAction {
    Var<std::string> id;
    FlowEvent isLunchPackEvent, isDinnerPackEvent, isNormalMailEvent;

    void Describe(Fields& f) override {
        f("id", id)("isLunchPackEvent", isLunchPackEvent)("isDinnerPackEvent", isDinnerPackEvent);
        f("isNormalMailEvent", isNormalMailEvent);
    }
    void OnEnter() override {
        Finish();
        // This test comes first and accepts the word anywhere in the id, so "Mail_FreeStaminaB_2"
        // is lunch.
        if (id->find("FreeStaminaB") != std::string::npos) return Send(isLunchPackEvent);
        // Here the whole id must be equal: "FreeStaminaC" is dinner, while "FreeStaminaC_2" and an
        // empty id are normal mail.
        Send(*id == "FreeStaminaC" ? isDinnerPackEvent : isNormalMailEvent);
    }
};

/// Stays unfinished when the catalogue is old enough to ask again: the graph leaves through `needUpdate`.
class CheckPlayerCurrencyExchangeCache final : public FlowAction {
    FlowEvent needUpdate;

    void Describe(Fields& f) override { f("needUpdate", needUpdate); }
    void OnEnter() override {
        const auto shop = Shop();
        // With the last update at 100, a clock of 109 finishes the action and a clock of 110 sends
        // `needUpdate`. Without a shop there is nothing to refresh, so the action just finishes.
        if (shop && Time::RealNow() - shop->CurrencyExchangeLastUpdate >= kCacheLifetime) return Send(needUpdate);
        Finish();
    }
};

class GetBankruptcyPack final : public FlowAction {
    Var<std::string> exchangeId;

    void Describe(Fields& f) override { f("exchangeId", exchangeId); }
    void OnEnter() override {
        const auto config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
        // Because one arm is `nullptr`, the conditional makes a new pointer value rather than a
        // reference to the member. Binding it to a const reference keeps that value alive to the
        // end of the method.
        const auto& prices = config ? config->configCurrency : nullptr;
        // A missing client, configuration or currency section, and an empty configured id, all
        // lead to the default id, so the output is never left unset. Both arms are made
        // `std::string` to give the conditional one type.
        exchangeId = prices && !prices->configAdsForChipsExchangeId.empty()
                         ? std::string(prices->configAdsForChipsExchangeId)
                         : std::string(kDefaultAdsForChipsId);
        Finish();
    }
};

/// Sorts an exchange by the words of its categories.
class CategoryCheck : public FlowAction {
protected:
    // The words are views, not copies, so their text must outlive the action, as literals do. One
    // matching word is enough for `yes`.
    CategoryCheck(const char* yes, const char* no, std::vector<std::string_view> words)
        : yesName_(yes), noName_(no), words_(std::move(words)) {}

private:
    const char* yesName_;
    const char* noName_;
    std::vector<std::string_view> words_;
    Var<std::string> exchangeId;
    FlowEvent yes, no, notValid;

    void Describe(Fields& f) override { f("exchangeId", exchangeId)(yesName_, yes)(noName_, no)("notValid", notValid); }
    void OnEnter() override {
        Finish();
        const auto entry = ExchangeOf(*exchangeId);
        // `notValid` is for an id that finds no entry. An entry that lacks its exchange passes
        // this test and ends as `no`, because `HasCategoryContaining` rejects it.
        if (!entry) return Send(notValid);
        // Each word is tried against every category until one fits. For `IsBundleItem`, a category
        // "time_limited_offer" fails on "bundle", then matches "time_limited", so the answer is
        // `yes`.
        const bool matches = std::any_of(words_.begin(), words_.end(), [&entry](std::string_view word) {
            return HasCategoryContaining(entry, word);
        });
        Send(matches ? yes : no);
    }
};

class IsBundleItem final : public CategoryCheck {
public:
    // A time-limited item counts as a bundle even when no category mentions "bundle".
    IsBundleItem() : CategoryCheck("isBundle", "isNotBundle", {"bundle", "time_limited"}) {}
};

class IsItemIAP final : public CategoryCheck {
public:
    // Decided by category text alone. `GetExchangeAmount` goes by the cost type instead, so the
    // two can disagree about an item whose categories and cost type do not match.
    IsItemIAP() : CategoryCheck("isIap", "isNotIap", {"iap"}) {}
};

class IsPlayerSpender final : public FlowAction {
    Var<int> configLobbyHideAdsTopupAmount;
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override {
        f("configLobbyHideAdsTopupAmount", configLobbyHideAdsTopupAmount)("trueEvent", trueEvent);
        f("falseEvent", falseEvent);
    }
    void OnEnter() override {
        Finish();
        const auto player = GameClient::CurrentPlayer();
        // Without a player neither event is sent, so the graph gets no answer at all.
        if (!player) return;
        // The threshold is compared with US cents and must be exceeded: with 500 configured, a
        // total of 500 sends `falseEvent` and 501 sends `trueEvent`.
        Send(player->Model()->playerTotalTopupUSCents > *configLobbyHideAdsTopupAmount ? trueEvent : falseEvent);
    }
};

/// The reply comes to the shop too, right after this action has sent `onResponse`.
class GetPlayerCurrencyExchange final : public ClientAction {
    Var<std::string> errorCode;
    FlowEvent onResponse, onError;
    bool waitUntilFinished = false;

public:
    /// For the editor: the events matter only to an action that waits.
    [[nodiscard]] bool HideExtraSettings() const { return !waitUntilFinished; }

private:
    void Describe(Fields& f) override {
        f("errorCode", errorCode)("onResponse", onResponse)("onError", onError);
        f("waitUntilFinished", waitUntilFinished);
    }
    void OnEnter() override {
        // An action that does not wait finishes before it asks. One that waits is finished by
        // whichever callback runs, so both of them must call `Finish`.
        if (!waitUntilFinished) Finish();
        const auto onReply = [this](const ResponsePtr&) {
            Send(onResponse);
            Finish();
        };
        const auto onFailure = [this](const std::string& text) {
            Fail(errorCode, text, onError);
            Finish();
        };
        // The request is tied to the state, since the callbacks hold a bare `this`. When it cannot
        // be sent, the failure path is run by hand; otherwise a waiting action would hold its
        // state with no reply to come.
        if (!SendRequest(WhileInState(), std::make_shared<model::RequestPlayerCurrencyExchanges>(), onReply,
                         onFailure)) {
            onFailure(kCannotSendRequest);
        }
    }
};

class GetExchangeAmount final : public FlowAction {
    Var<std::string> exchangeId;
    Var<float> costAmount;
    Var<std::string> costType;
    Var<int> resourceAmount;
    Var<std::string> resourceType;

    void Describe(Fields& f) override {
        f("exchangeId", exchangeId)("costAmount", costAmount)("costType", costType);
        f("resourceAmount", resourceAmount)("resourceType", resourceType);
    }
    // The resource outputs are reset before the lookup, so an unknown id or an exchange that
    // grants nothing reads as 0 and empty text. The cost outputs are written only once the
    // exchange is found.
    void OnEnter() override {
        Finish();
        resourceAmount = 0;
        resourceType = "";
        const auto entry = ExchangeOf(*exchangeId);
        if (!entry || !entry->exchange) return;
        const auto& exchange = *entry->exchange;
        using Currency = model::GameCurrency::CurrencyType;
        // The cost type may be absent. It then differs from `USCENTS` and takes the other branch,
        // where it is shown as empty text.
        if (exchange.costType == Currency::USCENTS) {
            ShowStorePrice(exchange);
        } else {
            // A float holds whole numbers exactly only up to 16,777,216; larger costs may be shown
            // slightly rounded.
            costAmount = static_cast<float>(exchange.costAmount);
            costType = exchange.costType ? std::string(NameOf(*exchange.costType)) : "";
        }
        // Only the first currency is reported, even when the exchange grants several. The test for
        // emptiness must come first, as `front` on an empty list is undefined.
        if (!exchange.currenciesObtained.empty()) {
            const auto& [type, amount] = exchange.currenciesObtained.front();
            resourceType = type;
            resourceAmount = static_cast<int>(amount);
        }
    }
    /// In the store's currency when the store knows the product; otherwise the server's cents as dollars.
    void ShowStorePrice(const model::ConfigCurrency::Exchange& exchange) {
        const auto& store = IAP::IAPManager::Current;
        // The default code covers both the absence of a store and a store that has no code for the
        // product.
        costType = (store ? store->QueryProductCurrencyCode(*exchangeId) : std::nullopt).value_or(kDefaultCurrencyCode);
        // The value -1 marks an unknown price. It is set here when there is no store, and a store
        // answer of -1 is taken the same way.
        const double price = store ? store->QueryProductLocalizedPrice(*exchangeId).ToDouble() : -1;
        // The fallback rounds to whole cents and then divides: 499 becomes 4.99. Dividing by 100.0
        // keeps the fraction.
        costAmount = static_cast<float>(price == -1 ? std::round(exchange.costAmount) / 100.0 : price);
    }
};

/// Reads back the rewards that `RequestRandomItem` kept.
class GetRandomExchangeAmount final : public FlowAction {
    Var<std::string> rewardsJsonString;
    Var<int> resourceAmount;
    Var<std::string> resourceType;
    Var<float> costAmount;
    Var<std::string> costType;

    void Describe(Fields& f) override {
        f("rewardsJsonString", rewardsJsonString)("resourceAmount", resourceAmount)("resourceType", resourceType);
        f("costAmount", costAmount)("costType", costType);
    }
    void OnEnter() override {
        Finish();
        resourceAmount = 0;
        resourceType = "";
        // Empty text means that no rewards were kept. It is not an error, so it returns without a
        // warning and leaves 0 and empty text.
        if (rewardsJsonString->empty()) return;
        std::shared_ptr<model::CurrencyList> rewards;
        // The text comes from a graph variable and may not be valid JSON. Catching the exception
        // here turns that into a warning and keeps it from leaving the action.
        try {
            rewards = JsonUtil::FromJson<model::CurrencyList>(*rewardsJsonString);
        } catch (const std::exception& error) {
            return Log::Warning("GetRandomExchangeAmount: the rewards cannot be read: {}", error.what());
        }
        // Parsing can succeed and still yield no list or an empty one, so both are ruled out
        // before `front`.
        if (!rewards || rewards->empty()) return;
        // Only the first reward is shown, as in `GetExchangeAmount`.
        const model::GameCurrency& first = *rewards->front();
        resourceAmount = static_cast<int>(first.currencyAmount);
        resourceType = first.currencyType ? std::string(NameOf(*first.currencyType)) : "";
    }
};

class GetExchangeRemainingPurchase final : public FlowAction {
    Var<std::string> exchangeId;
    Var<int> remainingPurchase;

    void Describe(Fields& f) override { f("exchangeId", exchangeId)("remainingPurchase", remainingPurchase); }
    void OnEnter() override {
        const auto entry = ExchangeOf(*exchangeId);
        // An unknown id also reads as 0, so a graph cannot tell it from an item with no purchases
        // left.
        remainingPurchase = entry ? entry->purchaseRemaining : 0;
        Finish();
    }
};

/// Takes the next pop-up offer off the shop's lists; one that has expired is dropped, and the id keeps its value.
class GetExchangeToPopup final : public FlowAction {
    Var<bool> onlyPopupPacks;
    Var<std::string> exchangeId;

    void Describe(Fields& f) override { f("onlyPopupPacks", onlyPopupPacks)("exchangeId", exchangeId); }
    void OnEnter() override {
        Finish();
        const auto shop = Shop();
        if (!shop) return;
        const auto offer =
            *onlyPopupPacks ? shop->GetHighestPopupPriorityPopupPacks() : shop->GetHighestPopupPriorityIAP();
        // The offer has already left the shop's list at this point, so one turned away here or on
        // the next line is not offered again by this action. The socket is needed because expiry
        // is judged by the server's clock, not the device's.
        if (!offer || !offer->exchange || !GameSocket::Current) return;
        // An offer is expired from the very moment of its expiry. One without an expiry date
        // passes.
        if (offer->popupExpiry && GameSocket::ServerTime() >= *offer->popupExpiry) return;
        // This is the only write to the id. A graph that must notice that there was no offer has
        // to clear the variable before it enters this state.
        exchangeId = offer->exchange->exchangeID;
    }
};

class GetItemCoolDown final : public FlowAction {
    Var<std::string> exchangeId, cooldownDate;
    bool verbose = false;

    void Describe(Fields& f) override { f("exchangeId", exchangeId)("cooldownDate", cooldownDate)("verbose", verbose); }
    void OnEnter() override {
        Finish();
        if (verbose) Log::Warning("====== Getting Item Cooldown =====");
        const auto shop = Shop();
        // Cooldowns are looked up in a map of their own, not in the catalogue that `ExchangeOf`
        // reads, so an item may be in one and not in the other.
        const auto entry = shop ? shop->AllCurrencyCooldown.ValueOr(*exchangeId) : nullptr;
        if (!entry) {
            if (verbose) Log::Warning("No currency on cooldown with exchange id: {}", *exchangeId);
            cooldownDate = "";
            return;
        }
        if (verbose) Log::Info("{}", JsonUtil::ToJson(*entry));
        // An entry without a date gives empty text, the same result as no entry.
        cooldownDate = TicksOf(entry->cooldown);
    }
};

class GetItemExpiryDate final : public FlowAction {
    Var<std::string> exchangeId, expiryDate;

    void Describe(Fields& f) override { f("exchangeId", exchangeId)("expiryDate", expiryDate); }
    void OnEnter() override {
        const auto entry = ExchangeOf(*exchangeId);
        // Empty text stands both for an unknown id and for an item that does not expire.
        expiryDate = entry ? TicksOf(entry->expiry) : "";
        Finish();
    }
};

/// Buys an exchange: with the store's receipt for a real-money item. The shop holds the reply's record until the
/// purchase summary is confirmed, unless `updatePlayerOnSuccess` applies it at once.
class RequestBuyItem : public ClientAction {
protected:
    Var<std::string> exchangeId, iapReceipt, errorCode;
    FlowEvent onSuccess, onFail;
    bool updatePlayerOnSuccess = false;

    void Describe(Fields& f) override {
        f("exchangeId", exchangeId)("iapReceipt", iapReceipt)("errorCode", errorCode)("onSuccess", onSuccess);
        f("onFail", onFail)("updatePlayerOnSuccess", updatePlayerOnSuccess);
    }
    // The step that a subclass may change after a successful reply. An override has to send
    // `onSuccess` itself, since nothing else does.
    virtual void OnBought(const model::ResponseExchangeCurrency&) { Send(onSuccess); }

private:
    void OnEnter() override {
        Finish();
        using Reply = model::ResponseExchangeCurrency;
        const auto onBought = [this](const std::shared_ptr<Reply>& reply) {
            // The account is updated before `OnBought`, so that whatever the graph runs on
            // `onSuccess` already sees the new player record.
            if (updatePlayerOnSuccess && GameClient::Current) GameClient::Current->UpdateAccount(reply->responsePlayer);
            OnBought(*reply);
        };
        // The receipt is passed on as it stands, without a check here whether the item needs one.
        AskOrFail<Reply>(std::make_shared<model::RequestExchangeCurrency>(*exchangeId, *iapReceipt), onBought,
                         errorCode, onFail);
    }
};

/// A purchase whose content only the reply tells, such as the random reward of an advertisement. The rewards are
/// kept as JSON for `GetRandomExchangeAmount`.
class RequestRandomItem final : public RequestBuyItem {
    Var<std::string> rewardJsonString;

    void Describe(Fields& f) override {
        // Without this call the graph would lose the base's fields, among them the exchange id and
        // both events.
        RequestBuyItem::Describe(f);
        f("rewardJsonString", rewardJsonString);
    }
    void OnBought(const model::ResponseExchangeCurrency& reply) override {
        // When the graph has no use for `onSuccess`, nothing is stored, and the variable and the
        // preference keep their earlier rewards.
        if (!onSuccess) return;
        // Converted once, so that the variable and the preference hold the same text. Both are
        // written before the event, because the next state may read them at once.
        const std::string rewards = JsonUtil::ToJson(reply.responseObtainedCurrencies);
        rewardJsonString = rewards;
        Preferences::SetString(kRandomRewardKey, rewards);
        Send(onSuccess);
    }
};

/// Tells the server that a pop-up offer has been shown. The reply's record is not applied.
class RequestShownPopup final : public ClientAction {
    Var<std::string> exchangeId, errorCode;
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override {
        f("exchangeId", exchangeId)("errorCode", errorCode)("onSuccess", onSuccess)("onFail", onFail);
    }
    void OnEnter() override {
        Finish();
        AskOrFail<model::ResponseShowPopupPack>(
            std::make_shared<model::RequestShowPopupPack>(*exchangeId), [this](const auto&) { Send(onSuccess); },
            errorCode, onFail);
    }
};

/// Judges each purchase reply while its state is active; a success without rewards says nothing.
class WaitForPurchaseConfirm final : public ClientAction {
    FlowEvent purchaseErrorEvent, purchaseConfirmEvent;

    void Describe(Fields& f) override {
        f("purchaseErrorEvent", purchaseErrorEvent)("purchaseConfirmEvent", purchaseConfirmEvent);
    }
    void OnEnter() override {
        // The listener belongs to the state, not to this action's run, so it goes on after the
        // `Finish` below. It is not bound to one request: each purchase reply heard in that time
        // is judged, and several can each send an event.
        ListenFor<model::ResponseExchangeCurrency>(WhileInState(), [this](const auto& reply) {
            // The status is tested first, so a failed reply sends the error event whether or not
            // it lists rewards.
            if (!reply->HasStatus(model::CommonResponseStatus::SUCCESS)) return Send(purchaseErrorEvent);
            if (reply->responseObtainedCurrencies.HasValue()) Send(purchaseConfirmEvent);
        });
        Finish();
    }
};

}  // namespace

// The actions are in an unnamed namespace, so only code in this file can register them. The keys
// are plain text: renaming a class does not change its key. `PackCheck` and `CategoryCheck` are
// left out, as they are bases that cannot be built without arguments.
void RegisterShopActions(Registry& registry) {
    registry.Add<CheckForDemotionPack>("CheckForDemotionPack");
    registry.Add<CheckForRecoveryPack>("CheckForRecoveryPack");
    registry.Add<CheckForLunchDinnerPack>("CheckForLunchDinnerPack");
    registry.Add<CheckPlayerCurrencyExchangeCache>("CheckPlayerCurrencyExchangeCache");
    registry.Add<GetBankruptcyPack>("GetBankruptcyPack");
    registry.Add<IsBundleItem>("IsBundleItem");
    registry.Add<IsItemIAP>("IsItemIAP");
    registry.Add<IsPlayerSpender>("IsPlayerSpender");
    registry.Add<GetPlayerCurrencyExchange>("GetPlayerCurrencyExchange");
    registry.Add<GetExchangeAmount>("GetExchangeAmount");
    registry.Add<GetRandomExchangeAmount>("GetRandomExchangeAmount");
    registry.Add<GetExchangeRemainingPurchase>("GetExchangeRemainingPurchase");
    registry.Add<GetExchangeToPopup>("GetExchangeToPopup");
    registry.Add<GetItemCoolDown>("GetItemCoolDown");
    registry.Add<GetItemExpiryDate>("GetItemExpiryDate");
    registry.Add<RequestBuyItem>("RequestBuyItem");
    registry.Add<RequestRandomItem>("RequestRandomItem");
    registry.Add<RequestShownPopup>("RequestShownPopup");
    registry.Add<WaitForPurchaseConfirm>("WaitForPurchaseConfirm");
}

}  // namespace Vantrel::Kestova::Action
