/*
 * Runs the lesson as one long routine that waits at gates, while the handlers of the player's taps
 * open them. BeginPhase sets the phase number, and the handlers read it to decide which selection
 * counts and whether a press or a row tap does anything. The flags remember an action that came
 * before the script reached its gate, so they are cleared when a phase begins and set before the
 * gate is opened. Melds are numbered in order of play through EmptyMeldID, and the script names
 * melds 3, 4 and 5 outright, so a play added or moved shifts those numbers.
 */
#include "ui/results/tutorial/tutorial_beginner.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/content/layout.h"
#include "platform/device/preferences.h"
#include "platform/tween/tweens.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/match_end_banners.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/joker_prompt.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using JokerSubstitutePrompt::JokerSubstitutionPromptScreenController;
using JokerSubstitutePrompt::JokerSubstitutionPromptScreenOption;
using SoundDesigner::SoundManager;
namespace TutorialUtils = Kestova::UI::TutorialUtils;

constexpr float kDialogMinimum = 0.6f;
constexpr std::string_view kNextScene = "Post Login Splash Scene";

/// "S7 S8 S9": the script's cards, written in one text.
std::vector<std::string> Codes(std::string_view text) {
    std::vector<std::string> codes;
    // For "S7 S8 S9" the first space is at 2, giving "S7", and the next search starts at 3. After
    // the last code no space is found, so the end is the text's size, 8, and the next start, 9,
    // ends the loop. Doubled spaces give an empty piece, which is skipped.
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) codes.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return codes;
}

bool IsLayoffRow(const CardRow& row) {
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!grid) return false;
    // The row is matched by identity against what the grid holds under the lay-off numbers, not by
    // its cards. Without a grid no row matches.
    for (const int id : TutorialBeginnerController::kLayoffRows) {
        if (grid->FindMeldByID(id).Get() == &row) return true;
    }
    return false;
}

void HighlightLayoffRows(bool on) {
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!grid) return;
    for (const int id : TutorialBeginnerController::kLayoffRows) {
        if (const Ref<CardRow> row = grid->FindMeldByID(id)) row->Animate_RowHighlighted(on);
    }
}

}  // namespace

void TutorialBeginnerController::OnCreate() {
    TutorialBaseController::OnCreate();
    Current = this;
}

void TutorialBeginnerController::OnDestroy() {
    // Cleared only while it still points here, so a lesson created before this one is destroyed
    // keeps its place.
    if (Current.Get() == this) Current = nullptr;
    TutorialBaseController::OnDestroy();
}

void TutorialBeginnerController::SetFrameAvatars() {
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    const std::string mine = player && !player->Avatar().empty() ? player->Avatar() : "fox";
    // The first entry is never read, because seat 0 takes the player's own avatar, or the fox if
    // there is none. It must not reach SetAvatarImage as a string.
    const char* avatars[] = {nullptr, "dragon", "rat", "bear"};
    for (size_t i = 0; i < PlayerBadgeList.size() && i < 4; ++i) {
        if (PlayerBadgeList[i]) PlayerBadgeList[i]->SetAvatarImage(i == 0 ? mine : avatars[i]);
    }
}

void TutorialBeginnerController::BindLessonButtons() {
    DeactivateInScene("[Btn Sort]");
    DeactivateInScene("[Btn Hint]");
}

void TutorialBeginnerController::SeatTrainers(const std::string& trainer) {
    const std::pair<const char*, const char*> seats[] = {{" A", "rat"}, {" B", "dog"}, {" C", "bear"}};
    // Seat 0 is the player's, so the trainers start at seat 1 and read the table at seat - 1: seat
    // 1 gets the trainer's word with " A".
    for (int seat = 1; seat <= 3 && seat < static_cast<int>(PlayerBadgeList.size()); ++seat) {
        if (!PlayerBadgeList[seat]) continue;
        PlayerBadgeList[seat]->SetBadgeInformation(trainer + seats[seat - 1].first, seats[seat - 1].second, 1);
    }
}

void TutorialBeginnerController::AfterSeats() {
    SetText(OverlayItem("[Btn Play Label]"), Localizable::Localize("matchoverlay.quickaction.play.label", {}, "PLAY"));
}

// ---- the player's taps

