/*
 * Drives the chip boost picker and the lobby list through opening, choosing and closing, and
 * checks what they show, report and remember. A test first changes the player, the configuration
 * or the preferences, then logs in, and only then opens a screen. Choices come back through the
 * option's callbacks, and the remembered boost and lobby are what link one opening to the next.
 * Screens are reached through their static Current, so a test waits until the screen has started
 * before it reads it.
 */
#include "client/chip_boost.h"
#include "platform/base/time.h"
#include "platform/device/preferences.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/text.h"
#include "support/client/tap_record.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/home_screen_test.h"
#include "ui/home/lobby_info.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, TheLastStartedChoiceComesBackForTheSameLobbyOnly) {
    LogIn();
    auto screen = Open("NORMAL_4P", 2);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:on Free Boost Btn:off Gem Boost Btn:off Gem Boost Btn:off");
    screen->Item("[Chip Boosts]")->Child(2)->GetComponent<Toggle>()->SetIsOn(true);
    screen->StartBtnClicked();
    // The pair holds the price in gems first and the boost second: 2 gems for a boost of 60.
    EXPECT_EQ(reported, (std::pair<int64_t, int>{2, 60}));
    screen->Close(true);
    Step(2);

    screen = Open("NORMAL_4P", 2);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:off Free Boost Btn:off Gem Boost Btn:on Gem Boost Btn:off");
    // The index is the toggle's place in the list, whereas SelectedChipBoost below is the boost
    // itself, where 0 means no boost.
    EXPECT_EQ(screen->SelectedChipBoostIndex(), 2);
    screen->Close(true);
    Step(2);
    screen = Open("NORMAL_3P", 2);
    EXPECT_EQ(screen->SelectedChipBoost(), 0);
    EXPECT_EQ(Buttons(screen), "No Boost Btn:on Free Boost Btn:off Gem Boost Btn:off Gem Boost Btn:off");
}

TEST_F(HomeScreens, ATappedBoostIsReportedAndComesBackInItsLobbyButNotInAnotherOfItsType) {
    // Lobby 4 has the same type as lobby 2 and also offers a boost of 60 for 2 gems, so only the
    // lobby's id can tell the two apart. Here the boost comes first and its price second, the
    // reverse of what onSelected reports.
    AddLobby("NORMAL_4P", 4, {{30, 0}, {60, 2}, {100, 5}});
    LogIn();
    TapRecord record;
    // Watched keys join the text that Tap returns when a tap changes them. That is why the first
    // start lists both keys and the repeated one, which stores the same values, lists none.
    record.Watch(std::string(RememberedChipBoost::kSavedBoost));
    record.Watch(std::string(RememberedChipBoost::kCachedLobbyId));
    const auto open = [&record](int lobby) {
        ChipBoostScreenOption option{.lobbyId = lobby, .lobbyType = "NORMAL_4P"};
        option.onSelected = record.Note<int64_t, int>("onSelected");
        ChipBoostScreenController::Open(option);
        return AwaitScreen<ChipBoostScreenController>();
    };
    const auto close = [](const Ref<ChipBoostScreenController>& screen) {
        screen->Close(true);
        Step(2);
    };

    auto screen = open(2);
    // Picking a toggle alone reports and stores nothing; the choice counts only once the start
    // button is tapped.
    EXPECT_EQ(record.Tap(screen->Item("[Chip Boosts]")->Child(2)), "");
    EXPECT_EQ(record.Tap(screen->Item("[Start Btn]")),
              "onSelected(2,60) chipBoost.selected.chipBoost=60 lobby.cached.lobbyId=2");
    close(screen);
    screen = open(2);
    EXPECT_EQ(record.Tap(screen->Item("[Start Btn]")), "onSelected(2,60)") << "the choice comes back in its lobby";
    close(screen);
    screen = open(4);
    EXPECT_EQ(record.Tap(screen->Item("[Start Btn]")),
              "onSelected(0,0) chipBoost.selected.chipBoost=0 lobby.cached.lobbyId=4")
        << "another lobby of the type starts with no boost";
}

