/*
 * Drives the match screen through running engine frames and checks what a player gets back: picked
 * cards, notices, opened screens, log lines and flow events. The fixture builds the table top,
 * waits for the card system and then builds the screen node. Deal creates a match and opens the
 * hand and the overlay, so it comes before any use of the screen, the hand or the match. Tests
 * then change the match's state, raise its events or call the screen's request methods, and run
 * frames wherever a result takes time to appear. The objects are reached through static Current
 * and instance pointers.
 */
#include <gtest/gtest.h>

#include "match/match_action.h"
#include "match/match_controller.h"
#include "match/rules/card_notation.h"
#include "match/seat.h"
#include "platform/animation/register.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/register.h"
#include "ui/match/hud/table_hints.h"
#include "ui/match/screen/match_ui_controller.h"
#include "ui/match/screen/register.h"
#include "ui/match/screen/tile_swap_selection_screen.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/joker_prompt.h"
#include "ui/match/table/meld_screen.h"
#include "ui/match/table/register.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// Twenty cards, written rank first, with * for the joker. The views name the same cards suit first
// and by number, so KS is S13, QC is C12 and the joker is J15. Ready melds such as 2C 3C 4C and 3D
// 4D 5D are in it, which the hint tests depend on.
constexpr std::string_view kHand = "2C 3C 4C QC 4D 5D AD 2H 8H 9H QH 2S 4S 5S AS * 3D 9C KS 6H";

// Builds everything the match screen stands on. Each test gets a fresh fixture, but no match
// exists until it calls Deal.
class MatchScreen : public EngineTest {
protected:
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    MatchScreen() {
        // The templates built below name registered types such as MatchUIController, so the
        // registrations come before the first Build.
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterAssets, RegisterEffects,
                               RegisterLocalisation, RegisterScreenFramework, RegisterSound, RegisterTable, RegisterHud,
                               RegisterMatchScreen, Kestova::UI::RegisterAvatar})
            add(Registry::Current());
        // Every sprite and template library, as the start-up registers them.
        for (const std::string& library : Catalog::KeysWithLabel("libraries")) (void)Catalog::Get<Asset>(library);
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage(Localizables::kEnglish);
        Display::SetSize(1280, 720);
        EXPECT_TRUE(Build("{ name: Table Top, use: table/felt }"));
        Step(2);
        // The card system reports through a callback that may come some frames later. Waiting here
        // keeps the captured flag alive until then, and the screen node is built only once there
        // are cards to show.
        bool ready = false;
        (void)CardSystem::Create("Card Sprites Classical", [&] { ready = true; });
        EXPECT_TRUE(RunUntil([&] { return ready; }));
        screenNode = Build("{ name: Match Screen, MatchUIController: {} }");
        // Keeps each log line for Logged; the throttling test has no other sign that a press was
        // dropped.
        Log::AddSink(&logScope, [this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    /// The human sits at seat 0 and is to move.
    void Deal(std::string_view hand, const MeldList& melds = {}) {
        // Creates the player anew, so flags such as HasPlayedPassport have to be set after Deal
        // and not before it.
        human = PlayerController::Create(0, ParseCards(hand), false, true);
        SeatList seats{human};
        // Seats 1 to 3 get empty hands: only the human holds cards, but turns and results can
        // still name another seat.
        for (int seat = 1; seat < 4; ++seat) seats.push_back(PlayerController::Create(seat, {}, false, true));
        (void)MatchController::Create(seats, melds, human);
        MeldScreenController::Open();
        MatchOverlayScreenController::Open();
        // Current may still be null in the first frames, so it is tested before Started is asked.
        // PlayerHand is reached through this screen, which is why the hand is filled only after
        // the wait.
        EXPECT_TRUE(RunUntil([] { return MeldScreenController::Current && MeldScreenController::Current->Started(); }));
        Step(3);
        MeldScreenController::Current->RepopulatePlayerHands();
        Step();
    }

    // Dereferences without a check, like Hand below: the screen node must exist, and for Hand the
    // meld screen must be open.
    static MatchUIController& Screen() { return *MatchUIController::Current; }
    static CardRow& Hand() { return *MeldScreenController::Current->PlayerHand; }
    // Returns the picked cards' ids in ascending order, so that two selections compare equal
    // whatever order the hand holds them in.
    static std::vector<int> Selected() {
        std::vector<int> ids;
        for (const Ref<Card>& card : Hand().GetSelectedCards()) ids.push_back(card->GUID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Finds a hand card by its view name, such as H6 for the card dealt as 6H. The result is null
    // when the hand has no such card, and the tests use it unchecked, so ask only for cards that
    // were dealt.
    static Ref<Card> CardOf(std::string_view suitRank) {
        for (const Ref<Card>& card : Hand().Cards) {
            if (card->SuitRank == suitRank) return card;
        }
        return nullptr;
    }
    // Counts lines equal to the whole text, not lines that merely contain it.
    [[nodiscard]] int Logged(std::string_view line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), std::string(line)));
    }

    Ref<Node> screenNode;
    SeatPtr human;
    Scope logScope;
    std::vector<std::string> log;
};

