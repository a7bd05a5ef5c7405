/*
 * Joins the running match to the table on the screen. The match's events come in here, are stored
 * as the current action or the result, and go on as flow events that drive the graphs. The other
 * way, selected cards become a request action, its prompt settles what is still open, and only a
 * complete action is submitted. The hand, the grid of melds, the heads-up display and the match
 * are looked up at each use, as they may be missing. Subscribing waits until a match exists, and a
 * reconstructed match clears the scene and fills it again.
 */
#include "ui/match/screen/match_ui_controller.h"

#include "core/model/lobby.h"
#include "core/model/table.h"
#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/graph/flow_action.h"
#include "platform/render/world_renderers.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/match/hud/table_hints.h"
#include "ui/match/screen/tile_swap_selection_screen.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/joker_prompt.h"
#include "ui/match/table/last_played_indicator.h"
#include "ui/match/table/meld_screen.h"
#include "ui/match/table/player_prompt.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// These three fetch the current part at each call instead of keeping it, because a screen can
// close between two calls, above all while a routine waits.
Ref<MatchOverlayScreenController> Hud() { return MatchOverlayScreenController::Current; }
Ref<MeldScreenController> Hand() { return MeldScreenController::Current; }
Ref<CardRowsController> Grid() { return CardRowsController::instance; }

void ClearRowHighlights() {
    if (const Ref<CardRowsController> grid = Grid()) grid->SetAllCardRowHighlight(false);
}

// The clock behind both throttles, in seconds with fractions: 1500 milliseconds become 1.5.
double DeviceSeconds() { return static_cast<double>(Time::UnixMilliseconds()) * 0.001; }

void RefreshHumanAutoplayMark(MatchOverlayScreenController& hud) {
    // Badge 0 is the human's, whatever his seat number in the match.
    if (const Ref<PlayerBadgeViewController> badge = hud.GetBadge(0)) badge->UpdatePlayerAutoplay();
}

/// The leave button's question, which the out dialog must not cover.
bool LeaveQuestionOpen() {
    // The node may exist while it is hidden, so it is the active state that tells whether the
    // question is showing.
    const Ref<LeaveGameScreenController> leave = LeaveGameScreenController::Current;
    const Ref<Node> question = leave ? leave->GetNode()->FindDescendant("[Confirmation]") : nullptr;
    return question && question->ActiveInHierarchy();
}

}  // namespace

void MatchUIController::OnCreate() {
    Component::OnCreate();
    // A second screen destroys itself before it takes any of the shared pointers below, so the
    // first one stays in charge.
    if (Current && Current.Get() != this) {
        Destroy();
        return;
    }
    Current = Ref(this);
    // Other parts reach this screen through these three interfaces. Each pointer set here has its
    // counterpart in OnDestroy.
    ITableScreen::Plugged = Ref<MatchUIController>(this);
    IHudTable::Plugged = Ref<MatchUIController>(this);
    IMatchTable::Plugged = Ref<MatchUIController>(this);
}

void MatchUIController::OnStart() {
    Component::OnStart();
    // If the match comes later than this screen, OnUpdate picks it up instead.
    if (AbBaseMatchController::Current) Initialize();
}

void MatchUIController::OnUpdate() {
    // The flag is set in Initialize once the handlers are in place; without it each frame would
    // subscribe them again.
    if (!isInitialized && AbBaseMatchController::Current) Initialize();
}

void MatchUIController::OnDestroy() {
    // Each pointer is cleared only while it still points here. A duplicate destroyed in OnCreate
    // must not take away the pointers of the screen that stays. The casts are needed because an
    // interface part of this object can have an address of its own.
    if (Current.Get() == this) Current = nullptr;
    if (ITableScreen::Plugged.Get() == static_cast<ITableScreen*>(this)) ITableScreen::Plugged = nullptr;
    if (IHudTable::Plugged.Get() == static_cast<IHudTable*>(this)) IHudTable::Plugged = nullptr;
    if (IMatchTable::Plugged.Get() == static_cast<IMatchTable*>(this)) IMatchTable::Plugged = nullptr;
    // The match that was subscribed to is used, not the current one, which may be null or another
    // by now. Handlers left behind would be called on a destroyed screen.
    if (match_) {
        match_->OnReconstructMatchEvent.RemoveAll(this);
        match_->OnCancelAutoplayEvent.RemoveAll(this);
        match_->OnTileSwapEvent.RemoveAll(this);
        match_->OnNextTurnEvent.RemoveAll(this);
        match_->OnGameEndEvent.RemoveAll(this);
        match_->OnMatchInvalidatedEvent.RemoveAll(this);
        match_->OnFastForwardMatchStartEvent.RemoveAll(this);
        match_->OnFastForwardMatchEndEvent.RemoveAll(this);
    }
    // Every running tween of the game ends with the table, at its end state.
    Tweens::KillAll(true);
    Component::OnDestroy();
}

