/*
 * Opens the shop's item popup, purchase summary and timed offer on two prepared offers and checks
 * their lines, callbacks and closing. The fixture puts a random reward group in the config, builds
 * the offers and sends them to the shop; the tests then refer to them by id. The popup and the
 * summary treat the same contents differently, which is why both offers hold the same returns. An
 * id the shop does not know must still end in one onClose call, so a caller waiting for it can go
 * on.
 */
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/net/game_socket.h"
#include "shop_screen_test.h"
#include "support/client/tap_record.h"
#include "ui/shop/iap_popup_screen.h"
#include "ui/shop/pack_resource.h"
#include "ui/shop/shop_item_popup_screen.h"
#include "ui/shop/shop_purchase_summary_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

using model::GameCurrency;

// The two offers hold the same things and differ in id, tags and price, so a difference in what
// the popup shows comes from those and not from the contents.
class ShopPopups : public ShopScreens {
protected:
    ShopPopups() {
        auto group = std::make_shared<model::ConfigAvatar::RandomRewardProperties>();
        // Three entries but two currency types. This lets a test tell a list of entries from a
        // list of kinds.
        for (const auto& [type, amount] :
             {std::pair{Currency::GEMS, 50}, {Currency::GEMS, 100}, {Currency::CHIPS, 5000}}) {
            auto entry = std::make_shared<model::ConfigAvatar::RandomReward>();
            entry->reward = std::make_shared<GameCurrency>(type, std::nullopt, amount);
            group->randomRewards.push_back(entry);
        }
        // Taken by reference, so a newly made object is stored in the client's config and not just
        // in a local pointer.
        auto& looks = client->GameConfig->configAvatar;
        if (!looks) looks = std::make_shared<model::ConfigAvatar>();
        looks->configRandomRewardGroups =
            OrderedMap<std::string, std::shared_ptr<model::ConfigAvatar::RandomRewardProperties>>{{"box", group}};
        gift = Offer("WATCH_AD_FOR_REWARDS", {"time_limited", "watch_ad"}, Currency::ADS_WATCHED, 1);
        box = Offer("GEMS_FOR_BOX", {"items"}, Currency::GEMS, 15);
        for (const auto& offer : {gift, box}) {
            // The unknown name stands beside a real currency to show that it adds no line and does
            // not stop the other from being listed.
            offer->exchange->currenciesObtained = OrderedMap<std::string, int64_t>{{"GEMS", 5}, {"NOT_A_CURRENCY", 9}};
            offer->exchange->detailedCurrenciesObtained = OrderedMap<std::string, WireMap<std::string, int64_t>>{
                {"RANDOM_REWARD", OrderedMap<std::string, int64_t>{{"box", 1}}}};
        }
        // The offers are handed over once their contents are filled in.
        Catalogue({gift, box});
    }

    /// Each line's picture and amount, in order.
    [[nodiscard]] static std::vector<std::string> Lines(const UIToolKit::ViewController& screen) {
        std::vector<std::string> lines;
        for (const Ref<Node>& line : screen.Item("[Pack Resources]")->Children()) {
            // Lines of the previous offer can still be children while they wait to be removed, and
            // must not count as part of the new list.
            if (line->Doomed()) continue;
            const auto view = line->GetComponent<PackResourceViewController>();
            lines.push_back(TextOf(view->Item("[Amount Label]")));
        }
        return lines;
    }

    ExchangePtr gift, box;
};

