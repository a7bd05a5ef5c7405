/*
 * Runs the advanced lesson as one long routine that alternates scripted trainer plays with three
 * forced moves of the player and raises the shown multiplier after each of the three. For a
 * player's move it rebuilds a local match from the table, marks the cards to choose and sleeps on
 * WaitForPlayButton. Play, a tap on a row and a place chosen in the joker prompt all end in
 * PlaySelected, which lays the cards and wakes the routine. EmptyMeldID is shared by both sides as
 * the id of the next free row, so whoever opens a row must advance it.
 */
#include "ui/results/tutorial/tutorial_advanced.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "match/seat.h"
#include "platform/base/log.h"
#include "platform/content/layout.h"
#include "platform/scene/world.h"
#include "platform/widgets/selectable.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/last_played_indicator.h"
#include "ui/match/table/player_prompt.h"
#include "ui/results/tutorial/tutorial_results.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using Kestova::UI::CardViews;
using Codes = std::vector<std::string>;
namespace TutorialUtils = Kestova::UI::TutorialUtils;

// The player's three moves take 5 + 5 + 4 cards, the whole of the 14 in kHand, so these lists and
// the hand have to change together. Here the joker fills the gap between S8 and S10.
const Codes kFirstMove{"S6", "S7", "J15", "S8", "S10"};
const Codes kTrainerHearts{"H11", "H12", "H13"};
const Codes kTrainerSpades{"S10", "S11", "S12"};
// The joker stands between H10 and H12, as the jack.
const Codes kSecondMove{"H9", "H10", "J15", "H12", "H13"};
const Codes kTrainerLowHearts{"H6", "H7", "H8"};
// Continues kTrainerHearts after H13, so it is laid on that row and opens none.
const Codes kAce{"H14"};
const Codes kThirdMove{"H3", "H3", "S3", "S3"};

Ref<CardRowsController> Grid() { return CardRowsController::instance; }

// Null without a grid, so test the result before use.
Ref<CardRow> Row(int id) {
    const Ref<CardRowsController> grid = Grid();
    return grid ? grid->FindMeldByID(id) : nullptr;
}

void AllRowHighlightsOff() {
    if (const Ref<CardRowsController> grid = Grid()) grid->SetAllCardRowHighlight(false);
}

}  // namespace

void TutorialAdvancedController::OnCreate() {
    TutorialBaseController::OnCreate();
    Current = this;
}

// Clears Current only while it still points here, so a lesson created in the meantime keeps its
// own entry.
void TutorialAdvancedController::OnDestroy() {
    if (Current.Get() == this) Current = nullptr;
    TutorialBaseController::OnDestroy();
}

// Takes the height that the top of a lifted card reaches in the hand's space and carries it over
// to the space of the buttons' parent, because the two nodes need not share a scale or an origin.
void TutorialAdvancedController::PlaceButtonsOverTheHand() {
    const Ref<Node> play = OverlayItem("[Btn Play]");
    const Ref<Node> buttons = play ? play->Parent() : nullptr;
    const Ref<CardRow> hand = Table ? Table->PlayerHand : nullptr;
    if (!buttons || !buttons->Parent() || !hand) return;
    const Vec3 raised = hand->GetNode()->TransformPoint(
        {0, hand->CardArea.height * 0.5f + Card::kSelectedLift * hand->CardAreaScale, 0});
    const float line = buttons->Parent()->InverseTransformPoint(raised).y + 12;
    const Vec3 at = buttons->LocalPosition();
    // Subtracting the rect's y puts that edge, not the pivot, on the line: with a line of 100 and
    // a rect y of -40 the node goes to 140. The x and z stay as they were.
    buttons->SetLocalPosition({at.x, line - buttons->LocalRect().y, at.z});
}

void TutorialAdvancedController::AfterSeats() {
    SetText(OverlayItem("[Btn Play Label]"), Localizable::Localize("matchoverlay.quickaction.play.label", {}, "PLAY"));
}

