// The inventories: each keeps the ads of one unit loaded, so that a request to show one is served at once.
#pragma once

#include <deque>

#include "services/ads/ad_unit.h"

namespace Vantrel::Admob {
inline namespace Internal {

/// Gets the ad, or none when the load that it waited for failed.
using ConsumptionHandleDelegate = std::function<void(const std::shared_ptr<Vendors::Ad>&)>;
using ErrorHandle = std::function<void(const std::string&)>;

class AdInventoryManager : public Object {
public:
    [[nodiscard]] const Internal::AdUnit& AdUnit() const { return *adUnit_; }
    /// How many requests it can serve at once; negative while requests wait.
    [[nodiscard]] virtual int AvailableCount() const = 0;
    virtual void Load() = 0;
    /// `handle` never runs inside this call. No inventory so far has a use for `errorHandle`.
    virtual void Consume(ConsumptionHandleDelegate handle, ErrorHandle errorHandle) = 0;

protected:
    explicit AdInventoryManager(AdUnitPtr adUnit);
    /// Warns of a unit that no inventory can serve.
    [[nodiscard]] static bool Accepts(const AdUnitPtr& adUnit);

    void HandOver(ConsumptionHandleDelegate handle, std::shared_ptr<Vendors::Ad> ad);
    void LogStocked() const;
    void CountFailure(const std::string& error);

    int consecutiveFailed_ = 0;

private:
    AdUnitPtr adUnit_;
};

/// The stock of rewarded or of interstitial ads. It refills when an ad closes, and retries nothing by itself.
template <class AdKind>
class FullScreenAdInventory final : public AdInventoryManager {
public:
    /// Null for an invalid unit. The first fill comes in the next frame.
    [[nodiscard]] static std::unique_ptr<FullScreenAdInventory> Create(AdUnitPtr adUnit);

    int AvailableCount() const override {
        return static_cast<int>(availableAds_.size()) - static_cast<int>(consumerQueue_.size());
    }
    [[nodiscard]] int LoadingCount() const { return loadingCount_; }
    void Load() override;
    void Consume(ConsumptionHandleDelegate handle, ErrorHandle errorHandle) override;

    void Init() { UpdateAdInventory(); }
    /// Loads what is missing, once the ad network has started.
    void UpdateAdInventory();
    /// A handed-out ad stops counting toward the stock.
    void Forget(const Ref<AdKind>& ad);

private:
    static constexpr bool kInterstitial = std::same_as<AdKind, Vendors::InterstitialAd>;

    using AdInventoryManager::AdInventoryManager;
    void OnLoadCompleted(std::shared_ptr<AdKind> ad, const std::string& error);
    void Watch(const Ref<AdKind>& ad);
    bool ServeOldestRequest(const std::shared_ptr<AdKind>& ad);

    std::deque<std::shared_ptr<AdKind>> availableAds_;
    /// Interstitials that were handed out and are not over yet.
    std::vector<Ref<AdKind>> consumingAds_;
    std::deque<ConsumptionHandleDelegate> consumerQueue_;
    int loadingCount_ = 0;
};

using RewardedAdInventoryManager = FullScreenAdInventory<Vendors::RewardedAd>;
using InterstitialAdInventoryManager = FullScreenAdInventory<Vendors::InterstitialAd>;

/// At most one banner view, made for the first request and kept until `Unconsume`.
class BannerAdInventoryManager final : public AdInventoryManager {
public:
    [[nodiscard]] static std::unique_ptr<BannerAdInventoryManager> Create(AdUnitPtr adUnit);
    ~BannerAdInventoryManager() override { Unconsume(); }

    int AvailableCount() const override { return bannerAd_ ? 0 : AdUnit().Inventory(); }
    void Load() override;
    void Consume(ConsumptionHandleDelegate handle, ErrorHandle errorHandle) override;

    void Unconsume();
    void ShowBanner();
    void HideBanner();

private:
    using AdInventoryManager::AdInventoryManager;
    void OnLoaded();
    void OnLoadFailed(const std::string& error);
    void DropView();

    std::shared_ptr<Vendors::BannerView> bannerAd_;
    ConsumptionHandleDelegate consumerHandle_;
};

}  // namespace Internal
}  // namespace Vantrel::Admob
