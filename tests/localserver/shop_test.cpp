/*
 * Checks the shop from the client's side: what is listed, what a purchase pays and costs, and how
 * cooldowns and popups follow the clock. The tests take a catalogue, buy or move the server's
 * clock, and then take another one to see the change. The draw test needs no client and grants
 * rewards straight from a ledger, since it takes thousands of draws to compare with the weights.
 */
#include <map>
#include <numeric>

#include "core/json/json.h"
#include "localserver/ledger.h"
#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using LocalShop = ServerTest;
using Offer = ResponsePlayerCurrencyExchanges::PlayerExchange;

// Holds the one reply it asked for when it was made. After a purchase or a change of the clock a
// new Catalogue is needed, as an old one keeps showing the earlier state.
class Catalogue {
public:
    explicit Catalogue(TestClient& client)
        : reply_(client.Ask<ResponsePlayerCurrencyExchanges>(RequestPlayerCurrencyExchanges())) {}

    // Null when the offer is not on sale, which the tests use as a plain yes or no.
    [[nodiscard]] std::shared_ptr<Offer> Listed(std::string_view id) const {
        return Find(reply_->responsePlayerExchanges, id);
    }
    // Offers on cooldown come in a list of their own, so an offer that was just taken is found
    // here and no longer by Listed.
    [[nodiscard]] std::shared_ptr<Offer> Cooling(std::string_view id) const {
        return Find(reply_->responsePlayerExchangesOnCooldown, id);
    }
    // Leaves out offers without a display record, so the result can be 0 for a category that does
    // have offers.
    [[nodiscard]] int CountIn(std::string_view category) const {
        return static_cast<int>(std::ranges::count_if(reply_->responsePlayerExchanges, [category](const auto& offer) {
            return std::ranges::count(offer->exchange->categories, category) > 0 &&
                   !offer->exchange->displayJson.empty();
        }));
    }

private:
    // Returns a shared pointer, so the offer stays valid even when it was taken from a temporary
    // Catalogue.
    static std::shared_ptr<Offer> Find(const WireList<std::shared_ptr<Offer>>& list, std::string_view id) {
        for (const auto& offer : list) {
            if (offer->exchange->exchangeID == id) return offer;
        }
        return nullptr;
    }
    std::shared_ptr<ResponsePlayerCurrencyExchanges> reply_;
};

TEST_F(LocalShop, EveryListedOfferCarriesADisplayRecordThatReadsAsAnObject) {
    const Catalogue shop(*ann);
    for (const std::string_view id : {"IAP_GEMS_1", "IAP_STARTER_PACK", "GEMS_FOR_CHIPS_7", "WATCH_AD_FOR_REWARDS",
                                      "GEMS_FOR_MYSTERY_BOX", "GEMS_BUNDLE_WEEKLY", "FREE_DAILY_CHIPS"}) {
        const auto offer = shop.Listed(id);
        ASSERT_TRUE(offer) << id;
        // The record travels as text inside the offer. Parsing alone would also accept a list or a
        // number, hence AsObject.
        EXPECT_TRUE(VantrelJSON::JSON::Parse(offer->exchange->displayJson)->AsObject()) << id;
    }
    EXPECT_GT(shop.CountIn("chips"), 6) << "the chips tab pages";
    EXPECT_EQ(shop.Listed("IAP_STARTER_PACK")->purchaseRemaining, 1);
    // A negative number stands for no limit, while the starter pack above can be bought once.
    EXPECT_LT(shop.Listed("IAP_GEMS_1")->purchaseRemaining, 0) << "unlimited";
    EXPECT_FALSE(shop.Listed("GEMS_BUNDLE_FLASH")) << "on sale from two minutes past noon";
    server->Control({"skew", "180"});
    EXPECT_TRUE(Catalogue(*ann).Listed("GEMS_BUNDLE_FLASH"));
}

TEST_F(LocalShop, AFreeOfferGoesOnCooldownAndARefusalChangesNothing) {
    const int64_t chips = ann->player->playerChips;
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("FREE_DAILY_CHIPS", {})), "SUCCESS");
    EXPECT_EQ(Refreshed().playerChips, chips + 2000);
    const Catalogue cooling(*ann);
    EXPECT_FALSE(cooling.Listed("FREE_DAILY_CHIPS"));
    ASSERT_TRUE(cooling.Cooling("FREE_DAILY_CHIPS"));
    // One purchase is used and 2 remain, so it is the cooldown and not the limit that refuses the
    // next one.
    EXPECT_EQ(cooling.Cooling("FREE_DAILY_CHIPS")->purchaseRemaining, 2);

    EXPECT_EQ(StatusOf(RequestExchangeCurrency("FREE_DAILY_CHIPS", {})), "ERR_EXCHANGE_NOT_QUALIFIED");
    // Leaves ann too few gems for the offer below. The 5 must still be there after the refusal.
    server->Control({"set", "playerGems", "5"});
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("GEMS_FOR_CHIPS_1", {})), "ERR_NOT_ENOUGH_GEMS");
    const Player& after = Refreshed();
    EXPECT_EQ(after.playerChips, chips + 2000);
    EXPECT_EQ(after.playerGems, 5);
    // 121 seconds are enough to end the cooldown and bring the offer back into the list.
    server->Control({"skew", "121"});
    EXPECT_TRUE(Catalogue(*ann).Listed("FREE_DAILY_CHIPS"));
}

