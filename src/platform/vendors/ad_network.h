// The ad network: full-screen ads, a banner, and the consent form.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/signal.h"

namespace Vantrel::Vendors {

NAMED_ENUM(AdSizeType, Standard, SmartBanner, AnchoredAdaptive);
NAMED_ENUM(AdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center);

struct AdSize {
    static constexpr int kStandardWidth = 320;

    AdSizeType type = AdSizeType::Standard;
    /// In the network's own points; a smart banner takes the width of the screen instead.
    int width = kStandardWidth;
};

/// Dropping the last pointer to an ad destroys it; the network keeps one while the ad is on the screen.
class Ad : public Object {
public:
    [[nodiscard]] virtual std::string_view TypeName() const = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

class FullScreenAd : public Ad {
public:
    /// False once it was shown or has expired.
    [[nodiscard]] virtual bool CanShow() const = 0;
    /// Who filled it.
    [[nodiscard]] virtual std::string AdSourceName() const = 0;

    Signal<> opened;
    Signal<> closed;
    Signal<const std::string&> failedToShow;
};

class InterstitialAd : public FullScreenAd {
public:
    std::string_view TypeName() const override { return "InterstitialAd"; }
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    std::string_view TypeName() const override { return "RewardedAd"; }
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
};

class BannerView : public Ad {
public:
    std::string_view TypeName() const override { return "BannerView"; }
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes it off the screen for good, whoever still holds it.
    virtual void Destroy() = 0;

    Signal<> loaded;
    Signal<const std::string&> loadFailed;
    Signal<> fullScreenContentClosed;
};

class AdNetwork : public Object {
public:
    /// An ad, or none and the reason.
    template <class T>
    using Loaded = std::function<void(std::shared_ptr<T> ad, const std::string& error)>;
    using Completed = std::function<void(const std::optional<std::string>& error)>;

    static AdNetwork& Current();

    virtual void Initialize(std::function<void(bool started)> done) = 0;
    virtual void Load(const std::string& unitId, Loaded<InterstitialAd> done) = 0;
    virtual void Load(const std::string& unitId, Loaded<RewardedAd> done) = 0;
    [[nodiscard]] virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                                   AdPosition position) = 0;

    virtual void UpdateConsent(bool underAgeOfConsent, Completed done) = 0;
    virtual void ShowConsentFormIfRequired(Completed done) = 0;
};

}  // namespace Vantrel::Vendors
