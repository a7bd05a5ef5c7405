#include "client/shop_controller.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_service.h"
#include "services/purchases/iap_manager.h"
#include "services_test.h"

namespace Vantrel::Kestova {
namespace {

class StartTest : public ServicesTest, public testing::WithParamInterface<std::tuple<ServiceStep, Outcome>> {};

TEST_P(StartTest, TheOtherServicesStartWhenOneDoesNot) {
    const auto [step, outcome] = GetParam();
    SetOutcome(step, outcome);
    // A billing start that fails logs an error, which has to be announced beforehand; one that
    // stalls logs none here.
    if (step == ServiceStep::billingStart && outcome == Outcome::fail)
        ExpectError("IAP Manager: Initialization failed");

    // The graph has to end with DONE even if a step stalls and gives no answer.
    EXPECT_EQ(RunGraph("start"), "DONE");
    EXPECT_EQ(FirebaseIntegration::FirebaseService::Initialized(), step != ServiceStep::analytics);
    EXPECT_EQ(IAP::IAPManager::Current->Status() == IAP::IAPManagerStatus::Initialized,
              step != ServiceStep::billingStart);
    // Adverts count as initialised even when their start answers with a failure. Only a stalled
    // start, which does not answer, leaves them uninitialised.
    EXPECT_EQ(Admob::AdmobManager::MobileAdsInitialized(), step != ServiceStep::adStart || outcome == Outcome::fail);
}

// Four steps with two outcomes each make eight cases.
INSTANTIATE_TEST_SUITE_P(Each, StartTest,
                         testing::Combine(testing::Values(ServiceStep::analytics, ServiceStep::adStart,
                                                          ServiceStep::socialStart, ServiceStep::billingStart),
                                          testing::Values(Outcome::fail, Outcome::stall)));

class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        config->configAdvertisement = std::make_shared<model::ConfigAdvertisement>();
        // An interval of 2 lets an interstitial through on every second match.
        config->configAdvertisement->configShowInterstitialAdsIntervalMatches = 2;
    }
    // Both flags are written before the login so that the client receives them with the player.
    // Calling it again switches adverts in the middle of a test.
    void LogInWithAds(bool shown) {
        player->playerShowBannerAds = player->playerShowInterstitialAds = shown;
        LogIn();
    }
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndRewardsAndTheStockRefills) {
    EXPECT_EQ(RunGraph("watch_ad"), "NO_REWARD") << "the network has not started";
    RunGraph("start");
    // Three rewards in a row need a new advert loaded after each one. Consent is asked for just
    // once across them.
    for (int ad = 0; ad < 3; ++ad) EXPECT_EQ(RunGraph("watch_ad"), "REWARDED");
    EXPECT_EQ(answered[SheetKind::Consent], 1);

    // Answering the sheet with false stands for an advert closed before its end.
    answers[SheetKind::Rewarded] = false;
    EXPECT_EQ(RunGraph("watch_ad"), "NO_REWARD");
    SetOutcome(ServiceStep::adShow, Outcome::fail);
    EXPECT_EQ(RunGraph("watch_ad"), "NO_REWARD");
    // One toast for each run without a reward: before the start, after the early close and after
    // the failed show. The three rewarded runs add none.
    EXPECT_EQ(toasts.size(), 3);
}

TEST_F(AdsTest, InterstitialsKeepTheirIntervalUntilThePlayersFlagIsOff) {
    RunGraph("start");
    LogInWithAds(true);
    for (int match = 1; match <= 8; ++match) {
        EXPECT_EQ(RunGraph("interstitial"), "DONE");
        // Integer division gives the expected total: 0 after match 1, 1 after matches 2 and 3, and
        // 4 after match 8.
        EXPECT_EQ(answered[SheetKind::Interstitial], match / 2);
    }
    LogInWithAds(false);
    // Two more matches would complete another interval, so a fifth interstitial would appear if
    // the flag were ignored.
    for (int match = 0; match < 2; ++match) RunGraph("interstitial");
    EXPECT_EQ(answered[SheetKind::Interstitial], 4);
}

