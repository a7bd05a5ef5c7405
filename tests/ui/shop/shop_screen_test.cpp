/*
 * Drives the whole shop screen against catalogues that the test pushes, and checks what the tabs
 * list, how a tab waits while it loads and what a tap reports. The fixture keeps the option that
 * the screen is opened with and the record that turns callbacks into text; its opening helper
 * joins the two and returns once the first tab has settled. Tests about the time before that open
 * the screen directly instead. Tiles are told apart by their node's name, which is the offer's id,
 * or "Redemption" for the code tile.
 */
#include "ui/shop/shop_screen.h"

#include "shop_screen_test.h"
#include "support/client/tap_record.h"
#include "ui/shop/shop_items.h"
#include "ui/shop/shop_settings.h"
#include "ui/shop/shop_widgets.h"

namespace Vantrel::Kestova::UI {
namespace {

class Shop : public ShopScreens {
protected:
    // The starting offers fill four of the five tabs and leave the items' tab empty. The flash
    // offer carries two tags, so that a test can see which of the two tabs takes it.
    Shop() {
        Catalogue({Offer("GEMS_1", {"gems"}, Currency::USCENTS, 99), Offer("CHIPS_1", {"chips"}, Currency::GEMS, 20),
                   Offer("GEMS_BUNDLE_FLASH", {"bundle", "time_limited"}, Currency::GEMS, 60),
                   Offer("GIFT", {"time_limited"}, Currency::GEMS, 0)});
    }

    /// Opens the shop and waits out the tab's loading.
    ShopScreenController& Open(std::string selected = {}) {
        // Only an empty list is filled, so a category that a test has added to the option survives
        // a second call.
        if (option.shopCategories.empty()) option.shopCategories = ShopSettings::GetAllShopCategories();
        option.selectedCategory = std::move(selected);
        // The record writes a callback's name and arguments as one text, such as
        // "onSelectedItem(CHIPS_1,1000 Chips,20 Gems)", and Tap hands that text back to compare.
        option.onSelectedItem = record.Note<std::string, std::string, std::string>("onSelectedItem");
        option.onSelectedBundle = record.Note<std::string, std::string, std::string>("onSelectedBundle");
        ShopScreenController::Open(option);
        AwaitScreen<ShopScreenController>();
        // The layout comes later than the screen itself, so it is awaited first; the fixed run
        // after it then only has to outlast the loading panel.
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(ShopScreenController::Current->CurrentLayout()); }));
        RunFor(1.2);
        return *ShopScreenController::Current;
    }
    // Lists the tab's tiles in layout order. A tag without a layout gives an empty list just as an
    // empty tab does, so a test that must tell them apart asks LayoutOf itself. A tile that has
    // lost its node appears as "gone" and fails the comparison instead of crashing the test.
    [[nodiscard]] static std::vector<std::string> Tiles(std::string_view tag) {
        std::vector<std::string> names;
        const auto layout = ShopScreenController::Current->LayoutOf(tag);
        for (const auto& tile : layout ? layout->Items() : std::vector<Ref<BaseShopItem>>{})
            names.push_back(tile && tile->GetNode() ? tile->GetNode()->Name() : "gone");
        return names;
    }
    [[nodiscard]] static int Layouts() {
        int count = 0;
        // The layouts are siblings of the tab bar, so they are counted from its parent. Doomed
        // nodes are passed over because they can still be among the children.
        const Ref<Node> body = ShopScreenController::Current->Item("[Categories Group]")->Parent();
        for (const Ref<Node>& child : body->Children())
            count += child->GetComponent<BaseShopLayout>() && !child->Doomed();
        return count;
    }

    /// The tile of that offer in the tab on show.
    [[nodiscard]] static Ref<Node> TileOf(std::string_view id) {
        // A layout must be on show here, since the pointer is used unchecked. A missing tile
        // records a failure without stopping the test, and the caller gets null.
        for (const auto& tile : ShopScreenController::Current->CurrentLayout()->Items()) {
            if (tile->GetNode()->Name() == id) return tile->GetNode();
        }
        ADD_FAILURE() << "no tile " << id;
        return nullptr;
    }

    // Lives as long as the fixture, so changes made between two openings carry over to the second.
    ShopScreenOption option;
    TapRecord record;
};

