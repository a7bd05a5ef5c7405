/*
 * Drives the match overlay, its dialogs and the emoticons panel over a fake table and a scripted
 * server. The fixture registers the widgets, logs a player in and keeps a match record, a table
 * and the controller made from them. A test that needs a match starts one, may change the record
 * and build the controller again, then opens a screen and reads its nodes. Time passes in steps,
 * so replies, animations and timers have to be waited for. The fake table answers leave requests
 * from a queue and otherwise does nothing.
 */
#include <gtest/gtest.h>

#include "core/model/match_requests.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "events/leaderboard_controller.h"
#include "events/register.h"
#include "flow/register.h"
#include "match/match_controller.h"
#include "match/rules/card_notation.h"
#include "platform/animation/animator.h"
#include "platform/animation/register.h"
#include "platform/content/catalog.h"
#include "platform/device/preferences.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/client/client_test.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/match_dialogs.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/match/hud/register.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using Kestova::UI::EmoticonsScreenController;

/// The table below the display, as far as the tests need it.
struct FakeTable : Object, IHudTable {
    // These calls have no effect, and those that return something give false or nothing, so a
    // screen can make them while a test looks at its nodes.
    void RequestHint(bool) override {}
    void SendPlay(bool) override {}
    bool PlayerRequestsLeaveTable() override { return leaveAnswers.empty() ? false : Take(); }
    void ToggleHandSort() override {}
    void LockHand() override {}
    std::optional<Vec3> HandHolderTop() const override { return std::nullopt; }
    bool HandHasTwoRows() const override { return false; }
    void ResizeMeldArea(float, float, float, float) override {}
    bool DoZibAnimation(int, const std::string&, float) override { return false; }
    void ForceArrange() override {}
    void SetThreePlayerIndicators(bool) override {}
    void HideLastPlayedIndicator(int) override {}
    MatchActionPtr CurrentMatchAction() const override { return nullptr; }
    void RefreshFoldedPlayers(Owner) override {}

    // Takes the oldest answer out of the queue, which must not be empty, as front() on an empty
    // vector is undefined. PlayerRequestsLeaveTable checks that first and refuses when no answer
    // is left.
    bool Take() {
        const bool answer = leaveAnswers.front();
        leaveAnswers.erase(leaveAnswers.begin());
        return answer;
    }
    // Set by a test before it clicks: {true, false} accepts the first leave request and refuses
    // the second.
    std::vector<bool> leaveAnswers;
};