void MatchUIController::Initialize() {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!match) return;
    // Kept so that the handlers can later be taken off the same match they were added to.
    match_ = match;
    // Each event subscribed here is also removed in OnDestroy, so a new one has to be added in
    // both places.
    match->OnReconstructMatchEvent.Add(this, &MatchUIController::OnReconstructMatchEventHandler);
    match->OnCancelAutoplayEvent.Add(this, &MatchUIController::OnCancelAutoplayEventHandler);
    match->OnTileSwapEvent.Add(this, &MatchUIController::OnTileSwapEventHandler);
    match->OnNextTurnEvent.Add(this, &MatchUIController::OnNextTurnEventHandler);
    match->OnGameEndEvent.Add(this, &MatchUIController::OnGameEndEventHandler);
    match->OnMatchInvalidatedEvent.Add(this, &MatchUIController::OnMatchInvalidatedEventHandler);
    match->OnFastForwardMatchStartEvent.Add(this, &MatchUIController::OnFastForwardMatchStartHandler);
    match->OnFastForwardMatchEndEvent.Add(this, &MatchUIController::OnFastForwardMatchEndHandler);
    isInitialized = true;
    // A screen that comes after the end still completes, once the graphs beside it listen: the first frame may start
    // this before them.
    if (match->GameEnded()) (void)StartRoutine(CompleteEndedMatch());
}

Routine MatchUIController::CompleteEndedMatch() {
    co_await NextFrame();
    // The match's own end event has already passed, so the result is made anew and takes the same
    // path as a live end. The match is tested again because a frame has gone by.
    if (match_) OnGameEndEventHandler(match_->CreateResultInfo());
}

void MatchUIController::SendFsmEvent(std::string_view name) { SendFlowEvent(GetNode(), name); }

bool MatchUIController::CheckPlayerTurn() const {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // The human seat is tested first, so that a match with neither a human nor an active seat
    // doesn't count as his turn.
    return match && match->HumanPlayer && match->ActivePlayer == match->HumanPlayer;
}

// ---- The match's events

void MatchUIController::OnNextTurnEventHandler(const MatchActionPtr& action) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const SeatPtr human = match ? match->HumanPlayer : nullptr;
    // The notice opens only if it isn't there already, so further turns under autoplay don't open
    // it again.
    if (human && human->AutoplayOn && !AutoplayScreenController::Current) {
        if (const Ref<MatchOverlayScreenController> hud = Hud()) RefreshHumanAutoplayMark(*hud);
        // The notice takes the first-meld hint's place: the hint goes at once rather than fading out under it.
        if (const Ref<PassportHintScreenController> hint = PassportHintScreenController::Current) {
            hint->CloseImmediately();
        }
        AutoplayScreenController::Open();
    }
    // The choice of where the jokers go belongs to the move of a turn that has passed, by a timeout or autoplay: left
    // open, it would apply to whatever is selected next.
    if (const auto prompt = JokerSubstitutePrompt::JokerSubstitutionPromptScreenController::Current) prompt->Close();
    // The seats are compared by id, not by pointer. A missing action or human seat gives false.
    isActionDoneByPlayer = action && action->Player && human && action->Player->Id == human->Id;
    // The human's own move clears the marks of the last plays; the moves of others leave them in
    // place.
    if (isActionDoneByPlayer) {
        if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) {
            markers->TurnOffAllIndicators();
        }
    }
    // The action and the flag above are stored before the event goes out, because graph steps read
    // them: IsActionDoneByPlayer takes the flag and RefreshFoldedPlayers the action.
    currentAction = action;
    SendFsmEvent("match.next_turn");
}

