/*
 * Lets the player pick cards from the hand to pass on, then plays the exchange as a timed
 * animation. A pick lives in three lists that share one index: the slot's display card, its mark,
 * and the hidden hand card it came from, where null means a free slot. Travel is shown by reusable
 * flying cards, and the card at the destination appears on landing. Bind must build the slots
 * before anything can be selected, and in an online match a timer acts when the player's time runs
 * out. ExecuteSwap reuses SelectCard and DeselectCard to fill and empty the slots.
 */
#include "ui/match/screen/tile_swap_selection_screen.h"

#include <algorithm>

#include "match/base_match_controller.h"
#include "platform/render/display.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widget.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/screen/match_ui_controller.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr int kFlyingPreallocated = 12;

/// A card of its own, which the card system's pool does not hand out again.
Ref<Card> MakeCard() {
    const Ref<CardSystem> system = CardSystem::Instance;
    if (!system || !system->CardTemplate) return nullptr;
    const Ref<Node> node = system->CardTemplate->Instantiate();
    const Ref<Card> card = node ? node->GetComponent<Card>() : nullptr;
    if (!card) return nullptr;
    // This face only lasts until the card's user overwrites it, with SetSuitRank for a slot or
    // CopyReplace for a flight.
    card->SetSuitRank("C", 2, 0);
    card->SetFaceUp(true);
    card->SetClickable(false);
    return card;
}

Ref<AbBaseMatchController> TheMatch() { return AbBaseMatchController::Current; }

// Having no current match counts as a closed prompt, so callers need no null check of their own.
bool PromptOpen() {
    const Ref<AbBaseMatchController> match = TheMatch();
    return match && match->TileSwapPrompt;
}

Ref<CardRow> HandRow() {
    const Ref<MeldScreenController> hand = MeldScreenController::Current;
    return hand ? hand->PlayerHand : nullptr;
}

}  // namespace

void TileSwapSelectionScreenController::Initialize(const TileSwapSelectionScreenOption& option) {
    Screen::Initialize(option);
    ITileSwapSelection::Plugged = Ref<TileSwapSelectionScreenController>(this);
    // Before Bind has run there are no slots, and Bind itself does the steps below. They matter
    // when the screen is initialised again later, when the old timer must stop before a new one
    // starts.
    if (!started_) return;
    SetActive(Item("[No Jokers]"), false);
    ShowPrompt();
    timer_.Stop();
    timer_ = StartRoutine(onTimeUp());
}

void TileSwapSelectionScreenController::Bind() {
    started_ = true;
    SetUpSlots();
    SetActive(Item("[No Jokers]"), false);
    ShowPrompt();
    timer_ = StartRoutine(onTimeUp());
}

void TileSwapSelectionScreenController::ShowPrompt() {
    SetText(Item("[Prompt Label]"), PromptOpen() ? Localizable::Localize("matchoverlay.tileswap.prompt.label", {},
                                                                         "Select 3 tiles to pass to the next player!")
                                                 : Localizable::Localize("matchoverlay.tileswap.wait.label", {},
                                                                         "Please wait for other players..."));
}

void TileSwapSelectionScreenController::SetUpSlots() {
    const Ref<Node> container = GetNode()->FindDescendant("CardContainer");
    if (!container) return;
    for (const Ref<Node>& slot : container->Children()) {
        const Ref<Card> card = MakeCard();
        if (!card) continue;
        card->GetNode()->SetLocalScale(kSlotScale);
        const Ref<Node> mark = slot->ChildCount() > 0 ? slot->Child(0) : nullptr;
        if (mark) mark->SetActive(false);
        // MakeCard hands cards out unclickable, but a slot card must take taps, since a tap on it
        // is what returns the pick.
        card->SetClickable(true);
        card->GetNode()->SetActive(false);
        card->OnCardClickedEvent.Add(this, [this](Card& clicked) { DeselectCard(clicked); });
        SwapCards.push_back(card);
        // Pushed even when null, so that index i names the same slot in both lists; users of the
        // marks allow for null.
        XButtons.push_back(mark);
    }
    OriginalCards.assign(SwapCards.size(), nullptr);
    for (int i = 0; i < kFlyingPreallocated; ++i) {
        if (const Ref<Card> card = SpawnFlying()) card->GetNode()->SetActive(false);
    }
}

