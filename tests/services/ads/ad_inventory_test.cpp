/*
 * Checks how AdmobManager maps unit names to inventories, and how the rewarded, interstitial and
 * banner inventories count, refill and hand out ads. A test registers one unit with a target,
 * steps so that its loads finish, then takes ads through Request, which collects them in `served`.
 * AvailableCount and LoadingCount show whether a replacement is due. Load outcomes are switched
 * through a shared setting, so SetLoads has to precede the load it is meant for.
 */
#include "platform/device/settings.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/sheet.h"
#include "services/ads/admob_manager.h"
#include "support/engine_test.h"

namespace Vantrel::Admob {
namespace {

using namespace Vendors;
using StandIn::Outcome;

class AdInventoryTest : public EngineTest {
protected:
    // The name is fixed, so registering a second unit replaces the first.
    static AdUnitPtr Unit(AdType type, int target, const std::string& id = "id") {
        return std::make_shared<AdUnit>("unit", type, id, "", target);
    }
    template <class Inventory>
    static Ref<Inventory> Started(AdType type, int target) {
        AdmobManager::Initialize();
        AdmobManager::RegisterAdUnit(Unit(type, target));
        Step(2);
        // The cast fails for an inventory of another kind, so a successful result also confirms
        // the type.
        return AdmobManager::GetAdInventory("unit").As<Inventory>();
    }
    static void SetLoads(Outcome outcome) { StandIn::SetOutcome(StandIn::Step::adLoad, outcome); }

    void Request(AdInventoryManager& inventory) {
        inventory.Consume([this](const std::shared_ptr<Ad>& ad) { served.push_back(ad); }, {});
    }

