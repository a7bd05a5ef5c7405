// Starting the ad network, asking for consent, and showing ads, for the graphs.
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "services/actions/service_actions.h"
#include "services/ads/admob_manager.h"

namespace Vantrel::Kestova::Action {
namespace {

using namespace Admob;
using namespace Vendors;

/// Empty when the unit is unknown or of another kind.
template <class Inventory>
Ref<Inventory> InventoryOf(const Var<std::string>& name) {
    return AdmobManager::GetAdInventory(*name).As<Inventory>();
}

// The text for an ad that the calling action cannot use. A null ad is allowed and gives an empty
// type name.
std::string Unrecognized(const std::string& unitName, const std::shared_ptr<Ad>& ad) {
    return fmt::format("AdUnit {} returns an unrecognized ad type {}", unitName, ad ? ad->TypeName() : "");
}

/// `onConsentGiven` means that the exchange ended without an error, not that the player agreed.
class RequestConsent final : public ServiceAction {
    FlowEvent onConsentGiven, onConsentRefused;

    void Describe(Fields& f) override { f("onConsentGiven", onConsentGiven)("onConsentRefused", onConsentRefused); }
    // Consent takes two steps: the stored information is updated first, and only when that ends
    // without an error is the form offered. An error in either step ends in `onConsentRefused`.
    void Work() override { AdNetwork::Current().UpdateConsent(false, Guard(this, &RequestConsent::OnUpdated)); }
    void OnUpdated(const std::optional<std::string>& error) {
        if (error) return Send(onConsentRefused);
        AdNetwork::Current().ShowConsentFormIfRequired(Guard(this, &RequestConsent::OnAnswered));
    }
    void OnAnswered(const std::optional<std::string>& error) { Send(error ? onConsentRefused : onConsentGiven); }
};

// Takes one ad out of the named inventory and shows it. The ad arrives in `OnHandOver`, which
// picks the path by its type. The two paths differ in failure: an interstitial that cannot be
// shown counts as closed, while a rewarded ad that cannot be shown is reported through `onError`.
class PlayAd final : public ServiceAction {
    Var<std::string> name, adSourceName, rewardType, error;
    Var<float> rewardAmount;
    FlowEvent onShow, onClose, onReward, onError;

    void Describe(Fields& f) override {
        f("name", name)("adSourceName", adSourceName)("onShow", onShow)("onClose", onClose)("onReward", onReward);
        f("rewardType", rewardType)("rewardAmount", rewardAmount)("onError", onError)("error", error);
    }

    void Work() override {
        const auto inventory = AdmobManager::GetAdInventory(*name);
        if (!inventory) return Report(fmt::format("Ad Inventory {} is not available", *name));
        // Either callback may end the action: the first receives the ad, the second the text of
        // the failure.
        inventory->Consume(Guard(this, &PlayAd::OnHandOver), Guard(this, &PlayAd::Report));
    }

    void OnHandOver(const std::shared_ptr<Ad>& ad) {
        if (const auto interstitial = Ref(ad.get()).As<InterstitialAd>()) return ShowInterstitial(interstitial);
        if (const auto rewarded = Ref(ad.get()).As<RewardedAd>()) return ShowRewarded(*rewarded);
        // Reached by a null ad and by kinds that this action does not show, such as a banner.
        Report(Unrecognized(*name, ad));
    }

    void ShowInterstitial(const Ref<InterstitialAd>& ad) {
        // Written before any event, so that the graph can read the source as soon as `onShow` or
        // `onClose` arrives.
        adSourceName = ad->AdSourceName();
        if (!ad->CanShow()) {
            Log::Warning("Interstitial ad is not ready yet. Please try again later");
            // An ad that cannot be shown is dropped from its inventory, so that it is not kept
            // there as the one in use.
            if (const auto inventory = InventoryOf<InterstitialAdInventoryManager>(name)) inventory->Forget(ad);
            // The graph gets `onClose` without an `onShow` before it, and so carries on as it
            // would after an ad that was watched.
            return Send(onClose);
        }
        // All listeners are added before `Show`, since an event raised during that call would
        // otherwise be missed.
        ad->opened.Add(this, Sender(onShow));
        ad->closed.Add(this, Sender(onClose));
        // A failure to show also counts as a close, so a graph that waits for `onClose` is not
        // left waiting.
        ad->failedToShow.Add(this, Sender(onClose));
        ad->Show();
    }