void MatchUIController::OnGameEndEventHandler(const ResultScreenInfoStruct& result) {
    // After the end, no later turn, reconstruction or second end is taken from these events.
    // RebuildScene subscribes the turn and end handlers again if it is called.
    if (match_) {
        match_->OnReconstructMatchEvent.Remove(this, &MatchUIController::OnReconstructMatchEventHandler);
        match_->OnNextTurnEvent.Remove(this, &MatchUIController::OnNextTurnEventHandler);
        match_->OnGameEndEvent.Remove(this, &MatchUIController::OnGameEndEventHandler);
    }
    if (const Ref<AutoplayScreenController> autoplay = AutoplayScreenController::Current) autoplay->Close();
    // Stored before the event, since the end-of-game step looks in resultInfo for the seat that
    // went out.
    resultInfo = result;
    SendFsmEvent("match.completed");
}

void MatchUIController::OnCancelAutoplayEventHandler() {
    const Ref<MatchOverlayScreenController> hud = Hud();
    if (!hud) return;
    RefreshHumanAutoplayMark(*hud);
    hud->RefreshButtons();
    // Back on his own turn, the human sees the first-meld hint that waited for the notice.
    (void)StartRoutine(ShowPassportHintAfterAutoplay());
}

void MatchUIController::ShowPassportHint() {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const SeatPtr human = match ? match->HumanPlayer : nullptr;
    // The hint has a point only in a running match, on the human's own turn, and before his first
    // meld.
    if (!human || human->HasPlayedPassport || match->GameEnded() || !CheckPlayerTurn()) return;
    // While the game plays for him the hint has nothing to tell, and the autoplay notice stands where it would.
    if (human->AutoplayOn || AutoplayScreenController::Current) return;
    PassportHintScreenController::Open();
}

Routine MatchUIController::ShowPassportHintAfterAutoplay() {
    // The notice fades out first, so that the two are never drawn over each other.
    co_await Until([] { return !AutoplayScreenController::Current; });
    // During the wait the turn may have passed or the match ended, so the hint goes through all
    // its conditions again instead of being opened directly.
    ShowPassportHint();
}

void MatchUIController::OnTileSwapEventHandler() {
    if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->HideAllTimers();
    // The exchange is handled once: the handler takes itself off, and RebuildScene doesn't put it
    // back.
    if (match_) match_->OnTileSwapEvent.Remove(this, &MatchUIController::OnTileSwapEventHandler);
    const Ref<TileSwapSelectionScreenController> swap = TileSwapSelectionScreenController::Current;
    if (!swap) {
        // Without the swap screen there is nothing to animate: the hand takes its new cards at once.
        OnTileSwapAnimationEnd();
        return;
    }
    // The exchange goes round the table, so its path depends on the number of seats.
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // Three seats give false and four give true. Without a match the table is taken to have four.
    const bool fourSeats = !match || match->Players.size() >= 4;
    swap->StartSwap(fourSeats);
}

// The match chooses the name, and it is passed on unchanged as the flow event, so graphs must
// listen for the names that the match uses.
void MatchUIController::OnMatchInvalidatedEventHandler(const std::string& name) { SendFsmEvent(name); }

void MatchUIController::OnReconstructMatchEventHandler() {
    Log::Info("Reconstructing Match UI!");
    RebuildScene();
}

void MatchUIController::OnFastForwardMatchStartHandler() {
    if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->OnMatchFastForwardStart();
}

void MatchUIController::OnFastForwardMatchEndHandler() {
    if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->OnMatchFastForwardEnd();
}

void MatchUIController::OnTileSwapAnimationEnd() {
    // The hand is refilled first, because the buttons and the selection handled below depend on
    // the cards it holds.
    if (const Ref<MeldScreenController> hand = Hand()) hand->RepopulatePlayerHands();
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (const Ref<MatchOverlayScreenController> hud = Hud()) {
        hud->RefreshButtons();
        // The time left is read from the match only now, after the exchange has been shown, so the
        // badges start from the current value.
        if (match) hud->RefreshAllBadges(match->PlayerActionableTime(), match->MaxTimerDuration());
    }
    if (Current) Current->SendFsmEvent("MATCH.TILE_SWAPPED");
    // Runs last, to set the Play button by the new hand.
    OnSelectedCardsChanged();
}

// ---- Selection, moves and hints

void MatchUIController::PlayerSelectCard() {
    if (const Ref<MeldScreenController> hand = Hand()) hand->UpdatePlayableCardHighlight();
    OnSelectedCardsChanged();
    // A card picked by hand breaks off the round of hints; the next request starts at the first
    // one.
    hintIndex = 0;
}

