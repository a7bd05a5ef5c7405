/*
 * Opens the boost picker, the lobby list, the main screen, its header and the paged info screen on
 * a made-up configuration, and checks what they show and report. Tests that need another player or
 * configuration change them before logging in, then open a screen and step until its controller's
 * Current has started or its callback has run. Choices come back through callbacks that write to
 * the fixture or to a local of the test. Opening a screen that is still open hands the new option
 * to the same controller.
 */
#include "client/player_rank_name.h"
#include "core/model/countdown.h"
#include "core/model/event.h"
#include "core/model/game_config.h"
#include "platform/animation/register.h"
#include "platform/audio/register.h"
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/device/preferences.h"
#include "platform/render/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/register.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "platform/widgets/widget.h"
#include "support/client/client_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/home_widgets.h"
#include "ui/home/info_screens.h"
#include "ui/home/lobby_screens.h"
#include "ui/home/main_screen.h"
#include "ui/home/register.h"
#include "ui/social/avatar/register.h"
#include "ui/social/profile/profile_screens.h"

namespace Vantrel::Kestova::UI {
namespace {

using model::Lobby;
constexpr int64_t kHour = 3'600'000;

// Sets up four lobbies, three normal and one tournament. NORMAL_4P 3 has no prices, and the
// tournament has a second price list for the rush before it closes.
class HomeScreens : public ClientTest {
protected:
    HomeScreens() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAudio, RegisterAnimation, RegisterAssets,
                               RegisterScreenFramework, RegisterLocalisation, RegisterSound, RegisterEffects,
                               RegisterAvatar, RegisterHomeWidgets, RegisterProfileWidgets})
            add(Registry::Current());
        config->configLobby = std::make_shared<model::ConfigLobby>();
        config->configLobby->configLobbyMap = OrderedMap<std::string, WireMap<int, std::shared_ptr<Lobby>>>{};
        AddLobby("NORMAL_4P", 2, {{30, 0}, {60, 2}, {100, 5}});
        AddLobby("NORMAL_3P", 2, {{30, 0}, {60, 2}, {100, 5}});
        AddLobby("NORMAL_4P", 3, {});
        auto& tournament = AddLobby("TOURNAMENT_BOMB", 1, {{30, 2}, {60, 4}});
        tournament.lobbyEventType = "TOURNAMENT_BOMB";
        // These prices replace the list above while the rush is on: 30 for 1 gem, 150 for 8.
        tournament.lobbyFrenzyChipBoostGemCosts = OrderedMap<int, int64_t>{{30, 1}, {150, 8}};
        tournament.lobbyFrenzyMillisBeforeClose = 3 * kHour;
        // Ongoing from 10:00 to 14:00 on the test's day, whose clock starts at 12:00.
        auto event = std::make_shared<model::Event>();
        event->eventType = "TOURNAMENT_BOMB";
        event->eventDates = std::make_shared<model::MultiCountdown>();
        event->eventDates->countdowns = {std::make_shared<model::Countdown>(
            DateTime::FromUnixMilliseconds(kStartMilliseconds - 2 * kHour), model::Countdown::DurationType::HOURS, 4,
            model::Countdown::RecurType::NONE, 1, 1)};
        config->configEvent->configEvents["TOURNAMENT_BOMB"] = event;
        player->playerOverallMatchStats->matchesPlayed = 3;
        (void)Catalog::Get<Asset>("Resource Icons");
        (void)Catalog::Get<Asset>("Lobby Display Stone");
    }

    // Stores the lobby by type and number, so a second call with the same pair overwrites the
    // first. prices maps a boost to its cost in gems; with an empty map the picker has only "no
    // boost" to offer.
    Lobby& AddLobby(const std::string& type, int number, OrderedMap<int, int64_t> prices) {
        auto lobby = std::make_shared<Lobby>();
        lobby->lobbyType = ParseEnum<Lobby::LobbyType>(type);
        lobby->lobbyNum = number;
        lobby->lobbyDisplayID = "Stone";
        lobby->lobbyChipBoostGemCosts = std::move(prices);
        auto& lobbies = config->configLobby->configLobbyMap[type];
        if (lobbies.IsNull()) lobbies = OrderedMap<int, std::shared_ptr<Lobby>>{};
        lobbies[number] = lobby;
        return *lobby;
    }

    /// Opens the picker, and steps until it has set itself up.
    Ref<ChipBoostScreenController> Open(const std::string& type, int number) {
        ChipBoostScreenOption option{.lobbyId = number, .lobbyType = type};
        option.onSelected = [this](int64_t gems, int boost) { reported = {gems, boost}; };
        ChipBoostScreenController::Open(option);
        EXPECT_TRUE(RunUntil(
            [] { return ChipBoostScreenController::Current && ChipBoostScreenController::Current->Started(); }));
        Step(2);
        return ChipBoostScreenController::Current;
    }
    /// The buttons in order, as "template name:on" or "template name:off", with "/disabled" for one that cannot be
    /// chosen.
    static std::string Buttons(const Ref<ChipBoostScreenController>& screen) {
        std::string shown;
        for (const Ref<Node>& button : screen->Item("[Chip Boosts]")->Children()) {
            std::string name = button->Name().substr(1, button->Name().find(']') - 1);
            const auto toggle = button->GetComponent<Toggle>();
            shown += (shown.empty() ? "" : " ") + name + (toggle && toggle->IsOn() ? ":on" : ":off");
            if (toggle && !toggle->Interactable()) shown += "/disabled";
        }
        return shown;
    }

    // -1 in both stands for no report, as 0 gems and 0 boost is a real choice.
    std::pair<int64_t, int> reported{-1, -1};
};

