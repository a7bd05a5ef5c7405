// Ads are placeholders that run a few seconds and can be closed at any time.
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/sheet.h"

namespace Vantrel::Vendors {
namespace {

using namespace StandIn;

constexpr std::string_view kConsentPreference = "standIn.ads.consent";

template <class Kind>
class Placeholder : public Kind, public std::enable_shared_from_this<Placeholder<Kind>> {
public:
    bool CanShow() const override { return !shown_ && Time::RealNow() < expiresAt_; }
    std::string AdSourceName() const override { return "Local placeholder"; }

protected:
    /// `ranToItsEnd` is skipped when the player closes the ad early.
    void Present(SheetKind kind, std::function<void()> ranToItsEnd) {
        shown_ = true;
        Answer(&AdNetwork::Current(), Step::adShow, [ad = this->shared_from_this(), kind, ranToItsEnd](bool ok) {
            if (!ok) return ad->failedToShow.Raise(kFailure);
            const double seconds = Settings::Number("standIns.ads.seconds", 3);
            const Ref<Sheet> sheet =
                Sheet::Open({.kind = kind, .seconds = seconds}, [ad](bool) { ad->closed.Raise(); });
            if (ranToItsEnd) Timer::After(sheet, seconds, ranToItsEnd, Clock::Real);
            ad->opened.Raise();
        });
    }

private:
    bool shown_ = false;
    double expiresAt_ = Time::RealNow() + Settings::Number("standIns.ads.expireAfterSeconds", 1e9);
};

class LocalInterstitial final : public Placeholder<InterstitialAd> {
public:
    void Show() override { Present(SheetKind::Interstitial, {}); }
};

class LocalRewarded final : public Placeholder<RewardedAd> {
public:
    void Show(std::function<void(const Reward&)> onReward) override {
        Present(SheetKind::Rewarded, [onReward] { onReward({"reward", 1}); });
    }
};

class LocalBanner final : public BannerView {
public:
    LocalBanner(AdSize size, AdPosition position)
        : content_{.kind = SheetKind::Banner, .bannerSize = size, .bannerPosition = position} {}

    void Load() override {
        Answer(this, Step::adLoad, [this](bool ok) { ok ? loaded.Raise() : loadFailed.Raise(kFailure); });
    }
    void Show() override {
        if (!sheet_ && !destroyed_) sheet_ = Sheet::Open(content_);
    }
    void Hide() override {
        if (sheet_) sheet_->Answer(false);
    }
    void Destroy() override {
        destroyed_ = true;
        Hide();
    }

private:
    SheetContent content_;
    Ref<Sheet> sheet_;
    bool destroyed_ = false;
};

class LocalAdNetwork final : public AdNetwork {
public:
    void Initialize(std::function<void(bool)> done) override { Answer(this, Step::adStart, std::move(done)); }
    void Load(const std::string&, Loaded<InterstitialAd> done) override {
        LoadPlaceholder<LocalInterstitial>(std::move(done));
    }
    void Load(const std::string&, Loaded<RewardedAd> done) override { LoadPlaceholder<LocalRewarded>(std::move(done)); }
    std::shared_ptr<BannerView> CreateBanner(const std::string&, AdSize size, AdPosition position) override {
        return std::make_shared<LocalBanner>(size, position);
    }

    void UpdateConsent(bool, Completed done) override {
        Answer(this, Step::consent,
               [done](bool ok) { done(ok ? std::nullopt : std::optional<std::string>(kFailure)); });
    }
    void ShowConsentFormIfRequired(Completed done) override {
        if (Preferences::HasKey(kConsentPreference)) return Dispatcher::Post(this, [done] { done(std::nullopt); });
        Sheet::Open({SheetKind::Consent}, [done](bool accepted) {
            Preferences::SetInt(kConsentPreference, accepted);
            done(std::nullopt);
        });
    }

private:
    template <class T>
    void LoadPlaceholder(auto done) {
        Answer(this, Step::adLoad, [done](bool ok) { ok ? done(std::make_shared<T>(), "") : done(nullptr, kFailure); });
    }
};

}  // namespace

AdNetwork& AdNetwork::Current() { return Instance<LocalAdNetwork>(); }

}  // namespace Vantrel::Vendors