void TutorialAdvancedController::BindLessonButtons() {
    // Shown as at a real table, where the overlay shows them.
    const Ref<Node> sort = OverlayItem("[Btn Sort]");
    SetActive(sort, true);
    OnClick(sort, this, [this] {
        if (Table) Table->TogglePlayerSort();
    });
    const Ref<Node> hint = OverlayItem("[Btn Hint]");
    SetActive(hint, true);
    // Hint stays dead until AwaitPlayerMove enables it, since there are no hints before a match
    // state is built.
    SetInteractable(hint, false);
    OnClick(hint, this, [this] { HintButtonPressed(); });
    SetActive(PlayBtnIndicator, false);
}

// Three seats: the trainer across the table sits out, and the one on the right plays third.
void TutorialAdvancedController::SeatTrainers(const std::string& trainer) {
    // The list holds null for a badge that the overlay lacks, so the result needs a test as well
    // as the bound.
    const auto seat = [this](int id) {
        return id < static_cast<int>(PlayerBadgeList.size()) ? PlayerBadgeList[id] : nullptr;
    };
    if (const auto a = seat(1)) a->SetBadgeInformation(trainer + " A", "rat", 0);
    if (const auto b = seat(3)) {
        b->SetBadgeInformation(trainer + " B", "dog", 0);
        // Seat 3 is the fourth badge but plays third, so both its starting position and its marker
        // below have to say 3.
        b->SetPlayerStartingPosition(3);
    }
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance;
        markers && markers->AllIndicators.size() > 3 && markers->AllIndicators[3]) {
        markers->AllIndicators[3]->SetText("P3");
    }
    if (const auto c = seat(2)) {
        c->SetBadgeInformation(trainer + " C", "bear", 0);
        // StartInMatchLesson activates each badge it finds, so this has to run after that loop, as
        // it does.
        c->GetNode()->SetActive(false);
    }
}

CardViews TutorialAdvancedController::SelectedHandCards() const {
    CardViews selected;
    for (const Ref<Card>& card : HandCards()) {
        if (card && card->SelectedToggle()) selected.push_back(card);
    }
    return selected;
}

// Equal counts together with every forced card selected mean that the two groups are the same.
// Cards are compared as objects, not by code, so the third move needs both H3 cards and not one of
// them twice. With nothing forced the answer is false, which also makes row taps between moves
// count for nothing.
bool TutorialAdvancedController::ForcedCardsSelected() const {
    if (forcedCards_.empty()) return false;
    const CardViews selected = SelectedHandCards();
    if (selected.size() != forcedCards_.size()) return false;
    return std::ranges::all_of(forcedCards_, [](const Ref<Card>& card) { return card && card->SelectedToggle(); });
}

// A card put back starts to bounce again, which makes it one that Hint will pick. The event name
// holds the card's code and its state, so a code is logged at most once for each state, and the
// two H3 cards share their events.
void TutorialAdvancedController::PlayerSelectCard(Card& card) {
    AnalyticsLogEventOnceOnly("tutorial_advanced_cardpressed." + card.SuitRank + "." +
                              (card.SelectedToggle() ? "True" : "False"));
    card.SetTutorialBounce(!card.SelectedToggle(), 0);
    UpdatePlayButtonStatus();
}

// Play is enabled only for the exact forced selection. ButtonPlayPressed does not test that again,
// so it relies on the state set here.
void TutorialAdvancedController::UpdatePlayButtonStatus() {
    const Ref<Node> play = OverlayItem("[Btn Play]");
    if (SelectedHandCards().empty()) {
        SetInteractable(play, false);
        SetActive(PlayBtnIndicator, false);
        return;
    }
    const bool ready = ForcedCardsSelected();
    SetInteractable(play, ready);
    SetActive(PlayBtnIndicator, ready);
    if (const Ref<CardRow> row = Row(EmptyMeldID)) row->Animate_RowHighlighted(ready);
}

// Selects the cards that still bounce, which are the ones the player has yet to choose. Play is
// not pressed for him, only made ready by the last call.
void TutorialAdvancedController::HintButtonPressed() {
    if (CurrentMatchHints.empty()) return;
    for (const Ref<Card>& card : HandCards()) {
        if (!card || !card->TutorialBounce) continue;
        card->SetSelectedToggle(true);
        card->SetHighlighted(true);
        card->SetTutorialBounce(false, 0);
    }
    UpdatePlayButtonStatus();
}

