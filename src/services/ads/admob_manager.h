// The entry point of advertising: it starts the ad network once, and keeps an inventory for each registered unit.
#pragma once

#include "services/ads/ad_inventory.h"

namespace Vantrel::Admob {

class AdmobManager {
public:
    /// The rewarded unit behind every watch-an-ad offer.
    static constexpr const char* kRewardedUnit = "free_win_boost";

    [[nodiscard]] static bool MobileAdsInitializing();
    /// Also true after a start that failed; the loads then fail one by one.
    [[nodiscard]] static bool MobileAdsInitialized();
    static void Initialize();

    static void RegisterAllAdUnits(const std::string& label, std::function<void()> onCompleted = {});
    static bool RegisterAdUnit(const AdUnitPtr& adUnit);
    static bool UnregisterAdUnit(const std::string& name);
    /// Only when that very unit is the registered one.
    static bool UnregisterAdUnit(const AdUnitPtr& adUnit);

    /// Empty until the ad network has started.
    [[nodiscard]] static Ref<AdInventoryManager> GetAdInventory(const std::string& name);
    [[nodiscard]] static std::unique_ptr<AdInventoryManager> CreateInventory(const AdUnitPtr& adUnit);
};

}  // namespace Vantrel::Admob
