/*
 * Checks the shop's widgets one by one, without opening the shop screen: the paged grid, the price
 * tag, and the short and banner tiles. Layouts are built from text, offers are handed to the
 * widgets directly, and the labels and active flags are read back after a step. The fixture is the
 * one of the screen tests, since tiles and tags need the same registered types, texts and assets.
 */
#include "ui/shop/shop_widgets.h"

#include "core/net/game_socket.h"
#include "shop_screen_test.h"
#include "ui/shop/shop_items.h"

namespace Vantrel::Kestova::UI {
namespace {

using ShopTiles = ShopScreens;

// The digits in a holder's name are row and column, two rows of three, so the tile at index 5
// belongs in "[Item Holder 12]": 1 * 3 + 2 = 5.
constexpr std::string_view kGrid = R"(
FixedGridShopLayout: {}
size: [1600, 800]
children:
  - { name: "[Back Arrow]", size: 80, button: {} }
  - { name: "[Next Arrow]", size: 80, button: {} }
  - { name: "[Item Holder 00]", size: 100 }
  - { name: "[Item Holder 01]", size: 100 }
  - { name: "[Item Holder 02]", size: 100 }
  - { name: "[Item Holder 10]", size: 100 }
  - { name: "[Item Holder 11]", size: 100 }
  - { name: "[Item Holder 12]", size: 100 }
)";

// The tile starts as a plain child of the given parent; the grid moves it into a holder when it
// lays out its page.
Ref<BaseShopItem> Tile(const Ref<Node>& parent, int index) {
    const Ref<Node> node = EngineTest::Build("{ DefaultShopItem: {}, size: 100 }", parent);
    node->SetName("Tile " + std::to_string(index));
    return node->GetComponent<BaseShopItem>();
}

TEST_F(ShopTiles, TheGridShowsAPageOfSixWithArrowsToTheOthers) {
    const auto grid = Build(kGrid)->GetComponent<FixedGridShopLayout>();
    Step();
    EXPECT_FALSE(grid->Item("[Back Arrow]")->ActiveSelf());
    EXPECT_FALSE(grid->Item("[Next Arrow]")->ActiveSelf()) << "no tiles: page 0 and no arrows";
    std::vector<Ref<BaseShopItem>> tiles;
    // Seven tiles are one more than a page holds, the smallest number that needs a second page.
    for (int i = 0; i < 7; ++i) tiles.push_back(Tile(grid->GetNode(), i));
    grid->AddRange(tiles);
    Step();
    // This is a count of pages, whereas page numbers start at 0, so the last page here is 1.
    EXPECT_EQ(grid->MaxPage(), 2);
    EXPECT_EQ(tiles[5]->GetNode()->Parent(), grid->Item("[Item Holder 12]"));
    EXPECT_FALSE(tiles[6]->GetNode()->ActiveSelf());
    EXPECT_TRUE(grid->Item("[Next Arrow]")->ActiveSelf());
    EXPECT_FALSE(grid->Item("[Back Arrow]")->ActiveSelf());
    grid->UpdateShopLayout(1);
    // Holders are used again on each page: tile 6 on page 1 lands in slot 6 - 6 = 0.
    EXPECT_EQ(tiles[6]->GetNode()->Parent(), grid->Item("[Item Holder 00]"));
    EXPECT_TRUE(tiles[6]->GetNode()->ActiveSelf());
    EXPECT_FALSE(tiles[0]->GetNode()->ActiveSelf());
    EXPECT_TRUE(grid->Item("[Back Arrow]")->ActiveSelf());
    EXPECT_FALSE(grid->Item("[Next Arrow]")->ActiveSelf());
    // The last page goes: the page before it shows.
    EXPECT_TRUE(grid->Remove(tiles[6]));
    // The tile is no longer in the grid, so a second removal reports false.
    EXPECT_FALSE(grid->Remove(tiles[6]));
    Step();
    EXPECT_EQ(grid->CurrentPage(), 0);
    EXPECT_FALSE(grid->Item("[Next Arrow]")->ActiveSelf()) << "six tiles are one page";
}

TEST_F(ShopTiles, APriceTagShowsTheStorePriceGemsOrFreeAndNoneWithoutACost) {
    const auto tag = Build(R"(
PriceTagViewController: {}
children:
  - { name: "[Price Label]", size: [300, 50], text: {} }
  - { name: "[Currency Graphic]", size: 50, image: {} }
)")
                         ->GetComponent<PriceTagViewController>();
    Step();
    model::ConfigCurrency::Exchange exchange;
    exchange.exchangeID = "NOT_IN_THE_STORE";
    // The flag says whether the currency's picture shows, which only the gem price has. Watching
    // an advert reads as free although its amount is 1, and chips read as free because the amount
    // is 0. The 499 cents are written as dollars.
    const std::tuple<std::optional<Currency>, int64_t, std::string, bool> cases[] = {
        {Currency::GEMS, 50, "50", true},
        {Currency::ADS_WATCHED, 1, "FREE", false},
        {Currency::CHIPS, 0, "FREE", false},
        {Currency::USCENTS, 499, "USD $4.99", false},
    };
    // One tag serves all the cases in turn, so the picture shown for gems has to be hidden again
    // by the next set-up.
    for (const auto& [type, amount, text, icon] : cases) {
        exchange.costType = type;
        exchange.costAmount = amount;
        tag->SetupPriceTag(exchange);
        EXPECT_EQ(TextOf(tag->Item("[Price Label]")), text) << amount;
        EXPECT_EQ(tag->Item("[Currency Graphic]")->ActiveSelf(), icon) << amount;
    }
    // Having no cost type differs from costing nothing: the whole tag is hidden instead of reading
    // "FREE".
    exchange.costType.reset();
    tag->SetupPriceTag(exchange);
    EXPECT_FALSE(tag->GetNode()->ActiveSelf());
}

// KIND stands where the component's type goes; MakeTile fills it in, so that one set of children
// serves both kinds of tile.
constexpr std::string_view kTile = R"(
KIND: {}
children:
  - { name: "[Item Label]", size: [300, 50], text: {} }
  - { name: "[Bonus Label]", size: [300, 50], text: {} }
  - { name: "[Disabled]", size: 10, active: false }
  - { name: "[Top Banner]", size: 10, active: false, children: [{ name: "[Bundle Time Left]", size: [300, 50], text: {} }] }
  - name: "[Price]"
    PriceTagViewController: {}
    children: [{ name: "[Price Label]", size: [300, 50], text: {} }]
)";