class Hud : public ClientTest {
protected:
    // Runs once before the suite's first test, so graphics are up before the constructor below
    // registers anything.
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    Hud() {
        // Registration comes before the login and the first step, so that the types are known when
        // screens and widgets are built.
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterAssets, RegisterEffects,
              RegisterScreenFramework, RegisterLocalisation, RegisterSound, Kestova::UI::RegisterAvatar,
              Kestova::UI::RegisterHomeWidgets, RegisterHud, RegisterFlow, RegisterEvents}) {
            add(Registry::Current());
        }
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        for (const char* library : {"Profile Pictures", "Border Frames", "Sparkles", "Emote Icons", "Resource Icons",
                                    "Rank Badge Icons", "Player Ranks", "Title Badges"}) {
            (void)Catalog::Get<Asset>(library);
        }
        Display::SetSize(1920, 1080);
        // hudTable is a member, so each test plugs in its own with an empty answer queue.
        IHudTable::Plugged = Ref(&hudTable);
        // Two of the three emotes configured below are unlocked; event_party_hat is left locked
        // for the panel tests. Player and config are filled in before LogIn, so the login finds
        // them complete.
        player->playerUnlockedEmotes = {"basic_smile", "basic_wave"};
        config->configAvatar = std::make_shared<model::ConfigAvatar>();
        for (const char* emote : {"basic_smile", "basic_wave", "event_party_hat"}) {
            config->configAvatar->configEmoteReplacementGems[emote] = 1;
        }
        LogIn();
        Step();
    }

    /// Seats 0 to count - 1; the human sits at `human`, and seat 0 is to move.
    void StartMatch(int count, int human, model::Lobby::LobbyType type = model::Lobby::LobbyType::NORMAL_4P) {
        record = std::make_shared<model::Match>();
        record->_id = "match-000123456";
        table = std::make_shared<model::Table>();
        table->tableLobby = std::make_shared<model::Lobby>();
        table->tableLobby->lobbyType = type;
        for (int seat = 0; seat < count; ++seat) {
            auto& one = *(record->matchPlayers[seat] = std::make_shared<model::MatchPlayer>());
            // The human's seat carries the logged-in player's id, the others "p" and their number:
            // three seats with the human at 2 are p0, p1 and the player.
            one.matchPlayerID = seat == human ? player->_id : "p" + std::to_string(seat);
            one.matchPlayerName = "Seat " + std::to_string(seat);
            one.matchPlayerSeat = seat;
            // A different count per seat, 20, 19, 18 and so on, shows up a badge that reads
            // another seat.
            one.matchPlayerRemainingCards = 20 - seat;
            table->tablePlayers[seat] = std::make_shared<model::TablePlayer>();
            table->tablePlayerSeats[one.matchPlayerID] = seat;
        }
        // The human alone has cards by name; for the others the record holds just the count.
        record->matchPlayers[human]->matchPlayerCards = ParseCards("5H 6H 7H").ToWire();
        record->matchActionPrompt =
            std::make_shared<model::MatchActionPrompt>(*record->matchPlayers[0], DateTime::UtcNow().AddSeconds(20));
        // Built last, from the filled record. A test that changes the record afterwards creates
        // the controller again before it opens or repopulates the overlay.
        match = MatchController::Create(player->_id, record, table);
    }

    // Three steps bring the overlay up; Current is empty if they did not, which several tests
    // assert before going on.
    Ref<MatchOverlayScreenController> OpenOverlay(MatchOverlayScreenOption option = {}) {
        MatchOverlayScreenController::Open(option);
        Step(3);
        return MatchOverlayScreenController::Current;
    }
    static std::string CardsLeft(const Ref<PlayerBadgeViewController>& badge) {
        return TextOf(badge->Item("[Card Left]"));
    }

    FakeTable hudTable;
    std::shared_ptr<model::Match> record;
    std::shared_ptr<model::Table> table;
    Ref<MatchController> match;
};

TEST_F(Hud, BadgesFollowTheSeatsFromTheHumansOn) {
    StartMatch(3, 2);
    const auto overlay = OpenOverlay();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->badges.size(), 3u);
    const auto slot = [&](int n) { return overlay->Item(fmt::format("[Player Badge P{}]", n)); };
    EXPECT_FALSE(slot(3)->ActiveSelf());
    // Seats run on from the human's: 2, then 0, then 1. With three players direction 2 is left
    // out, so the last seat goes to direction 3 and slot 3 is hidden.
    const std::pair<int, int> seatsAndDirections[] = {{2, 0}, {0, 1}, {1, 3}};
    for (size_t i = 0; i < overlay->badges.size(); ++i) {
        EXPECT_EQ(overlay->badges[i]->Player()->Seat, seatsAndDirections[i].first);
        EXPECT_EQ(overlay->badges[i]->direction, seatsAndDirections[i].second);
    }
    // The position counts from the human: seat 1 is third in this order, hence P3 and not P2.
    EXPECT_EQ(TextOf(overlay->badges[2]->Item("[Player Position]")), "P3");
    EXPECT_EQ(TextOf(overlay->badges[1]->Item("[Player Name]")), "Seat 0");
    // An opponent's hand is not revealed: the count is the server's.
    EXPECT_EQ(CardsLeft(overlay->badges[1]), "20");
    EXPECT_EQ(overlay->GetPlayerBadgeDirection(1), 3);
    EXPECT_FALSE(overlay->GetBadge(7));
    EXPECT_EQ(Logged("Duplicate child"), 0) << "each view finds each of its children by one name";
}