void TutorialBeginnerController::PlayerSelectCard(Card& card) {
    const bool selected = card.SelectedToggle();
    // The name holds the card's code and its new state, so choosing a card and putting it back are
    // two different events.
    AnalyticsLogEventOnceOnly("tutorial_basic_cardpressed." + card.SuitRank + "." + (selected ? "True" : "False"));
    card.SetTutorialBounce(!selected, 0);
    const int count = SelectedCount();
    // The gate opens on the number of selected cards, not on which they are: three for a meld, one
    // for the lay-off. Before the first phase the number is 0, so a tap changes the card but opens
    // nothing; BeginPhase picks that selection up later.
    switch (TutorialSequenceNo) {
        case 1:
        case 2:
        case 4:
            if (count == 3) WaitForCorrectCards.Resume();
            SetPlayButtonInteractable(count == 3);
            break;
        case 3:
            if (count == 1) WaitForCorrectCards.Resume();
            SetPlayButtonInteractable(count == 1);
            HighlightLayoffRows(count == 1);
            break;
        default: break;
    }
}

void TutorialBeginnerController::ButtonPlayPressed() {
    const int count = SelectedCount();
    if ((TutorialSequenceNo == 1 || TutorialSequenceNo == 2) && count == 3 && !played_ && Table) {
        const CardCollection cards = TutorialUtils::ToCollection(Table->PlayerHand->GetSelectedCards());
        // Set before the gate opens, so a second press in this phase plays nothing, and a script
        // still waiting for a tap finds the press recorded.
        played_ = true;
        WaitForPlayButton.Resume();
        PlayerHand_ClearTutorialHighlights();
        if (PlayerBadgeList[0]) PlayerBadgeList[0]->PlayCards(cards, *Table, EmptyMeldID++);
        Table->PlayerHand->Animate_AnAlreadySortedList(Table->PlayerHand->Cards, 0.3f, 0);
        if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    } else if (TutorialSequenceNo == 3) {
        // In the lay-off phase the button plays nothing, since the card goes down through a tap on
        // a row. A press with a card chosen points at the rows again; one with none nudges the six
        // of clubs.
        if (count >= 1) {
            HighlightLayoffRows(false);
            HighlightLayoffRows(true);
        } else if (const Ref<Card> six = Table ? Table->PlayerHand->FindCard("C6") : nullptr) {
            if (const Ref<Node> pivot = six->GetNode()->ChildCount() > 0 ? six->GetNode()->Child(0) : nullptr) {
                // The push of 10 is turned by the card's rotation, so a tilted card jumps along
                // its own upright. The child is moved rather than the card's node, whose position
                // is left alone.
                Tweens::PunchPosition(pivot, six->GetNode()->Rotation() * Vec3{0, 10, 0}, 0.2f, 10, 1);
            }
        }
    } else if (TutorialSequenceNo == 4 && count == 3) {
        // The press only opens the joker prompt; the script lays the meld down once the joker is
        // chosen.
        played_ = true;
        WaitForPlayButton.Resume();
        JokerSubstitutionPromptScreenOption option;
        // The hand holds the three and four of hearts, so the joker can stand below them as the
        // two (2-3-4) or above them as the five (3-4-5).
        option.jokerOptions = {
            {CardNum::TWO, CardNum::FOUR, CardSuit::HEART, {{CardNum::TWO, CardSuit::HEART, 0}}},
            {CardNum::THREE, CardNum::FIVE, CardSuit::HEART, {{CardNum::FIVE, CardSuit::HEART, 0}}},
        };
        option.selectedHandler =
            Guard(this, [this](const JokerSubstitutionOptionStruct& chosen) { OnJokerChosen(chosen); });
        // Cancelling leaves jokerChosen_ false, so the script stays at the joker gate. Another
        // press with three cards selected opens the prompt again, as this branch does not test
        // played_.
        option.cancelHandler = [] {};
        JokerSubstitutionPromptScreenController::Open(option);
    }
}

void TutorialBeginnerController::OnJokerChosen(const JokerSubstitutionOptionStruct& option) {
    // An option without a joker changes nothing and leaves the gate closed.
    if (option.Jokers.empty() || !Table) return;
    const int value = CardController::GetRankValue(option.Jokers.front().Rank);
    if (const Ref<Card> joker = Table->PlayerHand->FindCard("J15")) {
        joker->SetSuitRank("J", value, 0);
        joker->SetSuitRankOnly("H", value);
    }
    // The joker has its new rank and suit by now. That must come first, because the script plays
    // the selected cards soon after this gate opens.
    jokerChosen_ = true;
    WaitForJokerSelection.Resume();
}

