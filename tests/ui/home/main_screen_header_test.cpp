/*
 * Opens the main menu's header for players in different states and checks its rank reminder,
 * balances, energy details, connection mark and buttons. Each test fills in the player and the
 * configuration first, logs in and then opens the header, so its first frame already has the
 * values to show. Parts that appear or fade with time are awaited or given a set time, while a
 * disconnect is made visible by asking for a ping update directly.
 */
#include "ui/home/main_screen_header.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/home/home_screen_test.h"
#include "ui/home/resource_label.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, TheTopRankIsRemindedOfItsWeeklyMatchesForFifteenSeconds) {
    auto ranks = std::make_unique<PlayerRankName>();
    ranks->objName = "Test Ranks";
    ranks->RankNames = {{1, "Bronze I"}, {20, "IMMORTAL I"}};
    // The catalog takes over the table, and the reference is kept so that the table can be
    // destroyed at the end and not stay behind for other tests.
    const Ref<Asset> table = Catalog::Adopt(std::move(ranks));
    config->configRank = std::make_shared<model::ConfigRank>();
    config->configRank->configImmortalWeeklyMatches = 10;
    // Three cases against a weekly goal of 10: the top rank with 7 played still owes 10 - 7 = 3
    // and is reminded, with 10 played it owes none, and the low rank is not reminded even with
    // none played.
    for (const auto& [rank, played, shown] : {std::tuple{20, 7, true}, {20, 10, false}, {1, 0, false}}) {
        player->playerRank = rank;
        player->playerImmortalWeeklyMatches = played;
        LogIn();
        MainScreenHeaderController::Open();
        ASSERT_TRUE(RunUntil(
            [] { return MainScreenHeaderController::Current && MainScreenHeaderController::Current->Started(); }));
        const auto header = MainScreenHeaderController::Current;
        EXPECT_EQ(header->Item("[Immortal Match Prompt]")->ActiveSelf(), shown) << rank << " " << played;
        if (shown) {
            EXPECT_EQ(header->Item("[Immortal Match Prompt Text]")->GetComponent<Text>()->GetText(),
                      Localizable::Localize("header.immortal.prompt.label", {{"remaining", "3"}}));
            // One second more than the prompt's fifteen. The test then reads the alpha, as the
            // bubble fades out.
            RunFor(16);
            EXPECT_LT(header->Item("[Immortal Match Prompt]")->GetComponent<CanvasGroup>()->Alpha(), 0.1f)
                << "the bubble closes itself";
        }
        // Two frames follow the close so that the next pass does not find this header still in
        // Current and take it for the new one.
        header->Close(true);
        Step(2);
    }
    Catalog::Destroy(table);
}

TEST_F(HomeScreens, TheHeaderFollowsTheBalancesAndMarksALostConnection) {
    player->playerChips = 1234567;
    player->playerStamina = 19;
    player->playerStaminaCapacity = 20;
    LogIn();
    MainScreenHeaderController::Open();
    ASSERT_TRUE(
        RunUntil([] { return MainScreenHeaderController::Current && MainScreenHeaderController::Current->Started(); }));
    const auto header = MainScreenHeaderController::Current;
    // Two lookups are needed: the balance's node is found in the header, and its "[Label]" then
    // through the balance's own controller.
    const auto text = [&header](std::string_view balance) {
        return header->Item(balance)
            ->GetComponent<PlayerResourceLabelViewController>()
            ->Item("[Label]")
            ->GetComponent<Text>()
            ->GetText();
    };
    // Read before any more time passes and again two seconds later. A count up from 0 would fail
    // the first check, and a drift away from the balance the second.
    EXPECT_EQ(text("[Chip Balance]"), "1,234,567") << "shown from the first frame, not counted up from 0";
    RunFor(2);
    EXPECT_EQ(text("[Chip Balance]"), "1,234,567");
    EXPECT_EQ(text("[Energy Balance]"), "19/20");
    EXPECT_TRUE(header->Item("[Energy Balance]")->GetComponent<Selectable>()->Interactable()) << "energy is not full";
    EXPECT_FALSE(header->Item("[Network Indicator]")->ActiveSelf());

    EXPECT_FALSE(FindChild(header->Item("[Energy Balance]"), "[Energy Bonus]")->ActiveSelf());

    GameSocket::Current->Disconnect();
    // Called directly, so the indicator is checked at once, without waiting for the header to
    // refresh by itself.
    header->UpdatePing();
    EXPECT_TRUE(header->Item("[Network Indicator]")->ActiveSelf());
}

