/*
 * Turns a row's rectangle into places for its cards. SetDimensions starts the chain: it derives
 * CardArea and CardAreaScale, RecalculateCardSeparation turns them into spacing, tilt and split,
 * and GetCardLocalPosition reads those results to place card i. Spacing therefore has to be
 * recalculated before cards are placed whenever the size or the number of cards changes. Sorting
 * sets the order of Cards, on which both the places and the grouping in UpdateSplitIndex rest. The
 * remaining methods animate the row, search its cards and pass taps on to the plugged screen and
 * lesson.
 */
#include "ui/match/table/card_row.h"

#include <fmt/core.h>

#include <map>

#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/render/display.h"
#include "platform/render/world_renderers.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/box_collider.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// A row gives up after so many cards when it resets, whatever the list still says.
constexpr int kMaxResets = 100;
// The turn of squeezed tiles about the y axis; a non-zero angle also changes the depth steps in
// GetCardLocalPosition_Tile.
constexpr float kTilt = -3;

}  // namespace

void CardRow::Describe(Fields& f) {
    f("TileCapacityBottomRow", TileCapacityBottomRow)("Separation_CompactIfExceeded", Separation_CompactIfExceeded);
}

// The fixed size stands in while there is no CardSystem, so that the layout can divide by a card's
// width and height.
Vec3 CardRow::CardSize() const { return CardSystem::Instance ? CardSystem::Instance->CardSize : Vec3{150, 210, 1}; }

// The order matters: Reset tints through SpriteRenderer, and SetDimensions computes the spacing
// from SeparationPercent. Cards overlap by half their width, while tiles lie side by side.
void CardRow::OnCreate() {
    SpriteRenderer = GetComponent<Vantrel::SpriteRenderer>();
    BoxCollider = GetNode()->GetOrAddComponent<Vantrel::BoxCollider>();
    Reset();
    SeparationPercent = TileCardSelector::UseCards ? 0.5f : 1.0f;
    const Vec2 size = SpriteRenderer ? SpriteRenderer->Size() : Vec2{};
    SetDimensions(size.x, size.y, false);
}

void CardRow::OnStart() {
    TileSplitIndex = -1;
    glowLoad_ = Catalog::Load<Template>("MultiplierBurstGlow");
    glowLoad_.OnCompleted(this, [this](const LoadHandle& load) { glow = load.Result<Template>(); });
    // Makes the row just high enough for ten tiles across. With a width of 1000 and tiles of 150
    // by 210, the height becomes 140; after the border the area is 993 by 133, a tile is 95 wide,
    // and the capacity comes out as 10. Width and height are copied first because SetDimensions
    // overwrites CardArea, and the background then gets that earlier size.
    if (!TileCardSelector::UseCards && !Separation_CompactIfExceeded && TileCapacityBottomRow <= 10) {
        const float width = CardArea.width;
        const float height = CardArea.height;
        const Vec3 card = CardSize();
        SetDimensions(width, width / 10 / card.x * card.y, false);
        if (SpriteRenderer) SpriteRenderer->SetSize({width, height});
    }
}

void CardRow::OnDestroy() { glowLoad_.Release(); }

// Empties the row from the back, resetting each view. The loop copes both with a Card::Reset that
// takes the view out of Cards and with one that leaves it there, since it pops only if the same
// view is still last.
void CardRow::Reset() {
    for (int i = 0; i < kMaxResets && !Cards.empty(); ++i) {
        const Ref<Card> last = Cards.back();
        if (!last) {
            Cards.pop_back();
            continue;
        }
        last->Reset();
        // A view that is already gone from the row must not keep the loop on it.
        if (!Cards.empty() && Cards.back() == last) Cards.pop_back();
    }
    Cards.clear();
    // A row without a meld shows none, so that a tap on it is never taken for a layoff onto another.
    index = -1;
    SetTint(Color_EmptyRow);
}

void CardRow::SetTint(Color color) {
    if (SpriteRenderer) SpriteRenderer->SetColor(color);
}

void CardRow::EVENT_CardsChanged(bool /*cardAdded*/) { SetTint(Cards.empty() ? Color_EmptyRow : Color_FilledRow); }

Vec3 CardRow::HandOffset(float w, float h) const { return {0.4f * w, -0.4f * h, 0.4f * (-5 - 2 * CardSize().z)}; }

// Recomputes the layout for a new outer size. The border is a share of the height but is taken off
// both sides: 1000 by 200 leaves an area of 990 by 190, and cards 210 high get a scale of about
// 0.905. CardArea.x is the centre of the first card, measured from the row's centre. The area, the
// collider and the spacing change at once even when animating; only the visible parts take the
// duration.
void CardRow::SetDimensions(float w, float h, bool animate, float duration, float delay) {
    const float border = kBorderShare * h;
    CardArea.width = w - border;
    CardArea.height = h - border;
    const Vec3 card = CardSize();
    CardAreaScale = card.y > 0 ? CardArea.height / card.y : 1;
    CardArea.x = CardAreaScale * card.x * 0.5f - CardArea.width * 0.5f;
    CardArea.y = 0;
    if (BoxCollider) BoxCollider->size = {w, h, 0};
    RecalculateCardSeparation(-1);
    const Vec3 hand = HandOffset(w, h);
    if (!animate) {
        if (SpriteRenderer) SpriteRenderer->SetSize({w, h});
        if (HandIndicator) HandIndicator->SetLocalPosition(hand);
        ArrangeCardsDueToResize(false);
        return;
    }
    ArrangeCardsDueToResize(true, duration, delay);
    if (SpriteRenderer) {
        Tweens::Property(SpriteRenderer, &Vantrel::SpriteRenderer::Size, &Vantrel::SpriteRenderer::SetSize, Vec2{w, h},
                         duration)
            .SetDelay(delay);
    }
    if (HandIndicator) Tweens::LocalMove(HandIndicator, hand, duration).SetDelay(delay);
}

void CardRow::SetPosition(Vec3 position, bool animate, float duration, float delay) {
    if (!animate) {
        GetNode()->SetPosition(position);
        return;
    }
    Tweens::Move(GetNode(), position, duration).SetDelay(delay);
}

// Chooses the distance between card centres and returns true if the cards had to be squeezed. A
// desiredCount below 1 means the cards now in the row. For a card width of 100, a nominal distance
// of 50 and an area of 400, seven cards just fit, while eight would need 450 and are set 300 / 7
// apart.
bool CardRow::RecalculateCardSeparation(int desiredCount) {
    const float cw = CardSize().x * CardAreaScale;
    const float nominal = cw * SeparationPercent;
    CardSeparation = CardInnerSeparation = nominal;
    const bool tiles = !TileCardSelector::UseCards;
    if (tiles && !Separation_CompactIfExceeded) {
        // A row of zero height has a scale of 0 and so a card width of 0, which must not be
        // divided by.
        const int capacity = cw > 0 ? static_cast<int>(std::floor(CardArea.width / cw)) : 0;
        TileCapacityBottomRow = capacity;
        // The -1 from SetDimensions makes this negative, which means one row; UpdateSplitIndex
        // later finds a split that respects groups.
        TileSplitIndex = desiredCount - capacity;
        return false;
    }
    const int n = desiredCount >= 1 ? desiredCount : static_cast<int>(Cards.size());
    if (n >= 2 && cw + static_cast<float>(n - 1) * nominal > CardArea.width) {
        CardSeparation = CardInnerSeparation = (CardArea.width - cw) / static_cast<float>(n - 1);
        // Long tile rows are squeezed more in the middle, so that the three tiles at either end
        // stay easier to read. There are always five outer gaps and n - 6 inner ones: seven tiles
        // have one inner gap, 0.45 times as wide as the others. The gaps still add up to the
        // area's width less one tile.
        if (n >= 7 && tiles) {
            const float f = 0.5f - 0.05f * static_cast<float>(n - 6);
            CardSeparation = (CardArea.width - cw) / (static_cast<float>(n - 6) * f + 5);
            CardInnerSeparation = f * CardSeparation;
        }
        if (tiles) TiltAll(kTilt);
        return true;
    }
    if (tiles) TiltAll(0);
    return false;
}

// Moves the cards to the places given by the current spacing, so RecalculateCardSeparation has to
// run first. An empty reference is skipped but keeps its place in the numbering.
void CardRow::ArrangeCardsDueToResize(bool animate, float duration, float delay) {
    for (int i = 0; i < static_cast<int>(Cards.size()); ++i) {
        const Ref<Card>& card = Cards[i];
        if (!card) continue;
        const Ref<Node> node = card->GetNode();
        if (!animate) {
            node->SetLocalPosition(GetCardLocalPosition(i));
            node->SetLocalScale(CardAreaScale);
            continue;
        }
        Tweens::LocalMove(node, GetCardLocalPosition(i), duration).SetDelay(delay);
        if (node->LocalScale() != GetCardScale()) Tweens::Scale(node, CardAreaScale, duration).SetDelay(delay);
    }
}

Vec3 CardRow::GetCardLocalPosition(int i) const {
    return TileCardSelector::UseCards ? GetCardLocalPosition_Card(i) : GetCardLocalPosition_Tile(i);
}

// One unit of z per card keeps overlapping cards at different depths.
Vec3 CardRow::GetCardLocalPosition_Card(int i) const {
    return {CardArea.x + CardSeparation * static_cast<float>(i), 0, static_cast<float>(-i)};
}

// Computes a tile's place from the split, the tilt and the number of tiles now in Cards, so the
// result for the same p can change as the row fills.
Vec3 CardRow::GetCardLocalPosition_Tile(int p) const {
    const int n = static_cast<int>(Cards.size());
    const float y0 = Separation_CompactIfExceeded ? 0 : 20;
    const bool tilted = TiltAngle != 0;
    const float step = tilted ? -1.1f : 0;
    const float d = CardSize().z * CardAreaScale * 0.5f * (tilted ? 1.5f : 1);
    Vec3 offset;
    int slot = p;
    // Tiles before the split go to the upper row, shifted right and back, and the slots of the
    // lower row start again at 0. With a split of 4, tile 3 is the last upper one and tile 4 takes
    // lower slot 0.
    if (TileSplitIndex >= 1) {
        if (p < TileSplitIndex) {
            offset = {180, TileSecondRow_YOffset, 2.7f * d};
        } else {
            slot = p - TileSplitIndex;
        }
    }
    float x = 0;
    // The gaps differ in a long single row, so they are summed one by one. The test for inner gaps
    // must match the five outer gaps that RecalculateCardSeparation counts, or the last tile would
    // miss the edge.
    if (TileSplitIndex < 1 && n >= 7) {
        x = CardArea.x;
        for (int k = 0; k < p; ++k) x += (k > 2 && k < n - 3) ? CardInnerSeparation : CardSeparation;
    } else {
        x = offset.x + CardArea.x + CardSeparation * static_cast<float>(slot);
    }
    return {x, y0 + offset.y, offset.z + step * static_cast<float>(slot) - d};
}

// Works in world space by adding the offset to the row's position, so it does not depend on the
// card's parent. The card need not be in Cards yet.
void CardRow::ImmediatelyApplyPositionOrientationScale(Card& card, int i) {
    const Ref<Node> node = card.GetNode();
    node->SetPosition(GetNode()->Position() + GetCardLocalPosition(i));
    node->SetLocalScale(CardAreaScale);
    node->SetRotation(GetNode()->Rotation());
}

// Sends each card to the place of its index in the given list and returns when the last one
// arrives, counted from now. A duration of 0 places them immediately, ignores the delay and
// returns 0.
float CardRow::Animate_AnAlreadySortedList(const std::vector<Ref<Card>>& cards, float duration, float delay) {
    if (!TileCardSelector::UseCards && !Separation_CompactIfExceeded) UpdateSplitIndex();
    if (duration == 0) {
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            if (cards[i]) cards[i]->GetNode()->SetLocalPosition(GetCardLocalPosition(i));
        }
        return 0;
    }
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (cards[i]) {
            cards[i]->Animate_FlyTo(GetNode()->Position() + GetCardLocalPosition(i), duration, Ease::InQuad, delay);
        }
    }
    return duration + delay;
}

// Suit "J" sorts after any other suit; the rest compare as plain strings.
int CardRow::CompareSuit(const std::string& a, const std::string& b) {
    if (a == b) return 0;
    if (a == "J") return 1;
    if (b == "J") return -1;
    return a < b ? -1 : 1;
}

// Cards of equal suit and rank are ordered by where they stand on screen, so twins do not swap
// places when the row is sorted again.
bool CardRow::SortBySuit(const Card& a, const Card& b) {
    if (const int suit = CompareSuit(a.Suit, b.Suit); suit != 0) return suit < 0;
    if (a.Rank != b.Rank) return a.Rank < b.Rank;
    return a.GetNode()->Position().x < b.GetNode()->Position().x;
}

bool CardRow::SortByRank(const Card& a, const Card& b) {
    if (a.Rank != b.Rank) return a.Rank < b.Rank;
    if (const int suit = CompareSuit(a.Suit, b.Suit); suit != 0) return suit < 0;
    return a.GetNode()->Position().x < b.GetNode()->Position().x;
}

// Equal cards keep their order because a card moves only past one that it is strictly less than.
// The references are followed unchecked, so the list must hold no empty ones.
void CardRow::StableInsertionSort(std::vector<Ref<Card>>& cards, bool (*less)(const Card&, const Card&)) {
    for (size_t i = 1; i < cards.size(); ++i) {
        Ref<Card> moving = cards[i];
        size_t j = i;
        while (j > 0 && less(*moving, *cards[j - 1])) {
            cards[j] = cards[j - 1];
            --j;
        }
        cards[j] = moving;
    }
}

// Drops empty references before the comparison follows them, and renumbers OrderInRow to match the
// new order.
void CardRow::SortCards(CardSortingType order) {
    std::erase_if(Cards, [](const Ref<Card>& card) { return !card; });
    StableInsertionSort(Cards, order == CardSortingType::RANK ? &SortByRank : &SortBySuit);
    CurrentSort = order;
    for (int i = 0; i < static_cast<int>(Cards.size()); ++i) Cards[i]->OrderInRow = i;
}

// Makes the ace low in a single-suit set that has one high ace and a 2 but no king: A-2-3 changes,
// Q-K-A does not. It rewrites the view's Rank, so it has to run before sorting.
void CardRow::OverrideAceIdentityIfNeeded(const std::vector<Ref<Card>>& cards) {
    if (!CardSystem::CheckIfSingleSuit(cards)) return;
    if (CardSystem::CountCardByRank(kHighAce, cards) > 1) return;
    const Ref<Card> ace = CardSystem::FindCardByRank(kHighAce, cards);
    if (!ace || CardSystem::FindCardByRank(kKing, cards) || !CardSystem::FindCardByRank(2, cards)) return;
    ace->Rank = kLowAce;
}

// Decides how many tiles go to the upper row, keeping groups of equal rank or suit whole where
// possible. Cards must already be sorted by CurrentSort and hold no empty references. If one row
// is enough, the field becomes -1 although the method returns 0.
int CardRow::UpdateSplitIndex() {
    const int capacity = TileCapacityBottomRow;
    const int n = static_cast<int>(Cards.size());
    if (const Ref<ITableHud> hud = ITableHud::Plugged) hud->ElevateForSecondRow(n > capacity);
    if (n <= capacity) {
        TileSplitIndex = -1;
        return 0;
    }
    std::vector<std::pair<std::string, int>> groups;
    for (const Ref<Card>& card : Cards) {
        const std::string key = CurrentSort == CardSortingType::RANK ? std::to_string(card->Rank) : card->Suit;
        if (groups.empty() || std::ranges::none_of(groups, [&](const auto& g) { return g.first == key; })) {
            groups.emplace_back(key, 0);
        }
        std::ranges::find_if(groups, [&](const auto& g) { return g.first == key; })->second++;
    }
    int lower = 0;
    // Fills the lower row with whole groups from the end. With a capacity of 10 and groups of 4,
    // 3, 4 and 3, the last three fit exactly and the first 4 tiles go up.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (lower + group->second > capacity) break;
        lower += group->second;
    }
    const int upper = n - lower;
    // Nine or more upper tiles are too many, so the lower row is filled to capacity instead, even
    // if that cuts a group. Groups of 3, 6 and 5 would put 9 up; the split becomes 14 - 10 = 4.
    TileSplitIndex = upper < 9 ? upper : n - capacity;
    return TileSplitIndex;
}

bool CardRow::IsMultiRow() const {
    return !TileCardSelector::UseCards && static_cast<int>(Cards.size()) > TileCapacityBottomRow;
}

// TiltAngle changes at once, so places computed next already allow for it, while the faces turn
// one after another, 0.03 seconds apart.
void CardRow::TiltAll(float angle) {
    TiltAngle = angle;
    for (int i = 0; i < static_cast<int>(Cards.size()); ++i) {
        const Ref<Card>& card = Cards[i];
        if (!card || !card->Face) continue;
        const float delay = (angle != 0 ? 0.25f : 0) + 0.03f * static_cast<float>(i);
        Tweens::LocalRotate(card->Face->GetNode(), {0, angle, 0}, angle != 0 ? 0.15f : 0.1f).SetDelay(delay);
    }
}

void CardRow::Animate_FlipAll(bool faceUp, float duration, float delay) {
    for (const Ref<Card>& card : Cards) {
        if (card) card->Animate_Flip(faceUp, duration, Ease::InQuad, delay);
    }
}

void CardRow::Animate_StopAllAnimations() { Tweens::CompleteAll(); }

// Offers the row as a target, or withdraws the offer. The hand and its endless tweens are created
// only while HandIndicator is empty, so switching on twice does not stack them. Taps follow the
// flag even if no hand could be spawned.
void CardRow::Animate_RowHighlighted(bool on) {
    if (on) {
        if (!HandIndicator && CardRowsController::instance) {
            HandIndicator = CardRowsController::instance->HandIndicatorPool.Spawn();
            if (HandIndicator) {
                HandIndicator->SetParent(GetNode(), KeepWorld::No);
                HandIndicator->SetRotation({});
                const Vec2 size = SpriteRenderer ? SpriteRenderer->Size() : Vec2{};
                const Vec3 scale = GetNode()->LocalScale();
                HandIndicator->SetLocalPosition({0.475f * 0.8f * size.x * scale.x, -0.475f * 0.8f * size.y * scale.y,
                                                 -5 - 2 * CardSize().z - 0.8f});
                Tweens::MoveBy(HandIndicator, {-10, 10, 0}, 0.5f)
                    .SetEase(Ease::InQuad)
                    .SetLoops(kForever, LoopType::Yoyo);
                if (SpriteRenderer) {
                    backgroundPulse_ = Tweens::Fade(SpriteRenderer, 0.5f, 0.5f).SetLoops(kForever, LoopType::Yoyo);
                }
                HandIndicator->SetLocalScale(1.5f);
                Tweens::Scale(HandIndicator, 1, 0.4f);
            }
        }
        if (HandIndicator) HandIndicator->SetActive(true);
    } else if (HandIndicator) {
        HandIndicator->SetActive(false);
        // The endless loops have to be killed before the hand is let go, and the pulse before the
        // tint is restored, or it would go on changing the background's alpha.
        Tweens::Kill(HandIndicator);
        backgroundPulse_.Kill();
        SetTint(Cards.empty() ? Color_EmptyRow : Color::White());
        HandIndicator->SetParent(nullptr, KeepWorld::Yes);
        HandIndicator = nullptr;
    }
    isInteractable = on;
}

void CardRow::DoZibAnimation(std::string text, float delay) { StartRoutine(ZibAnimation(std::move(text), delay)); }

// The text is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
Routine CardRow::ZibAnimation(std::string text, float delay) {
    co_await Seconds(delay);
    const Ref<FlyingRewardMagnet> magnet = FlyingRewardMagnet::GetMagnet("FlyingRewardStar");
    if (!magnet) {
        Log::Warning("Cannot find FlyingRewardStar");
        co_return;
    }
    // A label that still shows text is left alone, and this animation is dropped rather than
    // queued.
    if (!magnet->Label_GetText().empty()) co_return;
    Vec3 centre = GetCardCollectionCenter();
    if (TileCardSelector::ZOffset != 0) centre.z -= 0.5f * TileCardSelector::ZOffset;
    magnet->SpawnEffectFlyToSelf(centre, 5, 0.1f, 0.2f);
    magnet->Label_SetTextChange(text, 0.2f);
    // Stays empty until the load started in OnStart has completed; the burst is then simply left
    // out.
    if (glow) {
        const Ref<Node> burst = glow->Instantiate();
        burst->SetPosition(centre);
        burst->SetRotation({});
        burst->DestroyAfter(1);
    }
}

// An empty row answers with its own position, which also avoids dividing by zero.
Vec3 CardRow::GetCardCollectionCenter() const {
    if (Cards.empty()) return GetNode()->Position();
    Vec3 sum;
    for (const Ref<Card>& card : Cards) sum += card->GetNode()->Position();
    return sum / static_cast<float>(Cards.size());
}

std::vector<Ref<Card>> CardRow::GetSelectedCards() const {
    std::vector<Ref<Card>> selected;
    for (const Ref<Card>& card : Cards) {
        if (card && card->SelectedToggleOn) selected.push_back(card);
    }
    return selected;
}

Ref<Card> CardRow::FindCard(const std::string& suitRank) const {
    for (const Ref<Card>& card : Cards) {
        if (card && card->SuitRank == suitRank) return card;
    }
    return nullptr;
}

void CardRow::Lock(bool locked) {
    for (const Ref<Card>& card : Cards) {
        if (card) card->SetLocked(locked);
    }
}

// While the row is not offered, a press returns false and selects nothing. Otherwise the screen
// hears of it before the lesson, and either may be absent.
bool CardRow::OnPointerDown(const PointerEvent& /*event*/) {
    if (!isInteractable) return false;
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->SelectMeld(*this);
    if (const Ref<ITableLesson> lesson = ITableLesson::Plugged) lesson->SelectMeld(*this);
    return true;
}

}  // namespace Vantrel::Kestova::Match::UI