void TileSwapSelectionScreenController::OnUpdate() {
    Screen::OnUpdate();
    // The slots follow their places on the screen, which move with the layout.
    for (size_t i = 0; i < SwapCards.size(); ++i) {
        const Ref<Card>& card = SwapCards[i];
        // A card in the middle of a tween is left alone, or this per-frame placement would fight
        // the animation.
        if (card && !Tweens::IsTweening(card->GetNode())) card->GetNode()->SetPosition(SlotPoint(static_cast<int>(i)));
        if (XButtons[i] && card) {
            // The mark is worked out afresh each frame, so hiding it elsewhere lasts only while
            // the card is unclickable, inactive or without an original.
            XButtons[i]->SetActive(card->GetNode()->ActiveSelf() && card->Clickable && OriginalCards[i]);
        }
    }
}

void TileSwapSelectionScreenController::OnDestroy() {
    // Another instance may have plugged itself in since, and its registration must survive this
    // one's end.
    if (ITileSwapSelection::Plugged.Get() == static_cast<ITileSwapSelection*>(this))
        ITileSwapSelection::Plugged = nullptr;
    // The flying and slot cards were made by this screen, so it destroys them. The cards in
    // OriginalCards belong to the hand and are left alone.
    for (const Ref<Card>& card : FlyingCards) {
        if (card) card->GetNode()->Destroy();
    }
    for (const Ref<Card>& card : SwapCards) {
        if (card) card->GetNode()->Destroy();
    }
    Screen::OnDestroy();
}

Vec3 TileSwapSelectionScreenController::SlotPoint(int slot) const {
    const Ref<Node> container = GetNode()->FindDescendant("CardContainer");
    if (!container || slot >= container->ChildCount()) return {};
    // Corners 0 and 2 are diagonal opposites, so their average is the slot's centre. Going through
    // screen space and back keeps that place on the display while moving it to the depth where the
    // cards fly.
    const std::array<Vec3, 4> c = container->Child(slot)->WorldCorners();
    const Vec3 screen = Camera::Main().WorldToScreen((c[0] + c[2]) * 0.5f);
    return Camera::Main().ScreenToWorld({screen.x, screen.y, Camera::kTableDistance - 40});
}

// Takes fractions of the display, not pixels: on a display 1000 wide and 500 high, (0.05, 0.7)
// becomes the pixel (50, 350).
Vec3 TileSwapSelectionScreenController::SeatPoint(float x, float y) {
    const Vec2 size = Display::Size();
    return Camera::Main().ScreenToWorld({size.x * x, size.y * y, Camera::kTableDistance - 40});
}

// Inactive means free, so whoever takes a card must deactivate it on landing or it is never
// reused. When all are in flight the set grows by one. A reused card keeps its last look and
// place, which the caller has to overwrite.
Ref<Card> TileSwapSelectionScreenController::SpawnFlying() {
    for (const Ref<Card>& card : FlyingCards) {
        if (card && !card->GetNode()->ActiveSelf()) {
            card->GetNode()->SetActive(true);
            return card;
        }
    }
    const Ref<Card> card = MakeCard();
    if (card) FlyingCards.push_back(card);
    return card;
}

void TileSwapSelectionScreenController::NoJokers() {
    const Ref<Node> notice = Item("[No Jokers]");
    if (!notice) return;
    notice->SetActive(true);
    const Ref<CanvasGroup> group = notice->GetOrAddComponent<CanvasGroup>();
    group->SetAlpha(0);
    // Fades in over 0.1 s, holds for 0.5 s and fades out over 0.2 s, about 0.8 s in all. The node
    // stays active at zero alpha afterwards.
    Tweens::Fade(group, 1, 0.1f).OnComplete(this, [group] { Tweens::Fade(group, 0, 0.2f).SetDelay(0.5f); });
}

