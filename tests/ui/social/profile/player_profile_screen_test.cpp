/*
 * Opens the profile screen and the avatar choice from a small flow, as the game's own flows do,
 * and checks the events and variables that come back. Player data is filled in before the login,
 * the screen is opened next, and then taps or direct calls act on it. The flow's text names the
 * event for each callback and the variables that the screen reads from or writes to.
 */
#include "ui/social/profile/player_profile_screen.h"
#include "platform/animation/register.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/effects/register.h"
#include "ui/home/screens_test.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/avatar/register.h"
#include "ui/social/profile/avatar_selection_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

class ProfileScreens : public ScreensTest {
protected:
    // Adds the types for animation, effects and avatars to what the base registers, as both
    // screens show avatar widgets.
    ProfileScreens() : ScreensTest({RegisterAnimation, RegisterEffects, RegisterAvatar}) {}
};

TEST_F(ProfileScreens, TheEditButtonsSendTheirEventsAndTheBackButtonCloses) {
    LogIn();
    TestFlow flow("OpenPlayerProfileScreen: { onUsernameEdit: NAME, onAvatarEdit: AVATAR, onClose: CLOSED }");
    const auto screen = Open<PlayerProfileScreenController>(flow);
    TapRecord record;
    EXPECT_EQ(record.Tap(screen->Item("[PlayerNameEdit]")), "event NAME");
    EXPECT_EQ(record.Tap(screen->Item("[PlayerIconEdit]")), "event AVATAR");
    EXPECT_EQ(record.Tap(screen->Item("[3PToggleBtn]")), "") << "a tab only changes the figures";
    // The first child of a tab's button is the mark of the chosen tab.
    EXPECT_TRUE(screen->Item("[3PToggleBtn]")->Child(0)->ActiveSelf());
    EXPECT_EQ(record.Tap(screen->Item("[Back Btn]")), "event CLOSED");
    // The event is sent at the tap, but the screen takes some frames to go.
    EXPECT_TRUE(RunUntil([] { return !PlayerProfileScreenController::Current; }));
}

TEST_F(ProfileScreens, TheTappedAvatarIsReportedWhenTheChoiceCloses) {
    player->playerUnlockedAvatars = {"avatar_1", "avatar_2", "avatar_3"};
    LogIn();
    TestFlow flow("OpenAvatarSelectionScreen: { selectedAvatar: $a, onSave: SAVE }", "a: string");
    const auto screen = Open<AvatarSelectionScreenController>(flow);
    // An ASSERT, because the second choice is indexed below.
    ASSERT_EQ(screen->AvatarChoices.size(), 3u);
    TapRecord record;
    // A tap on an avatar only marks it; the variable and the event follow when the screen closes.
    EXPECT_EQ(record.Tap(screen->AvatarChoices[1]), "");
    EXPECT_EQ(record.Tap(screen->Item("[Back Btn]")), "event SAVE");
    EXPECT_EQ(flow.Text("a"), "avatar_2");
}

TEST_F(ProfileScreens, TheProfileShowsDashesWithoutCountedMatchesAndZerosForAnUnplayedLobby) {
    // All ten matches are burnt, so 10 - 10 = 0 are left to average over: the average shows a
    // dash, while the burnt share is 10 of 10, or 100.0%.
    player->playerOverallMatchStats->matchesPlayed = 10;
    player->playerOverallMatchStats->matchesBurnt = 10;
    // A player without a border is shown with the frame "default".
    player->playerEquippedBorder = "";
    LogIn();
    TestFlow flow("OpenPlayerProfileScreen: { onAvatarEdit: EDIT }");
    const auto screen = Open<PlayerProfileScreenController>(flow);
    EXPECT_EQ(TextOf(screen->Item("[AveragePoints]")), "-");
    EXPECT_EQ(TextOf(screen->Item("[Position1Count]")), "0%");
    EXPECT_EQ(TextOf(screen->Item("[BurntPercent]")), "100.0%");
    EXPECT_EQ(screen->playerAvatar->Frame(), "default");

    // No match was played in this lobby, so the share falls back to a plain "0%" and the average
    // to a dash instead of dividing by zero.
    screen->RefreshInnerPanel("NORMAL_3P");
    EXPECT_EQ(TextOf(screen->Item("[BurntPercent]")), "0%");
    EXPECT_EQ(TextOf(screen->Item("[AverageJokerCount]")), "-");
    const auto marked = [&](const char* tab) { return screen->Item(tab)->Child(0)->ActiveSelf(); };
    EXPECT_TRUE(marked("[3PToggleBtn]"));
    EXPECT_FALSE(marked("[4PToggleBtn]"));
    EXPECT_FALSE(marked("[OverallToggleBtn]"));
}

TEST_F(ProfileScreens, TheAvatarChoiceIsReportedAtEveryCloseWithDefaultsAsNothing) {
    player->playerUnlockedAvatars = {"avatar_1", "avatar_2", "avatar_3", "avatar_4", "avatar_5", "avatar_6", "fb"};
    player->playerFBPicture = "https://graph.facebook.example/1/picture";
    // The avatar is stored as the picture's address, yet the screen has to recognise it as the
    // choice "fb" and report it by that name.
    player->playerAvatar = player->playerFBPicture;
    player->playerBorders = OrderedMap<std::string, int64_t>{{"gold", 2}, {"silver", 1}};
    player->playerEquippedBorder = "gold";
    LogIn();
    // Each call runs a new flow and screen, applies the taps, closes the screen and gives it a
    // second to finish. The result joins the events and the three variables; the brackets make an
    // empty frame or sparkle visible, as in "SAVE fb [gold] []".
    const auto choose = [&](const std::function<void(AvatarSelectionScreenController&)>& taps) {
        TestFlow flow(
            "OpenAvatarSelectionScreen: { selectedAvatar: $a, selectedFrame: $f, selectedSparkle: $s, onSave: SAVE }",
            "a: string, f: string, s: string");
        const auto screen = Open<AvatarSelectionScreenController>(flow);
        taps(*screen);
        screen->Close();
        RunFor(1);
        return flow.Events() + " " + flow.Text("a") + " [" + flow.Text("f") + "] [" + flow.Text("s") + "]";
    };
    EXPECT_EQ(choose([](auto& screen) {
                  EXPECT_EQ(screen.AvatarChoices.size(), 7u);
                  // Seven avatars in rows of four leave three in the last row, so its fourth place
                  // must be hidden. Three parents up from a choice is its row.
                  const Ref<Node> lastRow = screen.AvatarChoices.back()->Parent()->Parent()->Parent();
                  EXPECT_FALSE(lastRow->Child(3)->ActiveSelf());
                  std::string frames;
                  // The borders that the player owns come first, each at its own level, and the
                  // default one comes last.
                  for (const auto& choice : screen.FramesChoices) frames += choice->Name() + " ";
                  EXPECT_EQ(frames, "gold_2 silver_1 default_1 ");
              }),
              "SAVE fb [gold] []");
    EXPECT_EQ(choose([](auto& screen) {
                  screen.AvatarChoiceClicked(screen.AvatarChoices[1]);
                  // The default frame is picked here, and it is reported as an empty text instead
                  // of by its name.
                  screen.FrameChoiceClicked(screen.FramesChoices[2], "default", 1);
                  screen.SparkleChoiceClicked(screen.SparklesChoices[0], "", 1);
              }),
              "SAVE avatar_2 [] []");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
