/*
 * Runs the flow's overlay actions against a three-player match and reads their effects from the
 * overlay's nodes, the flow's events and its variables. The first flow opens the overlay and is
 * kept to the end, because the settings tap is reported to it.
 */
#include "platform/widgets/text.h"
#include "ui/match/hud/hud_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Hud, TheFlowAsksWhetherTheHumanIsOutAndShowsTheListedBadges) {
    StartMatch(3, 0);
    record->matchPlayers[0]->matchPlayerDead = true;
    record->matchPlayers[0]->matchPlayerHasPassport = true;
    match = MatchController::Create(player->_id, record, table);
    TestFlow opened("OpenMatchOverlayScreen: { onSettingBtnClicked: SETTINGS }");
    Step(3);
    const auto overlay = MatchOverlayScreenController::Current;
    ASSERT_TRUE(overlay);

    TestFlow out("CheckIfPlayerOut: { OnPlayerOut: OUT, OnPlayerNotOut: NOT_OUT }");
    EXPECT_EQ(out.Events(), "NOT_OUT") << "a human who dies after his first meld folded";
    // Hidden by hand first, so that what is visible afterwards is the action's doing. Three
    // players use slots 1, 2 and 4, and slot 3 stays hidden.
    for (const auto& badge : overlay->badges) badge->GetNode()->SetActive(false);
    TestFlow show("ShowAllPlayerBadges");
    Step();
    for (const char* shown : {"[Player Badge P1]", "[Player Badge P2]", "[Player Badge P4]"}) {
        EXPECT_TRUE(overlay->Item(shown)->ActiveSelf()) << shown;
    }
    EXPECT_FALSE(overlay->Item("[Player Badge P3]")->ActiveSelf());

    // The 4 travels from the match into $zib, from there onto the overlay and back into $shown, so
    // both ends are checked.
    match->ZibMultiplier = 4;
    TestFlow zib("[ExtractUpdatedZibMultiplier: $zib, UpdateZibMultiplier: $zib, ExtractCurrentZibMultiplier: $shown]",
                 "zib: int, shown: int");
    EXPECT_EQ(zib.Get<int>("shown"), 4);
    EXPECT_EQ(TextOf(overlay->Item("[Multiplier Text]")), "4x");

    TestFlow badge("GetMatchOverlayBadgePosition: { seatIndex: 2, badgePosition: $at }", "at: vector3");
    EXPECT_NE(badge.Get<Vec3>("at").x, 0);
    EXPECT_EQ(badge.Get<Vec3>("at").x, overlay->GetBadgePosition(2).x);
    ExpectError("no badge at position 4");
    // Seat 2 first puts a nonzero position into $at, so the 0 read afterwards proves that index 4
    // overwrote it.
    TestFlow outside(
        "[GetMatchOverlayBadgePosition: { seatIndex: 2, badgePosition: $at },"
        " GetMatchOverlayBadgePosition: { seatIndex: 4, badgePosition: $at }]",
        "at: vector3");
    EXPECT_EQ(outside.Get<Vec3>("at").x, 0) << "an index past the badges gives the zero vector";

    WidgetTest::Tap(overlay->Item("[Btn Setting]"));
    EXPECT_EQ(opened.Events(), "SETTINGS");
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
