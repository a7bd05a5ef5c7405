// An ad placement, and the data asset that declares one.
#pragma once

#include <string>

#include "platform/content/asset.h"
#include "platform/vendors/ad_network.h"

namespace Vantrel::Admob {

inline namespace Internal {

NAMED_ENUM(AdType, Interstitial, Rewarded, Banner);

class AdUnit {
public:
    AdUnit() = default;
    AdUnit(std::string name, AdType type, std::string androidUnitId, std::string iosUnitId, int inventory);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] AdType Type() const { return type_; }
    /// How many ads are kept loaded.
    [[nodiscard]] int Inventory() const { return inventory_; }
    [[nodiscard]] Vendors::AdSizeType AdSizeType() const { return bannerAdSizeType_; }
    [[nodiscard]] Vendors::AdPosition AdPosition() const { return bannerAdPosition_; }
    /// The test id in a development build.
    [[nodiscard]] const std::string& UnitId() const;
    [[nodiscard]] bool IsValid() const { return !name_.empty() && !UnitId().empty(); }

    /// A unit read from a file takes the id that it lacks from the setting "ads.unitIds.<name>".
    void Describe(Fields& f);

private:
    void Complete();

    std::string name_;
    AdType type_ = AdType::Interstitial;
    int inventory_ = 0;
    std::string androidUnitId_, iosUnitId_;
    std::string androidTestUnitId_, iosTestUnitId_;
    Vendors::AdSizeType bannerAdSizeType_ = Vendors::AdSizeType::Standard;
    Vendors::AdPosition bannerAdPosition_ = Vendors::AdPosition::Top;
};

}  // namespace Internal

using AdUnitPtr = std::shared_ptr<const AdUnit>;

class AdUnitSetting final : public Asset {
public:
    Internal::AdUnit AdUnit;
    /// Whether the outcome of its registration is logged.
    bool Verbose = false;

    void Describe(Fields& f) override { f("AdUnit", AdUnit)("Verbose", Verbose); }
};

}  // namespace Vantrel::Admob