TEST_F(AdsTest, TheBannerShowsHidesAndStops) {
    RunGraph("start");
    LogInWithAds(true);
    const auto shownAfter = [&](const std::string& command) {
        RunGraph("banner", "command: " + command);
        return static_cast<bool>(Sheet::Find(SheetKind::Banner));
    };
    // SHOW comes again after both HIDE and STOP, so neither may keep the banner from returning.
    for (const std::string command : {"SHOW", "HIDE", "SHOW", "STOP", "SHOW"})
        EXPECT_EQ(shownAfter(command), command == "SHOW");
    LogInWithAds(false);
    EXPECT_FALSE(shownAfter("SHOW"));
}

TEST_F(AdsTest, AnAdThatCannotShowStillAnswers) {
    // Set before the start, as adverts are loaded from then on. The six seconds run below outlast
    // the five, so the rewarded advert has expired when it is asked for.
    Settings::Set("standIns.ads.expireAfterSeconds", "5");
    RunGraph("start");
    const auto play = [](const std::string& unit) {
        TestFlow flow("PlayAd: { name: " + unit + ", onShow: SHOW, onClose: CLOSE, onError: ERROR, error: $error }",
                      "error: string");
        // Few steps are enough because each of these cases has to answer promptly instead of
        // leaving the graph waiting.
        Step(5);
        return flow.Events() + " " + flow.Text("error");
    };
    RunFor(6, 0.1);
    EXPECT_EQ(play("nothing"), "ERROR Ad Inventory nothing is not available");
    EXPECT_EQ(play("banner"), "ERROR AdUnit banner returns an unrecognized ad type BannerView");
    EXPECT_EQ(play("free_win_boost"), "ERROR Rewarded ad is not ready yet. Please try again later");
    EXPECT_EQ(play("after_match"), "CLOSE ");
    SetOutcome(ServiceStep::adShow, Outcome::fail);
    // A failed show still ends in CLOSE, without an error, so a graph that waits for the close
    // goes on.
    EXPECT_EQ(play("after_match"), "CLOSE ");
    SetOutcome(ServiceStep::adLoad, Outcome::fail);
    // With loading failing too there is no advert object left, so the type name at the end of the
    // message is empty.
    EXPECT_EQ(play("after_match"), "ERROR AdUnit after_match returns an unrecognized ad type ");
}

TEST_F(AdsTest, TheLimitsComeFromTheLobbyAndItsKindOfExchange) {
    // The key joins the lobby type and the lobby id that the action is given: TOURNAMENT_BOMB and
    // 1.
    config->configAdvertisement->configLobbyAdvertisementProperties["TOURNAMENT_BOMB_1"] =
        std::make_shared<model::ConfigAdvertisement::LobbyAdvertisementProperties>();
    // The duration has 64 bits but the graph's variable is an int: of 2^32 + 7 only the low 32
    // bits arrive, which is 7. The entry just added is the last one, hence back().
    config->configAdvertisement->configLobbyAdvertisementProperties.back().second->lobbyHideAdsDuration =
        (int64_t{1} << 32) + 7;
    const auto exchange = std::make_shared<model::ConfigCurrency::Exchange>();
    exchange->triggerPurchaseLimit = 5;
    config->configCurrency->configCurrencyExchanges["WATCH_AD_FOR_TOURNAMENT_CHIP_BOOST_TOKEN"] = exchange;
    const auto read = [](const std::string& lobbyType) {
        TestFlow flow("GetAdsConfig: { lobbyType: " + lobbyType +
                          ", lobbyID: 1, verbose: true, interstitialInterval: $a, "
                          "hideAdsLobbyDuration: $b, defaultWinBoostAdsPurchaseRemaining: $c }",
                      "a: int, b: int, c: int");
        return flow.Text("a") + flow.Text("b") + flow.Text("c");
    };
    EXPECT_EQ(read("TOURNAMENT_BOMB"), "000");
    LogIn();
    // The digits are the interval 2, the duration 7 and the purchase limit 5. A lobby type without
    // an entry or exchange of its own keeps the interval and reads 0 for the others.
    EXPECT_EQ(read("TOURNAMENT_BOMB"), "275");
    EXPECT_EQ(read("NORMAL_4P"), "200");
}

