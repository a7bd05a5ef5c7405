/*
 * Deals the human's hand into a row, keeps that row in step with the seat's card values, and
 * starts the flight of an action into the grid. Layout looks up the row and the holder under it,
 * and the methods that work on the hand do nothing while that row is null. The free functions take
 * the row as an argument, while match and seat are looked up again on each call, so nothing here
 * outlives a change of match. A selection travels from the row's cards, by GUID, to the seat's
 * values and on to the match's playable options, which decide what glows.
 */
#include "ui/match/table/meld_screen.h"

#include <fmt/core.h>

#include <cmath>

#include "client/game_client.h"
#include "core/model/lobby.h"
#include "core/model/table.h"
#include "events/boss_battle_controller.h"
#include "events/event_mode_controller.h"
#include "match/base_match_controller.h"
#include "match/match_action.h"
#include "match/playable_option_calculator.h"
#include "match/seat.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/display.h"
#include "platform/render/world_renderers.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widget.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/last_played_indicator.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

constexpr float kHolderArtWidth = 1860;
constexpr float kHandWidthShare = 0.85f;
// How far above the bottom edge the tiles stand, so that the lower row of a two-row hand shows whole.
constexpr float kHandLift = 150.f;

Ref<AbBaseMatchController> CurrentMatch() { return AbBaseMatchController::Current; }

/// The ledge that the table's look names: the boss battle's where its boss sits, else that of the lobby's event.
std::string CardHolderName() {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    const auto table = match ? match->Table() : nullptr;
    const Ref<GameClient>& client = GameClient::Current;
    // An empty name means that there is no look to draw, and Layout then keeps the image the
    // holder has.
    if (!table || !client || !table->tableLobby || !table->tableLobby->lobbyType) return {};
    const std::string type(NameOf(*table->tableLobby->lobbyType));
    const auto* mode = client->EventModes.Find(type);
    // The event's look is tried first. The boss's is reached only when the lobby type has no mode
    // or the mode has no asset config; an event config with an empty name still ends the search.
    if (const Ref<AssetConfig> look = mode && *mode ? (*mode)->EventAssetConfig() : nullptr) {
        return look->CardHolderName();
    }
    if (table->HasBoss() && client->BossBattle && client->BossBattle->BossAssetConfig()) {
        return client->BossBattle->BossAssetConfig()->CardHolderName();
    }
    return {};
}

SeatPtr Human() {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    return match ? match->HumanPlayer : nullptr;
}

}  // namespace

void MeldScreenController::OnStart() {
    Screen::OnStart();
    Layout();
}

// Layout runs here as well as from Bind and OnStart. Repeated runs are harmless to the row's
// height, and the holder's image is set only when its name changes.
void MeldScreenController::Initialize(const MeldScreenOption& option) {
    Screen::Initialize(option);
    Layout();
}

void LayOutHand(CardRow& hand, const Ref<Node>& holder) {
    const Camera& camera = Camera::Main();
    const float depth = TileCardSelector::ZOffset;
    // The view is measured at the hand's own depth, because the visible width and height depend on
    // the distance from the camera.
    const Vec2 visible = camera.VisibleSize(depth - camera.position.z);
    const float h = visible.y;
    const float w = visible.x;
    // The origin is the middle of the view: with a visible height of 1000 the row stands at -500 +
    // 150 = -350. A zero depth leaves the row where it is.
    if (depth != 0) hand.GetNode()->SetLocalPosition({0, -h / 2 + kHandLift, depth});
    // Only the width is stretched: a view 930 wide gives a scale of 0.5, while height and depth
    // stay at 1.
    if (holder) holder->SetLocalScale({w / kHolderArtWidth, 1, 1});
    // The row keeps the height it has: its card area is that height less the border, so laying it out again, as each
    // opening does, must not shrink it.
    hand.SetDimensions(kHandWidthShare * w, hand.CardArea.height / (1 - CardRow::kBorderShare), false);
}

void MeldScreenController::Layout() {
    PlayerHand = Item<CardRow>("[PlayerHand]");
    if (!PlayerHand) return;
    const Ref<Node> holder = Item("[Player Card Holder]");
    // The last name drawn is remembered, so laying out again with the same look does not set the
    // sprite again.
    if (const std::string look = CardHolderName(); holder && !look.empty() && look != shownHolder_) {
        shownHolder_ = look;
        SetImageFromSpriteLibrary(holder, "Card Holders", look);
    }
    LayOutHand(*PlayerHand, holder);
}