// Decides whether Play can be pressed and which notice stands over the table. During the tile swap
// it counts the swap screen's cards. Otherwise it asks the match for a request action from the
// selected cards and goes by the prompt that comes back. Nothing is submitted directly from here.
void MatchUIController::OnSelectedCardsChanged() {
    const Ref<MeldScreenController> hand = Hand();
    const Ref<MatchOverlayScreenController> hud = Hud();
    if (!hand || !hud) return;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (match && match->TileSwapPrompt) {
        const Ref<TileSwapSelectionScreenController> swap = TileSwapSelectionScreenController::Current;
        const SeatPtr human = match->HumanPlayer;
        // Exactly three cards are needed, and the seat must still have its swap: two cards leave
        // the button grey, and so do three once the swap is used.
        hud->SetPlayBtnInteractable(swap && swap->GetSelectedCards().size() == 3 && human && human->TileSwapAvailable);
        return;
    }
    const CardCollection selected = hand->GetSelectedCardControllers();
    if (selected.Empty() || !match) {
        ClearRowHighlights();
        hud->SetPlayBtnInteractable(false);
        hud->HideTableNotice();
        return;
    }
    const EPlayerPrompt prompt = match->CreateNewRequestAction(selected);
    // Only Invalid counts as refused. A selection that still needs a choice, such as a place for
    // its jokers, keeps Play enabled, because the choice is made after the press. Automatic
    // selection is off here, as this is only a check.
    const bool refused = HandlePlayerPrompt(prompt, false) == EPlayerPrompt::Invalid;
    hud->SetPlayBtnInteractable(!refused);
    // On his turn the player is told why Play stays grey; cards picked while others play are only waiting.
    if (refused && match->IsHumanActive()) {
        const SeatPtr& human = match->HumanPlayer;
        // Before the first meld the text is about that rule; afterwards it is the general refusal.
        hud->ShowTableNotice(human && !human->HasPlayedPassport ? Localizable::Localize("matchdialog.passport.hint")
                                                                : Localizable::Localize("matchoverlay.notice.refused"));
    } else {
        hud->HideTableNotice();
    }
}

// Lets a press through unless the same kind was let through less than kThrottleSeconds ago. Only
// the last accepted press is kept, so another kind passes at once. A refused press doesn't move
// the time: after one accepted at t, repeats are dropped until t + kThrottleSeconds, however many
// there are. A time of 0 means that nothing has been pressed yet.
bool MatchUIController::PassThrottle(const char* kind, const char* log) {
    const double now = DeviceSeconds();
    if (_throttlePlayBtn != 0 && now - _throttlePlayBtn < kThrottleSeconds && _throttlePlayBtnID == kind) {
        Log::Info("{}", log);
        return false;
    }
    _throttlePlayBtn = now;
    _throttlePlayBtnID = kind;
    return true;
}

void MatchUIController::PlayerRequestsMove() {
    // The Play button names neither a kind of move nor a meld, so open choices may be selected
    // automatically.
    if (PassThrottle("ClickOnPlay", "Throttling blocked spamming of PlayerRequestsMove!"))
        RequestMove({}, nullptr, true);
}

void MatchUIController::PlayerRequestsMove(std::optional<MoveKind> actionType, const MeldPtr& targetMeld) {
    if (PassThrottle("ClickOnMeld", "Throttling blocked spamming of PlayerRequestsMove on targetMeld!")) {
        // The player pointed at a place on the table, so nothing is selected automatically for
        // him.
        RequestMove(actionType, targetMeld, false);
    }
}

/// The selected cards as a move; it is sent at once when nothing more needs choosing.
void MatchUIController::RequestMove(std::optional<MoveKind> actionType, const MeldPtr& targetMeld, bool autoSelect) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const Ref<MeldScreenController> hand = Hand();
    if (!match || !hand) return;
    ClearRowHighlights();
    const CardCollection selected = hand->GetSelectedCardControllers();
    if (selected.Empty()) return;
    const EPlayerPrompt prompt = match->CreateNewRequestAction(selected, actionType, targetMeld);
    // Only a complete action is sent here. If the jokers still need a place, the hook set in
    // HandlePlayerPrompt sends the action once they have one.
    if (HandlePlayerPrompt(prompt, autoSelect) == EPlayerPrompt::Complete) match->SubmitRequestAction();
}

