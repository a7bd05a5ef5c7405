// A store's receipt, and the part of it that the Android stores write.
#pragma once

#include <string>
#include <vector>

namespace Vantrel {
class WireFields;
}

namespace Vantrel::IAP {

struct IAPReceipt {
    std::string Store;
    std::string TransactionID;
    /// The store's own receipt; for the Android stores, an `AndroidReceiptPayload` as JSON text.
    std::string Payload;

    [[nodiscard]] bool IsFromGooglePlayStore() const;
    [[nodiscard]] bool IsFromHuaweiAppGallery() const;
    void Describe(WireFields& f);
};

struct AndroidReceiptPayload {
    /// Google Play's purchase data as JSON text, and its signature of that.
    std::string json, signature;
    std::vector<std::string> skuDetails;
    std::string ItemType, ProductId, GameOrderId, OrderQueryToken;
    /// The Huawei store's purchase data as JSON text.
    std::string StorePurchaseJsonString;
    std::string transactionId, storeSpecificId;

    void Describe(WireFields& f);
};

/// Any greater state is a purchase that is not yet paid.
namespace PurchaseState {
inline constexpr int kUnreadable = -1;
inline constexpr int kPurchased = 0;
inline constexpr int kCancelled = 1;
}  // namespace PurchaseState

}  // namespace Vantrel::IAP
