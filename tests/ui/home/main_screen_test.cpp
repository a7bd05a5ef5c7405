/*
 * Checks the main menu's order of game modes, the flow row that finds a mode's button by name, and
 * the event that each visible button sends. Choices reach the test either through the option's
 * callback or through a flow row, which also writes the chosen lobby type to a variable.
 */
#include "ui/home/main_screen.h"
#include "platform/widgets/button.h"
#include "support/client/tap_record.h"
#include "support/flow/test_flow.h"
#include "ui/home/home_screen_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, NewPlayersSeeTheFourPlayerTablesFirstAndOthersTheConfiguredOrder) {
    // Levels 2 and 3 lie on either side of the limit: at 2 the four-player mode comes first, at 3
    // the three-player one.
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
        // Ten idle frames must not raise the count; a menu that sorted its buttons again on each
        // frame would.
        Step(10);
        EXPECT_EQ(Node::ArrangementCount(), arranged) << level;
        // The lookup needs the node's exact name, brackets included; without them the result is an
        // empty reference and not an error.
        TestFlow lookup(
            "[GetMainScreenLobbyButton: { lobbyName: '[3P Mode]', result: $found },"
            " GetMainScreenLobbyButton: { lobbyName: '3P Mode', result: $missing }]",
            "found: node, missing: node");
        // At level 2 the three-player button is second, so it is Child(1); at level 3 it is
        // Child(0).
        EXPECT_EQ(lookup.Get<Ref<Node>>("found"), modes->Child(level == 2 ? 1 : 0));
        EXPECT_FALSE(lookup.Get<Ref<Node>>("missing"));
        modes->Child(0)->GetComponent<Button>()->onClick.Raise();
        EXPECT_EQ(chosen, std::vector<std::string>{level == 2 ? "NORMAL_4P" : "NORMAL_3P"});
        MainScreenController::Current->Close(true);
        Step(2);
    }
}

TEST_F(HomeScreens, TheSideButtonsTheModesAndThePrivateRoomEachSendTheirEventThroughTheRow) {
    LogIn();
    TestFlow flow(
        "OpenMainScreen: { onLobbySelected: MODE, selectedLobbyType: $type, onDailyQuestClicked: QUESTS, "
        "onDailySpinClicked: SPIN, onShopClicked: SHOP, onLeaderboardClicked: BOARD, onPrivateRoomClicked: ROOMS }",
        "type: string");
    const auto menu = AwaitScreen<MainScreenController>();
    Step(3);
    TapRecord record;
    // Both keys are watched during all the taps, so the test also shows that the shop button alone
    // changes them.
    record.Watch(std::string(MainScreenController::kDailyGiftShown));
    record.Watch(std::string(MainScreenController::kShopAdsCooldown));
    // The daily spin has no screen yet, and its button is hidden in the layout.
    for (const auto& [child, sent] : {std::pair{"[Event 2]", "event QUESTS"},
                                      {"[Event 3]", "event SHOP daily_gift_shown=1 shop_ads_cooldown=1"},
                                      {"[Event 4]", "event BOARD"},
                                      {"[Private Room]", "event ROOMS"}})
        EXPECT_EQ(record.Tap(menu->Item(child)), sent) << child;
    EXPECT_EQ(record.Tap(menu->Item("[3P Mode]")), "event MODE");
    // Both modes send the same event, MODE, so only the variable tells which one was tapped.
    EXPECT_EQ(flow.Text("type"), "NORMAL_3P");
    EXPECT_EQ(record.Tap(menu->Item("[4P Mode]")), "event MODE");
    EXPECT_EQ(flow.Text("type"), "NORMAL_4P");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
