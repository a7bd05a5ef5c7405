/*
 * Exercises the overlay that lies over a running match: badges, titles, stamps, turn timer, bombs,
 * buttons, counters and emotes. Each test starts a match, opens the overlay and reads the nodes
 * and fields that result. Tests that need special seats or lobby settings change the shared record
 * or table and create the match again before opening, since the badges are filled from it. Time
 * moves only through Step and RunFor, and server replies arrive through Settle, so a check has to
 * follow the call that lets its effect happen.
 */
#include "platform/animation/animator.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/hud_test.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Hud, BadgesFollowTheSeatsFromTheHumansOn) {
    StartMatch(3, 2);
    const auto overlay = OpenOverlay();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->badges.size(), 3u);
    const auto slot = [&](int n) { return overlay->Item(fmt::format("[Player Badge P{}]", n)); };
    EXPECT_FALSE(slot(3)->ActiveSelf());
    // Badge order starts at the human and wraps round: from seat 2 of three come seats 2, 0 and 1.
    // Direction 2 is skipped with three players, which is why slot P3 is hidden above.
    const std::pair<int, int> seatsAndDirections[] = {{2, 0}, {0, 1}, {1, 3}};
    for (size_t i = 0; i < overlay->badges.size(); ++i) {
        EXPECT_EQ(overlay->badges[i]->Player()->Seat, seatsAndDirections[i].first);
        EXPECT_EQ(overlay->badges[i]->direction, seatsAndDirections[i].second);
    }
    // The label counts from the human: index 2 reads P3, although this badge holds seat 1 and has
    // direction 3.
    EXPECT_EQ(TextOf(overlay->badges[2]->Item("[Player Position]")), "P3");
    EXPECT_EQ(TextOf(overlay->badges[1]->Item("[Player Name]")), "Seat 0");
    // An opponent's hand is not revealed: the count is the server's.
    EXPECT_EQ(CardsLeft(overlay->badges[1]), "20");
    // Both lookups take a seat number, not an index into badges. Seat 7 has no player and yields
    // an empty reference.
    EXPECT_EQ(overlay->GetPlayerBadgeDirection(1), 3);
    EXPECT_FALSE(overlay->GetBadge(7));
    EXPECT_EQ(Logged("Duplicate child"), 0) << "each view finds each of its children by one name";
}

TEST_F(Hud, ABadgeShowsTheRankAndTheChampionsTitleUnlessMasked) {
    StartMatch(4, 0);
    record->matchPlayers[1]->matchPlayerRank = 10;
    table->tablePlayers[1]->player = std::make_shared<model::Player>("p1", "Bo", "avatar_2");
    table->tablePlayers[1]->player->playerChampionCount = 6;
    table->tableLobby->lobbyMasked = true;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    // With the human at seat 0, the index of a badge equals its seat.
    const auto& badge = overlay->badges[1];
    EXPECT_EQ(TextOf(badge->Item("[Player Name]")), "Player");
    EXPECT_FALSE(badge->Item("[Player Rank]")->ActiveSelf());
    EXPECT_TRUE(badge->animatedTitles.empty());

    overlay->UnmaskPlayerBadges();
    overlay->AnimatePlayerTitles();
    Step();
    // The name comes from the match record, not from the table's player, who is called Bo.
    EXPECT_EQ(TextOf(badge->Item("[Player Name]")), "Seat 1");
    EXPECT_EQ(TextOf(badge->Item("[Player Rank]")), "Gold II");
    ASSERT_EQ(badge->animatedTitles.size(), 1u);
    // titleLevel keeps the raw count of championships, while the animator is given the tier
    // derived from it.
    EXPECT_EQ(badge->animatedTitles[0].titleLevel, 6);
    EXPECT_EQ(badge->animatedTitles[0].animator->GetInteger("Level"), 2) << "six championships earn the second tier";
    EXPECT_TRUE(badge->Item("[Champion Title]")->ActiveSelf());
}