TEST_F(HomeScreens, TheLastStartedChoiceComesBackForTheSameLobbyOnly) {
    LogIn();
    auto screen = Open("NORMAL_4P", 2);
    // Prices of 0, 2 and 5 gems give one free button and two gem buttons, after the one for no
    // boost, which is on at first.
    EXPECT_EQ(Buttons(screen), "No Boost Btn:on Free Boost Btn:off Gem Boost Btn:off Gem Boost Btn:off");
    // Child 2 is the boost of 60 for 2 gems: child 0 is no boost and child 1 the free 30.
    screen->Item("[Chip Boosts]")->Child(2)->GetComponent<Toggle>()->SetIsOn(true);
    screen->StartBtnClicked();
    EXPECT_EQ(reported, (std::pair<int64_t, int>{2, 60}));
    screen->Close(true);
    Step(2);

    screen = Open("NORMAL_4P", 2);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:off Free Boost Btn:off Gem Boost Btn:on Gem Boost Btn:off");
    EXPECT_EQ(screen->SelectedChipBoostIndex(), 2);
    screen->Close(true);
    Step(2);
    // Number 2 exists in both types, so this picker proves that the choice is remembered by type
    // as well as by number.
    screen = Open("NORMAL_3P", 2);
    EXPECT_EQ(screen->SelectedChipBoost(), 0);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:on Free Boost Btn:off Gem Boost Btn:off Gem Boost Btn:off");
}

TEST_F(HomeScreens, ATokenPaysForTheLargestBoostAndTheOthersCannotBeChosen) {
    player->playerChipBoostToken = 2;
    LogIn();
    const auto screen = Open("NORMAL_4P", 2);
    // With a token the largest boost, 100, is chosen at once and the rest are locked.
    EXPECT_EQ(Buttons(screen),
              "No Boost Btn:off/disabled Free Boost Btn:off/disabled Gem Boost Btn:off/disabled Max Boost Btn:on");
    screen->StartBtnClicked();
    // The configured price is 5 gems, and the token brings it to 0.
    EXPECT_EQ(reported, (std::pair<int64_t, int>{0, 100}));
}