// Reads the table anew before each move of the player, so that his move is judged against the
// trainers' latest melds too. Rows without cards are left out, yet each meld keeps its row's place
// in the list as its index, and SelectMeld finds it by that.
void TutorialAdvancedController::UpdateCurrentMatchState(bool passportcompleted) {
    MeldList melds;
    if (const Ref<CardRowsController> grid = Grid()) {
        for (size_t i = 0; i < grid->TableMeldList.size(); ++i) {
            const Ref<CardRow>& row = grid->TableMeldList[i];
            if (!row || row->Cards.empty()) continue;
            // The first two cards decide the kind: H3 and H3 make a set, S10 and S11 a run. This
            // works as long as neither of the two is a joker standing for another card.
            const bool set = row->Cards.size() >= 2 && row->Cards[0]->Rank == row->Cards[1]->Rank;
            const MeldPtr meld = MeldController::Create(static_cast<int>(i), TutorialUtils::ToCollection(row->Cards),
                                                        set ? MeldKind::SET : MeldKind::RUN);
            // Lets HandlePlayerPrompt go straight from a chosen meld to its row.
            meld->CardRow = row;
            melds.push_back(meld);
        }
    }
    const CardCollection hand = TutorialUtils::ToCollection(HandCards());
    const SeatPtr seat = PlayerController::Create(1, hand, false, passportcompleted);
    CurrentMatchState = MatchController::Create(SeatList{seat}, melds);
    CurrentMatchState->Melds = melds;
    CurrentMatchHints = CurrentMatchState->PlayableOptions ? CurrentMatchState->PlayableOptions->Hints
                                                           : std::vector<RequestActionController>{};
    CurrentMatchHintID = 0;
}

// Turns the match's answer into a row: a lay-off goes to the meld's own row, a new meld to the
// free one. Other kinds leave SelectedCardRow as it was.
EPlayerPrompt TutorialAdvancedController::HandlePlayerPrompt(EPlayerPrompt prompt, bool autoSelect) {
    PlayerPromptHooks hooks;
    hooks.chosen = [this](MoveKind kind, const MeldPtr& meld) {
        if (kind == MoveKind::LAYOFF && meld) {
            SelectedCardRow = meld->CardRow ? meld->CardRow : Row(meld->Index);
        } else if (kind == MoveKind::MELD) {
            SelectedCardRow = Row(EmptyMeldID);
        }
    };
    // Only a place chosen in the joker prompt plays the move here; one found by itself is played by the caller.
    hooks.jokersPlaced = [this](EPlayerPrompt result) {
        if (resolving_ || result != EPlayerPrompt::Complete) return;
        SubstituteForcedJoker();
        PlaySelected();
    };
    return ResolvePlayerPrompt(prompt, autoSelect, hooks);
}

void TutorialAdvancedController::SubstituteForcedJoker() {
    for (const Ref<Card>& card : HandCards()) {
        if (!card || card->SuitRank != "J15") continue;
        const bool nine = !FirstHack;
        // The first call finds FirstHack false and gives rank 9 of spades for S6 to S10; the next
        // one gives rank 11 of hearts for H9 to H13.
        const int rank = nine ? 9 : 11;
        const CardSuit suit = nine ? CardSuit::SPADE : CardSuit::HEART;
        card->SetSuitRank("J", rank, 0);
        card->SetSuitRankOnly(nine ? "S" : "H", rank);
        CardController value = card->GetCardController();
        value.SubtituteJoker(CardController::GetRank(rank), suit);
        card->SetCardController(value);
        FirstHack = true;
        // One joker a move: both are in the hand at the first move, and going on would turn the
        // second into the jack of hearts too early.
        return;
    }
}

void TutorialAdvancedController::PlaySelected() {
    const CardViews selected = SelectedHandCards();
    if (selected.empty() || !SelectedCardRow) return;
    const CardCollection cards = TutorialUtils::ToCollection(selected);
    // The marks are cleared before the cards are played, while HandCards still holds them.
    PlayerHand_ClearTutorialHighlights();
    AllRowHighlightsOff();
    const int meldId = SelectedCardRow->index >= 0 ? SelectedCardRow->index : EmptyMeldID;
    // A new meld uses up the free row's id, and a lay-off on an older row leaves it alone.
    // TutorialSequence therefore notes the id before it awaits the move.
    if (meldId == EmptyMeldID) ++EmptyMeldID;
    if (!PlayerBadgeList.empty() && PlayerBadgeList[0] && Table) PlayerBadgeList[0]->PlayCards(cards, *Table, meldId);
    if (Table && Table->PlayerHand) Table->PlayerHand->Animate_AnAlreadySortedList(Table->PlayerHand->Cards, 0.3f, 0);
    if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    // From here ForcedCardsSelected is false, so a further tap on a row cannot play a second time
    // before the next move begins.
    forcedCards_.clear();
    WaitForPlayButton.Resume();
}