void TileSwapSelectionScreenController::SelectCard(Card& card) {
    if (card.SuitRank == "J15") {
        NoJokers();
        return;
    }
    // Makes a repeated selection harmless; ExecuteSwap relies on this when it selects discards the
    // player has already picked.
    if (HoldsCard(card.GUID)) return;
    // The first gap is filled, not the end of the list: with slots holding A, nothing and C, the
    // next card goes to index 1.
    const auto free = std::find(OriginalCards.begin(), OriginalCards.end(), nullptr);
    if (free == OriginalCards.end()) return;
    const size_t i = static_cast<size_t>(free - OriginalCards.begin());
    *free = Ref(&card);
    const Ref<Card> slot = SwapCards[i];
    slot->SetSuitRank(card.Suit, card.Rank, 0);
    slot->SetFaceUp(true);
    slot->SetGrey(false);
    // The slot takes over the hand card's identity as well as its face, while the hand card itself
    // stays in its row, merely inactive.
    slot->GUID = card.GUID;
    if (const Ref<Card> flying = SpawnFlying()) {
        flying->CopyReplace(card);
        flying->GetNode()->SetPosition(card.GetNode()->Position());
        card.GetNode()->SetActive(false);
        flying->Animate_FlyTo(SlotPoint(static_cast<int>(i)), 0.3f, Ease::InOutQuad, 0)
            .OnComplete(this, [this, flying, slot] { FlyCompleted(*flying, *slot); });
    } else {
        card.GetNode()->SetActive(false);
        slot->GetNode()->SetActive(true);
    }
    UpdatePlayButton();
}

void TileSwapSelectionScreenController::DeselectCard(Card& slotCard) {
    const auto at = std::find(SwapCards.begin(), SwapCards.end(), Ref(&slotCard));
    if (at == SwapCards.end()) return;
    const size_t i = static_cast<size_t>(at - SwapCards.begin());
    const Ref<Card> original = OriginalCards[i];
    // An empty slot has nothing to give back.
    if (!original) return;
    // Cleared before the flight starts, so the slot counts as free at once and the play button's
    // count below is already right.
    OriginalCards[i] = nullptr;
    if (const Ref<Card> flying = SpawnFlying()) {
        flying->CopyReplace(slotCard);
        flying->SetFaceUp(true);
        flying->GetNode()->SetPosition(slotCard.GetNode()->Position());
        slotCard.GetNode()->SetActive(false);
        // The hand card is inactive but still has its place in the row, which serves as the
        // landing point.
        flying->Animate_FlyTo(original->GetNode()->Position(), 0.4f, Ease::InOutQuad, 0)
            .OnComplete(this, [this, flying, original] { FlyCompleted(*flying, *original); });
    } else {
        slotCard.GetNode()->SetActive(false);
        original->GetNode()->SetActive(true);
    }
    UpdatePlayButton();
}

void TileSwapSelectionScreenController::FlyCompleted(Card& flying, Card& target) {
    flying.GetNode()->SetActive(false);
    target.GetNode()->SetActive(true);
}

void TileSwapSelectionScreenController::UpdatePlayButton() const {
    if (const Ref<MatchOverlayScreenController> hud = MatchOverlayScreenController::Current) {
        hud->SetPlayBtnInteractable(GetSelectedCards().size() == 3);
    }
}

// Returns the picks in slot order, not in the order they were tapped, and skips free slots.
std::vector<Ref<Card>> TileSwapSelectionScreenController::GetSelectedCards() const {
    std::vector<Ref<Card>> cards;
    for (const Ref<Card>& card : OriginalCards) {
        if (card) cards.push_back(card);
    }
    return cards;
}

std::vector<int> TileSwapSelectionScreenController::SelectedGuids() const {
    std::vector<int> ids;
    for (const Ref<Card>& card : GetSelectedCards()) ids.push_back(card->GUID);
    return ids;
}