void TutorialBeginnerController::SelectMeld(CardRow& row) {
    if (SelectedCount() != 1 || !row.HandIndicator || !row.HandIndicator->ActiveSelf() || laidOff_ || !Table) return;
    if (TutorialSequenceNo != 3 || !IsLayoffRow(row)) return;
    const CardCollection card = TutorialUtils::ToCollection(Table->PlayerHand->GetSelectedCards());
    // Keeps a second tap on a row from laying off again before the next phase begins.
    laidOff_ = true;
    PlayerHand_ClearTutorialHighlights();
    if (PlayerBadgeList[0]) PlayerBadgeList[0]->PlayCards(card, *Table, row.index);
    Table->PlayerHand->Animate_AnAlreadySortedList(Table->PlayerHand->Cards, 0.3f, 0);
    if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    if (const Ref<CardRowsController> grid = CardRowsController::instance) grid->SetAllCardRowHighlight(false);
    SetPlayButtonInteractable(false);
    WaitForMeldSelection.Resume();
}

// ---- the script

void TutorialBeginnerController::Highlight(std::vector<std::string> codes) {
    const Kestova::UI::CardViews found = PlayerHand_FindCards(codes);
    // The whole hand is greyed before the wanted cards are lit; the other way round would grey
    // those too.
    TutorialUtils::GreyOutCards(HandCards(), true);
    TutorialUtils::HighlightCards(found);
}

void TutorialBeginnerController::BeginPhase(int phase) {
    TutorialSequenceNo = phase;
    played_ = laidOff_ = jokerChosen_ = false;
    // Cards chosen while the dialog before still spoke count as chosen now.
    const int count = SelectedCount();
    // The button must match the present selection, since no new tap may come to set it: two cards
    // leave it off in a meld phase, three turn it on.
    SetPlayButtonInteractable(phase == 3 ? count == 1 : count == 3);
    if (phase == 3) HighlightLayoffRows(count == 1);
}

void TutorialBeginnerController::UnGrey() { TutorialUtils::GreyOutCards(HandCards(), false); }

// Both arguments are references held by the routine, so pass members of the lesson, not
// temporaries.
Routine TutorialBeginnerController::WaitUnlessDone(WaitForResume& gate, const bool& done) {
    if (done) co_return;
    co_await gate.Wait();
}

