/*
 * Plays results in which the human's rank, level or highest lobby has changed, and checks the
 * dialogs that come up over the result. Each test takes the plain `Result()`, whose old and new
 * values agree, alters the human's row, opens the screen and polls until the expected dialog can
 * be found by its key. Dialogs queue: the next one, and at last the Exit and Replay buttons, wait
 * for a tap on the dimmer of the one in front.
 */
#include "ui/results/result_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Results, TheRankAndLevelDialogsComeOneAtATimeAndWaitForATap) {
    ResultScreenInfoStruct info = Result();
    info.humanPlayer.playerNewRank = 3;
    info.humanPlayer.playerNewLevel = 3;
    // `humanPlayer` is a copy of the first row, so the changes are carried back to keep the two
    // alike.
    info.players[0] = info.humanPlayer;
    Open(info);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Dialog("Rank Up Down Popup")); }, 12));
    EXPECT_EQ(TextOf(FindChild(Dialog("Rank Up Down Popup")->GetNode(), "[Rank Title Label]")), "RANK UP");
    RunFor(0.6);
    Shot("result_rank_dialog.png");
    // Five seconds without a tap must bring neither the next dialog nor the buttons.
    RunFor(5);
    EXPECT_FALSE(Dialog("Level Up Popup"));
    EXPECT_FALSE(ButtonsShown());
    WidgetTest::Tap(FindChild(Dialog("Rank Up Down Popup")->GetNode(), "Dimmer"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Dialog("Level Up Popup")); }, 2));
    const Ref<Node> level = Dialog("Level Up Popup")->GetNode();
    EXPECT_EQ(TextOf(FindChild(level, "Level Up Label")), "LEVEL DOWN!");
    EXPECT_FLOAT_EQ(std::abs(FindChild(level, "arrow up")->LocalEulerAngles().z), 180);
    // The label named lower holds the level before the match: 4, though the new level is 3.
    EXPECT_EQ(TextOf(FindChild(level, "Player Level/[Lower Level]")), "4");
    // The energy's maximum stayed as it was: it is shown once, with no arrow.
    EXPECT_TRUE(Shown(FindChild(level, "arrow up")));
    EXPECT_FALSE(Shown(FindChild(level, "arrow up 2")));
    EXPECT_FALSE(Shown(FindChild(level, "Max Stamina/[Lower Level]")));
    EXPECT_TRUE(Shown(FindChild(level, "Max Stamina/[Higher Level]")));
    EXPECT_FALSE(Dialog("Lobby Up Down Popup"));
    RunFor(0.6);
    Shot("result_level_dialog.png");
    WidgetTest::Tap(FindChild(level, "Dimmer"));
    EXPECT_TRUE(RunUntil(&Results::ButtonsShown, 2));
    EXPECT_FALSE(Dialog("Level Up Popup"));
}

TEST_F(Results, ALobbyDialogShowsTheStarGroupOfItsThresholds) {
    ResultScreenInfoStruct info = Result();
    info.humanPlayer.newMaxLobbyDisplayId = "Silver";
    Open(info);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Dialog("Lobby Up Down Popup")); }, 14));
    const Ref<Node> dialog = Dialog("Lobby Up Down Popup")->GetNode();
    EXPECT_EQ(TextOf(FindChild(dialog, "[Lobby Status Label]")), "LOBBY UP");
    // Bronze has two thresholds, Silver three; the player's 60,000 chips reach Bronze's two and none of Silver's.
    EXPECT_TRUE(Shown(FindChild(dialog, "[Old Card]/[Star Group 2]")));
    EXPECT_FALSE(Shown(FindChild(dialog, "[Old Card]/[Star Group 3]")));
    EXPECT_TRUE(Shown(FindChild(dialog, "[New Card]/[Star Group 3]")));
    EXPECT_FALSE(Shown(FindChild(dialog, "[New Card]/[Star Group 2]")));
    // Both cards have children of the same names, so the search for a star starts inside one
    // group.
    EXPECT_TRUE(Shown(FindChild(FindChild(dialog, "[Old Card]/[Star Group 2]"), "Star")));
    EXPECT_FALSE(Shown(FindChild(FindChild(dialog, "[New Card]/[Star Group 3]"), "Star")));
    EXPECT_EQ(TextOf(FindChild(FindChild(dialog, "[New Card]"), "[Lobby Name]")), "Silver");
    RunFor(0.6);
    Shot("result_lobby_dialog.png");
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
