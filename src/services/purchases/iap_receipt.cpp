// The receipt records, and the purchase manager's readers of them.
#include "services/purchases/iap_receipt.h"

#include "core/codec/json_util.h"
#include "core/json/json.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "services/purchases/iap_manager.h"

namespace Vantrel::IAP {
namespace {

using VantrelJSON::JSON;
using VantrelJSON::JSONClass;

/// A parser's own message may quote the text, and no part of a receipt may reach the log.
template <class T>
T ReadRecord(const std::string& text, std::string_view what) {
    // An empty result and a WireError both end in the fixed message below, which names the kind of
    // record and nothing from the text.
    try {
        if (const auto record = JsonUtil::FromJson<T>(text)) return *record;
    } catch (const WireError&) {
    }
    throw std::runtime_error(fmt::format("The {} is not valid JSON of its kind", what));
}

/// Takes away one layer of backslash escapes.
std::string Unescape(std::string_view text) {
    // The two strings are paired by position: n is the fourth letter and the newline the fourth
    // character. A new escape needs an entry at the same place in both.
    constexpr std::string_view kLetters = "abtnvfre";
    constexpr std::string_view kMeanings = "\a\b\t\n\v\f\r\x1b";
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[at] != '\\' || at + 1 == text.size()) {
            plain += text[at];
            continue;
        }
        const char letter = text[++at];
        const std::string digits(text.substr(at + 1, letter == 'u' ? 4 : letter == 'x' ? 2 : 0));
        if (!digits.empty() && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos) {
            Utf8::Append(plain, std::stoi(digits, nullptr, 16));
            // Moves to the last digit; the loop's own step then goes past it.
            at += digits.size();
        } else {
            // A character outside the table stands for itself, so {\"purchaseState\":0} becomes
            // {"purchaseState":0}.
            plain += kLetters.find(letter) == kLetters.npos ? letter : kMeanings[kLetters.find(letter)];
        }
    }
    return plain;
}

// Bad JSON and a missing purchaseState give the same empty answer, which lets the caller try the
// unescaped text next.
std::optional<int> StateIn(const std::string& purchase) {
    try {
        const auto root = JSON::Parse<JSONClass>(purchase);
        if (const auto state = root ? root->Item("purchaseState") : nullptr) return state->AsInt();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

bool IAPReceipt::IsFromGooglePlayStore() const { return Strings::EqualsIgnoreCase(Store, Vendors::kGooglePlayStore); }

bool IAPReceipt::IsFromHuaweiAppGallery() const { return Strings::EqualsIgnoreCase(Store, "Huawei"); }

// The quoted names are the keys in the receipt text, so they must keep their spelling even if a
// field is renamed.
void IAPReceipt::Describe(WireFields& f) {
    f("Store", Store);
    f("TransactionID", TransactionID);
    f("Payload", Payload);
}

void AndroidReceiptPayload::Describe(WireFields& f) {
    f("json", json);
    f("signature", signature);
    f("skuDetails", skuDetails);
    f("ItemType", ItemType);
    f("ProductId", ProductId);
    f("GameOrderId", GameOrderId);
    f("OrderQueryToken", OrderQueryToken);
    f("StorePurchaseJsonString", StorePurchaseJsonString);
    f("transactionId", transactionId);
    f("storeSpecificId", storeSpecificId);
}

IAPReceipt IAPManager::GetIAPReceipt(const std::string& receipt) { return ReadRecord<IAPReceipt>(receipt, "receipt"); }

AndroidReceiptPayload IAPManager::GetAndroidReceiptPayload(const std::string& payload) {
    return ReadRecord<AndroidReceiptPayload>(payload, "receipt's payload");
}

// Reads JSON within JSON: the receipt holds the payload as text, and the payload holds the
// purchase data as text. An exception on the way ends in the handler below, so ProcessPurchase
// gets kUnreadable and not a throw.
int IAPManager::GetIAPReceiptPurchaseState(const std::string& text) try {
    const IAPReceipt receipt = GetIAPReceipt(text);
    // Only the server can verify these.
    if (Strings::Contains(Strings::ToUpper(receipt.Store), Vendors::kDistributionPortalStore))
        return PurchaseState::kPurchased;

    const AndroidReceiptPayload payload = GetAndroidReceiptPayload(receipt.Payload);
    // Stays empty for a store other than the two below, so no state is found and the result is
    // kUnreadable.
    std::string purchase;
    if (receipt.IsFromGooglePlayStore()) {
        purchase = payload.json;
    } else if (receipt.IsFromHuaweiAppGallery()) {
        Log::Warning("IAP Manager: The receipt comes from the Huawei store");
        purchase = payload.StorePurchaseJsonString;
    }
    // Some stores escape the text once too often. Unescaping a sound one would break the quotes inside its strings.
    if (const auto state = StateIn(purchase)) return *state;
    if (const auto state = StateIn(Unescape(purchase))) return *state;
    throw std::runtime_error("The purchase data has no readable purchaseState");
} catch (const std::exception& error) {
    // The exception's text goes to the log, so what is thrown above must not quote the receipt.
    Log::Error("Something Went Wrong with parsing receipt. Exception {}", error.what());
    return PurchaseState::kUnreadable;
}

}  // namespace Vantrel::IAP