Ref<BaseShopItem> MakeTile(std::string_view kind) {
    std::string layout(kTile);
    // Works on a copy, and only the first KIND is replaced. The word has to be in the text, as
    // replace throws when find has come back empty-handed.
    layout.replace(layout.find("KIND"), 4, kind);
    return EngineTest::Build(layout)->GetComponent<BaseShopItem>();
}

TEST_F(ShopTiles, AShortTileSplitsItsAmountIntoBaseAndBonus) {
    // The amount already includes the bonus, so the base is amount / (1 + bonus): 1200 / 1.2 =
    // 1000 leaves 200, and 1000 / 1.25 = 800 leaves 200. Without that figure the label takes the
    // record's bonus text or its body text, and with neither it stays empty.
    const std::tuple<std::string, int64_t, std::string, std::string> cases[] = {
        {"CHIPS", 1200, R"({"displayTitle": "chips_pack", "packIncrementBonus": 0.2})", "1000+200"},
        {"CHIPS", 1000, R"({"displayTitle": "chips_pack", "packIncrementBonus": 0.25})", "800+200"},
        {"CASH_GEMS", 80, R"({"displayTitle": "gems_pack", "displayBonus": "+10%"})", "+10%"},
        {"CASH_GEMS", 80, R"({"displayTitle": "gems_pack", "displayBody": "best"})", "best"},
        {"CHIPS", 80, R"({"displayTitle": "chips_pack"})", ""},
    };
    for (const auto& [currency, amount, record, bonus] : cases) {
        const auto tile = MakeTile("ShortShopItem");
        auto offer = Offer("PACK", {"chips"}, Currency::GEMS, 5, record);
        // Replaces the 1000 chips that Offer puts in, because the split is worked out from this
        // amount.
        offer->exchange->currenciesObtained = OrderedMap<std::string, int64_t>{{currency, amount}};
        tile->Exchange(offer);
        Step();
        EXPECT_EQ(TextOf(tile->Item("[Bonus Label]")), bonus) << record;
        tile->GetNode()->Destroy();
    }
}

TEST_F(ShopTiles, ABannerSoldOutStaysDisabledOnlyWhenStickyAndItsPriceComesBackAfterAPause) {
    // Both rounds use a sold-out offer; only the record's sticky flag differs, and it decides
    // whether the tile stays on show.
    for (const bool sticky : {true, false}) {
        const auto tile = MakeTile("BannerShopItem");
        auto offer = Offer("BUNDLE", {"bundle"}, Currency::GEMS, 60,
                           sticky ? R"({"displayName": true, "sticky": true})" : R"({"displayName": true})");
        offer->purchaseRemaining = 0;
        // A date in the year 9999 counts as no end at all, so the banner with the time left stays
        // hidden.
        offer->expiry = DateTime(9999, 12, 31);
        tile->Exchange(offer);
        Step();
        EXPECT_EQ(tile->GetNode()->ActiveSelf(), sticky);
        // A tile that is not sticky is hidden as a whole, so its parts have nothing more to show.
        if (!sticky) continue;
        EXPECT_TRUE(tile->Item("[Disabled]")->ActiveSelf());
        EXPECT_FALSE(tile->Item("[Top Banner]")->ActiveSelf()) << "no end in year 9999";
    }
    const auto gift = MakeTile("BannerShopItem");
    auto offer = Offer("WATCH_AD_FOR_REWARDS", {"time_limited", "watch_ad"}, Currency::ADS_WATCHED, 1);
    offer->purchaseRemaining = 3;
    // The half second is slack: after the step a little less than 150.5 s is left, which still
    // reads 150 in whole seconds.
    offer->cooldown = GameSocket::ServerTime().AddSeconds(150.5);
    gift->Exchange(offer);
    Step();
    EXPECT_EQ(TextOf(gift->Item<PriceTagViewController>("[Price]")->Item("[Price Label]")), "150");
    // One long frame, as after the game was paused, that ends well past the cooldown.
    RunFor(155, 155);
    Step();
    EXPECT_EQ(TextOf(gift->Item<PriceTagViewController>("[Price]")->Item("[Price Label]")), "FREE");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