TEST_F(HomeScreens, ATokenPaysForTheLargestBoostAndTheOthersCannotBeChosen) {
    // A token turns the largest boost on by itself and disables the rest, and the start reports a
    // price of 0 with the boost of 100.
    player->playerChipBoostToken = 2;
    LogIn();
    const auto screen = Open("NORMAL_4P", 2);
    EXPECT_EQ(Buttons(screen),
              "No Boost Btn:off/disabled Free Boost Btn:off/disabled Gem Boost Btn:off/disabled Max Boost Btn:on");
    screen->StartBtnClicked();
    EXPECT_EQ(reported, (std::pair<int64_t, int>{0, 100}));
}

TEST_F(HomeScreens, ATokenWithNoPricesLeavesOnlyNoBoost) {
    player->playerChipBoostToken = 1;
    LogIn();
    const auto screen = Open("NORMAL_4P", 3);
    // With no prices there is no largest boost for the token to pay for. No Boost is then the sole
    // button and, unlike in the test above, it stays enabled.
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
    EXPECT_EQ(Buttons(screen), "No Boost Btn:off/disabled Gem Boost Btn:off/disabled Max Win Boost Rush Btn:on");
    // Compares four characters only, leaving out the last digit, which moves as frames pass.
    EXPECT_EQ(screen->Item("[Timer]")->GetComponent<Text>()->GetText().substr(0, 4), "01:5");
    // The toggle is already on, so it is turned off and on again to make the selection run once
    // more. The price must still be 0 after a choice made by hand.
    screen->Item("[Chip Boosts]")->Child(2)->GetComponent<Toggle>()->SetIsOn(false);
    screen->Item("[Chip Boosts]")->Child(2)->GetComponent<Toggle>()->SetIsOn(true);
    screen->StartBtnClicked();
    EXPECT_EQ(reported, (std::pair<int64_t, int>{0, 150})) << "a token boost costs no gems, whatever its label";
}

TEST_F(HomeScreens, APendingRushClosesOnlyItsOwnLobbysPickerAndCountsWholeFrames) {
    // Widens the rush to an hour before the lobby's close. It has to be set before the picker
    // opens, and the check below makes sure that the start still lies ahead.
    config->configLobby->configLobbyMap["TOURNAMENT_BOMB"][1]->lobbyFrenzyMillisBeforeClose = kHour;
    LogIn();
    auto screen = Open("TOURNAMENT_BOMB", 1);
    const int64_t before = screen->DurationToFrenzyStart();
    EXPECT_GT(before, 0);
    RunFor(1, 1.0 / 60);
    // Guards against losing part of a millisecond on each frame. A frame of 1/60 second is 16.67
    // ms; cut to 16, sixty frames would count 960 ms, 40 short and outside the tolerance of 20.
    EXPECT_NEAR(static_cast<double>(before - screen->DurationToFrenzyStart()), 1000, 20);

    // The same open picker is given a lobby without a rush. Both durations must become -1, or the
    // first lobby's timer would go on running and close this one.
    screen->Initialize({.lobbyId = 2, .lobbyType = "NORMAL_4P"});
    EXPECT_EQ(screen->DurationToFrenzyStart(), -1);
    EXPECT_EQ(screen->DurationToFrenzyEnd(), -1);
    // Skips two hours while lobby 2 is in the picker, which must remain open.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 2 * kHour);
    RunFor(1);
    EXPECT_TRUE(ChipBoostScreenController::Current && !ChipBoostScreenController::Current->Closing());
}

/// The lobby list: the names of its cards, in order, each with "/off" when it cannot be entered.
std::string Cards() {
    // Reads Current without a check, so the list must be open before this is called.
    std::string shown;
    for (const auto& card : LobbyScreenController::Current->Lobbies()) {
        shown += (shown.empty() ? "" : " ") + card->LobbyType() + ":" + std::to_string(card->LobbyId());
        if (!card->GetNode()->GetComponent<Selectable>()->Interactable()) shown += "/off";
    }
    return shown;
}

