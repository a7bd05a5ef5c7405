/*
 * Drives the shop controller, and the flow actions built on it, against a scripted server. Replies
 * are either pushed directly or registered as answers to a request type, and the server is then
 * settled so that they take effect before anything is checked. The fixture logs a level five
 * player in, takes the shop from the client and counts its refresh events. Tests change the
 * player's record and hand copies of it to the client, so an edit counts only once it has been
 * sent.
 */
#include "client/shop_controller.h"
#include "core/codec/json_util.h"
#include "core/model/requests.h"
#include "match/match_controller.h"
#include "platform/device/preferences.h"
#include "platform/graph/helpers.h"
#include "support/client/client_test.h"

namespace Vantrel::Kestova {
namespace {

using ExchangePtr = ShopController::ExchangePtr;
using Currency = model::GameCurrency::CurrencyType;

// By default an offer has no pop-up priority and a remaining count of -1, which is not sold out.
ExchangePtr Offer(std::string id, std::vector<std::string> categories, int priority = 0, int remaining = -1) {
    auto offer = std::make_shared<ShopController::PlayerExchange>();
    offer->exchange = std::make_shared<model::ConfigCurrency::Exchange>();
    offer->exchange->exchangeID = std::move(id);
    offer->exchange->categories = std::move(categories);
    offer->popupPriority = priority;
    offer->purchaseRemaining = remaining;
    return offer;
}

// A null offer becomes "none", so a run of results can be compared as one text.
std::string IdOf(const ExchangePtr& offer) { return offer ? std::string(offer->exchange->exchangeID) : "none"; }

class Shop : public ClientTest {
protected:
    Shop() {
        // Set before the login, because pop-up offers are not sorted in below level five.
        player->playerLevel = 5;
        LogIn();
        shop = client->Shop;
        // Attached after the login, so only later refreshes are counted.
        shop->ShopRefreshEvent.Add(&scope, [this] { ++refreshes; });
    }

    // Settling here lets callers check the result on the next line.
    void Push(const ResponsePtr& message) {
        server.Push(message);
        server.Settle();
    }
    void Catalogue(std::vector<ExchangePtr> offers, std::vector<ExchangePtr> cooling = {}) {
        const auto reply = Succeeded<model::ResponsePlayerCurrencyExchanges>();
        reply->responsePlayerExchanges = std::move(offers);
        // With nothing cooling the field is left unset, which also covers a reply that lacks it.
        if (!cooling.empty()) reply->responsePlayerExchangesOnCooldown = std::move(cooling);
        Push(reply);
    }
    /// A purchase reply that leaves the player with so many chips.
    void Bought(int64_t chips, std::string_view status = "SUCCESS") {
        // The status is passed through, so this one helper makes successful replies as well as
        // refused ones.
        const auto reply = Refused<model::ResponseExchangeCurrency>(status);
        // The copy keeps the reply's chip count out of the fixture's own player.
        reply->responsePlayer = JsonUtil::CloneObject(*player);
        reply->responsePlayer->playerChips = chips;
        Push(reply);
    }