TEST_F(HomeScreens, ATokenWithNoPricesLeavesOnlyNoBoost) {
    player->playerChipBoostToken = 1;
    LogIn();
    // Lobby 3 has an empty price list, so there is no largest boost for the token to pay for.
    const auto screen = Open("NORMAL_4P", 3);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:on");
    screen->StartBtnClicked();
    EXPECT_EQ(reported, (std::pair<int64_t, int>{0, 0}));
}

TEST_F(HomeScreens, ALobbyThatTheConfigurationLacksOffersNoBoost) {
    LogIn();
    const auto screen = Open("NORMAL_3P", 9);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:on");
}

TEST_F(HomeScreens, NearTheCloseTheRushPricesAndCountdownShow) {
    player->playerChipBoostToken = 1;
    LogIn();
    const auto screen = Open("TOURNAMENT_BOMB", 1);
    EXPECT_TRUE(screen->Item("[Winboost Rush]")->ActiveSelf());
    // The rush prices are in force, so the largest boost is 150 and not the 60 of the normal list;
    // the token picks it and locks the others.
    EXPECT_EQ(Buttons(screen), "No Boost Btn:off/disabled Gem Boost Btn:off/disabled Max Win Boost Rush Btn:on");
    // Two hours are left at 12:00, less the moments since, so the text begins at 01:59 or a little
    // below; only "01:5" is compared.
    EXPECT_EQ(screen->Item("[Timer]")->GetComponent<Text>()->GetText().substr(0, 4), "01:5");
    // Switching the boost off and on makes the toggle report again, and the token's price of 0 has
    // to survive that.
    screen->Item("[Chip Boosts]")->Child(2)->GetComponent<Toggle>()->SetIsOn(false);
    screen->Item("[Chip Boosts]")->Child(2)->GetComponent<Toggle>()->SetIsOn(true);
    screen->StartBtnClicked();
    EXPECT_EQ(reported, (std::pair<int64_t, int>{0, 150})) << "a token boost costs no gems, whatever its label";
}

TEST_F(HomeScreens, APendingRushClosesOnlyItsOwnLobbysPickerAndCountsWholeFrames) {
    // The rush now starts at 13:00, an hour after the clock's 12:00, so it is still pending when
    // the picker opens.
    config->configLobby->configLobbyMap["TOURNAMENT_BOMB"][1]->lobbyFrenzyMillisBeforeClose = kHour;
    LogIn();
    auto screen = Open("TOURNAMENT_BOMB", 1);
    const int64_t before = screen->DurationToFrenzyStart();
    EXPECT_GT(before, 0);
    RunFor(1, 1.0 / 60);
    // One second in frames of 1/60 s must take 1000 ms off, within 20. Counting each frame of
    // 16.67 ms as 16 would lose about 40 and fail.
    EXPECT_NEAR(static_cast<double>(before - screen->DurationToFrenzyStart()), 1000, 20);

    screen->Initialize({.lobbyId = 2, .lobbyType = "NORMAL_4P"});
    // The picker now has a lobby without an event; -1 means that no rush applies.
    EXPECT_EQ(screen->DurationToFrenzyStart(), -1);
    EXPECT_EQ(screen->DurationToFrenzyEnd(), -1);
    // Moves the clock past 13:00, where the rush of the earlier lobby begins. A countdown left
    // from it would close this picker.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 2 * kHour);
    RunFor(1);
    EXPECT_TRUE(ChipBoostScreenController::Current && !ChipBoostScreenController::Current->Closing());
}

/// The lobby list: the names of its cards, in order, each with "/off" when it cannot be entered.
std::string Cards() {
    std::string shown;
    for (const auto& card : LobbyScreenController::Current->Lobbies()) {
        shown += (shown.empty() ? "" : " ") + card->LobbyType() + ":" + std::to_string(card->LobbyId());
        if (!card->GetNode()->GetComponent<Selectable>()->Interactable()) shown += "/off";
    }
    return shown;
}