TEST_F(Shop, EachTabListsItsOffersOnlyTabsWithOffersShowAndATapReportsTheOffer) {
    ShopScreenController& shop = Open("CHIPS");
    EXPECT_EQ(shop.SelectedCategory()->categoryTag, "chips") << "the tab whose button's name holds it, in any case";
    EXPECT_TRUE(Shown(shop.CurrentLayout()->GetNode()));
    EXPECT_FALSE(Shown(shop.Item("[Loading]")));
    EXPECT_EQ(Tiles("bundle"), std::vector<std::string>{"GEMS_BUNDLE_FLASH"});
    EXPECT_EQ(Tiles("time_limited"), (std::vector<std::string>{"GIFT", "Redemption"}))
        << "a bundle stays out of the time-limited tab, and the code comes last";
    EXPECT_TRUE(Tiles("items").empty());
    const Ref<Node> tabs = shop.Item("[Categories Group]");
    // Adds one for each active button: gems, chips, bundle and time-limited make 4.
    int shown = 0;
    for (const Ref<Node>& tab : tabs->Children()) shown += tab->ActiveSelf();
    EXPECT_EQ(shown, 4) << "the items' tab has nothing";

    // The middle argument is what the offer grants, 1000 chips, and the last is its price of 20
    // gems.
    EXPECT_EQ(record.Tap(TileOf("CHIPS_1")), "onSelectedItem(CHIPS_1,1000 Chips,20 Gems)");
    EXPECT_EQ(record.Tap(tabs->FindDescendant("Shop Tab Chips")), "") << "the tab on show";
    record.Tap(tabs->FindDescendant("Shop Tab Bundles"));
    // Changing tabs brings up the loading wait again, which has to pass before the new tab's tiles
    // are tapped.
    RunFor(1.2);
    EXPECT_EQ(shop.SelectedCategory()->categoryTag, "bundle");
    // A bundle goes to its own callback and is reported by its title instead of by an amount.
    EXPECT_EQ(record.Tap(TileOf("GEMS_BUNDLE_FLASH")), "onSelectedBundle(GEMS_BUNDLE_FLASH,Flash Deal,60 Gems)");
}

TEST_F(Shop, ARefreshReplacesWhatIsSoldOutAndATapReportsTheOfferAsItIsNow) {
    ShopScreenController& shop = Open("chips");
    // Looks the tile up anew at each call, because a refresh may put another in its place. The tab
    // needs at least one tile, as front() on an empty list is undefined.
    const auto pictures = [&shop] {
        const auto tile = shop.LayoutOf("chips")->Items().front();
        int count = 0;
        for (const Ref<Node>& child : tile->Item("[Graphics]")->Children()) count += !child->Doomed();
        return count;
    };
    EXPECT_EQ(pictures(), 1);
    // Same id at a new price: a tap that still said 20 gems would be reporting the offer from
    // before the refresh.
    auto dearer = Offer("CHIPS_1", {"chips"}, Currency::GEMS, 30);
    auto soldOut = Offer("GEMS_1", {"gems"}, Currency::USCENTS, 99);
    // Zero means sold out, while the -1 that Offer sets leaves an offer on sale.
    soldOut->purchaseRemaining = 0;
    // The second round sets up tiles that the first has already set up, which is where pictures
    // would pile up if the old ones were kept.
    for (int refresh = 0; refresh < 2; ++refresh) {
        Catalogue({dearer, Offer("CHIPS_2", {"chips"}, Currency::GEMS, 90), soldOut,
                   Offer("GEMS_BUNDLE_FLASH", {"bundle", "time_limited"}, Currency::GEMS, 60)});
        Step(2);
    }
    EXPECT_EQ(Tiles("chips"), (std::vector<std::string>{"CHIPS_1", "CHIPS_2"}));
    EXPECT_TRUE(Tiles("gems").empty());
    // Tiles would also be empty if the layout were missing; this line needs the layout to exist
    // and to hold nothing.
    EXPECT_FALSE(shop.LayoutOf("gems")->Items().size());
    EXPECT_EQ(pictures(), 1) << "each set-up replaces the pictures of the one before";
    RunFor(0.5);
    EXPECT_EQ(record.Tap(TileOf("CHIPS_1")), "onSelectedItem(CHIPS_1,1000 Chips,30 Gems)");
}