    Ref<ShopController> shop;
    int refreshes = 0;
};

TEST_F(Shop, TheCatalogueIsSortedIntoItsListsAndPopUpsWaitForLevelFive) {
    const std::vector<ExchangePtr> offers = {
        Offer("LIMITED", {"time_limited"}, 0, 1),
        Offer("LIMITED_BUNDLE", {"time_limited", "bundle"}, 0, 1),
        Offer("SOLD_OUT", {"time_limited"}, 0, 0),
        Offer("PACK_7", {"popup_pack"}, 7),
        Offer("DAILY_7", {"gems"}, 7),
        Offer("DAILY_8", {"gems"}, 8),
    };
    // A second login must keep the same shop, still attached to the client's node.
    LogIn();
    EXPECT_EQ(client->Shop, shop);
    EXPECT_EQ(shop->GetNode()->Parent(), client->GetNode());
    Catalogue(offers);
    // The full list keeps all six, even the sold-out offer. The limited list keeps one: the bundle
    // and the offer with 0 remaining are left out.
    EXPECT_EQ(shop->AllCurrencyExchanges.size(), 6);
    ASSERT_EQ(shop->LimitedCurrencyExchanges.size(), 1);
    EXPECT_EQ(IdOf(shop->LimitedCurrencyExchanges[0]), "LIMITED");
    EXPECT_TRUE(shop->AllCurrencyCooldown.empty());
    EXPECT_EQ(refreshes, 1);

    // A failed reply changes nothing, and the lists stay as the offers are taken.
    Push(Refused<model::ResponsePlayerCurrencyExchanges>("ERR_PROCESSING_ERROR"));
    std::string taken;
    // Taking an offer removes it, so the fourth call finds none. Priority 8 goes first, and in the
    // tie at 7 the pop-up pack goes before the daily offer.
    for (int i = 0; i < 4; ++i) taken += IdOf(shop->GetHighestPopupPriorityIAP()) + " ";
    EXPECT_EQ(taken, "DAILY_8 PACK_7 DAILY_7 none ");
    // Still one: neither the refused reply nor the taking of offers raises a refresh.
    EXPECT_EQ(refreshes, 1);

    // The level must reach the client before the catalogue does, since the pop-up lists are filled
    // when the catalogue arrives.
    player->playerLevel = 4;
    client->UpdateAccount(JsonUtil::CloneObject(*player));
    Catalogue(offers);
    EXPECT_TRUE(shop->MultiplePopupCurrencyExchanges.empty() && shop->DailyPopupCurrencyExchanges.empty());
}

TEST_F(Shop, TheCatalogueIsAskedForEachMinuteButNeverDuringAMatch) {
    const auto asked = [this] { return server.Received<model::RequestPlayerCurrencyExchanges>().size(); };
    // Registered before the first step, so that the request made there is answered.
    server.Answer<model::RequestPlayerCurrencyExchanges>(Succeeded<model::ResponsePlayerCurrencyExchanges>());
    Step();
    EXPECT_EQ(asked(), 1);
    RunFor(59);
    EXPECT_EQ(asked(), 1);
    // 59 seconds are not enough; 60.5 bring the second request.
    RunFor(1.5);
    EXPECT_EQ(asked(), 2);

    const auto seated = Succeeded<model::ResponseJoinTable>();
    seated->responseTable = JsonUtil::FromJson<model::Table>("{'_id': 'table-1'}");
    // The player sits in seat 0 and has the prompt, which puts the client in a running match.
    seated->responseMatch = JsonUtil::FromJson<model::Match>(R"({'_id': 'match-1',
        'matchPlayers': {'0': {'matchPlayerID': 'a1b2c3'}}, 'matchPlayerSeats': {'a1b2c3': 0},
        'matchActionPrompt': {'promptPlayerID': 'a1b2c3'}})");
    // Prepared before the join reply is pushed, so a history request that follows it finds its
    // answer.
    server.Answer<model::RequestMatchActionHistory>(Succeeded<model::ResponseMatchActionHistory>());
    Push(seated);
    // Ten minutes at one request a minute would add about ten, but the count stays at 2 during the
    // match.
    RunFor(600, 0.5);
    EXPECT_EQ(asked(), 2);
    // Leaving the match brings a request at once, without waiting for the next minute.
    client->MatchController->MatchCleanUp();
    server.Settle();
    EXPECT_EQ(asked(), 3);
}

TEST_F(Shop, PacksAreHandedOutOnceAndTheMysteryGiftIsFoundWhereverItIs) {
    Catalogue({Offer("DEMOTE", {"time_limited", "demotion_pack"}, 0, 1),
               Offer("RECOVER", {"time_limited", "recovery_pack"}, 0, 1),
               Offer("WATCH_AD_FOR_REWARDS", {"time_limited"}, 0, 2)});
    // The first results are stored before the second calls are made. Those return empty text, so
    // the joined string shows each id once.
    const std::string demotion = shop->GetDemotionPackId(), recovery = shop->GetRecoveryPackId();
    EXPECT_EQ(demotion + shop->GetDemotionPackId() + "|" + recovery + shop->GetRecoveryPackId(), "DEMOTE|RECOVER");
    EXPECT_TRUE(shop->PlayerHasMysteryGiftUnopened());

    // The gift is looked for among the cooling offers too, but there as well it needs a remaining
    // count above 0.
    Catalogue({}, {Offer("WATCH_AD_FOR_REWARDS", {"time_limited"}, 0, 0)});
    EXPECT_FALSE(shop->PlayerHasMysteryGiftUnopened());
    Catalogue({}, {Offer("WATCH_AD_FOR_REWARDS", {"time_limited"}, 0, 3)});
    EXPECT_TRUE(shop->PlayerHasMysteryGiftUnopened());
    // A catalogue without cooling offers also clears those of the one before, or the gift would
    // still be found.
    Catalogue({});
    EXPECT_FALSE(shop->PlayerHasMysteryGiftUnopened());
}

TEST_F(Shop, OnlyTheLastPurchaseIsHeldAndANewerRecordReplacesIt) {
    Bought(100);
    Bought(200);
    Bought(999, "ERR_NOT_ENOUGH_GEMS");
    // Purchases are held back: the player's chips don't move until the update is asked for.
    EXPECT_EQ(client->Player->Chips(), 0);
    shop->UpdateWithPurchasedItem();
    // 200 has replaced 100, and the refused reply with 999 was not held.
    EXPECT_EQ(client->Player->Chips(), 200);

    Bought(300);
    // The account record arrives after the purchase of 300 and makes it obsolete. Applying the
    // purchase afterwards must not bring the 300 back.
    player->playerChips = 250;
    client->UpdateAccount(JsonUtil::CloneObject(*player));
    shop->UpdateWithPurchasedItem();
    EXPECT_EQ(client->Player->Chips(), 250);
}

using ShopActions = Shop;

/// Runs one action, and gives its events followed by the values of the variables asked for.
std::string Outcome(const std::string& action, const std::string& variables, const std::vector<std::string>& shown) {
    // The variables are declared in the flow's own notation, and the values in the result are read
    // back by name.
    TestFlow flow(action, variables);
    ScriptedServer::Settle();
    std::string outcome = flow.Events();
    // Each value follows a bar, so "|1.99|USD|0|" means no events, then 1.99, USD, 0 and an empty
    // text.
    for (const std::string& name : shown) outcome += "|" + flow.Text(name);
    return outcome;
}

TEST_F(ShopActions, QueriesReadTheCatalogueAndThePlayer) {
    auto realMoney = Offer("IAP_STARTER", {"iap", "bundle"});
    realMoney->exchange->costType = Currency::USCENTS;
    // The price is in US cents, and the amount query reports it as 1.99 USD. No currency is
    // obtained here, hence the 0 and the empty type.
    realMoney->exchange->costAmount = 199;
    auto gems = Offer("GEMS_FOR_CHIPS", {"chips"});
    gems->exchange->costType = Currency::GEMS;
    gems->exchange->costAmount = 50;
    // Two currencies are obtained, but the amount query has room for one and gives the 10000
    // chips.
    gems->exchange->currenciesObtained = {{"CHIPS", 10000}, {"GEMS", 1}};
    gems->purchaseRemaining = 3;
    gems->expiry = DateTime::FromUnixMilliseconds(kStartMilliseconds);
    Catalogue({realMoney, gems, Offer("LIMITED", {"time_limited"})});
    // A spender is someone strictly above the threshold: with 500 topped up, a limit of 500
    // answers N and 499 answers Y.
    player->playerTotalTopupUSCents = 500;
    client->UpdateAccount(JsonUtil::CloneObject(*player));

    const std::string amount = "costAmount: float, costType: string, resourceAmount: int, resourceType: string";
    const std::vector<std::string> amountShown = {"costAmount", "costType", "resourceAmount", "resourceType"};
    // The lunch id is recognised with text on both sides, while an "x" after the dinner id turns
    // it into normal mail. LIMITED answers as a bundle although its only tag is time_limited.
    // Queries that find nothing still write their variable: 9 becomes 0 and "x" becomes empty. The
    // bankruptcy pack is named although the catalogue holds no such offer.
    const std::tuple<std::string, std::string, std::vector<std::string>, std::string> cases[] = {
        {"CheckForLunchDinnerPack: { id: xFreeStaminaBx, isLunchPackEvent: L, isDinnerPackEvent: D, "
         "isNormalMailEvent: N }",
         "",
         {},
         "L"},
        {"CheckForLunchDinnerPack: { id: FreeStaminaC, isLunchPackEvent: L, isDinnerPackEvent: D, "
         "isNormalMailEvent: N }",
         "",
         {},
         "D"},
        {"CheckForLunchDinnerPack: { id: FreeStaminaCx, isLunchPackEvent: L, isDinnerPackEvent: D, "
         "isNormalMailEvent: N }",
         "",
         {},
         "N"},
        {"IsBundleItem: { exchangeId: LIMITED, isBundle: Y, isNotBundle: N, notValid: X }", "", {}, "Y"},
        {"IsBundleItem: { exchangeId: GEMS_FOR_CHIPS, isBundle: Y, isNotBundle: N, notValid: X }", "", {}, "N"},
        {"IsBundleItem: { exchangeId: NOTHING, isBundle: Y, isNotBundle: N, notValid: X }", "", {}, "X"},
        {"IsItemIAP: { exchangeId: IAP_STARTER, isIap: Y, isNotIap: N, notValid: X }", "", {}, "Y"},
        {"IsItemIAP: { exchangeId: LIMITED, isIap: Y, isNotIap: N, notValid: X }", "", {}, "N"},
        {"IsPlayerSpender: { configLobbyHideAdsTopupAmount: 500, trueEvent: Y, falseEvent: N }", "", {}, "N"},
        {"IsPlayerSpender: { configLobbyHideAdsTopupAmount: 499, trueEvent: Y, falseEvent: N }", "", {}, "Y"},
        {"GetExchangeAmount: { exchangeId: IAP_STARTER, costAmount: $costAmount, costType: $costType, "
         "resourceAmount: $resourceAmount, resourceType: $resourceType }",
         amount, amountShown, "|1.99|USD|0|"},
        {"GetExchangeAmount: { exchangeId: GEMS_FOR_CHIPS, costAmount: $costAmount, costType: $costType, "
         "resourceAmount: $resourceAmount, resourceType: $resourceType }",
         amount, amountShown, "|50|GEMS|10000|CHIPS"},
        {"GetExchangeRemainingPurchase: { exchangeId: GEMS_FOR_CHIPS, remainingPurchase: $left }",
         "left: int",
         {"left"},
         "|3"},
        {"GetExchangeRemainingPurchase: { exchangeId: NOTHING, remainingPurchase: $left }",
         "left: { int: 9 }",
         {"left"},
         "|0"},
        {"GetItemExpiryDate: { exchangeId: GEMS_FOR_CHIPS, expiryDate: $date }",
         "date: string",
         {"date"},
         "|" + FlowActions::Helpers::DateTimeToString(*gems->expiry)},
        {"GetItemExpiryDate: { exchangeId: LIMITED, expiryDate: $date }", "date: { string: x }", {"date"}, "|"},
        {"GetBankruptcyPack: $id", "id: string", {"id"}, "|WATCH_AD_FOR_CHIPS"},
    };
    for (const auto& [action, variables, shown, expected] : cases) {
        EXPECT_EQ(Outcome(action, variables, shown), expected) << action;
    }
}

TEST_F(ShopActions, PopUpOffersAreTakenOnceAndAnExpiredOneIsDropped) {
    auto expired = Offer("EXPIRED", {"popup_pack"}, 9);
    // One second before the server's time, so it has already expired when the catalogue comes in.
    expired->popupExpiry = GameSocket::ServerTime().AddSeconds(-1);
    Catalogue({expired, Offer("PACK", {"popup_pack"}, 5), Offer("DAILY", {"gems"}, 3)});
    // Building the flow runs the action for the first time. That run meets the expired offer,
    // which has the highest priority at 9, drops it and leaves the variable at "before".
    TestFlow flow("GetExchangeToPopup: { onlyPopupPacks: $packs, exchangeId: $id }",
                  "packs: { bool: true }, id: { string: before }");
    std::string seen = flow.Text("id");
    // The first of these runs takes PACK. The next two find no pop-up pack left and leave the
    // variable as it was.
    for (int i = 0; i < 3; ++i) {
        flow.Enter();
        seen += " " + flow.Text("id");
    }
    // DAILY was waiting all along, and is given only once the search is no longer limited to
    // pop-up packs.
    flow.Get<bool>("packs") = false;
    flow.Enter();
    EXPECT_EQ(seen + " " + flow.Text("id"), "before PACK PACK PACK DAILY");
}

TEST_F(ShopActions, TheCacheIsOldAfterTenSeconds) {
    // The age is counted from this catalogue's arrival.
    Catalogue({});
    TestFlow flow("CheckPlayerCurrencyExchangeCache: NEED_UPDATE");
    RunFor(9.8);
    flow.Enter();
    EXPECT_TRUE(flow.Finished());
    // This brings the total to 10.1 seconds, just past the limit. A fresh cache finishes the
    // action without an event; an old one sends the event and leaves it unfinished.
    RunFor(0.3);
    flow.Enter();
    EXPECT_EQ(flow.Events(), "NEED_UPDATE");
    EXPECT_FALSE(flow.Finished());
}

TEST_F(ShopActions, PurchasesReportTheirOutcome) {
    const auto bought = WithPlayer<model::ResponseExchangeCurrency>();
    bought->responsePlayer->playerChips = 5000;
    bought->responseObtainedCurrencies = {std::make_shared<model::GameCurrency>(Currency::CHIPS, "", 5000)};
    const std::string buy =
        "RequestBuyItem: { exchangeId: GEMS_FOR_CHIPS, iapReceipt: '', errorCode: $error, "
        "onSuccess: OK, onFail: FAIL, updatePlayerOnSuccess: true }";
    // The null reply leaves the request unanswered. The successful purchase has to stay last: its
    // 5000 chips are checked after the loop, and it still answers the random item request further
    // down.
    const std::pair<ResponsePtr, std::string> replies[] = {
        {Refused<model::ResponseExchangeCurrency>("ERR_NOT_ENOUGH_GEMS"), "FAIL|ERR_NOT_ENOUGH_GEMS"},
        {nullptr, "FAIL|ERR_TIMEOUT"},
        {bought, "OK|"},
    };
    for (const auto& [reply, outcome] : replies) {
        server.Answer<model::RequestExchangeCurrency>(reply);
        TestFlow flow(buy, "error: string");
        // Long enough for the unanswered request to run into its timeout.
        RunFor(11, 0.25);
        EXPECT_EQ(flow.Events() + "|" + flow.Text("error"), outcome);
    }
    EXPECT_EQ(client->Player->Chips(), 5000);

    TestFlow random(
        "RequestRandomItem: { exchangeId: WATCH_AD_FOR_REWARDS, iapReceipt: '', onSuccess: OK, "
        "rewardJsonString: $rewards }",
        "rewards: string, amount: int, type: string");
    server.Settle();
    // The rewards go to the variable and to a preference as the same text, which the next action
    // then reads back into an amount and a type.
    EXPECT_EQ(Preferences::GetString("rewarding.ads.random.reward.json"), random.Text("rewards"));
    EXPECT_EQ(Outcome("GetRandomExchangeAmount: { rewardsJsonString: '" + random.Text("rewards") +
                          "', resourceAmount: $amount, resourceType: $type }",
                      "amount: int, type: string", {"amount", "type"}),
              "|5000|CHIPS");

    server.Answer<model::RequestShowPopupPack>(Succeeded<model::ResponseShowPopupPack>());
    EXPECT_EQ(Outcome("RequestShownPopup: { exchangeId: PACK, onSuccess: OK, onFail: FAIL }", "", {}), "OK");

    // Has to come after the requests that need an answer, as from here on a send fails. The error
    // is then a sentence rather than a code.
    GameSocket::Current->Disconnect();
    EXPECT_EQ(Outcome(buy, "error: string", {"error"}), "FAIL|Cannot send request to server");
    TestFlow asking(
        "GetPlayerCurrencyExchange: { errorCode: $error, onResponse: OK, onError: FAIL, "
        "waitUntilFinished: true }",
        "error: string");
    EXPECT_EQ(asking.Events() + "|" + asking.Text("error"), "FAIL|Cannot send request to server");
    // A failed send ends the action even though it was told to wait until finished.
    EXPECT_TRUE(asking.Finished());
}

TEST_F(ShopActions, OnlyAConfirmedPurchaseWithItsRewardsIsConfirmed) {
    TestFlow flow("WaitForPurchaseConfirm: { purchaseErrorEvent: ERROR, purchaseConfirmEvent: CONFIRMED }");
    const auto withRewards = Succeeded<model::ResponseExchangeCurrency>();
    // A list that is present but empty is enough to count as rewards; a success without the list
    // is not confirmed.
    withRewards->responseObtainedCurrencies = model::CurrencyList(kPresent);
    const auto noStatus = Succeeded<model::ResponseExchangeCurrency>();
    noStatus->responseStatus = std::nullopt;
    for (const ResponsePtr& reply :
         {ResponsePtr(withRewards), ResponsePtr(Succeeded<model::ResponseExchangeCurrency>()), ResponsePtr(noStatus),
          ResponsePtr(Refused<model::ResponseExchangeCurrency>("ERR_X")),
          ResponsePtr(Succeeded<model::ResponseShowPopupPack>())}) {
        Push(reply);
    }
    // Five replies give three events, and the flow goes on listening after the first one. Only the
    // reply with rewards is confirmed, and two replies raise nothing.
    EXPECT_EQ(flow.Events(), "CONFIRMED ERROR ERROR");
}

}  // namespace
}  // namespace Vantrel::Kestova
