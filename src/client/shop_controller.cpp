/*
 * Keeps the shop's offers up to date and hands out the ones to pop up. OnUpdate asks for the
 * offers at intervals while no match is running, and OnCurrencyExchange rebuilds the lists from
 * the reply, sorted so that the getters can take the head. A purchase takes a separate path:
 * OnBuyItem holds the returned player record until UpdateWithPurchasedItem applies it or another
 * player update discards it. Initialize must have succeeded before OnUpdate does anything.
 */
#include "client/shop_controller.h"

#include <algorithm>

#include "client/controller_node.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/requests.h"
#include "core/net/request.h"
#include "match/match_controller.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {
namespace {

constexpr int kLowestPopupLevel = 5;
constexpr const char* kMysteryGiftId = "WATCH_AD_FOR_REWARDS";

bool HasCategory(const ShopController::PlayerExchange& entry, std::string_view category) {
    if (!entry.exchange) return false;
    const auto& categories = entry.exchange->categories;
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

std::string IdOf(const ShopController::PlayerExchange& entry) {
    return entry.exchange ? std::string(entry.exchange->exchangeID) : std::string();
}

// Removes what it returns, so a popup is handed out once and comes back only when a later reply
// fills the list again. Null when the list is empty.
ShopController::ExchangePtr TakeHead(std::vector<ShopController::ExchangePtr>& list) {
    if (list.empty()) return nullptr;
    auto head = list.front();
    list.erase(list.begin());
    return head;
}

}  // namespace

Ref<ShopController> ShopController::Create(const Ref<Kestova::GameClient>& gameClient) {
    return CreateControllerNode<ShopController>("Shop Controller", gameClient);
}

void ShopController::Initialize(const Ref<Kestova::GameClient>& gameClient) {
    // Without a client the controller stays uninitialized, and OnUpdate then returns at once.
    if (!gameClient) return Log::Warning("GameClient should not be null");
    client_ = gameClient;
    initialized_ = true;
    if (client_->Player) client_->Player->OnPlayerUpdateEvent.Add(this, &ShopController::OnPlayerUpdated);
}

void ShopController::OnStart() {
    if (!GameSocket::Current) return;
    // Both handlers receive the socket's messages and pick out their own reply type, ignoring the
    // rest.
    GameSocket::Current->OnMessageEvent.Add(this, &ShopController::OnBuyItem);
    GameSocket::Current->OnMessageEvent.Add(this, &ShopController::OnCurrencyExchange);
}

void ShopController::OnUpdate() {
    if (!initialized_) return;
    const auto& match = client_ ? client_->MatchController : nullptr;
    // A match that has ended no longer holds back the refresh, even while its controller still
    // exists.
    const bool matchRunning = match && !match->GameEnded();
    const auto now = static_cast<float>(Time::RealNow());
    if (matchRunning || now - CurrencyExchangeLastUpdate < SHOP_REFRESH_TIME) return;
    // Taken before sending, so that a request that cannot go out is tried again a minute later.
    CurrencyExchangeLastUpdate = now;
    RequestCurrencyExchanges();
}

void ShopController::OnDestroy() {
    if (!initialized_) return;
    if (GameSocket::Current) {
        GameSocket::Current->OnMessageEvent.Remove(this, &ShopController::OnBuyItem);
        GameSocket::Current->OnMessageEvent.Remove(this, &ShopController::OnCurrencyExchange);
    }
    // Puts the last refresh so far back that the interval test in OnUpdate passes at its next
    // check.
    CurrencyExchangeLastUpdate = std::numeric_limits<float>::lowest();
    ClearExchanges();
    initialized_ = false;
}

void ShopController::Dispose() { GetNode()->Destroy(); }

// Empties the offer lists only: the held purchase record and the flags for packs already seen are
// left alone.
void ShopController::ClearExchanges() {
    AllCurrencyExchanges.clear();
    AllCurrencyCooldown.clear();
    LimitedCurrencyExchanges.clear();
    MultiplePopupCurrencyExchanges.clear();
    DailyPopupCurrencyExchanges.clear();
}

bool ShopController::RequestCurrencyExchanges() {
    return SendRequest(this, std::make_shared<model::RequestPlayerCurrencyExchanges>());
}

void ShopController::OnCurrencyExchange(const ResponsePtr& message) {
    const auto reply = model::As<model::ResponsePlayerCurrencyExchanges>(message);
    if (!reply) return;
    // A refused reply leaves the earlier offers and the refresh time as they were.
    if (!reply->isResponseSuccess()) return Log::Write(LogLevel::Warning, reply->responseStatus);

    // Counts the interval afresh from the reply, which arrives later than the sending time that
    // OnUpdate noted.
    CurrencyExchangeLastUpdate = static_cast<float>(Time::RealNow());
    ClearExchanges();

    const auto player = Kestova::GameClient::CurrentPlayer();
    // Without a player, or below level 5, both popup lists stay empty, while the other lists are
    // filled as usual.
    const bool popupsOffered = player && player->Level() >= kLowestPopupLevel;
    for (const ExchangePtr& entry : reply->responsePlayerExchanges) {
        if (!entry || !entry->exchange) continue;
        // Only a remaining count of exactly 0 shuts an offer out; a negative one passes. The lists
        // are not exclusive: a limited offer with a popup priority also joins a popup list, and it
        // is entered by id as well.
        if (entry->purchaseRemaining != 0 && HasCategory(*entry, "time_limited") && !HasCategory(*entry, "bundle")) {
            LimitedCurrencyExchanges.push_back(entry);
        }
        if (popupsOffered && entry->popupPriority > 0) {
            (HasCategory(*entry, "popup_pack") ? MultiplePopupCurrencyExchanges : DailyPopupCurrencyExchanges)
                .push_back(entry);
        }
        AllCurrencyExchanges[IdOf(*entry)] = entry;
    }
    for (const ExchangePtr& entry : reply->responsePlayerExchangesOnCooldown) {
        if (entry && entry->exchange) AllCurrencyCooldown[IdOf(*entry)] = entry;
    }
    const auto byPriority = [](const ExchangePtr& a, const ExchangePtr& b) {
        return a->popupPriority > b->popupPriority;
    };
    // Priorities 5, 9, 9 become 9, 9, 5, and the stable sort keeps equal ones in the reply's
    // order. The getters rely on this, as they look only at the front.
    std::stable_sort(MultiplePopupCurrencyExchanges.begin(), MultiplePopupCurrencyExchanges.end(), byPriority);
    std::stable_sort(DailyPopupCurrencyExchanges.begin(), DailyPopupCurrencyExchanges.end(), byPriority);
    ShopRefreshEvent.Raise();
}

void ShopController::OnBuyItem(const ResponsePtr& message) {
    const auto reply = model::As<model::ResponseExchangeCurrency>(message);
    if (!reply) return;
    if (!reply->isResponseSuccess()) return Log::Write(LogLevel::Warning, reply->responseStatus);
    // Held rather than applied, so the account on screen changes when UpdateWithPurchasedItem is
    // called.
    updatedPlayerAfterPurchase = reply->responsePlayer;
}

void ShopController::UpdateWithPurchasedItem() {
    // Emptied before use, so a second call does nothing. The local pointer keeps the record alive
    // even if OnPlayerUpdated clears the member during the update.
    const auto held = std::exchange(updatedPlayerAfterPurchase, nullptr);
    if (!held) return;
    if (const auto player = Kestova::GameClient::CurrentPlayer()) player->UpdateController(held);
}

/// Any record applied after the purchase's is at least as new, so the held one would only turn the account back.
void ShopController::OnPlayerUpdated() { updatedPlayerAfterPurchase = nullptr; }

// Gives the id of the first limited offer in the category, once per flag. The flag is set only
// when a pack is found, so asking while none is on offer does not use up the one showing.
std::string ShopController::TakePackId(std::string_view category, bool& seen) {
    if (seen) return {};
    for (const ExchangePtr& entry : LimitedCurrencyExchanges) {
        if (!HasCategory(*entry, category)) continue;
        seen = true;
        return IdOf(*entry);
    }
    return {};
}

std::string ShopController::GetDemotionPackId() { return TakePackId("demotion_pack", demotionPackSeen); }

std::string ShopController::GetRecoveryPackId() { return TakePackId("recovery_pack", recoveryPackSeen); }

bool ShopController::PlayerHasMysteryGiftUnopened() const {
    // The gift is recognized by a part of its id, so ids with a prefix or suffix match too.
    const auto isGift = [](const ExchangePtr& entry) { return IdOf(*entry).find(kMysteryGiftId) != std::string::npos; };
    const auto limited = std::find_if(LimitedCurrencyExchanges.begin(), LimitedCurrencyExchanges.end(), isGift);
    // A gift among the limited offers settles the answer; those on cooldown are searched only when
    // there is none.
    if (limited != LimitedCurrencyExchanges.end()) return (*limited)->purchaseRemaining != 0;
    for (const auto& [id, entry] : AllCurrencyCooldown) {
        if (isGift(entry)) return entry->purchaseRemaining != 0;
    }
    return false;
}

ShopController::ExchangePtr ShopController::GetHighestPopupPriorityPopupPacks() {
    return TakeHead(MultiplePopupCurrencyExchanges);
}

ShopController::ExchangePtr ShopController::GetHighestPopupPriorityNormalBundles() {
    return TakeHead(DailyPopupCurrencyExchanges);
}

ShopController::ExchangePtr ShopController::GetHighestPopupPriorityIAP() {
    if (MultiplePopupCurrencyExchanges.empty()) return TakeHead(DailyPopupCurrencyExchanges);
    // Repeated calls merge the two sorted lists, highest priority first. A daily offer of 8 goes
    // before a pack of 7, but at 7 against 7 the pack goes first, since only a strictly greater
    // priority wins here.
    if (!DailyPopupCurrencyExchanges.empty() &&
        DailyPopupCurrencyExchanges.front()->popupPriority > MultiplePopupCurrencyExchanges.front()->popupPriority) {
        return TakeHead(DailyPopupCurrencyExchanges);
    }
    return TakeHead(MultiplePopupCurrencyExchanges);
}

}  // namespace Vantrel::Kestova