Tween MeldScreenController::GenerateOpenningSequence() {
    if (!canvasGroup) return {};
    // Alpha drops to zero at once, before the tween runs, so the screen does not show at full
    // strength ahead of its fade.
    canvasGroup->SetAlpha(0);
    return Tweens::Fade(canvasGroup, 1, 0.5f).SetRealTime();
}

Tween MeldScreenController::GenerateClosingSequence() {
    if (!canvasGroup) return {};
    return Tweens::Fade(canvasGroup, 0, 0.5f).SetRealTime();
}

// With the default steps and 13 cards, a is 0.36. The flips start between 0.46 and 0.70 and the
// last ends at 1.20, so the sorted layout, delayed to 1.32, begins after every card has turned. A
// change to one step has to keep that order.
float DealHand(CardRow& hand, const CardCollection& cards, CardSortingType sort, const HandDealSteps& s) {
    const int n = cards.Count();
    const float a = s.stagger * static_cast<float>(n) + s.flightBase;
    // Spacing is set for the full count first, since the slot positions read in the loop depend on
    // it.
    hand.RecalculateCardSeparation(n);
    const Ref<Node> row = hand.GetNode();
    const Ref<CardRow> self(&hand);
    for (int i = 0; i < n; ++i) {
        const Ref<Card> card = cards[i].SpawnPhysicalCard(false);
        // A card that does not spawn leaves a gap: its slot and its turn in the stagger still
        // count.
        if (!card) continue;
        card->GetNode()->SetPosition(row->Position() + hand.GetCardLocalPosition(s.fromSlot));
        card->GetNode()->SetLocalScale(hand.CardAreaScale);
        card->GetNode()->SetRotation(row->Rotation());
        card->SetParentRow(self);
        card->SetClickable(true);
        const float fi = static_cast<float>(i);
        // Later cards start later but have less way to go. By default card 0 flies for 0.6 from
        // the start and card 12 for 0.3 from 0.24; the duration shrinks to zero at slot 24.
        card->Animate_FlyTo(row->Position() + hand.GetCardLocalPosition(i),
                            static_cast<float>(s.fromSlot - i) * s.flightPerSlot + s.flightBase, Ease::OutBack,
                            s.stagger * fi);
        card->Animate_Flip(true, s.flipSeconds, Ease::OutBack, a + s.stagger * fi + 0.1f);
    }
    // The list is put in order now, though the cards were sent to slots in the order of the
    // collection; the delayed layout moves them to their sorted places.
    hand.SortCards(sort);
    hand.SetInteractable(false);
    return hand.Animate_AnAlreadySortedList(hand.Cards, s.sortSeconds,
                                            a + (s.stagger * static_cast<float>(n) + 0.5f) + 0.2f);
}

// Greys just the cards in the row at the time of the call, so it has to come after the row is
// filled.
void GreyOutHand(CardRow& hand) {
    hand.Lock(true);
    for (const Ref<Card>& card : hand.Cards) card->SetGrey(true);
}

void MeldScreenController::InitializePlayerHand() {
    const SeatPtr human = Human();
    // A row that already holds cards is not dealt again, so a second call changes nothing.
    if (!PlayerHand || !human || !PlayerHand->Cards.empty()) return;
    const float t = DealHand(*PlayerHand, human->Cards, CardSortingType::SUIT, dealSteps);
    // The lock comes at once, so that a player who is out cannot act during the deal; the grey
    // waits for the delayed call.
    if (human->IsDead) PlayerHand->Lock(true);
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->RefreshAllBombCounts();
    // A player who is out when his hand is dealt (passed over by the first turn for want of a run, or back at a match
    // he went out of) sees it dealt and then grey, as the hand of a player who goes out during play turns grey.
    Tweens::DelayedCall(this, t + dealSteps.glowDelay, [this] {
        // Seat and row are read again when the delay ends, because either may have changed since
        // the deal began.
        if (const SeatPtr seat = Human(); seat && seat->IsDead && PlayerHand) GreyOutHand(*PlayerHand);
        UpdatePlayableCardHighlight();
    }).SetRealTime();
}

