/*
 * Checks the assets that describe lobbies: background configurations loaded on demand from the
 * catalogue, display configurations found by id, star thresholds and queue tips. The loading tests
 * offer an asset under a key, request it through a callback that records the answer, and let time
 * run, because a load completes later than the call that began it. Registries are shared state, so
 * the tests depend on what is registered at that moment.
 */
#include "client/lobby_configs.h"
#include "platform/base/random.h"
#include "platform/content/catalog.h"
#include "support/client/client_test.h"

namespace Vantrel::Kestova {
namespace {

class LobbyConfigs : public ClientTest {
protected:
    // The registry is static and would outlive a test. A configuration left in it would answer at
    // once where the next test expects a load.
    LobbyConfigs() { AssetConfig::ResetRegistry(); }

    /// A configuration that the catalogue loads on demand under that key.
    static void Offer(const std::string& key, const std::string& prefix, bool themed) {
        // The factory runs when the load happens, after Offer has returned, so it captures its
        // values by copy. The background name tells later which variant was loaded.
        Catalog::Add({key, {}, [prefix, themed] {
                          auto config = std::make_unique<AssetConfig>();
                          config->lobbyType = prefix;
                          config->themed = themed;
                          config->backgroundName = themed ? "themed" : "plain";
                          return config;
                      }});
    }
    /// What each request was answered with, in order: the background's name, or "none".
    std::vector<std::string> answers;
    // The callback holds a pointer to the fixture, so it must not be called once the test object
    // is gone.
    AssetConfig::Delivery Record() {
        return
            [this](const Ref<AssetConfig>& config) { answers.push_back(config ? config->BackgroundName() : "none"); };
    }
};

TEST_F(LobbyConfigs, AThemedVariantThatIsMissingFallsBackOnTheDefaultOne) {
    Offer("WINTER_DEFAULT", "WINTER", false);
    AssetConfig::GetAssetConfig("WINTER", true, Record());
    // The second request arrives while the first is still loading. Both must be answered when the
    // load ends.
    AssetConfig::GetAssetConfig("WINTER", true, Record());
    EXPECT_TRUE(answers.empty()) << "a load never answers inside the call";
    RunFor(0.2);
    EXPECT_EQ(answers, (std::vector<std::string>{"plain", "plain"}));

    AssetConfig::GetAssetConfig("WINTER", true, Record());
    AssetConfig::GetAssetConfig("WINTER", false, Record());
    EXPECT_EQ(answers.size(), 4u) << "the default is registered now, and answers at once";
    // Three themed requests fell back on the default, yet the fallback is logged once.
    EXPECT_EQ(Logged("default used"), 1);
}

TEST_F(LobbyConfigs, NothingToLoadDropsTheWaitingListSoThatALaterOfferIsFound) {
    AssetConfig::GetAssetConfig("SPRING", false, Record());
    RunFor(0.2);
    // With nothing under the key the callback isn't called at all, not even with null. That
    // differs from a load that fails, which answers "none".
    EXPECT_TRUE(answers.empty());
    Offer("SPRING_DEFAULT", "SPRING", false);
    AssetConfig::GetAssetConfig("SPRING", false, Record());
    RunFor(0.2);
    // One answer and not two: the first request was dropped, and the later offer doesn't revive
    // it.
    EXPECT_EQ(answers, (std::vector<std::string>{"plain"}));
}

TEST_F(LobbyConfigs, AFailedLoadAnswersEveryWaiterWithNone) {
    Catalog::Add({"BROKEN_DEFAULT", {}, []() -> std::unique_ptr<Asset> { throw std::runtime_error("bad file"); }});
    ExpectError("bad file");
    AssetConfig::GetAssetConfig("BROKEN", false, Record());
    AssetConfig::GetAssetConfig("BROKEN", false, Record());
    RunFor(0.2);
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none"}));
}

TEST_F(LobbyConfigs, StarsCountTheThresholdsReachedInOrder) {
    LobbyDisplayConfig config;
    config.starConfigList = {1000, 10000, 100000};
    // A threshold counts as soon as it is equalled: 1000 gives one star and 999 none. 99999 has
    // passed 1000 and 10000 but not 100000, so it gives two.
    const std::pair<int64_t, int> cases[] = {{999, 0}, {1000, 1}, {10000, 2}, {99999, 2}, {500000, 3}};
    for (const auto& [chips, stars] : cases) EXPECT_EQ(config.StarsFor(chips), stars) << chips;
    config.starConfigList = {};
    EXPECT_EQ(config.StarsFor(1'000'000), 0);
}

TEST_F(LobbyConfigs, ADisplayConfigLeavesTheRegistryWhenDisabledEvenWhenNotFirst) {
    auto first = std::make_unique<LobbyDisplayConfig>(), second = std::make_unique<LobbyDisplayConfig>();
    first->displayId = second->displayId = "Stone";
    first->lobbyName = "first";
    second->lobbyName = "second";
    const Ref<Asset> one = Catalog::Adopt(std::move(first)), two = Catalog::Adopt(std::move(second));
    EXPECT_EQ(LobbyDisplayConfig::GetConfig("Stone")->LobbyName(), "first");
    // The second one goes first, while the lookup still finds the other. If it stayed registered,
    // it would turn up under "Stone" once the first is destroyed.
    Catalog::Destroy(two);
    Catalog::Destroy(one);
    EXPECT_FALSE(LobbyDisplayConfig::GetConfig("Stone"));
}

TEST_F(LobbyConfigs, TipsNeverRepeatTheLastOne) {
    LobbyQueueTips tips;
    EXPECT_EQ(tips.GetRandomTip(), "");
    tips.hints = {"only"};
    // With a single hint there is nothing else to draw, so it may repeat.
    EXPECT_EQ(tips.GetRandomTip(), "only");
    EXPECT_EQ(tips.GetRandomTip(), "only");
    tips.hints = {"a", "b"};
    std::string last = tips.GetRandomTip();
    int repeats = 0;
    // With two hints a draw hits the last one half the time, so ten hits in a row have a chance of
    // 1/1024. Over 300 tips that makes about 0.3 repeats on average, and the limit of 2 leaves
    // room for chance.
    for (int i = 0; i < 300; ++i) {
        const std::string next = tips.GetRandomTip();
        repeats += next == last;
        last = next;
    }
    EXPECT_LE(repeats, 2) << "a tip comes twice only after ten draws in a row hit it, one time in 1024";
}

TEST_F(LobbyConfigs, TheTipsAnswerTheirKeyInTheirLanguageWhileLoaded) {
    auto english = std::make_unique<LobbyQueueTips>();
    english->language = "loc_en";
    // A single hint makes the random choice predictable.
    english->hints = {"Play a run first."};
    const Ref<Asset> tips = Catalog::Adopt(std::move(english));
    Localizable::SetLanguage("loc_en");
    EXPECT_EQ(Localizable::LocalizeOptional("loc_queue_tips"), "Play a run first.");
    Catalog::Destroy(tips);
    EXPECT_EQ(Localizable::LocalizeOptional("loc_queue_tips", {}, "none"), "none");
}

}  // namespace
}  // namespace Vantrel::Kestova
