// A test store. It writes receipts in Google Play's shape, signed with the key of the setting
// "standIns.billing.receiptKey", and keeps each purchase in the profile until it is confirmed.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/base/digest.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"
#include "platform/vendors/billing.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/sheet.h"

namespace Vantrel::Vendors {
namespace {

using namespace StandIn;

constexpr std::string_view kFile = "open-purchases.json";

QString Compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::string ReceiptFor(const Product& product) {
    const QString purchase = Compact({{"orderId", product.transactionID.c_str()},
                                      {"packageName", Device::Facts().packageIdentifier.c_str()},
                                      {"productId", product.id.c_str()},
                                      {"purchaseTime", static_cast<qint64>(Time::UnixMilliseconds())},
                                      {"purchaseState", 0},
                                      {"purchaseToken", Device::NewGuid().c_str()}});
    const std::string signature =
        Digest::KeyedHex(Digest::Kind::Sha256, Settings::Text("standIns.billing.receiptKey"), purchase.toStdString());
    const QString payload =
        Compact({{"json", purchase}, {"signature", signature.c_str()}, {"skuDetails", QJsonArray()}});
    return Compact(
               {{"Store", kGooglePlayStore}, {"TransactionID", product.transactionID.c_str()}, {"Payload", payload}})
        .toStdString();
}

Product Priced(const std::string& id) {
    const std::string price =
        Settings::Text("standIns.billing.prices." + id, Settings::Text("standIns.billing.defaultPrice"));
    return {.id = id,
            .localizedPrice = Decimal::Parse(price).value_or(Decimal()),
            .isoCurrencyCode = Settings::Text("standIns.billing.currency")};
}

class LocalBilling final : public Billing {
public:
    LocalBilling() {
        // A list with anything but the entries that `Save` writes is damaged, and none of it is delivered.
        Profile::Load(kFile, "purchases", [this](const std::string& text) {
            const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
            std::vector<Product> read;
            for (const QJsonValue entry : document.array()) {
                const auto field = [&](const char* name) { return entry[name].toString().toStdString(); };
                if (!entry["id"].isString() || !entry["transactionID"].isString() || !entry["receipt"].isString() ||
                    field("id").empty() || field("transactionID").empty())
                    return false;
                Product& product = read.emplace_back(Priced(field("id")));
                product.transactionID = field("transactionID");
                product.receipt = field("receipt");
            }
            open_ = std::move(read);
            return document.isArray();
        });
    }

    void Initialize(Ref<StoreListener> listener, const ConfigurationBuilder& builder, const std::string&) override {
        listener_ = listener;
        Answer(listener, Step::billingStart, Guard(this, [this, listener, builder](bool ok) {
                   if (!ok)
                       return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                                           kFailure);
                   catalogue_ = builder.products;
                   listener->OnInitialized();
                   for (const Product& product : std::vector(open_)) Deliver(product);
               }));
    }

    std::optional<Product> ProductWithId(const std::string& id) const override {
        const bool sold =
            std::any_of(catalogue_.begin(), catalogue_.end(), [&](const auto& product) { return product.id == id; });
        return sold ? std::optional(Priced(id)) : std::nullopt;
    }

    void InitiatePurchase(const std::string& id) override {
        const Product product = Priced(id);
        const std::string price = product.isoCurrencyCode + " " + product.localizedPrice.Round(2).ToString();
        Sheet::Open({SheetKind::Purchase, price}, Guard(this, [this, product](bool accepted) {
                        if (!accepted)
                            return Fail(product, PurchaseFailureReason::UserCancelled, "The player cancelled");
                        Answer(this, Step::purchase, [this, product](bool ok) {
                            ok ? Pay(product) : Fail(product, PurchaseFailureReason::PaymentDeclined, kFailure);
                        });
                    }));
    }

    void ConfirmPendingPurchase(const Product& product) override {
        std::erase_if(open_, [&](const Product& other) { return other.transactionID == product.transactionID; });
        Save();
    }

    std::string LastStoreSpecificErrorCode() const override {
        return lastFailure_ ? std::string(NameOf(lastFailure_->reason)) : "Unknown";
    }
    std::optional<PurchaseFailureDescription> LastFailureDescription() const override { return lastFailure_; }

private:
    void Pay(Product product) {
        product.transactionID = "TEST." + Device::NewGuid();
        if (Settings::Flag("standIns.billing.defer")) {
            if (listener_) listener_->OnPurchaseDeferred(product);
            return;
        }
        product.receipt = ReceiptFor(product);
        // Written first, so that a game killed from here on gets the purchase again; a store that cannot keep it
        // takes no money.
        open_.push_back(product);
        if (!Save()) {
            open_.pop_back();
            return Fail(product, PurchaseFailureReason::PurchasingUnavailable, "The purchase could not be kept");
        }
        Deliver(product);
    }

    void Deliver(const Product& product) {
        if (listener_ && listener_->ProcessPurchase({product}) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(product);
    }

    void Fail(const Product& product, PurchaseFailureReason reason, const std::string& message) {
        lastFailure_ = {product.id, reason, message};
        if (listener_) listener_->OnPurchaseFailed(product, *lastFailure_);
    }

    bool Save() const {
        QJsonArray list;
        for (const Product& product : open_) {
            list.append(QJsonObject{{"id", product.id.c_str()},
                                    {"transactionID", product.transactionID.c_str()},
                                    {"receipt", product.receipt.c_str()}});
        }
        return Profile::Save(kFile, QJsonDocument(list).toJson().toStdString());
    }

    Ref<StoreListener> listener_;
    std::vector<ProductDefinition> catalogue_;
    std::vector<Product> open_;
    std::optional<PurchaseFailureDescription> lastFailure_;
};

}  // namespace

Billing& Billing::Current() { return Instance<LocalBilling>(); }

}  // namespace Vantrel::Vendors