TEST_F(Hud, TheRichestPlayersBadgeGlowsAndTakesTurnsWithItsOtherTitles) {
    const auto board = Succeeded<model::ResponseLeaderboard>();
    // p1 sits at seat 1 in the match below. p9 is not at the table and only fills the second
    // place.
    for (const char* id : {"p1", "p9"}) {
        auto row = std::make_shared<model::LeaderboardPlayer>();
        row->_id = id;
        // Read before the push, so the size is the number of rows already there: p1 gets rank 1
        // and p9 rank 2.
        row->leaderboardRank = static_cast<int>(board->responseLeaderboard.size()) + 1;
        board->responseLeaderboard.push_back(row);
    }
    // The answer has to be in place before the request below is sent.
    server.Answer<model::RequestLeaderboard>(board);
    RunFor(10.5);  // the login's own request for the richest players went unanswered: ask again
    client->Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
    // Brings the list in before the badges exist. The second Settle, after the overlay has opened,
    // delivers what the opening itself asked for.
    server.Settle();
    StartMatch(4, 0);
    table->tablePlayers[1]->player = std::make_shared<model::Player>("p1", "Bo", "avatar_2");
    table->tablePlayers[1]->player->playerChampionCount = 1;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    server.Settle();
    const auto& badge = overlay->badges[1];
    // The richest list answers first, then the champion count is read.
    ASSERT_EQ(badge->animatedTitles.size(), 2u);
    EXPECT_EQ(badge->animatedTitles[0].titleName, "Richest");
    EXPECT_EQ(badge->animatedTitles[1].titleName, "Champion");
    EXPECT_EQ(badge->animatedTitles[0].animator->GetInteger("Level"), 3) << "the richest of all has the top tier";
    EXPECT_TRUE(badge->Item("[Richest Title]")->ActiveSelf());
    EXPECT_TRUE(badge->playerAvatar->isRichest);
    // Seat 2 has the id p2, which is not on the leaderboard.
    EXPECT_FALSE(overlay->badges[2]->playerAvatar->isRichest);

    // The first title holds for its animation and 5 s, then the next one takes its place.
    RunFor(7);
    EXPECT_FALSE(badge->Item("[Richest Title]")->ActiveSelf());
    EXPECT_TRUE(badge->Item("[Champion Title]")->ActiveSelf());
    // The list itself rotates: the title on show is at the front, so Champion has moved from index
    // 1 to index 0.
    EXPECT_EQ(badge->animatedTitles[0].titleName, "Champion");
}

TEST_F(Hud, DeadSeatsShowTheirStampAtOnceAndTwoSeatsHideTheRest) {
    StartMatch(2, 0);
    record->matchPlayers[1]->matchPlayerDead = true;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    ASSERT_EQ(overlay->badges.size(), 2u);
    EXPECT_FALSE(overlay->Item("[Player Badge P3]")->ActiveSelf());
    EXPECT_FALSE(overlay->Item("[Player Badge P4]")->ActiveSelf());
    // Nothing but the opening has run, so the stamp comes from filling the badge and does not wait
    // for an event in play.
    EXPECT_TRUE(overlay->badges[1]->IsOutStampVisible());

    // The seat is still marked dead, so both conditions hold when the same badges are filled a
    // second time.
    record->matchPlayers[1]->matchPlayerHasPassport = true;
    match = MatchController::Create(player->_id, record, table);
    overlay->PopulatePlayerBadges(*match);
    // Once shown, a stamp stays: a fold never covers an out.
    EXPECT_FALSE(overlay->badges[1]->IsFoldStampVisible());
}

TEST_F(Hud, TheTurnTimerRoundsHalvesToEvenSeconds) {
    StartMatch(4, 0);
    const auto overlay = OpenOverlay();
    const auto& badge = overlay->badges[0];
    // Each row is time left, total, expected time shown and expected full time. Halves go to the
    // even number, so 14.5 gives 14 and 15.5 gives 16. The total is cut to whole seconds, 15.9 to
    // 15, but is not allowed below the time shown: 15.5 left of 15 gives 16 for both.
    const std::tuple<double, double, float, float> cases[] = {
        {14.5, 15, 14, 15}, {15.5, 15, 16, 16}, {3.2, 15.9, 3, 15}};
    for (const auto& [left, total, shown, full] : cases) {
        badge->HighlightPlayerBadge(true, left, total);
        EXPECT_EQ(badge->timeLeft, shown) << left;
        EXPECT_EQ(badge->timeOriginal, full) << left;
    }
    // The last row left 3 seconds on the timer, so after 3.5 it has run out and must be hidden.
    RunFor(3.5);
    EXPECT_FALSE(badge->Item("[Player Timer]")->ActiveSelf());
}

TEST_F(Hud, BombsOnHandAreShownForOpponentsOnly) {
    StartMatch(4, 0, model::Lobby::LobbyType::TOURNAMENT_BOMB);
    // The human gets a bomb as well, so the empty list expected for badge 0 shows that it is held
    // back and not merely absent.
    record->matchPlayers[0]->matchPlayerBombs = {3};
    record->matchPlayers[1]->matchPlayerBombs = {2, 9, 10};
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    overlay->RefreshAllPlayersBombCount();
    const auto shown = [](const Ref<PlayerBadgeViewController>& badge) {
        std::vector<std::string> texts;
        for (const Ref<Node>& bomb : badge->Item("[Bomb Multipliers]")->Children()) {
            // Inactive children are skipped, as the container may hold more labels than there are
            // bombs.
            if (bomb->ActiveSelf()) texts.push_back(TextOf(bomb->Child(0)));
        }
        return texts;
    };
    // One-digit multipliers carry an x, the two-digit one stands without it.
    EXPECT_EQ(shown(overlay->badges[1]), (std::vector<std::string>{"2x", "9x", "10"}));
    EXPECT_TRUE(shown(overlay->badges[0]).empty());
}