bool TileSwapSelectionScreenController::HoldsCard(int guid) const {
    return std::any_of(OriginalCards.begin(), OriginalCards.end(),
                       [guid](const Ref<Card>& card) { return card && card->GUID == guid; });
}

// Freezes the selection once it is sent. Stopping the timer keeps the time-out from submitting a
// second time.
void TileSwapSelectionScreenController::onSubmitTileSwap() {
    SetCardsGrey(true);
    SetCardsClickable(false);
    for (const Ref<Node>& mark : XButtons) SetActive(mark, false);
    SetText(Item("[Prompt Label]"),
            Localizable::Localize("matchoverlay.tileswap.wait.label", {}, "Please wait for other players..."));
    timer_.Stop();
}

void TileSwapSelectionScreenController::SetSwappedCardInteractable(bool on) {
    if (!on) SetCardsGrey(true);
    SetCardsClickable(on);
    // With the cards clickable again, the next OnUpdate brings back the marks of visible, filled
    // slots.
    for (const Ref<Node>& mark : XButtons) SetActive(mark, false);
}

void TileSwapSelectionScreenController::SetCardsGrey(bool on) {
    for (const Ref<Card>& card : SwapCards) card->SetGrey(on);
}

void TileSwapSelectionScreenController::SetCardsClickable(bool on) {
    for (const Ref<Card>& card : SwapCards) card->SetClickable(on);
}

Routine TileSwapSelectionScreenController::onTimeUp() {
    const Ref<AbBaseMatchController> match = TheMatch();
    // A match without a server has no deadline: the choice waits for the player.
    if (match && !match->IsOnline()) co_return;
    // Rounding down makes the time-out fire a little early rather than late: 12.7 s left gives a
    // wait of 12 s.
    const double wait = match ? std::floor(match->PlayerActionableTime()) : 0;
    co_await Seconds(wait);
    // Checked again after the wait, because the prompt may have closed in the meantime.
    if (!PromptOpen()) co_return;
    if (const Ref<MatchUIController> screen = MatchUIController::Current) {
        screen->PlayerRequestsTileSwapHint();
        screen->PlayerRequestsTileSwap();
    }
}

void TileSwapSelectionScreenController::StartSwap(bool fourPlayers) { (void)StartRoutine(ExecuteSwap(fourPlayers)); }

