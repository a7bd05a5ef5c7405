// The app store's billing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace Vantrel::Vendors {

/// An exact amount of money: `digits` with the point `scale` places from the right.
struct Decimal {
    int64_t digits = 0;
    int scale = 0;

    /// From a text like "4.99".
    [[nodiscard]] static std::optional<Decimal> Parse(std::string_view text);
    /// A midpoint goes to the even neighbour. It adds no places.
    [[nodiscard]] Decimal Round(int places) const;
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] double ToDouble() const;
};

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
// The numbers reach the graphs in error codes.
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);
enum class PurchaseProcessingResult { Complete, Pending };

inline constexpr const char* kGooglePlayStore = "GooglePlay";
inline constexpr const char* kAppleAppStore = "AppleAppStore";
inline constexpr const char* kDistributionPortalStore = "UDP";

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// By the store's name.
    OrderedMap<std::string, std::string> storeSpecificIds;
};

struct ConfigurationBuilder {
    std::vector<ProductDefinition> products;
};

struct Product {
    std::string id;
    /// Proof of payment: never log it.
    std::string receipt;
    std::string transactionID;
    Decimal localizedPrice;
    std::string isoCurrencyCode;
};

struct PurchaseEventArgs {
    Product purchasedProduct;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

class StoreListener : public Object {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// Also gets, right after the start, every purchase that an earlier run left pending.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& arguments) = 0;
    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
    virtual void OnPurchaseDeferred(const Product& product) = 0;
};

class Billing : public Object {
public:
    static Billing& Current();

    virtual void Initialize(Ref<StoreListener> listener, const ConfigurationBuilder& builder,
                            const std::string& environment) = 0;
    [[nodiscard]] virtual std::optional<Product> ProductWithId(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    [[nodiscard]] virtual std::string LastStoreSpecificErrorCode() const = 0;
    [[nodiscard]] virtual std::optional<PurchaseFailureDescription> LastFailureDescription() const = 0;
};

}  // namespace Vantrel::Vendors