void TutorialAdvancedController::ButtonPlayPressed() {
    const CardViews selected = SelectedHandCards();
    if (selected.empty() || !CurrentMatchState) return;
    // Without this flag a joker place found inside the call would play the move through the hook,
    // and the lines below would play it again.
    resolving_ = true;
    const EPlayerPrompt prompt = CurrentMatchState->CreateNewRequestAction(TutorialUtils::ToCollection(selected));
    const EPlayerPrompt result = HandlePlayerPrompt(prompt, true);
    resolving_ = false;
    // An answer still open ends the tap here. A joker place chosen later arrives with resolving_
    // false, and the hook then plays the move.
    if (result != EPlayerPrompt::Complete) return;
    SubstituteForcedJoker();
    PlaySelected();
}

// Only a tap that would play the whole of what the script asks for counts: a part of it would derail the lesson.
void TutorialAdvancedController::SelectMeld(CardRow& row) {
    const Ref<Node> play = OverlayItem("[Btn Play]");
    if (!play || !play->ActiveInHierarchy() || !CurrentMatchState || !ForcedCardsSelected()) return;
    const CardViews selected = SelectedHandCards();
    MeldPtr target;
    for (const MeldPtr& meld : CurrentMatchState->Melds) {
        // For an empty row no meld matches and the target stays null.
        if (meld && meld->Index == row.index) target = meld;
    }
    resolving_ = true;
    const EPlayerPrompt prompt =
        CurrentMatchState->CreateNewRequestAction(TutorialUtils::ToCollection(selected), {}, target);
    const EPlayerPrompt result = HandlePlayerPrompt(prompt, true);
    resolving_ = false;
    if (result == EPlayerPrompt::Invalid) return;
    // Set after the prompt is settled, because its hooks may have written another row; the tapped
    // one wins.
    SelectedCardRow = Ref(&row);
    SubstituteForcedJoker();
    PlaySelected();
}

// The list comes by value since PlayerHand_FindCards takes a changeable reference, which the
// constant scripts could not bind to.
Routine TutorialAdvancedController::AwaitPlayerMove(bool passportcompleted, std::vector<std::string> forcecards) {
    Log::Info("AwaitPlayerMove");
    SetActivePlayer(0);
    const Ref<CardRow> hand = Table ? Table->PlayerHand : nullptr;
    if (hand) hand->Lock(false);
    const Ref<Node> play = OverlayItem("[Btn Play]");
    const Ref<Node> hint = OverlayItem("[Btn Hint]");
    SetActive(play, true);
    SetInteractable(hint, true);
    SetInteractable(play, false);
    SetActive(PlayBtnIndicator, false);
    Log::Info("UpdateCurrentMatchState");
    // Builds the state and hints that Play, Hint and row taps read, so it comes before the wait
    // for them.
    UpdateCurrentMatchState(passportcompleted);
    Log::Info("Check forced cards");
    if (!forcecards.empty()) {
        if (hand) hand->Lock(true);
        Log::Info("PlayerHand_FindCards");
        forcedCards_ = PlayerHand_FindCards(forcecards);
        Log::Info("TutorialUtils.HighlightCards");
        TutorialUtils::HighlightCards(forcedCards_);
    } else {
        UpdateCardChoices();
    }
    Log::Info("WaitForPlayButton.Wait");
    co_await WaitForPlayButton.Wait();
    if (hand) hand->Lock(true);
    SetActive(play, false);
    SetActive(PlayBtnIndicator, false);
    SetInteractable(hint, false);
    Log::Info("Wait for cards to deal");
    co_await Seconds(2);
    ApplyZoomIfNeccessary();
}