// Over cards, Sort, Hint and Play keep their places whether Play is shown or not, and stand above a raised card.
TEST_F(Hud, TheButtonsKeepTheirPlacesAndStandAboveARaisedCard) {
    StartMatch(4, 0);
    const auto overlay = OpenOverlay();  // the buttons are placed once the overlay has stood for 0.07 s
    const Ref<Node> canvas = overlay->Item("[Btn Play]")->Parent()->Parent();
    // The table reports world positions, so heights chosen in canvas units are converted first.
    // The raised card reaches 70 units above the holder.
    hudTable.holderTop = canvas->TransformPoint({0, -300, 0});
    hudTable.raisedTop = canvas->TransformPoint({0, -230, 0});
    RunFor(0.2);
    // The positions were set after the overlay opened, so the buttons are refreshed to take them
    // into account, and the step lets the layout follow.
    overlay->RefreshButtons();
    Step();
    const auto at = [&](const char* name) { return overlay->Item(name)->Position(); };
    ASSERT_TRUE(overlay->Item("[Btn Play]")->ActiveSelf());
    const Vec3 sort = at("[Btn Sort]"), hint = at("[Btn Hint]");
    // Corner 0 is the lower left one. It is brought back into canvas units so that it can be
    // compared with the -230 of the raised card.
    EXPECT_GE(canvas->InverseTransformPoint(overlay->Item("[Btn Play]")->WorldCorners()[0]).y, -230)
        << "a raised card slides under Play";
    EXPECT_GT(at("[Btn Play]").x, hint.x);
    EXPECT_GT(hint.x, sort.x);
    overlay->HidePlayButton();
    // Gives the layout time to close the gap, if it were going to, before the places are compared
    // with those noted earlier.
    Step(2);
    EXPECT_EQ(at("[Btn Hint]"), hint) << "Hint moves into Play's place";
    EXPECT_EQ(at("[Btn Sort]"), sort);
}

// Over tiles the badges grow about the middle of the window; in a wide one the side seats still keep inside it.
TEST_F(Hud, TheSideSeatsOfATileTableKeepInsideAWideWindow) {
    // Window and card display are both set before the overlay opens, so its first layout already
    // uses them.
    Display::SetSize(2400, 1080);
    GameClient::CurrentPlayer()->Model()->playerCardDisplay = "TILES";
    StartMatch(4, 0);
    const auto overlay = OpenOverlay();
    RunFor(0.2);
    for (const char* side : {"[Player Badge P1]", "[Player Badge P2]", "[Player Badge P4]"}) {
        // Corners 0 and 2 are opposite, lower left and upper right, so their x values bound the
        // plate. On screen it must lie between 20 and 2380 pixels.
        const std::array<Vec3, 4> plate = FindChild(overlay->Item(side), "[Background]")->WorldCorners();
        EXPECT_GE(Camera::Main().WorldToScreen(plate[0]).x, 20) << side;
        EXPECT_LE(Camera::Main().WorldToScreen(plate[2]).x, 2400 - 20) << side;
    }
}

// The zib and joker counters tell what they count when tapped.
TEST_F(Hud, ATapOnACounterTellsWhatItCounts) {
    StartMatch(4, 0);
    // Returns below as the total in the jokers text.
    table->tableLobby->lobbyJokers = 6;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    overlay->RefreshZibMultiplier(3);
    WidgetTest::Tap(overlay->Item("[Zib Tip Btn]"));
    EXPECT_TRUE(Shown(overlay->Item("[Table Notice]")));
    // The expected text is built from the same key and arguments, so the test checks the choice of
    // message and its numbers and does not depend on the English wording.
    EXPECT_EQ(TextOf(overlay->Item("[Table Notice Label]")),
              Localizable::Localize("matchoverlay.zib.tip", {{"zib", "3"}}));
    // Tapped while the first notice may still be up: the same label must switch to the new text at
    // once.
    WidgetTest::Tap(overlay->Item("[Jokers Tip Btn]"));
    EXPECT_EQ(TextOf(overlay->Item("[Table Notice Label]")),
              Localizable::Localize("matchoverlay.jokers.tip", {{"played", "0"}, {"total", "6"}}));
}

TEST_F(Hud, OnlyTheHumansEmoteStartsTheCooldownAndTheButtonReportsOnce) {
    StartMatch(4, 0);
    int taps = 0;
    MatchOverlayScreenOption option;
    option.onEmoteBtnClicked = [&] { ++taps; };
    const auto overlay = OpenOverlay(option);
    // Opened again with the same callback. If each opening added a handler to the button, the
    // single tap at the end would be counted twice.
    OpenOverlay(option);

    // Seat 1 is an opponent, so the emote plays without touching the human's cooldown. Seat 0 is
    // the human.
    overlay->PlayEmote(1, "basic_smile");
    EXPECT_FALSE(overlay->GetCooldownActive());
    overlay->PlayEmote(0, "basic_smile");
    EXPECT_TRUE(overlay->GetCooldownActive());
    // The two checks enclose the end of the cooldown: still active after 4.8 seconds, over after
    // 5.2.
    RunFor(4.8);
    EXPECT_TRUE(overlay->GetCooldownActive());
    RunFor(0.4);
    EXPECT_FALSE(overlay->GetCooldownActive());
    EXPECT_EQ(overlay->GetEmoteCooldown(), 0);

    WidgetTest::Tap(overlay->badges[0]->Item("[Emoji Function Btn]"));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