TEST_F(AdsTest, TheWatchAnAdOffersAreFoundInTheShopsOrder) {
    // The id starts as "kept", so an action that finds nothing shows by leaving it unchanged. The
    // result is the id, the cooldown flag and the events, in that order.
    const auto read = [](const std::string& action, const std::string& start = "kept") {
        const std::map<std::string, std::string> more = {
            {"GetAdsForStaminaLobbyExchangeInfo", ", exchangeOnCooldown: $cooling"},
            {"IsRewardedAds", ", isAds: ADS, isNotAds: NOT_ADS"}};
        const auto extra = more.find(action);
        TestFlow flow(action + ": { exchangeId: $id" + (extra == more.end() ? "" : extra->second) + " }",
                      "id: { string: " + start + " }, cooling: bool");
        return flow.Text("id") + " " + flow.Text("cooling") + " " + flow.Events();
    };
    EXPECT_EQ(read("GetAdsForRewardExchangeInfo"), "kept False ") << "no client has a shop yet";

    LogIn();
    const auto offer = [](const std::string& id, std::vector<std::string> categories) {
        auto entry = std::make_shared<ShopController::PlayerExchange>();
        entry->exchange = std::make_shared<model::ConfigCurrency::Exchange>();
        entry->exchange->exchangeID = id;
        entry->exchange->categories = std::move(categories);
        return entry;
    };
    const auto reply = Succeeded<model::ResponsePlayerCurrencyExchanges>();
    // REWARDS_2 stands before REWARDS_1 on purpose: the first match in the list has to win, not
    // the lowest name.
    reply->responsePlayerExchanges = {offer("GEMS_1", {"gems"}), offer("WATCH_AD_FOR_REWARDS_2", {"watch_ad"}),
                                      offer("WATCH_AD_FOR_REWARDS_1", {"watch_ad"}),
                                      offer("WATCH_AD_FOR_STAMINA_LOBBY_1", {"watch_ad"})};
    reply->responsePlayerExchangesOnCooldown = {offer("WATCH_AD_FOR_STAMINA_LOBBY_1", {"watch_ad"})};
    server.Push(reply);
    server.Settle();

    EXPECT_EQ(read("GetAdsForRewardExchangeInfo"), "WATCH_AD_FOR_REWARDS_2 False ");
    EXPECT_EQ(read("GetAdsForStaminaLobbyExchangeInfo"), "WATCH_AD_FOR_STAMINA_LOBBY_1 True ");
    EXPECT_EQ(read("IsRewardedAds", "WATCH_AD_FOR_REWARDS_1"), "WATCH_AD_FOR_REWARDS_1 False ADS");
    EXPECT_EQ(read("IsRewardedAds", "GEMS_1"), "GEMS_1 False NOT_ADS");
    // An id that the shop does not list raises neither event.
    EXPECT_EQ(read("IsRewardedAds", "UNLISTED"), "UNLISTED False ");

    // Only the offers are replaced. The cooldown list stays in the reply, which is why the kept id
    // still reads True below.
    reply->responsePlayerExchanges = {offer("GEMS_1", {"gems"})};
    server.Push(reply);
    server.Settle();
    EXPECT_EQ(read("GetAdsForStaminaLobbyExchangeInfo", "WATCH_AD_FOR_STAMINA_LOBBY_1"),
              "WATCH_AD_FOR_STAMINA_LOBBY_1 True ")
        << "an id that is no longer listed is kept, and still tested against the cooldowns";
}

}  // namespace
}  // namespace Vantrel::Kestova