Routine TutorialAdvancedController::TutorialSequence() {
    const auto dialog = [this](const char* name) {
        if (TutorialDialogList) TutorialDialogList->JokerShow(name);
    };
    // The row's burst plays as at a real table; the overlay's multiplier shows what the lesson teaches.
    const auto zib = [this](int row, const char* text) {
        if (const Ref<CardRow> meld = Row(row)) meld->DoZibAnimation(text, 0);
        SetText(OverlayItem("[Multiplier Text]"), text);
    };
    AnalyticsLogEvent("tutorial_advanced_start");
    TutorialSequenceNo = 0;
    co_await Seconds(0.2);
    dialog("JokerDialog4");
    // The pause before the wait keeps a release in the first 0.6 seconds from closing the dialog
    // unread.
    co_await Seconds(0.6);
    co_await WaitForClickAnywhere.Wait();
    if (Table) Table->InitializePlayerHand(TutorialUtils::CreateCardCollection(kHand), CardSortingType::SUIT);
    if (Table && Table->PlayerHand) Table->PlayerHand->Lock(true);
    PlaceButtonsOverTheHand();
    co_await Seconds(1.5);
    SetActivePlayer(0);
    dialog("JokerDialog5");
    co_await Seconds(0.6);

    int zibRow = EmptyMeldID;
    co_await AwaitPlayerMove(false, kFirstMove);
    AnalyticsLogEvent("tutorial_advanced_10");
    zib(zibRow, "2x");
    co_await Seconds(1);
    dialog("JokerDialog6");
    co_await WaitForClickAnywhere.Wait();
    if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    // Equals the id that the next line uses for the jack, queen and king of hearts. If the
    // player's first meld took row n, this is n + 1, the spades get n + 2, and the ace later
    // returns to n + 1.
    const int aceRow = EmptyMeldID;
    co_await BotPlays(1, kTrainerHearts, EmptyMeldID++);
    co_await BotPlays(3, kTrainerSpades, EmptyMeldID++);

    zibRow = EmptyMeldID;
    co_await AwaitPlayerMove(true, kSecondMove);
    AnalyticsLogEvent("tutorial_advanced_20");
    zib(zibRow, "3x");
    co_await Seconds(1);
    co_await BotPlays(1, kTrainerLowHearts, EmptyMeldID++);
    co_await BotPlays(3, kAce, aceRow);

    zibRow = EmptyMeldID;
    co_await AwaitPlayerMove(true, kThirdMove);
    AnalyticsLogEvent("tutorial_advanced_30");
    zib(zibRow, "4x");
    co_await Seconds(2.25);

    co_await Win();
    HandOver();
}

Routine TutorialAdvancedController::Win() {
    const std::string title = Localizable::Localize("gameend.yougame.label", Localizable::ParameterList(), "You Game!");
    SoundDesigner::SoundManager::PostEvent("BigWin");
    SoundDesigner::SoundManager::PostEvent("ResultScreenBG");
    AnalyticsLogEvent("tutorial_advanced_finished");
    AnyPlayerGamedScreenOption gamed;
    gamed.playerName = title;
    gamed.duration = 4;
    gamed.showConfetti = true;
    AnyPlayerGamedScreenController::Open(std::move(gamed));
    // The banner is given 4 seconds, so the hand-over follows 1.8 seconds after its time is up.
    co_await Seconds(5.8);
}

// The static fields are filled before the results scene is loaded. Loading is additive and leaves
// this scene standing, which is why the launcher's node is destroyed by hand, after the last read
// of the hand. Without a logged-in player the name and avatar keep their earlier values.
void TutorialAdvancedController::HandOver() {
    // Only a logged-in player has a name and an avatar of his own.
    if (const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer()) {
        Kestova::UI::TutorialResultsController::TutorialPlayerName = player->Name();
        Kestova::UI::TutorialResultsController::TutorialPlayerAvatar = player->Avatar();
    }
    Kestova::UI::TutorialResultsController::TutorialPlayerHand = TutorialUtils::ToCardStringArray(HandCards());
    LoadScene(std::string(kResultScene), SceneMode::Additive);
    if (const Ref<AssetLauncher> launcher = AssetLauncher::Current) launcher->GetNode()->Destroy();
}

}  // namespace Vantrel::Kestova::Match::UI