void MatchUIController::SelectMeld(CardRow& row) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!match || !CheckPlayerTurn()) return;
    ClearRowHighlights();
    // A negative index marks a row without a meld. If no meld is found, the tap asks for a new
    // one; otherwise the selected cards are laid off on the meld that was found.
    const MeldPtr meld = row.index >= 0 ? match->FindMeldControllerByIndex(row.index) : nullptr;
    PlayerRequestsMove(meld ? MoveKind::LAYOFF : MoveKind::MELD, meld);
}

EPlayerPrompt MatchUIController::HandlePlayerPrompt(EPlayerPrompt prompt, bool autoSelect) {
    // The hooks may run long after this method has returned, when the player answers the prompt.
    // They capture nothing and look up the match and the hand at that time.
    PlayerPromptHooks hooks;
    // A move completed by its jokers' place goes to the server at once.
    hooks.jokersPlaced = [](EPlayerPrompt result) {
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        if (match && result == EPlayerPrompt::Complete) match->SubmitRequestAction();
    };
    hooks.jokersCancelled = [] {
        // After a cancelled choice the selection is still there, so the hand marks its playable
        // cards again.
        if (const Ref<MeldScreenController> hand = Hand()) hand->UpdatePlayableCardHighlight();
    };
    return ResolvePlayerPrompt(prompt, autoSelect, hooks);
}

void MatchUIController::PlayerRequestsHint() {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const Ref<MeldScreenController> hand = Hand();
    if (!match || !hand || !hand->PlayerHand) return;
    // The round has one step more than there are hints. With three hints the presses show 0, 1 and
    // 2; at 3 the loop takes off 4 and gives -1, which selects nothing, and the next press shows
    // hint 0. With no hints, 0 becomes -1 at once. Looping covers a list that has shrunk: index 5
    // with two hints goes to 2 and then to -1.
    const int n = match->PlayableOptions ? static_cast<int>(match->PlayableOptions->Hints.size()) : 0;
    while (hintIndex >= n) hintIndex -= n + 1;
    for (const Ref<Card>& card : hand->PlayerHand->Cards) {
        bool on = false;
        if (n > 0 && hintIndex >= 0) on = match->PlayableOptions->Hints[hintIndex].Cards.HasCardWithGuid(card->GUID);
        // Each card is set on or off, so the cards of the previous hint and the player's own picks
        // are dropped as the new hint is shown.
        card->SetSelectedToggle(on);
    }
    ++hintIndex;
    hand->UpdatePlayableCardHighlight();
    // Comes before the notice below, because with nothing selected it hides the table notice and
    // would wipe out the new text.
    OnSelectedCardsChanged();
    // A press that selects nothing still answers: there is no move to hint, or the hints start over.
    if (const Ref<MatchOverlayScreenController> hud = Hud(); hud && hintIndex == 0) {
        // With hints at hand the round starts over. Without any, the text depends on whether it is
        // the human's turn, as he may only have to wait.
        const char* key = n > 0                    ? "matchoverlay.notice.hint.again"
                          : match->IsHumanActive() ? "matchoverlay.notice.hint.none"
                                                   : "matchoverlay.notice.hint.wait";
        hud->ShowTableNotice(Localizable::Localize(key));
    }
}

void MatchUIController::PlayerRequestsTileSwapHint() {
    const Ref<TileSwapSelectionScreenController> swap = TileSwapSelectionScreenController::Current;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const Ref<MeldScreenController> hand = Hand();
    if (!swap || !match || !hand || !hand->PlayerHand) return;
    const SeatPtr human = match->HumanPlayer;
    // A seat rebuilt after it has sent its swap has none to suggest.
    if (!human || !human->TileSwapAvailable || human->TileSwapDiscardCards.Empty()) return;
    // Three cards already fill the swap, so there is nothing to add.
    if (swap->GetSelectedCards().size() > 2) return;
    // The loop runs over a copy of the hand's list, so it stays valid even if selecting a card
    // changes that list.
    for (const Ref<Card>& card : std::vector<Ref<Card>>(hand->PlayerHand->Cards)) {
        // The player's own picks stay, and suggestions only fill the gap: with one card chosen, at
        // most two are added.
        if (swap->GetSelectedCards().size() >= 3) break;
        if (!card || swap->HoldsCard(card->GUID)) continue;
        if (human->TileSwapDiscardCards.HasCardWithGuid(card->GUID)) swap->SelectCard(*card);
    }
    OnSelectedCardsChanged();
}