void MeldScreenController::RepopulatePlayerHands() {
    const SeatPtr human = Human();
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!PlayerHand || !human || !grid) return;
    grid->RepopulatePlayerHand(*PlayerHand, human->Cards);
    // Runs after the refill, as the grey is set on the cards themselves and has to reach the new
    // ones.
    if (human->IsDead) GreyOutHand(*PlayerHand);
    PlayerHand->SortCards(PlayerHand->CurrentSort);
    // Zero duration and delay put the cards in place at once, in the order the player last chose.
    PlayerHand->Animate_AnAlreadySortedList(PlayerHand->Cards, 0, 0);
    const Ref<AbBaseMatchController> match = CurrentMatch();
    const Ref<ITileSwapSelection> swap = ITileSwapSelection::Plugged;
    // The refill uses the seat's whole hand, so cards already picked in an open swap are hidden
    // here.
    if (match && match->TileSwapPrompt && swap && swap->IsOpen()) {
        CardRowsController::HideCardsByGUID(*PlayerHand, swap->SelectedGuids());
    }
}

// A selected card whose GUID the seat does not hold is left out, so three selected cards can give
// two values. Without a hand or a human the collection comes back empty, and `result` is emptied
// too.
CardCollection SelectedHandValues(const CardRow* hand, CardCollection* result) {
    CardCollection selected = result ? *result : CardCollection::Create();
    selected.Clear();
    const SeatPtr human = Human();
    if (hand && human) {
        for (const Ref<Card>& card : hand->GetSelectedCards()) {
            if (const auto value = human->Cards.TryGetByGuid(card->GUID)) selected.Add(*value);
        }
    }
    if (result) *result = selected;
    return selected;
}

void HighlightPlayableCards(CardRow& hand) {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    if (!match) return;
    const SeatPtr human = match->HumanPlayer;
    // The glow is switched off here instead of being left as it was, so no card keeps a light from
    // an earlier turn.
    if (!human || human->IsDead || !match->PlayableOptions) {
        for (const Ref<Card>& card : hand.Cards) card->SetHighlighted(false);
        return;
    }
    const CardCollection playable = match->PlayableOptions->GetPlayableCards(SelectedHandValues(&hand, nullptr));
    for (const Ref<Card>& card : hand.Cards) card->SetHighlighted(playable.HasCardWithGuid(card->GUID));
}

void SwitchHandSort(CardRow& hand) {
    const bool bySuit = hand.CurrentSort == CardSortingType::SUIT;
    // Any order other than suit switches to suit.
    hand.SortCards(bySuit ? CardSortingType::RANK : CardSortingType::SUIT);
    hand.Animate_AnAlreadySortedList(hand.Cards, 0.2f, 0);
    SoundManager::PostEvent("CardFly", 1);
}

CardCollection MeldScreenController::GetSelectedCardControllers(CardCollection* result) const {
    return SelectedHandValues(PlayerHand.Get(), result);
}

void MeldScreenController::UpdatePlayableCardHighlight() {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    // While a tile swap is being asked for, the glow is left untouched.
    if (!match || match->TileSwapPrompt || !PlayerHand) return;
    HighlightPlayableCards(*PlayerHand);
}

void MeldScreenController::TogglePlayerSort() {
    if (!PlayerHand) return;
    SwitchHandSort(*PlayerHand);
    // Together with the sound from SwitchHandSort this makes three, the last two spread at random
    // over a tenth of a second.
    for (int i = 0; i < 2; ++i) SoundManager::PostEventDelay("CardFly", 1, Random::Shared().Range(0.f, 0.1f));
}

void MeldScreenController::ResetPlayerCards() {
    if (!PlayerHand) return;
    for (const Ref<Card>& card : PlayerHand->GetSelectedCards()) card->SetSelectedToggle(false);
    if (CardRowsController::instance) CardRowsController::instance->SetAllCardRowHighlight(false);
    // The spacing is worked out before the layout that uses it, which starts after 1.1 seconds and
    // takes 0.3.
    PlayerHand->RecalculateCardSeparation(static_cast<int>(PlayerHand->Cards.size()));
    PlayerHand->Animate_AnAlreadySortedList(PlayerHand->Cards, 0.3f, 1.1f);
}

bool MeldScreenController::ResetZoom() {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!match || !grid) return false;
    return grid->ApplyZoom(static_cast<int>(match->Melds.size()), 1.5f, true);
}

void MeldScreenController::StartCardToMeldRoutine() {
    const Ref<ITableScreen> screen = ITableScreen::Plugged;
    // The action is read once, at the start, so the flight keeps to that one if the screen moves
    // on to another. The handle is kept for StopCardToMeldRoutine.
    cardToMeld_ = StartRoutine(AnimateCardsToMeld(screen ? screen->CurrentAction() : nullptr));
}

void MeldScreenController::StopCardToMeldRoutine() { cardToMeld_.Stop(); }

}  // namespace Vantrel::Kestova::Match::UI