TEST_F(HomeScreens, EnergyAboveItsMaximumSaysItIsABonus) {
    player->playerStamina = 25;
    player->playerStaminaCapacity = 20;
    LogIn();
    MainScreenHeaderController::Open();
    ASSERT_TRUE(
        RunUntil([] { return MainScreenHeaderController::Current && MainScreenHeaderController::Current->Started(); }));
    const Ref<Node> bonus = FindChild(MainScreenHeaderController::Current->Item("[Energy Balance]"), "[Energy Bonus]");
    // The bonus may appear some frames after the header has started, hence the wait. With 25 of 20
    // it must show, while the test above expects it hidden at 19 of 20.
    ASSERT_TRUE(RunUntil([&bonus] { return bonus->ActiveSelf(); }));
    EXPECT_EQ(TextOf(bonus->Child(0)), Localizable::Localize("header.energy.bonus"));
}

TEST_F(HomeScreens, TheEnergyRefillShowsItsLayoutsTextUntilItsCountdownWritesAWholeSecond) {
    player->playerStamina = 19;
    player->playerStaminaCapacity = 20;
    config->configCurrency->configStaminaRegenDuration = 300'000;
    // Places the last refill three seconds before the start time, so that the next one is partly
    // counted down. The assertion after login stops the test early if no refill is running, since
    // the label would then have nothing to count.
    player->playerLastStaminaRegen = DateTime::FromUnixMilliseconds(kStartMilliseconds - 3'000);
    LogIn();
    ASSERT_GT(GameClient::CurrentPlayer()->SecondsUntilNextStaminaRegen(), 1) << "a refill is under way";
    MainScreenHeaderController::Open();
    ASSERT_TRUE(
        RunUntil([] { return MainScreenHeaderController::Current && MainScreenHeaderController::Current->Started(); }));
    const Ref<Node> group =
        FindChild(MainScreenHeaderController::Current->Item("[Energy Balance]"), "[Energy Regen Group]");
    const Ref<Node> label = FindChild(group, "[Energy Regen Label]");
    ASSERT_TRUE(RunUntil([&group] { return group->ActiveSelf(); }));
    Step();
    EXPECT_EQ(TextOf(label), "-:--") << "the countdown writes nothing at its first frame: the layout's text shows";
    RunFor(1.5);
    // The exact time depends on how many frames have run, so the test asks only that the
    // placeholder is gone and that the new text has a colon.
    EXPECT_NE(TextOf(label), "-:--");
    EXPECT_NE(TextOf(label).find(':'), std::string::npos) << TextOf(label);
}

TEST_F(HomeScreens, EachHeaderButtonSendsItsOwnEventThroughItsRow) {
    // Energy is kept one below its capacity because its balance can be pressed while it is not
    // full, and the last tap of the loop relies on that.
    player->playerStamina = 19;
    player->playerStaminaCapacity = 20;
    LogIn();
    TestFlow flow(
        "OpenMainScreenHeader: { mailboxSelected: MAIL, newsSelected: NEWS, settingSelected: SETTINGS, avatarSelected: "
        "AVATAR, addChipsSelected: CHIPS, addGemsSelected: GEMS, addStaminaSelected: STAMINA }");
    const auto header = AwaitScreen<MainScreenHeaderController>();
    TapRecord record;
    // Every button has its own event name, so two swapped connections fail. Only the first pair
    // spells out its type; the others take theirs from it.
    for (const auto& [child, sent] : {std::pair{"[Mail Btn]", "event MAIL"},
                                      {"[News Btn]", "event NEWS"},
                                      {"[Settings Btn]", "event SETTINGS"},
                                      {"[Player Avatar]", "event AVATAR"},
                                      {"[Chip Balance]", "event CHIPS"},
                                      {"[Gem Balance]", "event GEMS"},
                                      {"[Energy Balance]", "event STAMINA"}})
        EXPECT_EQ(record.Tap(header->Item(child)), sent) << child;
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