TEST_F(HomeScreens, AFourPlayerListAlsoShowsTheTileSwapLobbiesUnderTheTitleAskedFor) {
    auto range = std::make_shared<model::NumberRange<int64_t>>();
    // The player does not meet this range, so the card below ends in "/off", while the lobbies
    // without one can be entered.
    range->min = 20000;
    range->max = -1;
    AddLobby("TILESWAP_4P", 1, {}).lobbyChipRequirements = range;
    AddLobby("TILESWAP_3P", 1, {});
    LogIn();
    std::vector<std::pair<std::string, int>> chosen;
    LobbyScreenOption option{.lobbyType = "TILESWAP_4P"};
    option.onSelected = [&chosen](const std::string& type, int id) { chosen.emplace_back(type, id); };
    LobbyScreenController::Open(option);
    ASSERT_TRUE(RunUntil([] { return LobbyScreenController::Current && LobbyScreenController::Current->Started(); }));
    Step(2);
    // Asking for TILESWAP_4P lists the normal four-player lobbies first and the tile-swap one
    // after them; only the title tells which type was asked for.
    EXPECT_EQ(Cards(), "NORMAL_4P:2 NORMAL_4P:3 TILESWAP_4P:1/off");
    const auto title = [] {
        return LobbyScreenController::Current->Item("[Game Mode Title]")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(title(), Localizable::Localize("lobby.lobbytype.tileswap_4p"));

    option.lobbyType = "TILESWAP_3P";
    // Opened over the list that is still there, so both the cards and the title have to be
    // replaced in place.
    LobbyScreenController::Open(option);
    Step(2);
    EXPECT_EQ(Cards(), "NORMAL_3P:2") << "a three-player list gets no tile-swap lobbies";
    EXPECT_EQ(title(), Localizable::Localize("lobby.lobbytype.tileswap_3p")) << "the title follows the new type";

    // The click reports the card's own type, NORMAL_3P, and not the TILESWAP_3P that the list was
    // opened with.
    LobbyScreenController::Current->Lobbies()[0]->GetNode()->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>>{{"NORMAL_3P", 2}}));
}

