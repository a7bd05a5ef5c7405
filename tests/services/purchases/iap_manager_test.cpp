/*
 * Tests IAPManager in three respects: formatting store prices, reading the purchase state out of
 * nested receipts, and tracking a purchase from its sheet to its confirmation. Products can be
 * queried or bought only after a step has let the store start. Prices and currency come from
 * settings that are read again on each query.
 */
#include "services/purchases/iap_manager.h"

#include "core/codec/json_util.h"
#include "platform/device/settings.h"
#include "platform/vendors/sheet.h"
#include "support/engine_test.h"

namespace Vantrel::IAP {
namespace {

using namespace Vendors;

// The payload is JSON text inside JSON, so the purchase is escaped once more on each level. It
// fills both payload fields, whichever of them a store's reader uses.
std::string Receipt(const std::string& store, const std::string& purchase) {
    return JsonUtil::ToJson(IAPReceipt{
        store, "1", JsonUtil::ToJson(AndroidReceiptPayload{.json = purchase, .StorePurchaseJsonString = purchase})});
}

class IapManagerTest : public EngineTest {
protected:
    Ref<IAPManager> manager = IAPManager::Create({{{"a"}, {"b"}}});
};

TEST_F(IapManagerTest, PricesRoundToTheEvenCent) {
    EXPECT_EQ(manager->QueryProductCurrencyCode("a"), std::nullopt);
    Step();
    // -1 marks an unknown product, which 0 could not do without looking like a price.
    EXPECT_EQ(manager->QueryProductLocalizedPrice("unknown").ToDouble(), -1);
    Settings::Set("standIns.billing.currency", "EUR");
    // Ties go to the even cent: 4.985 falls to 4.98, 4.995 rises to 5.00. 0.0451 is just over a
    // tie and so rises to 0.05, and a whole amount is shown without decimals.
    for (const auto& [price, text] :
         {std::pair("4.985", "EUR 4.98"), {"4.995", "EUR 5.00"}, {"0.0451", "EUR 0.05"}, {"15000", "EUR 15000"}}) {
        Settings::Set("standIns.billing.prices.a", price);
        EXPECT_EQ(manager->QueryProductFormattedLocalizedPrice("a"), text);
    }
}

TEST_F(IapManagerTest, ReadsThePurchaseStateWithoutEverQuotingTheReceipt) {
    ExpectError("Something Went Wrong with parsing receipt");
    // Store names match in any case, and a purchase that is still escaped is read too. The
    // unlisted "udp-shop" counts as 0 without its payload being parsed, while Apple receipts,
    // repeated keys and unreadable text give -1.
    const std::pair<std::string, int> cases[] = {
        {Receipt("GooglePlay", R"({"note":"say \"hi\"","purchaseTime":1767614400000,"purchaseState":0})"), 0},
        {Receipt("googleplay", R"({\"token\":\"a\u003d\",\"purchaseState\":2})"), 2},
        {Receipt("Huawei", R"({"purchaseState":1})"), 1},
        {R"({"Store":"udp-shop","Payload":"SECRET"})", 0},
        {Receipt("AppleAppStore", R"({"purchaseState":0})"), -1},
        {Receipt("GooglePlay", R"({"SECRET":1,"SECRET":2})"), -1},
        {R"({"Store":"GooglePlay","Payload":"SECRET"})", -1},
        {"SECRET", -1},
    };
    for (const auto& [receipt, state] : cases)
        EXPECT_EQ(IAPManager::GetIAPReceiptPurchaseState(receipt), state) << receipt;
    // The unreadable cases carry this word, so an error message that quoted its input would be
    // caught.
    EXPECT_EQ(Logged("SECRET"), 0);
}

TEST_F(IapManagerTest, OnlyAPaidPurchaseBecomesPendingAndOnlyOnce) {
    Step();
    const auto process = [&](int state) {
        return manager->ProcessPurchase(
            {{"a", Receipt("GooglePlay", fmt::format(R"({{"purchaseState":{}}})", state))}});
    };
    EXPECT_EQ(process(1), PurchaseProcessingResult::Complete);
    // State 2 is answered with Pending but not listed, and the repeated state 0 is listed once,
    // which leaves one entry. State 1 above is completed and not kept.
    for (const int state : {2, 0, 0}) EXPECT_EQ(process(state), PurchaseProcessingResult::Pending);
    ASSERT_EQ(manager->PendingProducts().size(), 1);

    const std::string receipt = manager->PendingProducts().front().first;
    EXPECT_TRUE(manager->ConfirmPendingPurchase(receipt));
    // The first confirmation removes the entry, so the same receipt is not found again.
    EXPECT_FALSE(manager->ConfirmPendingPurchase(receipt));
}

TEST_F(IapManagerTest, APurchaseHearsOnlyTheFirstOutcomeOfItsOwnProduct) {
    ExpectError("purchase failed due to UserCancelled");
    ExpectError("Store specific error code");
    ExpectError("Purchase failure description message");
    Step();
    std::string outcomes;
    for (const bool accepted : {false, true}) {
        ASSERT_TRUE(manager->InitiatePurchase(
            "a", [&](const auto&) { outcomes += "paid "; }, [&](const auto&, auto) { outcomes += "failed "; },
            [&](const auto&) { outcomes += "deferred "; }));
        // Product b has no purchase under way, so its deferral must not reach the callbacks of a.
        manager->OnPurchaseDeferred({"b"});
        Sheet::Find(SheetKind::Purchase)->Answer(accepted);
        Step();
    }
    // The purchase of a has had its outcome by now, so a late deferral for it adds nothing.
    manager->OnPurchaseDeferred({"a"});
    EXPECT_EQ(outcomes, "failed paid ");
}

}  // namespace
}  // namespace Vantrel::IAP