    // In order of delivery; a null entry is a request whose load failed. The list also keeps the
    // ads alive while a test shows them.
    std::vector<std::shared_ptr<Ad>> served;
};

TEST_F(AdInventoryTest, TheRegistryKeepsTheLastValidUnitOfAName) {
    // An empty id is refused in a normal build but accepted in a development build, where a target
    // of -4 is also raised to 0.
    EXPECT_FALSE(AdmobManager::RegisterAdUnit(Unit(AdType::Rewarded, 1, "")));
    Settings::Set("developmentBuild", "true");
    const auto first = Unit(AdType::Rewarded, -4, "");
    EXPECT_TRUE(AdmobManager::RegisterAdUnit(first));
    EXPECT_EQ(first->Inventory(), 0);
    EXPECT_FALSE(AdmobManager::GetAdInventory("unit"));

    EXPECT_TRUE(Started<BannerAdInventoryManager>(AdType::Banner, 1));
    EXPECT_EQ(Logged("Duplicate AdUnit with name unit"), 1);
    // The banner has taken over the name, so the old unit object can no longer remove it. Below, a
    // unit of unknown type is registered but gets no inventory.
    EXPECT_FALSE(AdmobManager::UnregisterAdUnit(first));
    EXPECT_TRUE(AdmobManager::RegisterAdUnit(Unit(static_cast<AdType>(9), 1)));
    EXPECT_FALSE(AdmobManager::GetAdInventory("unit"));
    EXPECT_TRUE(AdmobManager::UnregisterAdUnit("unit"));
}

TEST_F(AdInventoryTest, ARewardedAdIsReplacedOnceItCloses) {
    const auto inventory = Started<RewardedAdInventoryManager>(AdType::Rewarded, 3);
    Request(*inventory);
    // Even with ads in stock, a request is answered on a later step, not within the call.
    EXPECT_TRUE(served.empty());
    Step();
    dynamic_cast<RewardedAd&>(*served.at(0)).Show([](const Reward&) {});
    Step(5);
    // Of three ads one is on screen, and no replacement is loaded until its sheet closes, however
    // many steps pass.
    EXPECT_EQ(inventory->AvailableCount(), 2);
    Sheet::Find(SheetKind::Rewarded)->Answer(true);
    Step(5);
    EXPECT_EQ(inventory->AvailableCount(), 3);
}

TEST_F(AdInventoryTest, RewardedRequestsWaitInOrderForALoadThatTheyDoNotStart) {
    const auto inventory = Started<RewardedAdInventoryManager>(AdType::Rewarded, 0);
    Request(*inventory);
    Request(*inventory);
    // Waiting requests count against the stock: none loaded and two waiting gives -2. With a
    // target of 0 nothing loads until Load is called.
    EXPECT_EQ(inventory->AvailableCount(), -2);
    EXPECT_EQ(inventory->LoadingCount(), 0);

    // Each load settles the oldest request, whatever its outcome: the failure gives the first a
    // null, the success gives the second its ad, and the count is back at 0.
    for (const Outcome outcome : {Outcome::fail, Outcome::succeed}) {
        SetLoads(outcome);
        inventory->Load();
        Step(2);
    }
    ASSERT_EQ(served.size(), 2);
    EXPECT_FALSE(served[0]);
    EXPECT_TRUE(served[1]);
    EXPECT_EQ(inventory->AvailableCount(), 0);
}

TEST_F(AdInventoryTest, InterstitialsRecoverFromFailedLoadsAndKeepRefilling) {
    SetLoads(Outcome::fail);
    const auto inventory = Started<InterstitialAdInventoryManager>(AdType::Interstitial, 1);
    // The initial load has already failed inside Started, so the first request below depends on
    // the inventory trying again.
    SetLoads(Outcome::succeed);
    for (int shown = 0; shown < 3; ++shown) {
        Request(*inventory);
        Step(2);
        dynamic_cast<InterstitialAd&>(*served.at(shown)).Show();
        // The ad being shown still fills the target of 1, so an update now must not start a load.
        // The refill follows once the sheet is answered.
        if (shown > 0) inventory->UpdateAdInventory();
        EXPECT_EQ(inventory->LoadingCount(), 0);
        Step();
        Sheet::Find(SheetKind::Interstitial)->Answer(true);
        Step(2);
        EXPECT_EQ(inventory->AvailableCount(), 1);
    }
}

TEST_F(AdInventoryTest, AnInterstitialThatCannotShowMakesRoomForANewOne) {
    using Drop = void (*)(InterstitialAdInventoryManager&, const Ref<InterstitialAd>&);
    // Two ways to give up an ad that was handed out: it reports the failure itself, or its holder
    // tells the inventory to forget it.
    const Drop failToShow = [](auto&, const Ref<InterstitialAd>& ad) { ad->failedToShow.Raise("no window"); };
    const Drop notReady = [](auto& inventory, const Ref<InterstitialAd>& ad) { inventory.Forget(ad); };
    for (const Drop drop : {failToShow, notReady}) {
        const auto inventory = Started<InterstitialAdInventoryManager>(AdType::Interstitial, 1);
        Request(*inventory);
        Step(2);
        // Held here so that the ad outlives the drop, which works through a Ref made from the bare
        // pointer.
        const auto held = served.back();
        inventory->UpdateAdInventory();
        EXPECT_EQ(inventory->LoadingCount(), 0) << "the ad in hand still counts";
        drop(*inventory, Ref(held.get()).As<InterstitialAd>());
        inventory->UpdateAdInventory();
        EXPECT_EQ(inventory->LoadingCount(), 1);
        // Frees the name, so the second way starts with an inventory of its own.
        AdmobManager::UnregisterAdUnit("unit");
    }
}

TEST_F(AdInventoryTest, ABannerIgnoresAViewThatWasStopped) {
    const auto inventory = Started<BannerAdInventoryManager>(AdType::Banner, 1);
    SetLoads(Outcome::stall);
    Request(*inventory);
    Request(*inventory);
    Step();
    ASSERT_EQ(served.size(), 1) << "the second request gets the view while it loads";
    inventory->Unconsume();
    EXPECT_EQ(inventory->AvailableCount(), 1);

    // A new request is waiting when the stopped view reports its failure. If the inventory still
    // listened to that view, this request would be answered with the wrong result instead of a new
    // view.
    Request(*inventory);
    dynamic_cast<BannerView&>(*served[0]).loadFailed.Raise("late");
    SetLoads(Outcome::succeed);
    Step(2);
    ASSERT_EQ(served.size(), 2);
    EXPECT_TRUE(served[1] && served[1] != served[0]);
    EXPECT_EQ(inventory->AvailableCount(), 0);
}

}  // namespace
}  // namespace Vantrel::Admob