Routine TutorialBeginnerController::TutorialSequence() {
    auto dialog = [this](const char* name) {
        if (TutorialDialogList) TutorialDialogList->JokerShow(name);
    };
    auto tip = [this](const char* name) {
        if (TutorialDialogList) TutorialDialogList->TipShow(name);
    };
    auto hideAll = [this] {
        if (TutorialDialogList) TutorialDialogList->HideAllDialogs();
    };

    AnalyticsLogEvent("tutorial_basic_start");
    co_await Seconds(0.2);
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog0", kDialogMinimum);
    if (Table) {
        Table->InitializePlayerHand(TutorialUtils::CreateCardCollection(kHand), CardSortingType::RANK);
        Table->PlayerHand->Lock(true);
    }
    co_await Seconds(1.5);
    SetActivePlayer(0);
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog1", kDialogMinimum);
    Highlight(Codes("S12 S13 S14"));
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog2", kDialogMinimum);

    // The first meld: a run.
    BeginPhase(1);
    hideAll();
    tip("Tip1");
    // The cards may have been chosen during the dialog before; waiting then would ask for one more
    // tap on a selection that is already complete.
    if (SelectedCount() != 3) co_await WaitForCorrectCards.Wait();
    UnGrey();
    AnalyticsLogEvent("tutorial_basic_20");
    dialog("JokerDialog4");
    if (!played_) co_await WaitForClickAnywhere.Wait();
    co_await WaitUnlessDone(WaitForPlayButton, played_);
    SetPlayButtonInteractable(false);
    co_await Seconds(1.5);
    AnalyticsLogEvent("tutorial_basic_30");
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog5", kDialogMinimum);
    // The player's run took meld 0, so this one is 1 and the spades below are 2. The player's
    // nines then become 3.
    co_await BotPlays(1, Codes("H11 H12 H13"), EmptyMeldID++);
    co_await BotOutFold(2, "OUT");
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog6", kDialogMinimum);
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog7", kDialogMinimum);
    co_await BotPlays(3, Codes("S7 S8 S9"), EmptyMeldID++);

    // The second meld: a set.
    BeginPhase(2);
    SetActivePlayer(0);
    co_await Seconds(1.5);
    dialog("JokerDialog8");
    co_await Seconds(kDialogMinimum);
    co_await WaitForClickAnywhere.Wait();
    hideAll();
    tip("Tip2");
    // D9 is named twice because the dealt hand holds two of them.
    Highlight(Codes("D9 D9 S9"));
    if (SelectedCount() != 3) co_await WaitForCorrectCards.Wait();
    UnGrey();
    dialog("JokerDialog8b");
    if (!played_) co_await WaitForClickAnywhere.Wait();
    co_await WaitUnlessDone(WaitForPlayButton, played_);
    SetPlayButtonInteractable(false);
    hideAll();
    co_await Seconds(2);
    // The sixes become meld 4 and the clubs after them meld 5, the two rows in kLayoffRows. The
    // six of clubs fits both: as a fourth six, or at the end of 3-4-5.
    co_await BotPlays(1, Codes("H6 D6 S6"), EmptyMeldID++);
    co_await BotPlays(3, Codes("C3 C4 C5"), EmptyMeldID++);
    SetActivePlayer(0);
    co_await Seconds(1);

    // Laying a card off.
    BeginPhase(3);
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog9", kDialogMinimum);
    Highlight(Codes("C6"));
    dialog("JokerDialog10");
    if (SelectedCount() != 1) co_await WaitForCorrectCards.Wait();
    UnGrey();
    AnalyticsLogEvent("tutorial_basic_40");
    // A row tap may already have laid the card off, and that hid the dialogs, so the prompt to do
    // it is left out.
    if (!laidOff_) dialog("JokerDialog11");
    co_await WaitUnlessDone(WaitForMeldSelection, laidOff_);
    AnalyticsLogEvent("tutorial_basic_50");
    SetPlayButtonInteractable(false);
    co_await Seconds(2);
    // Meld 3 is the player's set of nines.
    co_await BotPlays(1, Codes("C9"), 3);
    co_await BotOutFold(3, "FOLD");
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog12", kDialogMinimum);

    // A run with the joker.
    BeginPhase(4);
    SetActivePlayer(0);
    co_await Seconds(1);
    co_await ShowJokerDialogWaitForClickAndMinTime("JokerDialog13", kDialogMinimum);
    AnalyticsLogEvent("tutorial_basic_60");
    // No codes are needed: of ten cards, three, three and one have been played, so the joker and
    // the two hearts are the whole hand.
    TutorialUtils::HighlightCards(HandCards());
    dialog("JokerDialog14");
    if (SelectedCount() != 3) co_await WaitForCorrectCards.Wait();
    AnalyticsLogEvent("tutorial_basic_70");
    if (!played_) dialog("JokerDialog14b");
    co_await WaitUnlessDone(WaitForPlayButton, played_);
    co_await WaitUnlessDone(WaitForJokerSelection, jokerChosen_);
    AnalyticsLogEvent("tutorial_basic_80");
    PlayerHand_ClearTutorialHighlights();
    if (Table && PlayerBadgeList[0]) {
        PlayerBadgeList[0]->PlayCards(TutorialUtils::ToCollection(Table->PlayerHand->GetSelectedCards()), *Table,
                                      EmptyMeldID++);
    }
    hideAll();
    SetPlayButtonInteractable(false);
    co_await Seconds(2.5);
    co_await PlayerWins();
    // PlayerWins returns as soon as the banner is open. The wait outlasts the banner's duration of
    // 4, so the last dialog follows it.
    co_await Seconds(4.8);
    dialog("JokerDialog15");
    co_await WaitForClickAnywhere.Wait();
    LoadScene(std::string(kNextScene), SceneMode::Single);
}

Routine TutorialBeginnerController::PlayerWins() {
    const std::string title = Localizable::Localize("gameend.yougame.label", {}, "You Game!");
    SoundManager::PostEvent("BigWin", 1);
    SoundManager::PostEvent("ResultScreenBG", 1);
    AnalyticsLogEvent("tutorial_basic_finished");
    // A preference that was never stored reads as 0, so the extra event is sent only if the player
    // was marked as new.
    if (Preferences::GetInt("game.isNewPlayer", 0) == 1) AnalyticsLogEvent("new_player_finished_tutorial");
    AnyPlayerGamedScreenOption option;
    option.playerName = title;
    option.duration = 4;
    option.showConfetti = true;
    AnyPlayerGamedScreenController::Open(option);
    co_return;
}

}  // namespace Vantrel::Kestova::Match::UI