TEST_F(Hud, ABadgeShowsTheRankAndTheChampionsTitleUnlessMasked) {
    StartMatch(4, 0);
    record->matchPlayers[1]->matchPlayerRank = 10;
    table->tablePlayers[1]->player = std::make_shared<model::Player>("p1", "Bo", "avatar_2");
    table->tablePlayers[1]->player->playerChampionCount = 6;
    // The mask must hide name, rank and title, so all three have a value by now that could show
    // through.
    table->tableLobby->lobbyMasked = true;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    const auto& badge = overlay->badges[1];
    EXPECT_EQ(TextOf(badge->Item("[Player Name]")), "Player");
    EXPECT_FALSE(badge->Item("[Player Rank]")->ActiveSelf());
    EXPECT_TRUE(badge->animatedTitles.empty());

    // Lifting the mask and starting the titles are two calls; the step lets the badge show the
    // result.
    overlay->UnmaskPlayerBadges();
    overlay->AnimatePlayerTitles();
    Step();
    EXPECT_EQ(TextOf(badge->Item("[Player Name]")), "Seat 1");
    EXPECT_EQ(TextOf(badge->Item("[Player Rank]")), "Gold II");
    ASSERT_EQ(badge->animatedTitles.size(), 1u);
    EXPECT_EQ(badge->animatedTitles[0].titleLevel, 6);
    EXPECT_EQ(badge->animatedTitles[0].animator->GetInteger("Level"), 2) << "six championships earn the second tier";
    EXPECT_TRUE(badge->Item("[Champion Title]")->ActiveSelf());
}

TEST_F(Hud, TheRichestPlayersBadgeGlowsAndTakesTurnsWithItsOtherTitles) {
    // The rank is the row's place, counted before the row is added: p1 gets 0 + 1 = 1 and p9 gets
    // 2. Seat 1 bears the id p1, which ties its badge to the first row.
    const auto board = Succeeded<model::ResponseLeaderboard>();
    for (const char* id : {"p1", "p9"}) {
        auto row = std::make_shared<model::LeaderboardPlayer>();
        row->_id = id;
        row->leaderboardRank = static_cast<int>(board->responseLeaderboard.size()) + 1;
        board->responseLeaderboard.push_back(row);
    }
    server.Answer<model::RequestLeaderboard>(board);
    RunFor(10.5);  // the login's own request for the richest players went unanswered: ask again
    client->Leaderboard->GetTopRichestPlayers(nullptr, nullptr);
    server.Settle();
    StartMatch(4, 0);
    table->tablePlayers[1]->player = std::make_shared<model::Player>("p1", "Bo", "avatar_2");
    table->tablePlayers[1]->player->playerChampionCount = 1;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    // Replies still under way after the overlay opens must be in before the titles are counted.
    server.Settle();
    const auto& badge = overlay->badges[1];
    // The richest list answers first, then the champion count is read.
    ASSERT_EQ(badge->animatedTitles.size(), 2u);
    EXPECT_EQ(badge->animatedTitles[0].titleName, "Richest");
    EXPECT_EQ(badge->animatedTitles[1].titleName, "Champion");
    EXPECT_EQ(badge->animatedTitles[0].animator->GetInteger("Level"), 3) << "the richest of all has the top tier";
    EXPECT_TRUE(badge->Item("[Richest Title]")->ActiveSelf());
    EXPECT_TRUE(badge->playerAvatar->isRichest);
    EXPECT_FALSE(overlay->badges[2]->playerAvatar->isRichest);

    // The first title holds for its animation and 5 s, then the next one takes its place.
    RunFor(7);
    EXPECT_FALSE(badge->Item("[Richest Title]")->ActiveSelf());
    EXPECT_TRUE(badge->Item("[Champion Title]")->ActiveSelf());
    // The list itself turns: the title in view is the one in front.
    EXPECT_EQ(badge->animatedTitles[0].titleName, "Champion");
}