void MatchUIController::PlayerRequestsTileSwap() {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const Ref<TileSwapSelectionScreenController> swap = TileSwapSelectionScreenController::Current;
    const Ref<MatchOverlayScreenController> hud = Hud();
    // The button goes grey before anything is sent, so that a second press can't follow the first.
    // Both ways of failing below enable it again, while success puts away the overlay's buttons.
    if (hud) hud->SetPlayBtnInteractable(false);
    const SeatPtr human = match ? match->HumanPlayer : nullptr;
    if (!swap || !human || !human->TileSwapAvailable) {
        Log::Info("Submit tileswap request failed!");
        if (hud) hud->SetPlayBtnInteractable(true);
        return;
    }
    CardCollection chosen = CardCollection::Create();
    for (const Ref<Card>& card : swap->GetSelectedCards()) {
        // The swap screen holds cards as drawn on the table, while the request needs the seat's
        // own. They are matched by GUID, and a card the seat doesn't hold is left out.
        if (const auto value = human->Cards.TryGetByGuid(card->GUID)) chosen.Add(*value);
    }
    if (match->SubmitRequestTileSwap(chosen)) {
        Log::Info("Submit tileswap request success!");
        if (hud) hud->SetOverlayButtonsActive(false);
        // The swap screen learns of it only after the match has accepted the request, so a refused
        // swap can still be changed.
        swap->onSubmitTileSwap();
    } else {
        if (hud) hud->SetPlayBtnInteractable(true);
        Log::Info("Submit tileswap request failed!");
    }
}

// Has a throttle time of its own, so a move just made doesn't hold up leaving. The result is true
// only if the match took the request; a blocked press and a missing match both give false.
bool MatchUIController::PlayerRequestsLeaveTable() {
    const double now = DeviceSeconds();
    if (_throttleLeaveTable != 0 && now - _throttleLeaveTable < kThrottleSeconds) {
        Log::Info("Throttling blocked spamming of Leave Table requests!");
        return false;
    }
    // The time is noted before the request, so an attempt that fails also starts the wait.
    _throttleLeaveTable = now;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    return match && match->SubmitLeaveTableRequest();
}

void MatchUIController::RefreshAllPlayersBombCount() {
    if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->RefreshAllPlayersBombCount();
}

// ---- The turn's end: folded and out seats

void MatchUIController::RefreshFoldedPlayers(Owner host) {
    (void)Vantrel::StartRoutine(host, RefreshFoldedPlayers(currentAction));
}

// Shows the seats that died with an action one after another, then gives the table back to the
// next turn. The action is taken by value, so it lives through the waits even when currentAction
// moves on. After each wait the match and the screens are looked up again, since the table may
// have closed meanwhile.
Routine MatchUIController::RefreshFoldedPlayers(MatchActionPtr action) {
    Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // The hand and the overlay are tested before the first wait only; later uses test them on
    // their own.
    if (!match || !Hand() || !Hud()) co_return;
    Hud()->UpdateJokersCounter();
    // Before the first move there is no action, and nobody has died.
    const std::vector<int> dead = action ? action->DeadPlayerSeats : std::vector<int>{};
    for (const int seatId : dead) {
        match = AbBaseMatchController::Current;
        if (!match) co_return;
        const SeatPtr seat = match->FindPlayerControllerBySeatId(seatId);
        const SeatPtr human = match->HumanPlayer;
        if (human && seatId == human->Seat) {
            // The notice of autoplay has no meaning for a seat that no longer plays.
            if (const Ref<AutoplayScreenController> autoplay = AutoplayScreenController::Current) autoplay->Close();
            if (Hud()) Hud()->DeactivateHumanPlayer();
            // Once the match is over, its end is announced instead of the fold or the out dialog.
            const bool ended = match->GameEnded();
            // A human who has laid his first meld folds and gets the fold hint. One who hasn't is
            // out, and the flow event lets the graph take over.
            if (human->HasPlayedPassport) {
                if (!ended) PlayerFoldScreenController::Open();
            } else {
                if (!ended && !LeaveQuestionOpen()) {
                    if (Current) Current->SendFsmEvent("PLAYER.OUT");
                }
                // This adds to the second below: a human who is out waits two seconds before his
                // badge changes, one who folded waits one.
                co_await Seconds(1);
            }
            if (const Ref<MeldScreenController> hand = Hand(); hand && hand->PlayerHand) {
                // The dead hand stays on the table in grey.
                for (const Ref<Card>& card : hand->PlayerHand->Cards) card->SetGrey(true);
            }
            co_await Seconds(1);
        }
        if (const Ref<MatchOverlayScreenController> hud = Hud()) {
            // The same rule as above picks the badge's state for any seat: folded after a first
            // meld, out without one.
            if (seat && seat->HasPlayedPassport) {
                hud->SetPlayerFold(seatId);
            } else {
                hud->SetPlayerOut(seatId);
            }
        }
        match = AbBaseMatchController::Current;
        if (!match) co_return;
        // The pause follows each seat, the last one too, so the fold has had its time before the
        // next seat or the next turn is shown.
        co_await Seconds(match->DeadAnimationBufferTime());
    }
    match = AbBaseMatchController::Current;
    // An ended match has no next turn to prepare, so buttons, hints and badges are left as they
    // are.
    if (!match || match->GameEnded()) co_return;
    const Ref<MatchOverlayScreenController> hud = Hud();
    if (!hud) co_return;
    hud->RefreshButtons();
    // The hint and the state of Play depend on whose turn it is, so they are renewed only now,
    // when the folds have been shown.
    if (Current && Current->CheckPlayerTurn()) {
        Current->ShowPassportHint();
        Current->OnSelectedCardsChanged();
    }
    // The waits above have used up part of the turn, so the time to act is read here and not at
    // the start.
    hud->RefreshAllBadges(match->PlayerActionableTime(), match->MaxTimerDuration());
    SoundDesigner::SoundManager::PostEventDelay("Voices", Random::Shared().Range(0.2f, 1.9f), 0.3f);
    if (const Ref<MeldScreenController> hand = Hand()) hand->UpdatePlayableCardHighlight();
    // The options may be different in the new turn, so the round of hints starts again.
    if (Current) Current->hintIndex = 0;
}