TEST_F(Shop, ARefreshDuringATabsLoadingWaitStillShowsTheTab) {
    option.shopCategories = ShopSettings::GetAllShopCategories();
    ShopScreenController::Open(option);
    // Stops as soon as there is a layout, while the loading panel is still up. It is an ASSERT
    // because the next line dereferences Current.
    ASSERT_TRUE(
        RunUntil([] { return ShopScreenController::Current && ShopScreenController::Current->CurrentLayout(); }));
    ShopScreenController& shop = *ShopScreenController::Current;
    EXPECT_TRUE(Shown(shop.Item("[Loading]")));
    RunFor(0.5);
    // The refresh comes 0.5 s into the wait. At 0.5 + 0.8 = 1.3 s a wait that had not restarted
    // would be over, yet the panel still shows; 0.5 s later, 1.3 s after the refresh, it is gone.
    Catalogue({Offer("GEMS_BUNDLE_FLASH", {"bundle"}, Currency::GEMS, 60)});
    RunFor(0.8);
    EXPECT_TRUE(Shown(shop.Item("[Loading]"))) << "the wait starts over";
    RunFor(0.5);
    EXPECT_FALSE(Shown(shop.Item("[Loading]")));
    EXPECT_TRUE(Shown(shop.CurrentLayout()->GetNode()));
}

TEST_F(Shop, OpeningAgainBuildsAfreshAndABrokenCategoryIsLeftOut) {
    Open();
    EXPECT_EQ(Layouts(), 5);
    // The button and the tile are the ones to be found, but the layout's key leads nowhere, so the
    // failure comes from the layout alone.
    option.shopCategories.push_back(
        {"Broken", "gems_again", {"Shop Tab Gems"}, {"No Such Layout"}, {"Shop Item Tile"}});
    // Announced before the opening that raises it.
    ExpectError("layout template of the category Broken failed to load");
    ShopScreenController& shop = Open("gems");
    Step();
    EXPECT_EQ(Layouts(), 5) << "no copy of the first build stays";
    EXPECT_FALSE(shop.LayoutOf("gems_again"));
    EXPECT_EQ(shop.SelectedCategory()->categoryTag, "gems");
    Catalogue({Offer("CHIPS_3", {"chips"}, Currency::GEMS, 5)});
    EXPECT_EQ(Tiles("chips"), std::vector<std::string>{"CHIPS_3"}) << "the refresh goes past the broken category";
}

TEST_F(Shop, AShopGoneBeforeItsTemplatesHaveLoadedHearsNothingOfThem) {
    option.shopCategories = ShopSettings::GetAllShopCategories();
    ShopScreenController::Open(option);
    ASSERT_TRUE(RunUntil([] { return ShopScreenController::Current && ShopScreenController::Current->Started(); }));
    // The parent is fetched while the screen exists, since Current is null after the close and a
    // late layout would have to be looked for there.
    const Ref<Node> root = ShopScreenController::Current->GetNode()->Parent();
    ShopScreenController::Current->Close(true);
    // Gives loads that were still under way time to finish and, if they were going to, to build
    // something.
    RunFor(2);
    EXPECT_FALSE(ShopScreenController::Current);
    int layouts = 0;
    // The parent may itself be gone by now; an empty list then leaves the count at 0.
    for (const Ref<Node>& node : root ? root->Children() : std::vector<Ref<Node>>{})
        layouts += static_cast<bool>(node->GetComponentInChildren<BaseShopLayout>(true));
    EXPECT_EQ(layouts, 0);
}

TEST_F(Shop, WithoutCategoriesTheShopCloses) {
    // A fresh option is passed directly, because the fixture's helper would fill in the
    // categories.
    ShopScreenController::Open(ShopScreenOption{});
    RunFor(1);
    EXPECT_FALSE(ShopScreenController::Current);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
