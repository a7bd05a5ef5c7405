/*
 * Plays a purchase through the local store, from the request and the answered sheet to delivery to
 * a listener. A restart is imitated by resetting the engine's state and opening the same profile
 * folder again, so whatever is delivered afterwards was read from disk. The tests count deliveries
 * and compare receipts to tell a repeated delivery from a new purchase.
 */
#include <gtest/gtest.h>

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/vendors/billing.h"
#include "platform/vendors/sheet.h"

namespace Vantrel::Vendors {
namespace {

// Answers Pending to each delivery, which keeps the purchase open until a test confirms it, and
// records products and the last failure for the checks.
struct Listener final : StoreListener {
    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
    void OnPurchaseFailed(const Product&, const PurchaseFailureDescription& why) override { failed = why.reason; }
    void OnPurchaseDeferred(const Product&) override {}
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& arguments) override {
        delivered.push_back(arguments.purchasedProduct);
        return PurchaseProcessingResult::Pending;
    }
    std::vector<Product> delivered;
    std::optional<PurchaseFailureReason> failed;
};

TEST(LocalBilling, APurchaseIsDeliveredAtEveryStartUntilItIsConfirmed) {
    const TemporaryFolder profile;
    Listener listener;
    // The folder and the listener outlive the reset, so deliveries add up across restarts. The
    // step at the end gives the store a frame to deliver what is still open.
    const auto restart = [&] {
        ResetEngineLocals();
        Profile::Use(profile.Path());
        Billing::Current().Initialize(&listener, {{{"gems"}}}, "production");
        Loop::Step(0.1);
    };
    restart();
    Billing::Current().InitiatePurchase("gems");
    Sheet::Find(SheetKind::Purchase)->Answer(true);
    Loop::Step(0.1);

    restart();
    // One delivery came with the purchase and one with the restart. The equal receipts show that
    // it is the same purchase twice.
    ASSERT_EQ(listener.delivered.size(), 2);
    EXPECT_EQ(listener.delivered[1].id, "gems");
    EXPECT_EQ(listener.delivered[1].receipt, listener.delivered[0].receipt);

    Billing::Current().ConfirmPendingPurchase(listener.delivered[1]);
    restart();
    EXPECT_EQ(listener.delivered.size(), 2);

    // A damaged list comes back from its last good copy.
    Billing::Current().InitiatePurchase("gems");
    Sheet::Find(SheetKind::Purchase)->Answer(true);
    Loop::Step(0.1);
    const std::string list = Profile::Path("open-purchases.json");
    // Cuts the list itself short and leaves its copy alone, so the next start has something to
    // recover from.
    ASSERT_TRUE(Files::WriteAtomically(list, Files::Read(list)->substr(0, 40)));
    restart();
    ASSERT_EQ(listener.delivered.size(), 4);
    EXPECT_EQ(listener.delivered[3].receipt, listener.delivered[2].receipt);
    Billing::Current().ConfirmPendingPurchase(listener.delivered[3]);
    // Back to two entries, so that the checks below can again compare with 2.
    listener.delivered.resize(2);

    // A list damaged with its copy is set aside whole, and nothing of it is delivered.
    const std::string damaged[] = {R"([{"id": "gems", "transactionID": "T.1", "receipt": "{}"}, 5])",
                                   R"([{"id": "gems", "receipt": "{}"}])", R"([{"id": "gems", "transactionID": "T.1")"};
    // The first text begins with a sound entry, yet that isn't delivered either: one bad entry
    // rejects the list. The others lack a transaction or break off in the middle.
    for (const std::string& text : damaged) {
        ASSERT_TRUE(Profile::Save("open-purchases.json", text));
        restart();
        EXPECT_EQ(listener.delivered.size(), 2) << text;
    }
    // Damaged lists are kept under rising numbers, so a later one doesn't overwrite an earlier
    // one: the first text is under 2 and the third under 4.
    EXPECT_EQ(Files::Read(Profile::Path("open-purchases.json.damaged2")), damaged[0]);
    EXPECT_EQ(Files::Read(Profile::Path("open-purchases.json.damaged4")), damaged[2]);
    // The store was handed the address of a local listener, so the engine is reset before that
    // goes.
    ResetEngineLocals();
}

TEST(LocalBilling, AStoreThatCannotKeepAPurchaseTakesNoMoney) {
    const TemporaryFolder profile;
    // A plain file stands where the profile's path needs a folder, so nothing can be written below
    // it.
    ASSERT_TRUE(Files::WriteAtomically(profile.Path() + "/file", ""));
    Profile::Use(profile.Path() + "/file/below");
    Listener listener;
    Billing::Current().Initialize(&listener, {{{"gems"}}}, "production");
    Loop::Step(0.1);
    Billing::Current().InitiatePurchase("gems");
    Sheet::Find(SheetKind::Purchase)->Answer(true);
    Loop::Step(0.1);
    EXPECT_TRUE(listener.delivered.empty());
    // The buyer agreed on the sheet, but the purchase can't be recorded, so it is reported as
    // failed and not delivered.
    EXPECT_EQ(listener.failed, PurchaseFailureReason::PurchasingUnavailable);
    ResetEngineLocals();
}

}  // namespace
}  // namespace Vantrel::Vendors