// ---- Rebuilding the scene

void MatchUIController::ResetScene() {
    // Stops this component's own routines, such as the wait for the autoplay notice to close, so
    // that none of them acts on the scene being rebuilt.
    StopAllRoutines();
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) {
        markers->TurnOffAllIndicators();
    }
    OnSelectedCardsChanged();
    if (const Ref<CardSystem> cards = CardSystem::Instance) cards->ResetAll();
    hintIndex = 0;
}

void MatchUIController::InitializeScene() {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const Ref<MatchOverlayScreenController> hud = Hud();
    const Ref<MeldScreenController> hand = Hand();
    if (!match || !hud || !hand) return;
    // A match that is no longer in its swap must not keep the swap screen open over the rebuilt
    // table.
    if (!match->TileSwapPrompt) {
        if (const Ref<TileSwapSelectionScreenController> swap = TileSwapSelectionScreenController::Current) {
            swap->Close(true);
        }
    }
    if (const Ref<CardRowsController> grid = Grid()) grid->RepopulateMelds(match->Melds);
    hud->Reinitialize();
    hand->UpdatePlayableCardHighlight();
}

// Clears the old scene before anything new is put in: first markers, cards and hints, then the
// hand, then melds and overlay, and last the bomb counts, which are shown on badges that must be
// set up by then.
void MatchUIController::RebuildScene() {
    ResetScene();
    if (const Ref<MeldScreenController> hand = Hand()) {
        // Stopped before the hand is refilled, so that it doesn't go on working while the cards
        // are replaced.
        hand->StopCardToMeldRoutine();
        hand->RepopulatePlayerHands();
    }
    InitializeScene();
    RefreshAllPlayersBombCount();
    if (const Ref<AbBaseMatchController> match = AbBaseMatchController::Current) SubscribeTurnAndEnd(*match);
}

// Takes each handler off before adding it. This way it is subscribed just once, whether it was
// still there or had been removed at the game's end; twice would handle each turn two times.
void MatchUIController::SubscribeTurnAndEnd(AbBaseMatchController& match) {
    match.OnNextTurnEvent.Remove(this, &MatchUIController::OnNextTurnEventHandler);
    match.OnNextTurnEvent.Add(this, &MatchUIController::OnNextTurnEventHandler);
    match.OnGameEndEvent.Remove(this, &MatchUIController::OnGameEndEventHandler);
    match.OnGameEndEvent.Add(this, &MatchUIController::OnGameEndEventHandler);
}

