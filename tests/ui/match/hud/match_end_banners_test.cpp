/*
 * Opens the announcements at the end of a round and the small profile card, and watches them
 * close. The announcements are timed: the test lets the clock run and looks at Current before and
 * after the moment they should vanish. The profile card needs a match and an open overlay, because
 * its position is compared with that of a badge, and it closes on a tap.
 */
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/hud/hud_test.h"
#include "ui/match/hud/profile_popup_screen.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Hud, TheEndsAnnouncementsCloseThemselvesAndTheMiniProfileSitsOnItsBadge) {
    AllPlayersFoldEndScreenController::Open({2.f});
    // The banner was opened with 2 seconds. It is still there at 2.1 and gone by 2.7, so closing
    // may take a little longer than the hold itself.
    RunFor(2.1);
    EXPECT_TRUE(AllPlayersFoldEndScreenController::Current);
    RunFor(0.6);
    EXPECT_FALSE(AllPlayersFoldEndScreenController::Current);

    // The false picks the wording for another player's win: [They Game] shows, while [You Game]
    // and the confetti stay hidden.
    AnyPlayerGamedScreenController::Open({"Wei Game!", 1.f, false});
    Step(2);
    const auto gamed = AnyPlayerGamedScreenController::Current;
    ASSERT_TRUE(gamed);
    EXPECT_TRUE(gamed->Item("[They Game]")->ActiveSelf());
    EXPECT_FALSE(gamed->Item("[You Game]")->ActiveSelf());
    EXPECT_FALSE(gamed->Item("[Confetti]")->ActiveSelf());
    EXPECT_EQ(TextOf(gamed->Item("[Player Name]")), "Wei Game!");
    RunFor(1.6);
    EXPECT_FALSE(AnyPlayerGamedScreenController::Current);

    StartMatch(4, 0);
    // Frames that the local player does not own: the card shows the seat's, as its badge does, also when it is
    // opened again for another seat.
    record->matchPlayers[1]->matchPlayerEquippedBorder = "silver";
    record->matchPlayers[1]->matchPlayerBorders = {{"silver", 1}};
    record->matchPlayers[2]->matchPlayerEquippedBorder = "bronze";
    record->matchPlayers[2]->matchPlayerBorders = {{"bronze", 2}};
    // Built again so that the badges and the card read the borders just set.
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    PlayerProfilePopUpScreenController::Open({1});
    Step(3);
    // Opened while the card for seat 1 is still up. Everything checked below must belong to seat
    // 2, with nothing left over from the first opening.
    PlayerProfilePopUpScreenController::Open({2});
    Step(3);
    const auto profile = PlayerProfilePopUpScreenController::Current;
    ASSERT_TRUE(profile);
    const Vec3 at = profile->Item("[Screen Container]")->Position();
    EXPECT_NEAR(at.x, overlay->GetBadgePosition(2).x, 0.01);
    EXPECT_EQ(TextOf(profile->Item("[Player Name]")), "Seat 2");
    const auto frame = profile->Item<Kestova::UI::PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Frame(), "bronze");
    ASSERT_TRUE(frame->CustomDictionary());
    // Silver has 1 and bronze has 2, so the value also tells whose borders were handed to the
    // frame.
    EXPECT_EQ(frame->CustomDictionary()->at("bronze"), 2);
    WidgetTest::Tap(profile->Item("[Screen Container]"));
    RunFor(1);
    EXPECT_FALSE(PlayerProfilePopUpScreenController::Current);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