TEST_F(MatchScreen, HintCyclesThroughEveryHintThenAnEmptyHandThenStartsAgain) {
    Deal(kHand);
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    ASSERT_TRUE(match->PlayableOptions);
    const auto& hints = match->PlayableOptions->Hints;
    // With a single hint, going on to the next one could not be told from showing the same one
    // again.
    ASSERT_GE(hints.size(), 2u);
    // Sorted in the same way as Selected, so the two lists can be compared directly.
    const auto idsOf = [](const RequestActionController& hint) {
        std::vector<int> ids;
        for (const CardController& card : hint.Cards) ids.push_back(card.Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    for (size_t i = 0; i < hints.size(); ++i) {
        Screen().PlayerRequestsHint();
        EXPECT_EQ(Selected(), idsOf(hints[i])) << "hint " << i;
    }
    // One press more than there are hints lands on the empty step. With two hints, presses 1 and 2
    // show them, press 3 clears the selection and press 4 shows the first again.
    Screen().PlayerRequestsHint();
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(MatchOverlayScreenController::Current->PlayBtnInteractable());
    Screen().PlayerRequestsHint();
    EXPECT_EQ(Selected(), idsOf(hints[0]));
    EXPECT_TRUE(MatchOverlayScreenController::Current->PlayBtnInteractable());
}

// Play grey with cards picked says why, and a Hint press that picks nothing still answers.
TEST_F(MatchScreen, TheTableTellsWhyPlayStaysGreyAndThatAHintWasHeard) {
    Deal(kHand);
    const auto hud = MatchOverlayScreenController::Current;
    const Ref<Node> notice = hud->Item("[Table Notice]");
    // Yields the notice text only while the notice is visible in the hierarchy, so text left in a
    // hidden label counts as nothing said.
    const auto told = [&]() -> std::string {
        return notice->ActiveInHierarchy() ? hud->Item("[Table Notice Label]")->GetComponent<Text>()->GetText() : "";
    };
    // The same lone king is refused for two reasons: before the passport has been played the
    // notice explains the passport, and afterwards it gives the general refusal.
    const std::pair<bool, const char*> refusals[] = {{false, "matchdialog.passport.hint"},
                                                     {true, "matchoverlay.notice.refused"}};
    for (const auto& [passport, key] : refusals) {
        human->HasPlayedPassport = passport;
        // Setting the toggle does not go through the screen, so PlayerSelectCard is called after
        // each change to make it judge the new selection.
        CardOf("S13")->SetSelectedToggle(true);
        Screen().PlayerSelectCard();
        EXPECT_FALSE(hud->PlayBtnInteractable());
        EXPECT_EQ(told(), Localizable::Localize(key)) << key;
        CardOf("S13")->SetSelectedToggle(false);
        Screen().PlayerSelectCard();
        EXPECT_EQ(told(), "") << "nothing is picked";
    }

    const size_t hints = AbBaseMatchController::Current->PlayableOptions->Hints.size();
    // Steps through each hint without a notice, because the picked cards are answer enough. The
    // next press reaches the empty step, where nothing is picked and the notice has to speak.
    for (size_t i = 0; i < hints; ++i) Screen().PlayerRequestsHint();
    EXPECT_EQ(told(), "");
    Screen().PlayerRequestsHint();
    EXPECT_EQ(told(), Localizable::Localize("matchoverlay.notice.hint.again"));
    // A tenth of a second past the notice's own duration, so the check does not fall on the very
    // frame in which it ends.
    RunFor(MatchOverlayScreenController::kNoticeSeconds + 0.1);
    EXPECT_EQ(told(), "") << "a notice goes by itself";

    // Empties the match's own list, so the next press finds no hint at all and gets a different
    // text from the one at the end of a round.
    AbBaseMatchController::Current->PlayableOptions->Hints.clear();
    Screen().PlayerRequestsHint();
    EXPECT_EQ(told(), Localizable::Localize("matchoverlay.notice.hint.none"));
}

TEST_F(MatchScreen, APlayPressIsDroppedWithinASecondOfTheLastOfItsKindOnly) {
    Deal(kHand);
    constexpr std::string_view kPlay = "Throttling blocked spamming of PlayerRequestsMove!";
    constexpr std::string_view kMeld = "Throttling blocked spamming of PlayerRequestsMove on targetMeld!";
    // No frames are run between these presses, so they fall well within a second. The second plain
    // play is dropped and logged. The meld press is of another kind and passes, and the plain play
    // after it passes too, which leaves the count at 1.
    Screen().PlayerRequestsMove();
    Screen().PlayerRequestsMove();
    EXPECT_EQ(Logged(kPlay), 1);
    Screen().PlayerRequestsMove(MoveKind::MELD, nullptr);
    Screen().PlayerRequestsMove();
    EXPECT_EQ(Logged(kPlay), 1);
    EXPECT_EQ(Logged(kMeld), 0);
    (void)Screen().PlayerRequestsLeaveTable();
    // Leaving has its own throttle: the repeated request returns false and logs its own line.
    EXPECT_FALSE(Screen().PlayerRequestsLeaveTable());
    EXPECT_EQ(Logged("Throttling blocked spamming of Leave Table requests!"), 1);
}

TEST_F(MatchScreen, CardsThatFitTwoMeldsPointAtBothRowsAndWaitForATap) {
    // The six of hearts extends the run 3H 4H 5H and is also the missing fourth suit of the set of
    // sixes, so the screen cannot choose a target by itself.
    MeldList melds{MeldController::Create(0, ParseCards("3H 4H 5H"), MeldKind::RUN),
                   MeldController::Create(1, ParseCards("6D 6C 6S"), MeldKind::SET)};
    Deal("6H 9C KS QD 2S", melds);
    human->HasPlayedPassport = true;
    // Deal fills only the hands, so the table rows are filled here; without rows there would be
    // nothing to point at.
    CardRowsController::instance->RepopulateMelds(AbBaseMatchController::Current->Melds);
    Step();
    CardOf("H6")->SetSelectedToggle(true);
    Screen().PlayerSelectCard();
    EXPECT_TRUE(MatchOverlayScreenController::Current->PlayBtnInteractable());
    Screen().PlayerRequestsMove();
    int pointed = 0;
    // A row holds a HandIndicator only while it is offered as a target.
    for (const Ref<CardRow>& row : CardRowsController::instance->TableMeldList) pointed += row->HandIndicator ? 1 : 0;
    EXPECT_EQ(pointed, 2);
    // The move is kept as a pending request until the player taps one of the two rows.
    EXPECT_TRUE(AbBaseMatchController::Current->RequestAction.has_value());
}

TEST_F(MatchScreen, TurnsAndTheEndBecomeTheGraphsEvents) {
    Deal(kHand);
    // An idle graph bound to the screen node collects the events the screen sends. Reading Events
    // also empties it, so each check sees only what came since the last one.
    TestFlow flow("states: { Idle: [] }", {}, screenNode);
    auto action = std::make_shared<MatchActionController>();
    action->Player = human;
    AbBaseMatchController::Current->OnNextTurnEvent.Raise(action);
    EXPECT_EQ(flow.Events(), "match.next_turn");
    // True because the action's player is the human; the same event with the player of seat 2
    // turns it false below.
    EXPECT_TRUE(Screen().isActionDoneByPlayer);
    EXPECT_EQ(Screen().CurrentAction(), action);
    action = std::make_shared<MatchActionController>();
    action->Player = AbBaseMatchController::Current->FindPlayerControllerBySeatId(2);
    AbBaseMatchController::Current->OnNextTurnEvent.Raise(action);
    EXPECT_FALSE(Screen().isActionDoneByPlayer);
    (void)flow.Events();

    // One named player is enough to see that the result reaches the screen's resultInfo.
    ResultScreenInfoStruct result;
    result.players.emplace_back().playerName = "Ann";
    AbBaseMatchController::Current->OnGameEndEvent.Raise(result);
    EXPECT_EQ(flow.Events(), "match.completed");
    ASSERT_EQ(Screen().resultInfo.players.size(), 1u);
    // After the end the turns are no longer followed.
    AbBaseMatchController::Current->OnNextTurnEvent.Raise(action);
    EXPECT_EQ(flow.Events(), "");
    // Unlike a turn, an invalidated match is still passed on after the end, and the text raised
    // with it becomes the event's name.
    AbBaseMatchController::Current->OnMatchInvalidatedEvent.Raise("match.invalidated.already_ended");
    EXPECT_EQ(flow.Events(), "match.invalidated.already_ended");
}

TEST_F(MatchScreen, AJokerChoiceLeftOpenClosesWhenTheTurnPasses) {
    using Prompt = JokerSubstitutePrompt::JokerSubstitutionPromptScreenController;
    // With JS and QS the joker can be the ten or the king of spades. Two possible runs are what
    // makes the prompt open instead of the move being played.
    Deal("JS QS * 2C 5D");
    for (const char* card : {"S11", "S12", "J15"}) CardOf(card)->SetSelectedToggle(true);
    Screen().PlayerSelectCard();
    Screen().PlayerRequestsMove();
    ASSERT_TRUE(RunUntil([] { return Prompt::Current && Prompt::Current->Started(); }));
    // The turn runs out and is played for the player.
    auto action = std::make_shared<MatchActionController>();
    action->Player = human;
    AbBaseMatchController::Current->OnNextTurnEvent.Raise(action);
    // Nobody chose or cancelled; the turn event alone has to bring the prompt down.
    EXPECT_TRUE(RunUntil([] { return !Prompt::Current; }));
}

TEST_F(MatchScreen, TheGameEndAnnouncementNamesWhoWentOutAndHowLongItStays) {
    // A player without cards is the one who went out, so holdsCards decides the outcome of each
    // case.
    const auto row = [](std::string name, int seat, bool self, bool holdsCards) {
        ResultScreenPlayerStruct player;
        player.playerName = std::move(name);
        player.seatID = seat;
        player.isSelf = self;
        if (holdsCards) player.cards.emplace_back();
        return player;
    };
    struct Case {
        std::vector<ResultScreenPlayerStruct> players;
        float delay;
        std::string line;
    };
    // The delay follows from who went out: 4 when it is the human, 3 when it is an opponent and 2
    // when everybody still holds cards. An empty line marks that last case, which opens the fold
    // screen instead.
    const std::vector<Case> cases{
        {{row("Ann", 1, false, true), row("Me", 0, true, false)}, 4, "You Game!"},
        {{row("Me", 0, true, true), row("Ann", 1, false, false)}, 3, "Ann\n Game!"},
        {{row("Me", 0, true, true), row("Ann", 1, false, true)}, 2, ""},
    };
    Deal(kHand);
    for (const Case& c : cases) {
        Screen().resultInfo.players = c.players;
        // The graph step writes its delay into the flow's variable, where the test reads it back.
        TestFlow flow("OpenGameEndScreen: $delay", "delay: float");
        Step(3);
        EXPECT_FLOAT_EQ(flow.Get<float>("delay"), c.delay) << c.line;
        if (c.line.empty()) {
            EXPECT_TRUE(AllPlayersFoldEndScreenController::Current);
        } else {
            ASSERT_TRUE(AnyPlayerGamedScreenController::Current);
        }
        // Longer than the longest delay of 4, so each banner has had its time before the next case
        // opens one.
        RunFor(5);
    }
}

TEST_F(MatchScreen, TheSwapTakesThreeCardsOnceEachAndNoJoker) {
    Deal(kHand);
    // The swap has to be on for the match and still available to this seat before its screen is
    // opened.
    AbBaseMatchController::Current->TileSwapPrompt = true;
    human->TileSwapAvailable = true;
    TileSwapSelectionScreenController::Open();
    ASSERT_TRUE(RunUntil([] {
        return TileSwapSelectionScreenController::Current && TileSwapSelectionScreenController::Current->Started();
    }));
    TileSwapSelectionScreenController& swap = *TileSwapSelectionScreenController::Current;
    // The joker is refused, so the selection stays empty.
    swap.SelectCard(*CardOf("J15"));
    EXPECT_TRUE(swap.GetSelectedCards().empty());
    // Picking C2 twice counts once, so with C3 there are two cards, one short of what the button
    // needs.
    swap.SelectCard(*CardOf("C2"));
    swap.SelectCard(*CardOf("C2"));
    swap.SelectCard(*CardOf("C3"));
    EXPECT_EQ(swap.GetSelectedCards().size(), 2u);
    EXPECT_FALSE(MatchOverlayScreenController::Current->PlayBtnInteractable());
    swap.SelectCard(*CardOf("C4"));
    // The queen is a fourth card after C2, C3 and C4 and is turned away; the count stays at 3.
    swap.SelectCard(*CardOf("C12"));
    EXPECT_EQ(swap.GetSelectedCards().size(), 3u);
    EXPECT_TRUE(MatchOverlayScreenController::Current->PlayBtnInteractable());
    RunFor(1);
    // The second call finds nothing left to take back, so the count drops from 3 to 2 and not to
    // 1.
    swap.DeselectCard(*swap.SwapCards[1]);
    swap.DeselectCard(*swap.SwapCards[1]);
    EXPECT_EQ(swap.GetSelectedCards().size(), 2u);
    EXPECT_FALSE(MatchOverlayScreenController::Current->PlayBtnInteractable());
}

TEST_F(MatchScreen, ASwapOrATurnWithNothingToShowStillGoesOn) {
    Deal(kHand);
    TestFlow flow("states: { Idle: [] }", {}, screenNode);
    // Without the swap screen there is no exchange to animate: the swap ends at once.
    AbBaseMatchController::Current->TileSwapPrompt = false;
    AbBaseMatchController::Current->OnTileSwapEvent.Raise();
    // Read without running a frame, which shows that the event is sent while the swap event is
    // being raised.
    EXPECT_EQ(flow.Events(), "MATCH.TILE_SWAPPED");

    // Before the first move there is no action, so nobody died, and the turn's last steps run.
    Screen().hintIndex = 3;
    (void)StartRoutine(screenNode, Screen().RefreshFoldedPlayers(MatchActionPtr()));
    // The index was set to 3 beforehand; finding it at 0 proves that the routine ran on to its
    // closing steps despite the null action.
    RunFor(0.5);
    EXPECT_EQ(Screen().hintIndex, 0);
}

TEST_F(MatchScreen, TheFirstMeldHintGivesWayToTheAutoplayNoticeAndComesBackAfterIt) {
    Deal(kHand);
    TestFlow flow("states: { Idle: [] }", {}, screenNode);
    AbBaseMatchController::Current->ActivePlayer = human;
    human->HasPlayedPassport = false;
    // Takes the address of the static pointer and not its value, because the screen it points to
    // appears, goes and is replaced while the wait is polling.
    const auto shown = [](auto* current) { return [current] { return *current && (*current)->Started(); }; };
    PassportHintScreenController::Open();
    ASSERT_TRUE(RunUntil(shown(&PassportHintScreenController::Current)));

    // The turn runs out: the notice opens, and the hint goes at once instead of fading out under it.
    human->AutoplayOn = true;
    auto action = std::make_shared<MatchActionController>();
    action->Player = human;
    AbBaseMatchController::Current->OnNextTurnEvent.Raise(action);
    // One frame only: a hint that was fading out would still be there.
    Step();
    EXPECT_FALSE(PassportHintScreenController::Current);
    ASSERT_TRUE(RunUntil(shown(&AutoplayScreenController::Current)));

    // While the game plays for the human, his turn brings no hint.
    (void)StartRoutine(screenNode, Screen().RefreshFoldedPlayers(MatchActionPtr()));
    // Half a second gives the routine time to open a hint, so its absence means that it was held
    // back.
    RunFor(0.5);
    EXPECT_FALSE(PassportHintScreenController::Current);

    // He is back: the hint waits for the notice to be gone, and then shows.
    human->AutoplayOn = false;
    AutoplayScreenController::Current->Close();
    AbBaseMatchController::Current->OnCancelAutoplayEvent.Raise();
    // Stops at whichever comes first, the hint or the end of the notice. If the hint came first,
    // the notice would still be there and the next check would fail, so the pair proves the order.
    ASSERT_TRUE(RunUntil([] { return PassportHintScreenController::Current || !AutoplayScreenController::Current; }));
    EXPECT_FALSE(AutoplayScreenController::Current);
    EXPECT_TRUE(RunUntil(shown(&PassportHintScreenController::Current)));
}

TEST_F(MatchScreen, ASeatWithoutItsSwapHasNothingPickedForIt) {
    Deal(kHand);
    AbBaseMatchController::Current->TileSwapPrompt = true;
    human->TileSwapDiscardCards = CardCollection::Create();
    // Puts up three cards for the hint to pick. Without them an empty selection would say nothing
    // about the check on TileSwapAvailable.
    for (int i = 0; i < 3; ++i) human->TileSwapDiscardCards.Add(human->Cards[i]);
    TileSwapSelectionScreenController::Open();
    ASSERT_TRUE(RunUntil([] {
        return TileSwapSelectionScreenController::Current && TileSwapSelectionScreenController::Current->Started();
    }));
    human->TileSwapAvailable = false;
    Screen().PlayerRequestsTileSwapHint();
    EXPECT_TRUE(TileSwapSelectionScreenController::Current->GetSelectedCards().empty());
    // The same request now picks all three, so it was the flag alone that held it back before.
    human->TileSwapAvailable = true;
    Screen().PlayerRequestsTileSwapHint();
    EXPECT_EQ(TileSwapSelectionScreenController::Current->GetSelectedCards().size(), 3u);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