    void ShowRewarded(RewardedAd& ad) {
        adSourceName = ad.AdSourceName();
        // Goes to `onError` and not to `onClose`, so the graph can tell this from an ad that was
        // opened and then closed.
        if (!ad.CanShow()) return Report("Rewarded ad is not ready yet. Please try again later");
        ad.opened.Add(this, Sender(onShow));
        // A frame late, so that a reward which comes with the close reaches the graph first.
        ad.closed.Add(this, [this] { Dispatcher::Post(this, Sender(onClose)); });
        // Passes the network's own text on, so it ends up in `error` like the other failures.
        ad.failedToShow.Add(this, &PlayAd::Report);
        ad.Show(Guard(this, [this](const Reward& reward) {
            // Type and amount are stored before `onReward` is sent, because the graph reads them
            // while it handles that event.
            rewardType = reward.type;
            rewardAmount = static_cast<float>(reward.amount);
            Send(onReward);
        }));
    }

    void Report(const std::string& text) { Fail(onError, error, text); }
};

// Loads a banner and shows it at once. Other kinds of ad are played with `PlayAd`.
class LoadAd final : public ServiceAction {
    Var<std::string> name, error;
    FlowEvent onSuccess, onError;

    void Describe(Fields& f) override { f("name", name)("onSuccess", onSuccess)("onError", onError)("error", error); }
    void Work() override {
        if (!AdmobManager::GetAdInventory(*name)) return Fail(onError, error, "Inventory null");
        if (const auto banners = InventoryOf<BannerAdInventoryManager>(name))
            banners->Consume(Guard(this, &LoadAd::OnHandOver), {});
    }
    void OnHandOver(const std::shared_ptr<Ad>& ad) {
        const auto banner = Ref(ad.get()).As<BannerView>();
        if (banner) {
            banner->Show();
        } else {
            error = Unrecognized(*name, ad);
        }
        // Posted, not sent directly, so the graph hears of it after this hand-over has returned.
        // `error` is already filled by then.
        Dispatcher::Post(this, Sender(banner ? onSuccess : onError));
    }
};

class SetBannerAdVisibility final : public ServiceAction {
    Var<std::string> name;
    Var<bool> visible;

    void Describe(Fields& f) override { f("name", name)("visible", visible); }
    void Work() override {
        // Acts on banner units only; an unknown name or a unit of another kind is left alone.
        if (const auto banners = InventoryOf<BannerAdInventoryManager>(name))
            *visible ? banners->ShowBanner() : banners->HideBanner();
    }
};

class GetAvailableAdCount final : public ServiceAction {
    Var<std::string> name;
    Var<int> availableAd;

    void Describe(Fields& f) override { f("name", name)("availableAd", availableAd); }
    void Work() override {
        const auto inventory = AdmobManager::GetAdInventory(*name);
        // An unknown unit counts as 0, which the graph cannot tell from a known unit with no ads
        // left.
        availableAd = inventory ? inventory->AvailableCount() : 0;
    }
};

// Gives a banner back to its inventory. The name is the first argument, as in the registration
// below; anything but a banner unit is ignored.
void StopAd(const TextActionRow::Arguments& arguments) {
    if (const auto banners = InventoryOf<BannerAdInventoryManager>(arguments[0])) banners->Unconsume();
}

void RefreshRewardedAdInventory(const TextActionRow::Arguments& arguments) {
    if (const auto rewarded = InventoryOf<RewardedAdInventoryManager>(arguments[0])) rewarded->UpdateAdInventory();
}

}  // namespace

void RegisterAdActions(Registry& registry) {
    using Arguments = TextActionRow::Arguments;
    registry.Add<RequestConsent>().Add<PlayAd>().Add<LoadAd>().Add<SetBannerAdVisibility>().Add<GetAvailableAdCount>();
    // The names in braces set the order of the arguments: `a[0]` is the first name listed.
    // Changing a list means changing the indices in its function too.
    AddTextActions(
        registry,
        {
            {"InitAdmob", {}, [](const Arguments&) { AdmobManager::Initialize(); }},
            {"RegisterAllAdUnits", {}, [](const Arguments&) { AdmobManager::RegisterAllAdUnits("admob_adunit"); }},
            {"UnregisterAdUnit", {"name"}, [](const Arguments& a) { AdmobManager::UnregisterAdUnit(*a[0]); }},
            {"StopAd", {"name"}, &StopAd},
            {"RefreshRewardedAdInventory", {"name"}, &RefreshRewardedAdInventory},
        });
}

}  // namespace Vantrel::Kestova::Action
