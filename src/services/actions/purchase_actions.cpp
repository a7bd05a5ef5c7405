// The app store's billing, for the graphs.
#include "core/json/json.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "services/actions/service_actions.h"
#include "services/purchases/iap_item.h"
#include "services/purchases/iap_manager.h"

namespace Vantrel::Kestova::Action {
namespace {

using IAP::IAPManager;
using IAP::IAPManagerStatus;
using IAP::Action::IAPItem;
using Vendors::Product;

// Sets up the store in two stages. The items with the given label are loaded and a manager is
// created from them; after that `OnUpdate` watches the manager's status until it has either failed
// or become ready. Failures of both stages and the final success go through `End`.
class InitializeIAP final : public FlowAction {
    Var<std::string> label, errorCode;
    bool waitUntilCompleted = false, verbose = false;
    FlowEvent onSuccess, onError;

    void Describe(Fields& f) override {
        f("label", label)("waitUntilCompleted", waitUntilCompleted)("verbose", verbose);
        f("onSuccess", onSuccess)("onError", onError)("errorCode", errorCode);
    }

    void OnEnter() override {
        if (!waitUntilCompleted) Finish();
        // A manager from an earlier run is disposed before the load begins, not when its successor
        // is created.
        if (IAPManager::Current) IAPManager::Current->Dispose();
        Catalog::LoadAll<IAPItem>(*label).OnCompleted(this, Guard(this, &InitializeIAP::OnItemsLoaded));
    }

    void OnItemsLoaded(const LoadHandle& load) {
        // Two tests, because a load may fail without a text. The text is preferred as the error
        // code; without one, the name of the status is used.
        if (!load.Error().empty()) {
            if (verbose) Log::Error("Failed to load IAP Items with label {} due to {}", *label, load.Error());
            return End(load.Error());
        }
        if (!load.Succeeded()) {
            if (verbose)
                Log::Error("Failed to load IAP Items with label {}. Operation status {}", *label,
                           NameOf(load.Status()));
            return End(fmt::format("Failed to load IAP Items. Status is {}", NameOf(load.Status())));
        }
        Vendors::ConfigurationBuilder builder;
        for (const auto& item : load.Results<IAPItem>()) {
            const std::string& id = item->ItemId();
            // Each item is offered under the same id in both stores, so an item needs only one id.
            builder.products.push_back(
                {id, item->ItemType(), {{Vendors::kGooglePlayStore, id}, {Vendors::kAppleAppStore, id}}});
        }
        // The load has succeeded, but the action has not: no event is sent here, since the manager
        // still has to connect. `OnUpdate` takes over from this point.
        IAPManager::Create(builder);
        if (verbose) Log::Info("Loaded all IAP Items with label {}. Initializing IAPManager...", *label);
        // Released last, after the items have been read and the manager created.
        load.Release();
    }

    void OnUpdate() override {
        const IAPManagerStatus status =
            IAPManager::Current ? IAPManager::Current->Status() : IAPManagerStatus::Initializing;
        if (status == IAPManagerStatus::Failed) {
            if (verbose) Log::Error("Failed to initialize IAPManager. Operation status {}", NameOf(status));
            End(fmt::format("Failed to initialize IAPManager. Status is {}", NameOf(status)));
        } else if (status == IAPManagerStatus::Initialized) {
            if (verbose) Log::Info("IAPManager initialized succesfully!");
            End(std::nullopt);
        }
    }

    // No value means success. `errorCode` is written before the event goes out, and is left as it
    // was on success.
    void End(const std::optional<std::string>& error) {
        if (error) errorCode = *error;
        Finish();
        Send(error ? onError : onSuccess);
    }
};

// Buys one product. The call only starts the purchase; exactly which event follows is decided by
// the callback that the manager invokes later: paid, failed or deferred.
class InitiatePurchase final : public ServiceAction {
    Var<std::string> productId, receipt, errorCode, detailedErrorDescription, txnId;
    FlowEvent onSuccess, onFail, onDeferred;

    void Describe(Fields& f) override {
        f("productId", productId)("onSuccess", onSuccess)("receipt", receipt)("onFail", onFail)("errorCode", errorCode);
        f("detailedErrorDescription", detailedErrorDescription)("txnId", txnId)("onDeferred", onDeferred);
    }

    void Work() override {
        const Ref<IAPManager> manager = IAPManager::Current;
        // A manager that exists but is still connecting, or has failed, is refused just like a
        // missing one.
        if (!manager || manager->Status() != IAPManagerStatus::Initialized)
            return Fail(onFail, errorCode, "iap.error.manager.uninitialized");
        const bool started = manager->InitiatePurchase(*productId, Guard(this, &InitiatePurchase::OnPaid),
                                                       Guard(this, &InitiatePurchase::OnFailed),
                                                       Guard(this, &InitiatePurchase::OnDeferred));
        // False means that the purchase did not begin, which has its own error code, apart from
        // those of a purchase that began and then failed.
        if (!started) Fail(onFail, errorCode, "iap.error.product.initializeFailed");
    }