TEST_F(Hud, DeadSeatsShowTheirStampAtOnceAndTwoSeatsHideTheRest) {
    StartMatch(2, 0);
    // Dead without a passport counts as out, not folded.
    record->matchPlayers[1]->matchPlayerDead = true;
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    ASSERT_EQ(overlay->badges.size(), 2u);
    EXPECT_FALSE(overlay->Item("[Player Badge P3]")->ActiveSelf());
    EXPECT_FALSE(overlay->Item("[Player Badge P4]")->ActiveSelf());
    EXPECT_TRUE(overlay->badges[1]->IsOutStampVisible());

    // With the passport the same death would be a fold. The overlay stays open and is filled
    // again, so the badge still has its out stamp from before.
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
    // The time left is rounded, a half going to the even number: 14.5 gives 14, 15.5 gives 16. The
    // total loses its fraction, 15.9 giving 15, but is raised to the time shown when that is
    // larger: 15.5 of 15 becomes 16 of 16.
    const std::tuple<double, double, float, float> cases[] = {
        {14.5, 15, 14, 15}, {15.5, 15, 16, 16}, {3.2, 15.9, 3, 15}};
    for (const auto& [left, total, shown, full] : cases) {
        badge->HighlightPlayerBadge(true, left, total);
        EXPECT_EQ(badge->timeLeft, shown) << left;
        EXPECT_EQ(badge->timeOriginal, full) << left;
    }
    // The last case left 3 s running; after 3.5 s the timer has hidden itself.
    RunFor(3.5);
    EXPECT_FALSE(badge->Item("[Player Timer]")->ActiveSelf());
}

TEST_F(Hud, BombsOnHandAreShownForOpponentsOnly) {
    StartMatch(4, 0, model::Lobby::LobbyType::TOURNAMENT_BOMB);
    // The human has a bomb too, so an empty row on his badge is the rule at work and not a lack of
    // bombs.
    record->matchPlayers[0]->matchPlayerBombs = {3};
    record->matchPlayers[1]->matchPlayerBombs = {2, 9, 10};
    match = MatchController::Create(player->_id, record, table);
    const auto overlay = OpenOverlay();
    overlay->RefreshAllPlayersBombCount();
    const auto shown = [](const Ref<PlayerBadgeViewController>& badge) {
        std::vector<std::string> texts;
        for (const Ref<Node>& bomb : badge->Item("[Bomb Multipliers]")->Children()) {
            if (bomb->ActiveSelf()) texts.push_back(TextOf(bomb->Child(0)));
        }
        return texts;
    };
    // One digit is followed by an x, two digits stand alone: 9 reads 9x and 10 reads 10.
    EXPECT_EQ(shown(overlay->badges[1]), (std::vector<std::string>{"2x", "9x", "10"}));
    EXPECT_TRUE(shown(overlay->badges[0]).empty());
}

