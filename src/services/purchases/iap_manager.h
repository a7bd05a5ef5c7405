// The purchase manager: it starts purchases at the app store, holds each paid one until the game server has credited it
// and the flow confirms it, and answers the shop's questions about prices.
#pragma once

#include "platform/base/engine_local.h"
#include "platform/base/signal.h"
#include "platform/vendors/billing.h"
#include "services/purchases/iap_receipt.h"

namespace Vantrel::IAP {

NAMED_ENUM(IAPManagerStatus, Initializing, Initialized, Failed);

using PurchaseProcessingDelegate = std::function<void(const Vendors::PurchaseEventArgs&)>;
using PurchaseFailedDelegate = std::function<void(const Vendors::Product&, Vendors::PurchaseFailureReason)>;
using PurchaseDeferredDelegate = std::function<void(const Vendors::Product&)>;

class IAPManager final : public Vendors::StoreListener {
public:
    /// Empty until the flow has started the store.
    static inline Ref<IAPManager> Current;
    static inline EngineLocal<Signal<const Vendors::PurchaseEventArgs&>> PurchaseProcessingEvent;
    static inline EngineLocal<Signal<const Vendors::Product&, Vendors::PurchaseFailureReason>> PurchaseFailedEvent;
    static inline EngineLocal<Signal<const Vendors::Product&>> PurchaseDeferredEvent;

    /// Replaces `Current`.
    static Ref<IAPManager> Create(const Vendors::ConfigurationBuilder& builder);
    void Initialize(const Vendors::ConfigurationBuilder& builder);
    void Dispose();

    [[nodiscard]] IAPManagerStatus Status() const { return status_; }
    /// By receipt text.
    [[nodiscard]] const OrderedMap<std::string, Vendors::Product>& PendingProducts() const { return pendingProducts_; }

    /// The first outcome for this product calls its callback, if given, and ends all three.
    bool InitiatePurchase(const std::string& productId, PurchaseProcessingDelegate onComplete,
                          PurchaseFailedDelegate onFail, PurchaseDeferredDelegate onDeferred);
    bool ConfirmPendingPurchase(const Vendors::Product& product);
    bool ConfirmPendingPurchase(const std::string& receipt);
    /// Drops the pending purchases that were cancelled.
    void CleanupPendingProducts();

    /// "USD 4.99". Nothing, or -1, while the store has not started and for a product that it does not sell.
    [[nodiscard]] std::optional<std::string> QueryProductFormattedLocalizedPrice(const std::string& productId) const;
    [[nodiscard]] std::optional<std::string> QueryProductCurrencyCode(const std::string& productId) const;
    [[nodiscard]] Vendors::Decimal QueryProductLocalizedPrice(const std::string& productId) const;

    /// Also logs it, as errors.
    std::string GetLastPurchaseDetailedDebugInfo() const;

    /// These two throw for a text that is not such a record; the error never quotes it.
    [[nodiscard]] static IAPReceipt GetIAPReceipt(const std::string& receipt);
    [[nodiscard]] static AndroidReceiptPayload GetAndroidReceiptPayload(const std::string& payload);
    /// See `PurchaseState`.
    [[nodiscard]] static int GetIAPReceiptPurchaseState(const std::string& receipt);

    void OnInitialized() override { status_ = IAPManagerStatus::Initialized; }
    void OnInitializeFailed(Vendors::InitializationFailureReason reason, const std::string& message = {}) override;
    Vendors::PurchaseProcessingResult ProcessPurchase(const Vendors::PurchaseEventArgs& arguments) override;
    void OnPurchaseFailed(const Vendors::Product& product,
                          const Vendors::PurchaseFailureDescription& description) override;
    void OnPurchaseFailed(const Vendors::Product& product, Vendors::PurchaseFailureReason reason);
    void OnPurchaseDeferred(const Vendors::Product& product) override;

private:
    [[nodiscard]] std::optional<Vendors::Product> FindProduct(const std::string& productId) const;

    IAPManagerStatus status_ = IAPManagerStatus::Initializing;
    OrderedMap<std::string, Vendors::Product> pendingProducts_;
};

}  // namespace Vantrel::IAP