// Each stage starts its tweens and then sleeps for a fixed time instead of awaiting them, so a
// change to a duration or stagger must be matched in the wait that follows.
Routine TileSwapSelectionScreenController::ExecuteSwap(bool fourPlayers) {
    timer_.Stop();
    SetCardsGrey(false);
    const Ref<AbBaseMatchController> match = TheMatch();
    const SeatPtr human = match ? match->HumanPlayer : nullptr;
    if (!human) co_return;
    if (const Ref<CardRow> row = HandRow()) {
        for (const CardController& discard : human->TileSwapDiscardCards) {
            // Walks a copy because the routine suspends inside the loop, and the row's own list
            // may change before it resumes.
            for (const Ref<Card>& card : std::vector<Ref<Card>>(row->Cards)) {
                if (card && card->GUID == discard.Id) {
                    SelectCard(*card);
                    co_await Seconds(0.3);
                }
            }
        }
    }
    const int n = static_cast<int>(SwapCards.size());
    const Vec3 left = SeatPoint(0.05f, 0.7f), right = SeatPoint(0.95f, 0.7f), across = SeatPoint(0.5f, 0.95f);
    const auto flyAll = [this, n](Vec3 from, Vec3 to, bool faceUp, Ease ease) {
        for (int i = 0; i < n; ++i) {
            const Ref<Card> flying = SpawnFlying();
            if (!flying) continue;
            flying->CopyReplace(*SwapCards[i]);
            flying->SetFaceUp(faceUp);
            flying->GetNode()->SetLocalScale(kSlotScale);
            flying->GetNode()->SetPosition(from);
            flying->Animate_FlyTo(to, 0.5f, ease, 0.1f * static_cast<float>(i)).OnComplete(this, [flying] {
                flying->GetNode()->SetActive(false);
            });
        }
    };
    // This leg has its own loop because each card leaves from its own slot, whereas flyAll starts
    // them all from one point.
    for (int i = 0; i < n; ++i) {
        const Ref<Card>& slot = SwapCards[i];
        const Ref<Card> flying = SpawnFlying();
        const Vec3 from = slot->GetNode()->Position();
        slot->GetNode()->SetActive(false);
        if (!flying) continue;
        flying->CopyReplace(*slot);
        flying->GetNode()->SetPosition(from);
        flying->Animate_FlyTo(left, 0.5f, Ease::InQuad, 0.1f * static_cast<float>(i)).OnComplete(this, [flying] {
            flying->GetNode()->SetActive(false);
        });
    }
    // With three slots the last flight starts at 0.2 s and lands at 0.7 s, so this wait of 0.9 s
    // leaves a small margin.
    co_await Seconds(0.5 + 0.1 * n + 0.1);
    if (fourPlayers) {
        flyAll(left, across, false, Ease::InQuad);
        co_await Seconds(0.5 + 0.1 * n + 0.1);
        flyAll(across, right, false, Ease::InQuad);
    } else {
        flyAll(left, right, false, Ease::InQuad);
    }
    co_await Seconds(0.5 + 0.1 * n + 0.1);
    for (int i = 0; i < n; ++i) {
        const Ref<Card> slot = SwapCards[i];
        // Turned over while still hidden, so that the slot lands face down and the old card is not
        // seen before the flip reveals the new one.
        slot->SetFaceUp(false);
        const Ref<Card> flying = SpawnFlying();
        if (!flying) {
            slot->GetNode()->SetActive(true);
            continue;
        }
        flying->CopyReplace(*slot);
        flying->SetFaceUp(false);
        flying->GetNode()->SetPosition(right);
        flying->Animate_FlyTo(SlotPoint(i), 0.5f, Ease::InOutQuad, 0.1f * static_cast<float>(i))
            .OnComplete(this, [this, flying, slot] { FlyCompleted(*flying, *slot); });
    }
    co_await Seconds(0.9);
    const int obtained = human->TileSwapObtainedCards.Count();
    for (int i = 0; i < n; ++i) {
        // If fewer cards came than there are slots, the remaining slots keep what they had: with
        // two obtained and three slots, index 2 is untouched.
        if (i >= obtained) break;
        const CardController card = human->TileSwapObtainedCards[i];
        const Ref<Card> slot = SwapCards[i];
        slot->ReplaceCard(card);
        // A slot whose discarded card was not in the hand has nothing to receive the new one.
        if (const Ref<Card> original = OriginalCards[i]) {
            original->ReplaceCard(card);
            original->SetClickable(true);
        }
        slot->Animate_Flip(true, 0.3f, Ease::OutBack, 0.2f * static_cast<float>(i));
    }
    co_await Seconds(0.8);
    if (const Ref<CardRow> row = HandRow()) {
        // The row is sorted before the cards go back because DeselectCard reads each hand card's
        // position when its flight starts. The 0.2 s rearrangement fits in the 0.3 s wait below.
        row->SortCards(row->CurrentSort);
        row->Animate_AnAlreadySortedList(row->Cards, 0.2f, 0);
    }
    co_await Seconds(0.3);
    for (int i = 0; i < n; ++i) {
        if (OriginalCards[i]) DeselectCard(*SwapCards[i]);
        co_await Seconds(0.1);
    }
    // Together with the 0.1 s after the last card, this covers DeselectCard's 0.4 s flight before
    // the match screen is told that the animation has ended.
    co_await Seconds(0.3);
    if (const Ref<MatchUIController> screen = MatchUIController::Current) screen->OnTileSwapAnimationEnd();
}

}  // namespace Vantrel::Kestova::Match::UI