TEST_F(Hud, OnlyTheHumansEmoteStartsTheCooldownAndTheButtonReportsOnce) {
    StartMatch(4, 0);
    int taps = 0;
    MatchOverlayScreenOption option;
    option.onEmoteBtnClicked = [&] { ++taps; };
    const auto overlay = OpenOverlay(option);
    // Opened a second time with the same option to show that the button's handler is not added
    // twice: one tap at the end gives taps == 1.
    OpenOverlay(option);

    // Seat 1's emote leaves the cooldown off; seat 0, the human's, starts it. It is still on after
    // 4.8 s and gone after 5.2 s.
    overlay->PlayEmote(1, "basic_smile");
    EXPECT_FALSE(overlay->GetCooldownActive());
    overlay->PlayEmote(0, "basic_smile");
    EXPECT_TRUE(overlay->GetCooldownActive());
    RunFor(4.8);
    EXPECT_TRUE(overlay->GetCooldownActive());
    RunFor(0.4);
    EXPECT_FALSE(overlay->GetCooldownActive());
    EXPECT_EQ(overlay->GetEmoteCooldown(), 0);

    WidgetTest::Tap(overlay->badges[0]->Item("[Emoji Function Btn]"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Hud, OnlyTheLoggedInPlayersLeaveCounts) {
    StartMatch(4, 0);
    const auto leave = [&](const std::string& id) {
        const auto reply = Succeeded<model::ResponseLeaveTable>();
        reply->responsePlayer = std::make_shared<model::Player>(id, "Someone", "avatar_2");
        return reply;
    };
    // The reply's player decides: another's id is not ours, our own means we left. A refusal is a
    // failure, and a successful reply of another type is not ours either.
    EXPECT_EQ(ReadLeaveReply(leave("p3")), LeaveReply::NotMine);
    EXPECT_EQ(ReadLeaveReply(leave(player->_id)), LeaveReply::Left);
    EXPECT_EQ(ReadLeaveReply(Refused<model::ResponseLeaveTable>("ERR_TABLE_NOT_FOUND")), LeaveReply::Failed);
    EXPECT_EQ(ReadLeaveReply(Succeeded<model::ResponseMatchCancelTimedout>()), LeaveReply::NotMine);

    std::string heard;
    LeaveGameScreenOption option;
    option.onLeaveMatch = [&] { heard += "L"; };
    option.onLeaveMatchError = [&] { heard += "E"; };
    LeaveGameScreenController::Open(option);
    Step(3);
    const auto dialog = LeaveGameScreenController::Current;
    ASSERT_TRUE(dialog);
    ExpectError("Error leaving match!!");
    // The first click is accepted and reports L without waiting for a reply; the second is refused
    // and reports E. Of the two pushed replies p3's is passed over and the player's own adds the
    // last L.
    hudTable.leaveAnswers = {true, false};
    dialog->OnLeaveClick();
    dialog->OnLeaveClick();
    EXPECT_EQ(heard, "LE");
    server.Push(leave("p3"));
    server.Push(leave(player->_id));
    server.Settle();
    EXPECT_EQ(heard, "LEL");
}

TEST_F(Hud, TheLeaveQuestionAskedAgainWhileItShrinksAwayStaysWhole) {
    StartMatch(4, 0);
    LeaveGameScreenController::Open({});
    Step(3);
    const auto dialog = LeaveGameScreenController::Current;
    ASSERT_TRUE(dialog);
    const Ref<Node> question = dialog->Item("[Confirmation]");
    ASSERT_TRUE(question);
    dialog->OnLeavePrompt();
    RunFor(1);
    dialog->OnCancelClick();
    // Two steps in, the shrinking is still under way when the question is asked again. Its end
    // must not hide the node or leave scale and alpha short of 1.
    Step(2);
    dialog->OnLeavePrompt();
    RunFor(1);
    EXPECT_TRUE(question->ActiveSelf());
    EXPECT_FLOAT_EQ(question->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(question->GetComponent<CanvasGroup>()->Alpha(), 1);

    // And the other way round: cancelled while it grows, it ends hidden.
    dialog->OnCancelClick();
    RunFor(1);
    dialog->OnLeavePrompt();
    Step(2);
    dialog->OnCancelClick();
    RunFor(1);
    EXPECT_FALSE(question->ActiveSelf());
    EXPECT_FALSE(dialog->Item("[Background]")->ActiveSelf());
}

TEST_F(Hud, AFailedOrUnansweredCancelFreesTheAutoplayButton) {
    StartMatch(4, 0);
    AutoplayScreenController::Open();
    Step(3);
    const auto dialog = AutoplayScreenController::Current;
    ASSERT_TRUE(dialog);
    // A refusal ends the wait as soon as it arrives: the flag is up until Settle delivers the
    // reply.
    server.Answer<model::RequestMatchCancelTimedout>(Refused<model::ResponseMatchCancelTimedout>("ERR_MATCH_ENDED"));
    dialog->OnCancelAutoplay();
    EXPECT_TRUE(dialog->awaitingCancelAutoPlayResponse);
    server.Settle();
    EXPECT_FALSE(dialog->awaitingCancelAutoPlayResponse);

    // The button is free again but the throttle still holds, so this press sends nothing and logs
    // one line.
    dialog->OnCancelAutoplay();
    EXPECT_EQ(server.Received<model::RequestMatchCancelTimedout>().size(), 1u) << "pressed again within a second";
    EXPECT_EQ(Logged("Throttling blocked spamming of CancelAutoplay!"), 1);

    // Past the throttle's second the press goes out again; with null as its answer no reply comes,
    // and the flag has to fall by itself, here within 10.5 s.
    RunFor(1.1);
    server.Answer<model::RequestMatchCancelTimedout>(nullptr);
    dialog->OnCancelAutoplay();
    EXPECT_TRUE(dialog->awaitingCancelAutoPlayResponse);
    RunFor(10.5);
    EXPECT_FALSE(dialog->awaitingCancelAutoPlayResponse);
    EXPECT_TRUE(AutoplayScreenController::Current);
}

TEST_F(Hud, TheEmoticonsPanelListsRecentFirstAndSendsOnlyWhatIsOwned) {
    // The stored list names one emote. The panel adds the owned one it lacks in front, which gives
    // smile, then wave.
    Preferences::SetString("game.sorted.used.emotes", R"(["basic_wave"])");
    std::vector<std::string> sent;
    Kestova::UI::EmoticonsScreenOption option;
    option.onSendEmote = [&](const std::string& emote) { sent.push_back(emote); };
    EmoticonsScreenController::Open(option);
    Step(3);
    const auto panel = EmoticonsScreenController::Current;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sortedUsedEmotes, (std::vector<std::string>{"basic_smile", "basic_wave"}));

    const Ref<Node> container = panel->Item("[Emoji Container]");
    const auto tile = [&](const std::string& emote) -> Ref<Kestova::UI::EmoticonMatchViewController> {
        for (const Ref<Node>& node : container->Children()) {
            const auto view = node->GetComponent<Kestova::UI::EmoticonMatchViewController>();
            if (view && view->EmoteName() == emote) return view;
        }
        return nullptr;
    };
    ASSERT_TRUE(tile("event_party_hat"));
    EXPECT_TRUE(tile("event_party_hat")->EmoteLocked());
    tile("event_party_hat")->Item("[Send Btn]")->GetComponent<Button>()->onClick.Raise();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Kestova::UI::EmoteUnlockTipKey("event_party_hat"), "hat.unlock.tip");
    EXPECT_EQ(Kestova::UI::EmoteUnlockTipKey("basic_smile"), "smile.unlock.tip");

    // Sending twice calls back twice, yet the stored list holds basic_wave once, moved to the
    // front.
    for (int i = 0; i < 2; ++i) tile("basic_wave")->Item("[Send Btn]")->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(sent, (std::vector<std::string>{"basic_wave", "basic_wave"}));
    EXPECT_EQ(Preferences::GetString("game.sorted.used.emotes"), R"(["basic_wave","basic_smile"])");

    panel->FilterButton("basic");
    Step();
    EXPECT_FALSE(tile("event_party_hat"));
    EXPECT_TRUE(tile("basic_smile"));

    // A list with a number in it, broken JSON and a bare word: each is read as no list at all, so
    // the good "a" beside the 3 is dropped too.
    for (const char* unreadable : {"[\"a\", 3]", "{not json", "x"}) {
        Preferences::SetString("game.sorted.used.emotes", unreadable);
        EXPECT_TRUE(Kestova::UI::ReadUsedEmotes().empty()) << unreadable;
    }
}

TEST_F(Hud, TheCooldownCountsDownToZeroAndHides) {
    EmoticonsScreenController::Open();
    Step(3);
    const auto panel = EmoticonsScreenController::Current;
    // Setting time and flag by hand starts the countdown without an emote. Step takes a little off
    // 4.6 s, and the rest still reads as 5 s.
    panel->currentTime = 4.6f;
    panel->isTimerOn = true;
    Step();
    EXPECT_EQ(TextOf(panel->Item("[Timer]")), "00:05");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 400 && panel->isTimerOn; ++frame) {
        Step();
        seen.push_back(TextOf(panel->Item("[Timer]")));
    }
    EXPECT_FALSE(panel->Item("[Cooldown Timer]")->ActiveSelf());
    for (const std::string& text : seen) EXPECT_EQ(text.find('-'), std::string::npos) << text;
    EXPECT_EQ(seen.back(), "00:00");
}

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
    // Switched off by hand, so the three seen afterwards were shown by the action; slot 3 has no
    // player and stays off.
    for (const auto& badge : overlay->badges) badge->GetNode()->SetActive(false);
    TestFlow show("ShowAllPlayerBadges");
    Step();
    for (const char* shown : {"[Player Badge P1]", "[Player Badge P2]", "[Player Badge P4]"}) {
        EXPECT_TRUE(overlay->Item(shown)->ActiveSelf()) << shown;
    }
    EXPECT_FALSE(overlay->Item("[Player Badge P3]")->ActiveSelf());

    match->ZibMultiplier = 4;
    TestFlow zib("[ExtractUpdatedZibMultiplier: $zib, UpdateZibMultiplier: $zib, ExtractCurrentZibMultiplier: $shown]",
                 "zib: int, shown: int");
    EXPECT_EQ(zib.Get<int>("shown"), 4);
    EXPECT_EQ(TextOf(overlay->Item("[Multiplier Text]")), "4x");

    TestFlow badge("GetMatchOverlayBadgePosition: { seatIndex: 2, badgePosition: $at }", "at: vector3");
    EXPECT_NE(badge.Get<Vec3>("at").x, 0);
    EXPECT_EQ(badge.Get<Vec3>("at").x, overlay->GetBadgePosition(2).x);
    // Expected before the flow is made, since the flow runs its actions, and logs the error, as it
    // is constructed.
    ExpectError("no badge at position 4");
    // $at holds seat 2's position when index 4 is asked for, so a result of 0 shows it was
    // overwritten and not left alone.
    TestFlow outside(
        "[GetMatchOverlayBadgePosition: { seatIndex: 2, badgePosition: $at },"
        " GetMatchOverlayBadgePosition: { seatIndex: 4, badgePosition: $at }]",
        "at: vector3");
    EXPECT_EQ(outside.Get<Vec3>("at").x, 0) << "an index past the badges gives the zero vector";

    WidgetTest::Tap(overlay->Item("[Btn Setting]"));
    EXPECT_EQ(opened.Events(), "SETTINGS");
}

