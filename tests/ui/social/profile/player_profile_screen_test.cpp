#include "ui/social/profile/player_profile_screen.h"
#include "platform/animation/register.h"
#include "ui/framework/effects/register.h"
#include "ui/home/screens_test.h"
#include "ui/social/avatar/register.h"
#include "ui/social/profile/avatar_selection_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

class ProfileScreens : public ScreensTest {
protected:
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
    EXPECT_TRUE(screen->Item("[3PToggleBtn]")->Child(0)->ActiveSelf());
    EXPECT_EQ(record.Tap(screen->Item("[Back Btn]")), "event CLOSED");
    EXPECT_TRUE(RunUntil([] { return !PlayerProfileScreenController::Current; }));
}

TEST_F(ProfileScreens, TheTappedAvatarIsReportedWhenTheChoiceCloses) {
    player->playerUnlockedAvatars = {"avatar_1", "avatar_2", "avatar_3"};
    LogIn();
    TestFlow flow("OpenAvatarSelectionScreen: { selectedAvatar: $a, onSave: SAVE }", "a: string");
    const auto screen = Open<AvatarSelectionScreenController>(flow);
    ASSERT_EQ(screen->AvatarChoices.size(), 3u);
    TapRecord record;
    EXPECT_EQ(record.Tap(screen->AvatarChoices[1]), "");
    EXPECT_EQ(record.Tap(screen->Item("[Back Btn]")), "event SAVE");
    EXPECT_EQ(flow.Text("a"), "avatar_2");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