TEST_F(ShopPopups, APopupListsWhatAnOfferHoldsAndOpenedAgainShowsOnlyTheNewOffer) {
    int confirmed = 0;
    ShopItemPopupScreenOption option{.itemId = "WATCH_AD_FOR_REWARDS"};
    option.onConfirm = [&confirmed](const ExchangePtr&) { ++confirmed; };
    ShopItemPopupScreenController::Open(option);
    auto& popup = *AwaitScreen<ShopItemPopupScreenController>();
    // The group holds GEMS twice and CHIPS once, which gives two kinds and so two question marks.
    // The 5 comes from the plain GEMS return.
    EXPECT_EQ(Lines(popup), (std::vector<std::string>{"?", "?", "5"})) << "the gift's kinds, then the plain returns";
    EXPECT_EQ(TextOf(popup.Item("[Confirm Btn]")->Children().front()), "Watch");
    TapRecord record;
    record.Tap(popup.Item("[Confirm Btn]"));
    record.Tap(popup.Item("[Confirm Btn]"));
    EXPECT_EQ(confirmed, 2) << "each tap reports, and the popup stays";

    option.itemId = "GEMS_FOR_BOX";
    ShopItemPopupScreenController::Open(option);
    Step();
    // For the paid offer the group is listed entry by entry with its amounts, so GEMS appears
    // twice. A line left over from the first offer would make the list longer than four.
    EXPECT_EQ(Lines(popup), (std::vector<std::string>{"50", "100", "5000", "5"}));
    EXPECT_EQ(TextOf(popup.Item("[Confirm Btn]")->Children().front()), "Buy") << "a paid offer is bought, not watched";

    option.itemId = "GONE";
    int closed = 0;
    option.onClose = [&closed] { ++closed; };
    // The popup is still open here, so an unknown id has to close it as well as report.
    ShopItemPopupScreenController::Open(option);
    RunFor(1);
    EXPECT_FALSE(ShopItemPopupScreenController::Current);
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopPopups, TheSummaryAppliesThePurchaseHoweverItClosesAndSaysSoForAMissingOffer) {
    // The first pass closes the summary with its button, the second by calling Close directly.
    for (const bool byButton : {true, false}) {
        auto record = JsonUtil::CloneObject(*player);
        // The passes use different chip counts, so the second cannot succeed on the value left by
        // the first. Working on a clone keeps the client's own player unchanged until the summary
        // applies the record.
        record->playerChips = byButton ? 77'000 : 88'000;
        client->Shop->updatedPlayerAfterPurchase = record;
        int closed = 0;
        ShopPurchaseSummaryScreenController::Open({.itemId = "GEMS_FOR_BOX", .onClose = [&closed] { ++closed; }});
        ASSERT_TRUE(RunUntil([] {
            return ShopPurchaseSummaryScreenController::Current &&
                   ShopPurchaseSummaryScreenController::Current->Started();
        }));
        EXPECT_EQ(Lines(*ShopPurchaseSummaryScreenController::Current), std::vector<std::string>{"5"})
            << "a drawn group adds no line, an unknown currency none either";
        EXPECT_NE(client->Player->Chips(), record->playerChips) << "not before it closes";
        if (byButton) {
            AwaitScreen<ShopPurchaseSummaryScreenController>();
            TapRecord().Tap(ShopPurchaseSummaryScreenController::Current->Item("[Confirm Btn]"));
        } else {
            ShopPurchaseSummaryScreenController::Current->Close();
        }
        RunFor(1);
        EXPECT_EQ(client->Player->Chips(), record->playerChips) << byButton;
        EXPECT_EQ(closed, 1) << byButton;
    }
    int closed = 0;
    // No summary is left open for an unknown id, yet the callback still runs once.
    ShopPurchaseSummaryScreenController::Open({.itemId = "GONE", .onClose = [&closed] { ++closed; }});
    RunFor(1);
    EXPECT_FALSE(ShopPurchaseSummaryScreenController::Current);
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopPopups, TheTimedOfferCountsDownToItsPopupEndAndClosesOnceAtZero) {
    // The shop holds what came over the wire, not the test's own objects.
    const ExchangePtr& held = *client->Shop->AllCurrencyExchanges.Find("GEMS_FOR_BOX");
    // The two ends lie far apart so that the label shows which one is counted: the offer's own
    // expiry would read about 30 hours, the popup's reads 3 seconds.
    held->expiry = GameSocket::ServerTime().AddHours(30);
    // The extra half second leaves time for the screen to start. Whatever remains between 3 and
    // 3.5 seconds is cut to 00:00:03.
    held->popupExpiry = GameSocket::ServerTime().AddSeconds(3.5);
    int closed = 0;
    IAPPopupScreenController::Open({.exchangeID = "GEMS_FOR_BOX", .onClose = [&closed] { ++closed; }});
    ASSERT_TRUE(
        RunUntil([] { return IAPPopupScreenController::Current && IAPPopupScreenController::Current->Started(); }));
    EXPECT_EQ(TextOf(IAPPopupScreenController::Current->Item("[Time Left]")), "00:00:03");
    EXPECT_EQ(TextOf(IAPPopupScreenController::Current->Item("[Cost]")), "USD $0.15");
    // Runs well past zero, so a callback repeated on later frames would raise the count above 1.
    RunFor(5);
    EXPECT_FALSE(IAPPopupScreenController::Current);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