TEST_F(Hud, TheEndsAnnouncementsCloseThemselvesAndTheMiniProfileSitsOnItsBadge) {
    // Given 2 s, the screen is still there at 2.1 s and gone by 2.7 s, so closing takes a little
    // time of its own.
    AllPlayersFoldEndScreenController::Open({2.f});
    RunFor(2.1);
    EXPECT_TRUE(AllPlayersFoldEndScreenController::Current);
    RunFor(0.6);
    EXPECT_FALSE(AllPlayersFoldEndScreenController::Current);

    // The last value false means another player's win: the They Game part shows, the You Game part
    // and the confetti do not.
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

    // The two screens above are opened without a match; the profile needs one, as it takes its
    // name and place from a seat.
    StartMatch(4, 0);
    const auto overlay = OpenOverlay();
    PlayerProfilePopUpScreenController::Open({2});
    Step(3);
    const auto profile = PlayerProfilePopUpScreenController::Current;
    ASSERT_TRUE(profile);
    const Vec3 at = profile->Item("[Screen Container]")->Position();
    EXPECT_NEAR(at.x, overlay->GetBadgePosition(2).x, 0.01);
    EXPECT_EQ(TextOf(profile->Item("[Player Name]")), "Seat 2");
    WidgetTest::Tap(profile->Item("[Screen Container]"));
    RunFor(1);
    EXPECT_FALSE(PlayerProfilePopUpScreenController::Current);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