bool MatchUIController::IsMeldsCardValid() {
    const Ref<CardRowsController> grid = Grid();
    if (!grid) return true;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    try {
        for (const Ref<CardRow>& row : grid->TableMeldList) {
            // Rows without cards hold no meld to check.
            if (!row || row->Cards.empty()) continue;
            CardCollection cards = CardCollection::Create();
            for (const Ref<Card>& card : row->Cards) cards.Add(card->GetCardController());
            // One meld that breaks the rules is enough for the whole table to fail.
            if (!MeldController::TryCheckValid(cards, false)) return false;
        }
    } catch (const std::exception& e) {
        Log::Error("Exception At IsMeldsCardValid(){}", e.what());
    }
    return true;
}

// ---- What the heads-up display asks of the table

void MatchUIController::RequestHint(bool tileSwap) {
    if (tileSwap) {
        PlayerRequestsTileSwapHint();
    } else {
        PlayerRequestsHint();
    }
}

void MatchUIController::SendPlay(bool tileSwap) {
    if (tileSwap) {
        PlayerRequestsTileSwap();
    } else {
        PlayerRequestsMove();
    }
}

void MatchUIController::ToggleHandSort() {
    if (const Ref<MeldScreenController> hand = Hand()) hand->TogglePlayerSort();
}

void MatchUIController::LockHand() {
    const Ref<MeldScreenController> hand = Hand();
    if (!hand || !hand->PlayerHand) return;
    for (const Ref<Card>& card : hand->PlayerHand->Cards) card->ToggleOffInstantly(true);
    hand->PlayerHand->Lock(true);
}

std::optional<Vec3> MatchUIController::HandHolderTop() const {
    const Ref<MeldScreenController> hand = Hand();
    if (!hand || !hand->PlayerHand) return std::nullopt;
    // The top edge of the area that holds the hand's cards.
    const CardRow& row = *hand->PlayerHand;
    // The row's origin is its middle, so half the height leads to the edge: a height of 2 gives 1.
    // Without a sprite the point is the origin itself. TransformPoint then applies the row's own
    // place and scale.
    const float half = row.SpriteRenderer ? row.SpriteRenderer->Size().y * 0.5f : 0;
    return row.GetNode()->TransformPoint({0, half, 0});
}

std::optional<Vec3> MatchUIController::RaisedCardTop() const {
    const Ref<MeldScreenController> hand = Hand();
    if (!hand || !hand->PlayerHand) return std::nullopt;
    // The cards stand centred on the row, as high as its card area; a selected one rises by its lift, in its own units.
    const CardRow& row = *hand->PlayerHand;
    // The lift is scaled because it is given in the card's units. With an area height of 3, a lift
    // of 0.4 and a scale of 0.5, the top lies at 1.5 + 0.2 = 1.7 above the row's middle.
    return row.GetNode()->TransformPoint({0, row.CardArea.height * 0.5f + Card::kSelectedLift * row.CardAreaScale, 0});
}

bool MatchUIController::HandHasTwoRows() const {
    const Ref<MeldScreenController> hand = Hand();
    // A negative split index means that the hand stands in one row; 0 or more is where the second
    // begins.
    return hand && hand->PlayerHand && hand->PlayerHand->TileSplitIndex >= 0;
}

void MatchUIController::ResizeMeldArea(float left, float right, float top, float bottom) {
    if (const Ref<CardRowsController> grid = Grid()) grid->ResizeMeldArea(left, right, top, bottom);
}

bool MatchUIController::DoZibAnimation(int meldIndex, const std::string& text, float delay) {
    const Ref<CardRowsController> grid = Grid();
    const Ref<CardRow> row = grid ? grid->FindMeldByID(meldIndex) : nullptr;
    // False tells the caller that no row shows this meld, so no animation will run.
    if (!row) return false;
    row->DoZibAnimation(text, delay);
    return true;
}

void MatchUIController::ForceArrange() {
    if (const Ref<CardRowsController> grid = Grid()) grid->ForceArrange();
}

void MatchUIController::SetThreePlayerIndicators(bool threePlayers) {
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) {
        markers->Set3Players(threePlayers);
    }
}

void MatchUIController::HideLastPlayedIndicator(int seat) {
    const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // An empty list of seats has to stop here, as the count is the divisor below.
    if (!markers || !match || !match->HumanPlayer || match->Players.empty()) return;
    const int n = static_cast<int>(match->Players.size());
    // Turns a seat number into a place counted from the human, who is 0. The remainder can be
    // negative in C++, so the count is added and the remainder taken again: with four seats and
    // the human at 3, seat 1 gives -2, then 2.
    markers->TurnOffIndicator(((seat - match->HumanPlayer->Seat) % n + n) % n);
}

}  // namespace Vantrel::Kestova::Match::UI