TEST_F(HomeScreens, ARememberedLobbyIsChosenAtOnce) {
    Preferences::SetInt("lobby.lobbyId", 3);
    LogIn();
    std::vector<int> chosen;
    LobbyScreenOption option{.lobbyType = "NORMAL_4P"};
    option.onSelected = [&chosen](const std::string&, int id) { chosen.push_back(id); };
    LobbyScreenController::Open(option);
    // Waits for the callback and not for the screen, as the choice is made without a click.
    ASSERT_TRUE(RunUntil([&chosen] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<int>{3});
}

TEST_F(HomeScreens, NewPlayersSeeTheFourPlayerTablesFirstAndOthersTheConfiguredOrder) {
    // Level 2 still counts as new and 3 no longer does, so the pair holds the limit from both
    // sides.
    for (const int level : {2, 3}) {
        player->playerLevel = level;
        LogIn();
        std::vector<std::string> chosen;
        MainScreenOption option;
        option.onGameModeSelected = [&chosen](const std::string& type) { chosen.push_back(type); };
        MainScreenController::Open(option);
        ASSERT_TRUE(RunUntil([] { return MainScreenController::Current && MainScreenController::Current->Started(); }));
        Step(3);
        const Ref<Node> modes = MainScreenController::Current->Item("[Player Modes]");
        EXPECT_EQ(modes->Child(0)->Name(), level == 2 ? "[4P Mode]" : "[3P Mode]") << level;
        // Once in order the buttons stay put, and nothing needs arranging again.
        const uint64_t arranged = Node::ArrangementCount();
        // Ten idle steps must leave the count as it is; a sort that moved the buttons each frame
        // would raise it.
        Step(10);
        EXPECT_EQ(Node::ArrangementCount(), arranged) << level;
        TestFlow lookup(
            "[GetMainScreenLobbyButton: { lobbyName: '[3P Mode]', result: $found },"
            " GetMainScreenLobbyButton: { lobbyName: '3P Mode', result: $missing }]",
            "found: node, missing: node");
        EXPECT_EQ(lookup.Get<Ref<Node>>("found"), modes->Child(level == 2 ? 1 : 0));
        EXPECT_FALSE(lookup.Get<Ref<Node>>("missing"));
        modes->Child(0)->GetComponent<Button>()->onClick.Raise();
        EXPECT_EQ(chosen, std::vector<std::string>{level == 2 ? "NORMAL_4P" : "NORMAL_3P"});
        // Closed before the next round, whose wait would otherwise be met at once by this round's
        // screen.
        MainScreenController::Current->Close(true);
        Step(2);
    }
}

TEST_F(HomeScreens, PagedInfoClosesAfterItsLastPageAndReopeningStartsOver) {
    int closed = 0;
    GenericInfoScreenOption option;
    option.onClose = [&closed] { ++closed; };
    GenericInfoScreenController::Open(option);
    ASSERT_TRUE(RunUntil(
        [] { return GenericInfoScreenController::Current && GenericInfoScreenController::Current->Started(); }));
    const auto screen = GenericInfoScreenController::Current;
    // Goes to page 1, so that the reset by the second Open can be seen.
    screen->Next();
    GenericInfoScreenController::Open(option);
    EXPECT_EQ(screen->CurrentPage(), 0);
    // Two steps from page 0 reach page 2, the last; the third closes the screen.
    screen->Next();
    screen->Next();
    EXPECT_FALSE(screen->Closing());
    EXPECT_TRUE(screen->Item("[Content]")->Child(2)->ActiveSelf());
    screen->Next();
    EXPECT_TRUE(screen->Closing());
    RunFor(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(HomeScreens, TheTopRankIsRemindedOfItsWeeklyMatchesForFifteenSeconds) {
    auto ranks = std::make_unique<PlayerRankName>();
    ranks->objName = "Test Ranks";
    ranks->RankNames = {{1, "Bronze I"}, {20, "IMMORTAL I"}};
    const Ref<Asset> table = Catalog::Adopt(std::move(ranks));
    config->configRank = std::make_shared<model::ConfigRank>();
    config->configRank->configImmortalWeeklyMatches = 10;
    // Played 7 of 10 leaves 3 to go, which is the number in the text. Ten played leaves nothing,
    // and rank 1 is not the top one, so neither gets the prompt.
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
            // One second more than the bubble's fifteen, which leaves time for it to fade; the
            // check is on its alpha.
            RunFor(16);
            EXPECT_LT(header->Item("[Immortal Match Prompt]")->GetComponent<CanvasGroup>()->Alpha(), 0.1f)
                << "the bubble closes itself";
        }
        header->Close(true);
        Step(2);
    }
    // The table was handed to the catalog by Adopt, so it is taken out again and later tests do
    // not find it.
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
    const auto text = [&header](std::string_view balance) {
        return header->Item(balance)
            ->GetComponent<PlayerResourceLabelViewController>()
            ->Item("[Label]")
            ->GetComponent<Text>()
            ->GetText();
    };
    EXPECT_EQ(text("[Chip Balance]"), "1,234,567") << "shown from the first frame, not counted up from 0";
    RunFor(2);
    EXPECT_EQ(text("[Chip Balance]"), "1,234,567");
    EXPECT_EQ(text("[Energy Balance]"), "19/20");
    // 19 of 20 leaves room for one more, so the energy button stays open to a tap.
    EXPECT_TRUE(header->Item("[Energy Balance]")->GetComponent<Selectable>()->Interactable()) << "energy is not full";
    EXPECT_FALSE(header->Item("[Network Indicator]")->ActiveSelf());

    GameSocket::Current->Disconnect();
    // Called directly, so the test need not wait for the header to notice the loss itself.
    header->UpdatePing();
    EXPECT_TRUE(header->Item("[Network Indicator]")->ActiveSelf());
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
