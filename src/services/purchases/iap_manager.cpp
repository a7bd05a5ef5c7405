/*
 * Carries purchases between the app store and the game, and keeps the paid products that are not
 * yet confirmed. InitiatePurchase subscribes to three shared signals and then asks the store to
 * sell; the store answers through ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred, which
 * raise the signals. A paid product stays in pendingProducts_ under its receipt until
 * ConfirmPendingPurchase tells the store and drops it. Purchases, confirmations and product
 * queries are refused unless the status is Initialized.
 */
#include "services/purchases/iap_manager.h"

#include "core/codec/wire_value.h"
#include "platform/base/log.h"

namespace Vantrel::IAP {
namespace {

using namespace Vendors;

/// A disposed manager stays the store's listener until the next one takes over.
EngineLocal<std::unique_ptr<IAPManager>> latest;

std::string ToJson(const PurchaseFailureDescription& description) {
    WireValue object(WireValue::Kind::Object);
    object.Append("productId", WireValue(description.productId));
    object.Append("reason", WireValue(std::string(NameOf(description.reason))));
    object.Append("message", WireValue(description.message));
    return object.ToJson();
}

}  // namespace

Ref<IAPManager> IAPManager::Create(const ConfigurationBuilder& builder) {
    if (Current) Current->Dispose();
    *latest = std::make_unique<IAPManager>();
    // Set before Initialize, so that code called by the store during its start already finds the
    // new manager.
    Current = latest->get();
    Current->Initialize(builder);
    return Current;
}

void IAPManager::Initialize(const ConfigurationBuilder& builder) {
    Billing::Current().Initialize(this, builder, "production");
}

void IAPManager::Dispose() {
    // Disposing of a manager that has been replaced must not clear its successor.
    if (Current == this) Current = nullptr;
}

bool IAPManager::InitiatePurchase(const std::string& productId, PurchaseProcessingDelegate onComplete,
                                  PurchaseFailedDelegate onFail, PurchaseDeferredDelegate onDeferred) {
    if (!FindProduct(productId)) return false;

    // The three listeners keep their common owner alive; resetting it ends them all.
    const auto purchase = std::make_shared<Scope>();
    // The signals are shared by all purchases, so outcomes of other products are passed over here.
    // The listeners end before the callback runs, so a callback that starts the same purchase
    // again does not meet the old ones.
    const auto settle = [purchase, productId](const Product& product, const auto& callback, const auto&... arguments) {
        if (product.id != productId) return;
        purchase->Reset();
        if (callback) callback(arguments...);
    };
    // All three listeners are added before the store is asked, so an outcome that arrives during
    // the call below is not lost.
    PurchaseProcessingEvent->Add(
        purchase.get(), [=](const PurchaseEventArgs& paid) { settle(paid.purchasedProduct, onComplete, paid); });
    PurchaseFailedEvent->Add(purchase.get(), [=](const Product& product, PurchaseFailureReason why) {
        settle(product, onFail, product, why);
    });
    PurchaseDeferredEvent->Add(purchase.get(), [=](const Product& product) { settle(product, onDeferred, product); });

    Billing::Current().InitiatePurchase(productId);
    Log::Info("IAP Manager: IAP Manager Product {} purchase initiating", productId);
    return true;
}

bool IAPManager::ConfirmPendingPurchase(const Product& product) {
    if (status_ != IAPManagerStatus::Initialized) return false;
    Billing::Current().ConfirmPendingPurchase(product);
    Log::Info("IAP Manager: Product {} purchase confirm", product.id);
    // Has to stay the last use of product: the overload that takes a receipt passes a reference
    // into this very map.
    pendingProducts_.erase(product.receipt);
    return true;
}

bool IAPManager::ConfirmPendingPurchase(const std::string& receipt) {
    const Product* product = pendingProducts_.Find(receipt);
    return product && ConfirmPendingPurchase(*product);
}

void IAPManager::CleanupPendingProducts() {
    if (status_ != IAPManagerStatus::Initialized) return;
    // Walks a copy, because the loop erases from the original.
    for (const auto& [receipt, product] : OrderedMap(pendingProducts_)) {
        if (GetIAPReceiptPurchaseState(receipt) == PurchaseState::kCancelled) pendingProducts_.erase(receipt);
    }
}

std::optional<Product> IAPManager::FindProduct(const std::string& productId) const {
    // InitiatePurchase and the price queries all rely on this check, so a manager that is still
    // starting or has failed answers as if the product were unknown.
    if (productId.empty() || status_ != IAPManagerStatus::Initialized) return std::nullopt;
    return Billing::Current().ProductWithId(productId);
}

std::optional<std::string> IAPManager::QueryProductFormattedLocalizedPrice(const std::string& productId) const {
    const auto product = FindProduct(productId);
    return product ? std::optional(product->isoCurrencyCode + " " + product->localizedPrice.Round(2).ToString())
                   : std::nullopt;
}

std::optional<std::string> IAPManager::QueryProductCurrencyCode(const std::string& productId) const {
    const auto product = FindProduct(productId);
    return product ? std::optional(product->isoCurrencyCode) : std::nullopt;
}

Decimal IAPManager::QueryProductLocalizedPrice(const std::string& productId) const {
    const auto product = FindProduct(productId);
    return product ? product->localizedPrice : Decimal{-1};
}

std::string IAPManager::GetLastPurchaseDetailedDebugInfo() const {
    std::string text = "Store specific error code: " + Billing::Current().LastStoreSpecificErrorCode();
    Log::Error("{}", text);
    if (const auto description = Billing::Current().LastFailureDescription()) {
        const std::string detail = "Purchase failure description message: " + ToJson(*description);
        Log::Error("{}", detail);
        text += ", " + detail;
    }
    return text;
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    Log::Error("IAP Manager: Initialization failed due to {}{}{}", NameOf(reason), message.empty() ? "" : ": ",
               message);
    status_ = IAPManagerStatus::Failed;
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEventArgs& arguments) {
    const Product& product = arguments.purchasedProduct;
    const int state = GetIAPReceiptPurchaseState(product.receipt);
    // A cancelled purchase is the one case reported as complete; it raises no signal and is not
    // kept.
    if (state == PurchaseState::kCancelled) return PurchaseProcessingResult::Complete;

    if (state == PurchaseState::kUnreadable) {
        // The buyer's flow hears of a failure, but the result is still Pending, so the store is
        // not told that the purchase is finished.
        PurchaseFailedEvent->Raise(product, PurchaseFailureReason::Unknown);
    } else if (state <= PurchaseState::kPurchased) {
        Log::Info("IAP Manager: Product {} purchase process pending", product.id);
        // Stored before the signal is raised, so a listener can confirm by receipt at once.
        pendingProducts_[product.receipt] = product;
        PurchaseProcessingEvent->Raise(arguments);
    }
    // A state of 2, for example, matches no branch above: nothing is kept or raised, and the
    // purchase stays open.
    return PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) {
    // Passes on the reason alone; the message can still reach the log through the store's last
    // failure description.
    OnPurchaseFailed(product, description.reason);
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Log::Error("IAP Manager: Product {} purchase failed due to {}", product.id, NameOf(reason));
    // Called for its logging; the returned text is not needed here.
    GetLastPurchaseDetailedDebugInfo();
    PurchaseFailedEvent->Raise(product, reason);
}

void IAPManager::OnPurchaseDeferred(const Product& product) {
    Log::Info("Purchase deferred: {} - {}", product.id, product.transactionID);
    // A deferral settles the waiting InitiatePurchase call too, so a payment that arrives later no
    // longer reaches that call's onComplete.
    PurchaseDeferredEvent->Raise(product);
}

}  // namespace Vantrel::IAP