TEST_F(HomeScreens, AFourPlayerListAlsoShowsTheTileSwapLobbiesUnderTheTitleAskedFor) {
    auto range = std::make_shared<model::NumberRange<int64_t>>();
    range->min = 20000;
    range->max = -1;
    // The range goes on the four-player tile-swap lobby, whose card is later expected with "/off".
    // TILESWAP_3P is added so that its absence from the three-player list proves something.
    AddLobby("TILESWAP_4P", 1, {}).lobbyChipRequirements = range;
    AddLobby("TILESWAP_3P", 1, {});
    LogIn();
    std::vector<std::pair<std::string, int>> chosen;
    LobbyScreenOption option{.lobbyType = "TILESWAP_4P"};
    option.onSelected = [&chosen](const std::string& type, int id) { chosen.emplace_back(type, id); };
    LobbyScreenController::Open(option);
    ASSERT_TRUE(RunUntil([] { return LobbyScreenController::Current && LobbyScreenController::Current->Started(); }));
    Step(2);
    EXPECT_EQ(Cards(), "NORMAL_4P:2 NORMAL_4P:3 TILESWAP_4P:1/off");
    const auto title = [] {
        return LobbyScreenController::Current->Item("[Game Mode Title]")->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(title(), Localizable::Localize("lobby.lobbytype.tileswap_4p"));

    option.lobbyType = "TILESWAP_3P";
    // The list is still open, so this second Open gives it a new type, and both the cards and the
    // title have to change.
    LobbyScreenController::Open(option);
    Step(2);
    EXPECT_EQ(Cards(), "NORMAL_3P:2") << "a three-player list gets no tile-swap lobbies";
    EXPECT_EQ(title(), Localizable::Localize("lobby.lobbytype.tileswap_3p")) << "the title follows the new type";

    LobbyScreenController::Current->Lobbies()[0]->GetNode()->GetComponent<Button>()->onClick.Raise();
    // The callback gets the type of the tapped card, NORMAL_3P, and not the TILESWAP_3P that the
    // list was opened with.
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>>{{"NORMAL_3P", 2}}));
}

// The list covers the menu from its first frame: only its parts fade in, so the menu's title never shows through.
TEST_F(HomeScreens, TheLobbyListCoversTheMenuAtOnceAndFadesOnlyItsParts) {
    LogIn();
    LobbyScreenController::Open(LobbyScreenOption{.lobbyType = "NORMAL_4P"});
    ASSERT_TRUE(RunUntil([] { return LobbyScreenController::Current && LobbyScreenController::Current->Started(); }));
    // Short enough to catch the header in mid-fade; the half second further down lets the fade
    // finish.
    RunFor(0.1);
    const auto alpha = [](const Ref<Node>& node) { return node->GetComponent<CanvasGroup>()->Alpha(); };
    const auto lobby = LobbyScreenController::Current;
    EXPECT_EQ(alpha(lobby->GetNode()), 1) << "the menu shows through the list's background";
    EXPECT_LT(alpha(lobby->Item("[Header Container]")), 1) << "the title is still fading in";
    RunFor(0.5);
    EXPECT_EQ(alpha(lobby->Item("[Header Container]")), 1);
}

TEST_F(HomeScreens, ARememberedLobbyIsChosenAtOnce) {
    Preferences::SetInt("lobby.lobbyId", 3);
    LogIn();
    std::vector<int> chosen;
    LobbyScreenOption option{.lobbyType = "NORMAL_4P"};
    option.onSelected = [&chosen](const std::string&, int id) { chosen.push_back(id); };
    LobbyScreenController::Open(option);
    // No card is tapped here. The wait is on the callback itself, which the stored id alone has to
    // trigger, and exactly once.
    ASSERT_TRUE(RunUntil([&chosen] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<int>{3});
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
