// One product of the app store, as a data asset.
#pragma once

#include "platform/content/asset.h"
#include "platform/vendors/billing.h"

namespace Vantrel::IAP::Action {

class IAPItem final : public Asset {
public:
    /// The store's product id, which is also the id of the shop exchange that sells it.
    [[nodiscard]] const std::string& ItemId() const { return itemId_; }
    [[nodiscard]] Vendors::ProductType ItemType() const { return itemType_; }

    void Describe(Fields& f) override { f("itemId", itemId_)("itemType", itemType_)("verbose", verbose_); }

private:
    std::string itemId_;
    Vendors::ProductType itemType_ = Vendors::ProductType::Consumable;
    bool verbose_ = false;
};

}  // namespace Vantrel::IAP::Action