TEST_F(LocalShop, ARandomRewardIsDrawnFromItsGroupAndTheYearlyRedrawIsSold) {
    const auto reply = ann->Ask<ResponseExchangeCurrency>(RequestExchangeCurrency("GEMS_FOR_MYSTERY_BOX", {}));
    EXPECT_EQ(reply->responseStatus, "SUCCESS");
    ASSERT_EQ(reply->responseObtainedCurrencies.size(), 1);
    const auto type = reply->responseObtainedCurrencies.front()->currencyType;
    // The draw may give any of the group's kinds, so the test accepts all three and does not rely
    // on one outcome.
    EXPECT_TRUE(type == GameCurrency::CurrencyType::CHIPS || type == GameCurrency::CurrencyType::GEMS ||
                type == GameCurrency::CurrencyType::STAMINA);
    EXPECT_TRUE(reply->responsePlayer);

    const int64_t gems = Refreshed().playerGems;
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("REFRESH_PERSONALITY", {})), "SUCCESS");
    EXPECT_EQ(Refreshed().playerGems, gems - 10);
    EXPECT_FALSE(Catalogue(*ann).CountIn("year_in_review")) << "it has no display record, so no tab lists it";
}

// The seed of 7 makes the draws the same on each run, so the tolerance below cannot fail just now
// and then.
TEST(LocalDraws, ARandomRewardIsDrawnAsOftenAsItsWeightSaysAndOneOfWeightZeroNever) {
    World world(7);
    Account& account = Ledger::Enrol(world);
    Ledger ledger(world, account);
    // The group is a reference into the world that the ledger draws from, and its entries are
    // pointers. Weights changed through it further down therefore count for the next draws.
    const auto& group = world.content.config.configAvatar->configRandomRewardGroups.at("mystery_gift")->randomRewards;
    // A copy from the rules, matched to the group by index, which is why the sizes must agree
    // before the loop.
    const std::vector<int> weights = world.content.rules.randomRewardWeights.at("mystery_gift");
    ASSERT_EQ(group.size(), weights.size());
    const auto draw = [&](int times) {
        std::map<std::string, int> drawn;
        const auto gift = std::make_shared<GameCurrency>();
        gift->currencyType = GameCurrency::CurrencyType::RANDOM_REWARD;
        gift->currencyTypeDetail = "mystery_gift";
        gift->currencyAmount = 1;
        // A box with a single currency that only names its group. Grant answers with what was
        // drawn in its place.
        const CurrencyList box{gift};
        for (int i = 0; i < times; ++i) {
            const auto got = ledger.Grant(box, GameCurrency::CurrencySource::CURRENCY_EXCHANGE).at(0);
            // Amount and kind together name a reward, so two entries with the same pair would be
            // counted as one.
            ++drawn[fmt::format("{} {}", got->currencyAmount, NameOf(*got->currencyType))];
        }
        return drawn;
    };
    const int times = 4000;
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    auto drawn = draw(times);
    for (size_t i = 0; i < group.size(); ++i) {
        const std::string name =
            fmt::format("{} {}", group[i]->reward->currencyAmount, NameOf(*group[i]->reward->currencyType));
        // A weight of 30 in a total of 100, say, would expect 1200 of 4000 draws, and 1020 to 1380
        // would pass. For a weight of 0 both the expected count and the tolerance are 0, so a
        // single draw fails.
        const double expected = static_cast<double>(times) * weights[i] / total;
        EXPECT_NEAR(drawn[name], expected, 0.15 * expected) << name;
    }

    // Starts at 1 to leave the first entry its weight, since something must remain to be drawn.
    for (size_t i = 1; i < group.size(); ++i) group[i]->weight = 0;
    drawn = draw(200);
    EXPECT_EQ(drawn.size(), 1u) << "only the first has any weight";
}

TEST_F(LocalShop, AProposedOfferCountsDownFromItsFirstShowingAndIsThenNoLongerProposed) {
    EXPECT_FALSE(Catalogue(*ann).Listed("IAP_STARTER_PACK")->popupExpiry);
    EXPECT_EQ(StatusOf(RequestShowPopupPack("IAP_STARTER_PACK")), "SUCCESS");
    // The end is set by the first showing. It is kept here to compare with the one after the
    // second showing.
    const auto end = Catalogue(*ann).Listed("IAP_STARTER_PACK")->popupExpiry;
    ASSERT_TRUE(end);
    server->Control({"skew", "600"});
    EXPECT_EQ(StatusOf(RequestShowPopupPack("IAP_STARTER_PACK")), "SUCCESS");
    const auto later = Catalogue(*ann).Listed("IAP_STARTER_PACK");
    EXPECT_EQ(later->popupExpiry, end) << "a second showing does not lengthen it";
    EXPECT_GT(later->popupPriority, 0);
    // Once the countdown is over the offer is still listed, but its priority falls to 0.
    server->Control({"skew", "3700"});
    EXPECT_EQ(Catalogue(*ann).Listed("IAP_STARTER_PACK")->popupPriority, 0);
    EXPECT_EQ(StatusOf(RequestShowPopupPack("NO_SUCH_OFFER")), "ERR_EXCHANGE_NOT_FOUND");
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer
