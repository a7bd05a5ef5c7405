#include "ui/match/table/meld_screen.h"

#include <fmt/core.h>

#include <cmath>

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
constexpr float kHandLift = 120.5f;

Ref<AbBaseMatchController> CurrentMatch() { return AbBaseMatchController::Current; }

SeatPtr Human() {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    return match ? match->HumanPlayer : nullptr;
}

float HalfFovTan() { return std::tan(Camera::Main().FieldOfView() * 0.5f * 3.14159265f / 180); }

/// Where a seat's cards come from: 0 for the human, then left, top and right.
int BadgeDirection(const AbBaseMatchController& match, int seat) {
    if (const Ref<ITableHud> hud = ITableHud::Plugged) return hud->BadgeDirection(seat);
    const int seats = static_cast<int>(match.Players.size());
    const int human = match.HumanPlayer ? match.HumanPlayer->Seat : 0;
    const int relative = seats > 0 ? ((seat - human) % seats + seats) % seats : 0;
    return seats == 3 && relative == 2 ? 3 : relative;
}

/// The marker of a seat, counted from the human's place and never negative.
int RelativeSeat(const AbBaseMatchController& match, int seat) {
    const int seats = std::max(1, static_cast<int>(match.Players.size()));
    const int human = match.HumanPlayer ? match.HumanPlayer->Seat : 0;
    return ((seat - human) % seats + seats) % seats;
}

Vec3 TablePoint(float x, float y) {
    const Vec2 screen = Display::Size();
    return Rovavivu::ScreenToTableSurface(x * screen.x, y * screen.y);
}

}  // namespace

void MeldScreenController::OnStart() {
    Screen::OnStart();
    Layout();
}

void MeldScreenController::Initialize(const MeldScreenOption& option) {
    Screen::Initialize(option);
    Layout();
}

void MeldScreenController::Layout() {
    PlayerHand = Item<CardRow>("[PlayerHand]");
    if (!PlayerHand) return;
    // The card holder of an event's table skin comes with the event modes, which this build does not have.
    const Ref<Node> holder = Item("[Player Card Holder]");
    const Camera& camera = Camera::Main();
    const float depth = TileCardSelector::ZOffset;
    const float h = 2 * (depth - camera.position.z) * HalfFovTan();
    const float w = h * camera.Aspect();
    if (depth != 0) PlayerHand->GetNode()->SetLocalPosition({0, -h / 2 + kHandLift, depth});
    if (holder) holder->SetLocalScale({w / kHolderArtWidth, 1, 1});
    // The row keeps the height it has: its card area is that height less the border, so laying it out again, as each
    // opening does, must not shrink it.
    PlayerHand->SetDimensions(kHandWidthShare * w, PlayerHand->CardArea.height / (1 - CardRow::kBorderShare), false);
}

Tween MeldScreenController::GenerateOpenningSequence() {
    if (!canvasGroup) return {};
    canvasGroup->SetAlpha(0);
    return Tweens::Fade(canvasGroup, 1, 0.5f).SetRealTime();
}

Tween MeldScreenController::GenerateClosingSequence() {
    if (!canvasGroup) return {};
    return Tweens::Fade(canvasGroup, 0, 0.5f).SetRealTime();
}

void MeldScreenController::InitializePlayerHand() {
    const SeatPtr human = Human();
    if (!PlayerHand || !human || !PlayerHand->Cards.empty()) return;
    const HandDealSteps& s = dealSteps;
    const int n = human->Cards.Count();
    const float a = s.stagger * static_cast<float>(n) + s.flightBase;
    PlayerHand->RecalculateCardSeparation(n);
    const Ref<Node> row = PlayerHand->GetNode();
    for (int i = 0; i < n; ++i) {
        const Ref<Card> card = human->Cards[i].SpawnPhysicalCard(false);
        if (!card) continue;
        card->GetNode()->SetPosition(row->Position() + PlayerHand->GetCardLocalPosition(s.fromSlot));
        card->GetNode()->SetLocalScale(PlayerHand->CardAreaScale);
        card->GetNode()->SetRotation(row->Rotation());
        card->SetParentRow(PlayerHand);
        card->SetClickable(true);
        const float fi = static_cast<float>(i);
        card->Animate_FlyTo(row->Position() + PlayerHand->GetCardLocalPosition(i),
                            static_cast<float>(s.fromSlot - i) * s.flightPerSlot + s.flightBase, Ease::OutBack,
                            s.stagger * fi);
        card->Animate_Flip(true, s.flipSeconds, Ease::OutBack, a + s.stagger * fi + 0.1f);
    }
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->RefreshAllBombCounts();
    PlayerHand->SortCards(CardSortingType::SUIT);
    PlayerHand->SetInteractable(false);
    const float t = PlayerHand->Animate_AnAlreadySortedList(PlayerHand->Cards, s.sortSeconds,
                                                            a + (s.stagger * static_cast<float>(n) + 0.5f) + 0.2f);
    Tweens::DelayedCall(this, t + s.glowDelay, [this] { UpdatePlayableCardHighlight(); }).SetRealTime();
}

void MeldScreenController::RepopulatePlayerHands() {
    const SeatPtr human = Human();
    const Ref<CardRowsController> grid = CardRowsController::instance;
    if (!PlayerHand || !human || !grid) return;
    grid->RepopulatePlayerHand(*PlayerHand, human->Cards);
    if (human->IsDead) {
        PlayerHand->Lock(true);
        for (const Ref<Card>& card : PlayerHand->Cards) card->SetGrey(true);
    }
    PlayerHand->SortCards(PlayerHand->CurrentSort);
    PlayerHand->Animate_AnAlreadySortedList(PlayerHand->Cards, 0, 0);
    const Ref<AbBaseMatchController> match = CurrentMatch();
    const Ref<ITileSwapSelection> swap = ITileSwapSelection::Plugged;
    if (match && match->TileSwapPrompt && swap && swap->IsOpen()) {
        CardRowsController::HideCardsByGUID(*PlayerHand, swap->SelectedGuids());
    }
}

CardCollection MeldScreenController::GetSelectedCardControllers(CardCollection* result) const {
    CardCollection selected = result ? *result : CardCollection::Create();
    selected.Clear();
    const SeatPtr human = Human();
    if (PlayerHand && human) {
        for (const Ref<Card>& card : PlayerHand->GetSelectedCards()) {
            if (const auto value = human->Cards.TryGetByGuid(card->GUID)) selected.Add(*value);
        }
    }
    if (result) *result = selected;
    return selected;
}

void MeldScreenController::UpdatePlayableCardHighlight() {
    const Ref<AbBaseMatchController> match = CurrentMatch();
    if (!match || match->TileSwapPrompt || !PlayerHand) return;
    const SeatPtr human = match->HumanPlayer;
    if (!human || human->IsDead || !match->PlayableOptions) {
        for (const Ref<Card>& card : PlayerHand->Cards) card->SetHighlighted(false);
        return;
    }
    const CardCollection playable = match->PlayableOptions->GetPlayableCards(GetSelectedCardControllers());
    for (const Ref<Card>& card : PlayerHand->Cards) card->SetHighlighted(playable.HasCardWithGuid(card->GUID));
}

void MeldScreenController::TogglePlayerSort() {
    if (!PlayerHand) return;
    const bool bySuit = PlayerHand->CurrentSort == CardSortingType::SUIT;
    PlayerHand->SortCards(bySuit ? CardSortingType::RANK : CardSortingType::SUIT);
    PlayerHand->Animate_AnAlreadySortedList(PlayerHand->Cards, 0.2f, 0);
    SoundManager::PostEvent("CardFly", 1);
    for (int i = 0; i < 2; ++i) SoundManager::PostEventDelay("CardFly", 1, Random::Shared().Range(0.f, 0.1f));
}

void MeldScreenController::ResetPlayerCards() {
    if (!PlayerHand) return;
    for (const Ref<Card>& card : PlayerHand->GetSelectedCards()) card->SetSelectedToggle(false);
    if (CardRowsController::instance) CardRowsController::instance->SetAllCardRowHighlight(false);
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
    cardToMeld_ = StartRoutine(AnimateCardsToMeld(screen ? screen->CurrentAction() : nullptr));
}

void MeldScreenController::StopCardToMeldRoutine() { cardToMeld_.Stop(); }

Routine MeldScreenController::AnimateCardsToMeld(std::shared_ptr<const MatchActionController> action) {
    const MeldFlightSteps s = flightSteps;
    const Ref<AbBaseMatchController> match = CurrentMatch();
    if (!action) {
        Log::Info("Action null");
        co_return;
    }
    if (!action->Player) {
        Log::Info("Action Player null");
        co_return;
    }
    if (action->Cards.Empty()) co_return;
    if (!match || !match->FindMeldControllerByIndex(action->MeldIndex)) {
        Log::Info("Meld null");
        co_return;
    }
    const MeldPtr meld = match->FindMeldControllerByIndex(action->MeldIndex);
    const int d = BadgeDirection(*match, action->Player->Seat);
    const int n = action->Cards.Count();
    const float fn = static_cast<float>(n);
    float leftOffset = 0;
    Vec3 start;
    Vec3 magnified;
    switch (d) {
        case 0:
            leftOffset = -(fn - 1) / 2;
            magnified = TablePoint(0.5f, 0.4f);
            break;
        case 1:
            start = TablePoint(-0.2f, 0.7f);
            magnified = TablePoint(0.25f, 0.6f);
            break;
        case 2:
            leftOffset = -(fn - 1) / 2;
            start = TablePoint(0.5f, 1.2f);
            magnified = TablePoint(0.5f, 0.7f);
            break;
        case 3:
            leftOffset = -(fn - 1);
            start = TablePoint(1.2f, 0.7f);
            magnified = TablePoint(0.75f, 0.6f);
            break;
        default: break;
    }
    start.z -= 20;
    magnified.z -= 80;
    const bool mine = d == 0;
    if (mine) {
        if (const Ref<ITableHud> hud = ITableHud::Plugged) hud->StopHumanTurnTimer();
    }
    float cardWidth = (CardSystem::Instance ? CardSystem::Instance->CardSize.x : 150) * s.magnify;

    Ref<CardRow> target;
    const Ref<CardRowsController> grid = CardRowsController::instance;
    for (int tries = 0; tries <= s.findRetries; ++tries) {
        target = grid ? grid->FindMeldByID(action->MeldIndex) : nullptr;
        if (target) {
            if (tries > 0) Log::Info("Found CardRow after waiting till {}", tries);
            break;
        }
        co_await Seconds(s.findRetrySeconds);
    }
    if (!target) {
        Log::Warning("AnimateCards to Meld : TargetRow is null / could not be found");
        co_return;
    }

    const std::vector<Ref<Card>> existing = target->Cards;
    std::vector<Ref<Card>> incoming;
    bool anyBomb = false;
    for (const CardController& value : action->Cards) {
        const Ref<Card> card = value.FindOrSpawnPhysicalCard(mine);
        if (!card) continue;
        card->ToggleOffInstantly(true);
        card->SetParentRow(target);
        card->SetClickable(false);
        card->SetHighlighted(false);
        incoming.push_back(card);
        if (value.BombMultiplier >= 1) anyBomb = true;
    }
    if (meld->IsRun()) {
        CardRow::OverrideAceIdentityIfNeeded(target->Cards);
        target->SortCards(CardSortingType::SUIT);
    }
    target->RecalculateCardSeparation(static_cast<int>(target->Cards.size()));
    const Ref<Node> row = target->GetNode();
    for (const Ref<Card>& card : existing) {
        if (!card) continue;
        card->Animate_FlyTo(row->Position() + target->GetCardLocalPosition(card->OrderInRow), s.settleSeconds,
                            Ease::InQuad, s.settleDelay);
    }
    SoundManager::PostEvent("CardFly", 1);

    const Camera& camera = Camera::Main();
    const float visibleWidth = -2 * camera.position.z * HalfFovTan() * camera.Aspect();
    if (n > 6 && fn * cardWidth > 0.75f * visibleWidth) cardWidth = visibleWidth / (fn + 3);
    const float rowScale = row->WorldScale().x;
    for (int k = 0; k < static_cast<int>(incoming.size()); ++k) {
        const Ref<Card>& card = incoming[k];
        const float fk = static_cast<float>(k);
        if (!mine) {
            card->GetNode()->SetPosition(start);
            card->Animate_Flip(true, s.flipSeconds, Ease::InQuad, 0.2f + 0.025f * fk);
        }
        const Vec3 to{magnified.x + (leftOffset + fk) * cardWidth, magnified.y,
                      n >= 7 ? magnified.z - fk : magnified.z};
        card->Animate_FlyTo(to, s.magnifySeconds, Ease::InQuad, 0);
        card->Animate_ScaleTo(s.magnify / rowScale, s.magnifySeconds, Ease::InQuad, 0);
    }
    co_await Seconds(s.holdSeconds);

    if (anyBomb) {
        const float p = n >= 6 ? 1.5f / fn : 0.3f;
        for (int i = 0; i < static_cast<int>(incoming.size()); ++i) {
            const Ref<Card>& card = incoming[i];
            if (card->Bomb) card->Bomb->SetParent(card->GetNode(), KeepWorld::Yes);
            if (card->PivotNode) Tweens::PunchScale(card->PivotNode, Vec3::All(0.3f), 0.1f, 2, 0.1f);
            if (card->BombCardCount) {
                card->BombCardCount->SetText(fmt::format("+{}", i + 1));
                card->BombCardCount->GetNode()->SetActive(true);
            }
            if (card->BombCardFXAnimator) card->BombCardFXAnimator->SetTrigger("CardPop");
            SoundManager::PostEvent("BombCardCountIncrement", 1);
            co_await Seconds(p);
            if (card->BombCardCount) card->BombCardCount->GetNode()->SetActive(false);
        }
        const Ref<Card>& last = incoming.back();
        const Vec3 from =
            last->BombCardCount ? last->BombCardCount->GetNode()->Position() : last->GetNode()->Position();
        for (const Ref<Card>& card : incoming) {
            if (!card->Bomb || !card->Bomb->ActiveSelf() || !card->BombCardCount) continue;
            const Ref<Node> label = card->BombCardCount->GetNode();
            label->SetPosition(from);
            card->BombCardCount->SetText(fmt::format("+{}", n));
            const Vec3 badge = card->Bomb->Position();
            Tweens::Move(label, {badge.x, badge.y, label->Position().z}, 0.5f);
            label->SetActive(true);
            card->AnimateSwirl();
        }
        co_await Seconds(0.5);
        for (const Ref<Card>& card : incoming) {
            if (!card->Bomb || !card->Bomb->ActiveSelf()) continue;
            card->UpdateBombValue(card->BombMultiplier + n, false);
            if (card->BombCardCount) {
                card->BombCardCount->GetNode()->SetActive(false);
                card->BombCardCount->GetNode()->SetLocalPosition(card->bombCardCountInitialPos);
            }
        }
        SoundManager::PostEvent("BombIncrement", 1);
        co_await Seconds(0.3);
    }

    float e = 0.15f;
    for (const Ref<Card>& card : incoming) {
        const Vec3 slot = row->Position() + target->GetCardLocalPosition(card->OrderInRow);
        card->Animate_FlyTo(slot, s.settleSeconds, Ease::InQuad, 0);
        card->Animate_ScaleTo(target->CardAreaScale, s.settleSeconds, Ease::InQuad, 0);
        e += 0.05f;
        SoundManager::PostEvent("CardFly", 1);
        co_await Seconds(s.landingGap);
    }
    if (incoming.size() >= 3) SoundManager::PostEvent("NewMeld", 1);
    e -= 0.01f;
    co_await Seconds(0.01);

    target->Animate_AnAlreadySortedList(target->Cards, s.settleSeconds, 0);
    if (const Ref<LastPlayedIndicatorSystem> markers = LastPlayedIndicatorSystem::Instance) {
        markers->MarkLastPlayed(RelativeSeat(*match, action->Player->Seat), incoming, 0);
    }
    target->SetTint(Color::White());
    if (existing.empty() && grid) grid->ShowOnlyOneEmptyMeld();
    if (!anyBomb) co_return;

    const Vec3 bombHome = incoming.front()->Bomb ? incoming.front()->Bomb->LocalPosition() : Vec3{};
    co_await Seconds(e);
    const Ref<ITableHud> hud = ITableHud::Plugged;
    // An action that names no seat for its bombs has nowhere to send them: they are only cleared.
    const bool toSeat =
        hud && action->BombPlayerSeat >= 0 && match->FindPlayerControllerBySeatId(action->BombPlayerSeat);
    if (toSeat) {
        const Vec3 badge = hud->GetBadgeBombPosition(action->BombPlayerSeat);
        for (const Ref<Card>& card : incoming) {
            if (card->Bomb) Tweens::Move(card->Bomb, {badge.x, badge.y, card->Bomb->Position().z}, 0.5f);
        }
        co_await Seconds(0.5);
        hud->PlayBombFX(action->BombPlayerSeat);
        SoundManager::PostEvent("BombTransfer", 1);
        SoundManager::PostEvent("BombTransfer_2", 1);
    }
    for (const Ref<Card>& card : incoming) {
        card->UpdateBombValue(0, false);
        if (card->Bomb) {
            if (card->BombContainer) card->Bomb->SetParent(card->BombContainer, KeepWorld::No);
            card->Bomb->SetLocalPosition(bombHome);
        }
    }
    if (toSeat && match->HumanPlayer && match->HumanPlayer->Seat == action->BombPlayerSeat) {
        match->HumanPlayer->UpdateBombCards(action->BombCards);
    }
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->RefreshAllBombCounts();
}

}  // namespace Vantrel::Kestova::Match::UI
