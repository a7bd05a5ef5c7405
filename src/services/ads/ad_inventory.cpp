/*
 * Stocks full-screen ads ahead of demand and makes a banner on request. A full-screen request
 * takes a stocked ad or joins a queue, and each finished load answers the oldest waiting request
 * before it adds to the stock. A closed ad triggers a refill. The banner side holds one view and
 * one waiting handle, which the view's load events answer. Stocked ads and queued answers go out
 * through the dispatcher, while the banner's load events call the handle directly.
 */
#include "services/ads/ad_inventory.h"

#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "services/ads/admob_manager.h"

namespace Vantrel::Admob {
inline namespace Internal {

AdInventoryManager::AdInventoryManager(AdUnitPtr adUnit) : adUnit_(std::move(adUnit)) {
    Log::Info("AdmobInventory: Inventory {} created", adUnit_->Name());
}

bool AdInventoryManager::Accepts(const AdUnitPtr& adUnit) {
    if (adUnit && adUnit->IsValid()) return true;
    Log::Warning("Invalid AdUnit.");
    return false;
}

void AdInventoryManager::HandOver(ConsumptionHandleDelegate handle, std::shared_ptr<Vendors::Ad> ad) {
    // The posted function owns a share of the ad, which keeps it alive after the inventory has
    // removed it from its stock.
    Dispatcher::Post(this, [handle = std::move(handle), ad = std::move(ad)] { handle(ad); });
}

void AdInventoryManager::LogStocked() const {
    Log::Info("AdmobInventory: Ads {} loaded. Inventory count {}.", adUnit_->Name(), AvailableCount());
}

void AdInventoryManager::CountFailure(const std::string& error) {
    // The count goes up inside this argument list, so removing the log line would also stop the
    // counting.
    Log::Warning("AdmobInventory: Failed to load ads {} due to {}. Consecutive failed load: {}", adUnit_->Name(), error,
                 ++consecutiveFailed_);
}

template <class AdKind>
auto FullScreenAdInventory<AdKind>::Create(AdUnitPtr adUnit) -> std::unique_ptr<FullScreenAdInventory> {
    if (!Accepts(adUnit)) return nullptr;
    // The inherited constructor keeps its protected access, so std::make_unique could not call it.
    std::unique_ptr<FullScreenAdInventory> inventory(new FullScreenAdInventory(std::move(adUnit)));
    Dispatcher::Post(inventory.get(), Guard(inventory.get(), &FullScreenAdInventory::Init));
    return inventory;
}

template <class AdKind>
void FullScreenAdInventory<AdKind>::UpdateAdInventory() {
    // Returns without planning another try, so the update has to be called again once the network
    // has started.
    if (!AdmobManager::MobileAdsInitialized()) return;
    // An ad that its request let go of unshown is over too.
    Forget(nullptr);
    // Loads under way count as stock, so repeated updates do not ask twice. With an inventory of
    // 3, one loading and one available, one load is started. Rewarded ads leave the count when
    // handed out, interstitials when they are over.
    const int have = loadingCount_ + static_cast<int>(availableAds_.size() + consumingAds_.size());
    for (int missing = AdUnit().Inventory() - have; missing > 0; --missing) Load();
}

template <class AdKind>
void FullScreenAdInventory<AdKind>::Forget(const Ref<AdKind>& ad) {
    // Given null, this removes the references whose ad no longer exists.
    std::erase(consumingAds_, ad);
}

template <class AdKind>
void FullScreenAdInventory<AdKind>::Load() {
    // Counted before the network is asked, so that the decrement on completion has its match even
    // if the answer comes at once.
    ++loadingCount_;
    const Vendors::AdNetwork::Loaded<AdKind> completed = Guard(this, &FullScreenAdInventory::OnLoadCompleted);
    Vendors::AdNetwork::Current().Load(AdUnit().UnitId(), completed);
}

template <class AdKind>
void FullScreenAdInventory<AdKind>::Consume(ConsumptionHandleDelegate handle, ErrorHandle) {
    // Waiting requests count as negative stock: with no ads and two waiting this is -2, and a
    // third joins behind them. Ads are stocked only when nobody waits, so stock and queue are
    // never both filled.
    if (AvailableCount() < 1) {
        consumerQueue_.push_back(std::move(handle));
        // No action refreshes an interstitial inventory, so nothing else would ever serve this request.
        if (kInterstitial && loadingCount_ == 0) Load();
        return;
    }
    if (kInterstitial) consumingAds_.push_back(availableAds_.front().get());
    // Passes a copy of the pointer, and must come before the pop that destroys the front element.
    HandOver(std::move(handle), availableAds_.front());
    availableAds_.pop_front();
}

template <class AdKind>
void FullScreenAdInventory<AdKind>::OnLoadCompleted(std::shared_ptr<AdKind> ad, const std::string& error) {
    --loadingCount_;
    // An ad that arrives together with an error text counts as a failure.
    if (!ad || !error.empty()) {
        // One failed load answers one request, with none. If two were waiting, the second goes on
        // waiting for another load.
        ServeOldestRequest(nullptr);
        return CountFailure(error);
    }
    // The handlers are attached before the ad can reach a consumer, so its first events are not
    // missed.
    Watch(ad.get());
    consecutiveFailed_ = 0;
    if (ServeOldestRequest(ad)) {
        return Log::Info("AdmobInventory: Ads {} loaded. Using loaded ad to clear backlogged client request.",
                         AdUnit().Name());
    }
    availableAds_.push_back(std::move(ad));
    LogStocked();
}

template <class AdKind>
void FullScreenAdInventory<AdKind>::Watch(const Ref<AdKind>& ad) {
    ad->opened.Add(this, [this] { Log::Info("AdmobInventory: Showing {} ad!", AdUnit().Name()); });
    // The handler holds a Ref, since a shared pointer stored in the ad's own event would keep the
    // ad alive.
    ad->failedToShow.Add(this, [this, ad](const std::string& error) {
        Log::Warning("AdmobInventory: Failed to load {} ad due to {}.", AdUnit().Name(), error);
        Forget(ad);
    });
    ad->closed.Add(this, [this, ad] {
        if (!kInterstitial) Log::Info("AdmobInventory: Closing {} ad!", AdUnit().Name());
        Forget(ad);
        // Posted, so that the refill starts after the ad has finished its closing event.
        Dispatcher::Post(this, [this] { UpdateAdInventory(); });
    });
}

template <class AdKind>
bool FullScreenAdInventory<AdKind>::ServeOldestRequest(const std::shared_ptr<AdKind>& ad) {
    // False tells the caller that it still has the ad. True means a request was answered, be it
    // with none.
    if (consumerQueue_.empty()) return false;
    HandOver(std::move(consumerQueue_.front()), ad);
    consumerQueue_.pop_front();
    return true;
}

// The template bodies are in this source file, so every kind of ad in use has to be instantiated
// here.
template class FullScreenAdInventory<Vendors::RewardedAd>;
template class FullScreenAdInventory<Vendors::InterstitialAd>;

std::unique_ptr<BannerAdInventoryManager> BannerAdInventoryManager::Create(AdUnitPtr adUnit) {
    return std::unique_ptr<BannerAdInventoryManager>(Accepts(adUnit) ? new BannerAdInventoryManager(std::move(adUnit))
                                                                     : nullptr);
}

void BannerAdInventoryManager::Consume(ConsumptionHandleDelegate handle, ErrorHandle) {
    // Zero also covers a view that is still loading, which is handed out as it is, and a unit with
    // an inventory of 0, which gets none.
    if (AvailableCount() == 0) {
        Log::Info("Consuming preivous Banner Ad!!!");
        return HandOver(std::move(handle), bannerAd_);
    }
    Log::Info("Consuming new Banner Ad!!!");
    // Stored before loading, because OnLoaded and OnLoadFailed look for it here.
    consumerHandle_ = std::move(handle);
    Load();
}

void BannerAdInventoryManager::Load() {
    if (bannerAd_) return;
    bannerAd_ =
        Vendors::AdNetwork::Current().CreateBanner(AdUnit().UnitId(), {AdUnit().AdSizeType()}, AdUnit().AdPosition());
    bannerAd_->loaded.Add(this, &BannerAdInventoryManager::OnLoaded);
    bannerAd_->loadFailed.Add(this, &BannerAdInventoryManager::OnLoadFailed);
    bannerAd_->fullScreenContentClosed.Add(this, [] { Log::Info("AdmobInventory: OnAdClosed Event received"); });
    bannerAd_->Load();
}

void BannerAdInventoryManager::OnLoaded() {
    Log::Info("AdmobInventory: OnAdLoaded Event received");
    consecutiveFailed_ = 0;
    // The handle is taken out before it runs, so a further loaded event does not answer it twice,
    // and it may itself ask for or drop a banner.
    if (const auto handle = std::exchange(consumerHandle_, {})) handle(std::shared_ptr(bannerAd_));
    LogStocked();
}

void BannerAdInventoryManager::OnLoadFailed(const std::string& error) {
    Log::Info("OnAdFailedToLoad Event received");
    // Dropped before the handle is told, so that a handle that asks again gets a new view and not
    // the failed one.
    DropView();
    CountFailure(error);
    if (const auto handle = std::exchange(consumerHandle_, {})) handle(nullptr);
}

void BannerAdInventoryManager::Unconsume() {
    DropView();
    // A request still waiting is forgotten without an answer.
    consumerHandle_ = {};
}

void BannerAdInventoryManager::DropView() {
    // The member is emptied first, while this local share keeps the view alive until Destroy has
    // run.
    const auto view = std::exchange(bannerAd_, {});
    if (!view) return;
    // Someone may still hold the view, and its late events must not be taken for those of a newer one.
    view->loaded.RemoveAll(this);
    view->loadFailed.RemoveAll(this);
    view->Destroy();
}

void BannerAdInventoryManager::ShowBanner() {
    if (bannerAd_) bannerAd_->Show();
}

void BannerAdInventoryManager::HideBanner() {
    if (bannerAd_) bannerAd_->Hide();
}

}  // namespace Internal
}  // namespace Vantrel::Admob