    void OnPaid(const Vendors::PurchaseEventArgs& arguments) {
        // Receipt and transaction are stored first, since the graph needs them when it handles
        // `onSuccess`, for instance to pass the receipt on to `ConfirmPurchase`.
        receipt = arguments.purchasedProduct.receipt;
        txnId = arguments.purchasedProduct.transactionID;
        Send(onSuccess);
    }

    void OnFailed(const Product& product, Vendors::PurchaseFailureReason reason) {
        txnId = product.transactionID;
        // The manager is looked up again, because it may be gone by the time the store answers.
        // The details are then left as they were.
        if (IAPManager::Current) detailedErrorDescription = IAPManager::Current->GetLastPurchaseDetailedDebugInfo();
        // The reason goes into the code as a number: a reason with the value 2 gives
        // `iap.error.purchaseFailed.2`. Reordering the enumeration would change these codes.
        Fail(onFail, errorCode, fmt::format("iap.error.purchaseFailed.{}", static_cast<int>(reason)));
    }

    // The purchase is neither paid nor refused yet. It has its own event, but fills `errorCode`
    // too, so that a graph can show a message for it.
    void OnDeferred(const Product& product) {
        receipt = product.receipt;
        txnId = product.transactionID;
        Fail(onDeferred, errorCode, "iap.error.purchaseDeferred");
    }
};

// Closes a pending purchase, which is identified by its receipt and not by its product id.
class ConfirmPurchase final : public ServiceAction {
    Var<std::string> receipt;
    FlowEvent onSuccess, onFail;

    void Describe(Fields& f) override { f("receipt", receipt)("onSuccess", onSuccess)("onFail", onFail); }
    void Work() override {
        // Without a manager nothing is confirmed and the answer is `onFail`.
        Send(IAPManager::Current && IAPManager::Current->ConfirmPendingPurchase(*receipt) ? onSuccess : onFail);
    }
};

class GetPendingPurchase final : public ServiceAction {
    Var<std::string> productReceipt, productId;
    bool verbose = false;

    void Describe(Fields& f) override {
        f("productReceipt", productReceipt)("productId", productId)("verbose", verbose);
    }
    void Work() override {
        // Without a manager or a receipt to look for, `productId` keeps its value.
        if (!IAPManager::Current || productReceipt->empty()) return;
        productId = IAPManager::Current->PendingProducts().ValueOr(*productReceipt).id;
        if (verbose) Log::Info("Pending purchase: {}", *productId);
    }
};

class GetAllPendingPurchaseReceipts final : public ServiceAction {
    Var<std::vector<std::string>> productReceipts;

    void Describe(Fields& f) override { f("productReceipts", productReceipts); }
    void Work() override {
        if (!IAPManager::Current) return;
        // Cleaned up before the receipts are gathered, so that the list holds only what is left
        // afterwards.
        IAPManager::Current->CleanupPendingProducts();
        std::vector<std::string> receipts;
        for (const auto& [receipt, product] : IAPManager::Current->PendingProducts()) receipts.push_back(receipt);
        // Replaces the whole list, so with nothing pending it becomes empty. Without a manager the
        // old list stays.
        productReceipts = receipts;
    }
};

class GetIapStore final : public ServiceAction {
    Var<std::string> receipt, store;

    void Describe(Fields& f) override { f("receipt", receipt)("store", store); }
    // The try block spans the whole body: a receipt that cannot be parsed gives an empty store,
    // just like one without a `Store` entry. From `{"Store": "GooglePlay"}` it reads `GooglePlay`.
    void Work() override try {
        using namespace VantrelJSON;
        store = JSONExtension::GetEntry(JSON::Parse<JSONClass>(*receipt), "Store", std::string());
    } catch (const std::exception&) {
        store = std::string();
    }
};

class GetIapManagerStatus final : public ServiceAction {
    Var<IAPManagerStatus> status;

    void Describe(Fields& f) override { f("status", status); }
    void Work() override {
        // With no manager there is no status to give, and the variable keeps its last value.
        if (IAPManager::Current) status = IAPManager::Current->Status();
    }
};

}  // namespace

void RegisterPurchaseActions(Registry& registry) {
    registry.Add<InitializeIAP>()
        .Add<InitiatePurchase>()
        .Add<ConfirmPurchase>()
        .Add<GetPendingPurchase>()
        .Add<GetAllPendingPurchaseReceipts>()
        .Add<GetIapStore>()
        .Add<GetIapManagerStatus>();
}

}  // namespace Vantrel::Kestova::Action
