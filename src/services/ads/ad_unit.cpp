/*
 * Describes one ad unit and fills in what its data leaves out, both on construction and after
 * reading. The id handed out depends on the build, so development builds request test ads.
 */
#include "services/ads/ad_unit.h"

#include <fmt/core.h>

#include "platform/device/settings.h"

namespace Vantrel::Admob {
namespace {

std::string TestUnitId(std::string_view system, AdType type) {
    // A type without a name skips the settings and gets this marker as its id.
    return NameOf(type).empty() ? "unexpected_platform"
                                : Settings::Text(fmt::format("ads.testUnitIds.{}.{}", system, NameOf(type)));
}

}  // namespace

AdUnit::AdUnit(std::string name, AdType type, std::string androidUnitId, std::string iosUnitId, int inventory)
    : name_(std::move(name)),
      type_(type),
      inventory_(inventory),
      androidUnitId_(std::move(androidUnitId)),
      iosUnitId_(std::move(iosUnitId)) {
    Complete();
}

const std::string& AdUnit::UnitId() const { return Settings::DevelopmentBuild() ? androidTestUnitId_ : androidUnitId_; }

void AdUnit::Describe(Fields& f) {
    f("name", name_)("type", type_)("inventory", inventory_)("androidUnitId", androidUnitId_)("iosUnitId", iosUnitId_);
    f("androidTestUnitId", androidTestUnitId_)("iosTestUnitId", iosTestUnitId_);
    f("bannerAdSizeType", bannerAdSizeType_)("bannerAdPosition", bannerAdPosition_);
    // Runs after the fields are read, since the lookups need the final name and type.
    f.AfterRead([this](const Data&) {
        if (androidUnitId_.empty()) androidUnitId_ = Settings::Text("ads.unitIds." + name_);
        Complete();
    });
}

void AdUnit::Complete() {
    // A negative inventory becomes 0: -2 would load nothing anyway. Only empty test ids are
    // filled, so given ones survive repeated calls.
    inventory_ = std::max(inventory_, 0);
    if (androidTestUnitId_.empty()) androidTestUnitId_ = TestUnitId("android", type_);
    if (iosTestUnitId_.empty()) iosTestUnitId_ = TestUnitId("ios", type_);
}

}  // namespace Vantrel::Admob
