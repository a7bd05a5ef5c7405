// A row of card views inside a rectangle: the human's hand, or one meld slot of the table. It sizes, spaces, squeezes
// and sorts its cards, splits a long tile hand into two rows by groups, and is a tap target while it is offered as the
// place to lay cards off.
#pragma once

#include <vector>

#include "platform/content/layout.h"
#include "platform/content/load_handle.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "platform/widgets/pointer.h"

namespace Vantrel {
class BoxCollider;
class SpriteRenderer;
}  // namespace Vantrel

namespace Vantrel::Kestova::Match::UI {

class Card;

enum class CardSortingType { SUIT = 0, RANK = 1 };

struct CardAreaRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class CardRow final : public Component, public PointerHandler {
public:
    static constexpr Color Color_InvisibleRow{0, 0, 0, 0};
    static constexpr Color Color_EmptyRow{1, 1, 1, 0.298f};
    static constexpr Color Color_FilledRow{1, 1, 1, 1};
    static constexpr float TileSecondRow_YOffset = 150;
    /// The share of a row's height that is left free around its cards.
    static constexpr float kBorderShare = 0.05f;

    /// The meld that a table row shows; -1 while it shows none.
    int index = -1;
    std::vector<Ref<Card>> Cards;
    Ref<Vantrel::SpriteRenderer> SpriteRenderer;
    Ref<Vantrel::BoxCollider> BoxCollider;
    CardSortingType CurrentSort = CardSortingType::SUIT;
    bool isInteractable = true;
    Ref<Template> glow;
    Ref<Node> HandIndicator;
    int TileSplitIndex = -1;
    int TileCapacityBottomRow = 9;
    float TiltAngle = 0;
    CardAreaRect CardArea;
    float CardAreaScale = 1;
    float CardSeparation = 0;
    float CardInnerSeparation = 0;
    float SeparationPercent = 0.5f;
    bool Separation_CompactIfExceeded = true;

    void Describe(Fields& f) override;

    void Reset();
    void EVENT_CardsChanged(bool cardAdded);
    void SetDimensions(float w, float h, bool animate, float duration = 0, float delay = 0);
    void SetPosition(Vec3 position, bool animate, float duration = 0, float delay = 0);
    bool RecalculateCardSeparation(int desiredCount);
    void ArrangeCardsDueToResize(bool animate, float duration = 0, float delay = 0);
    [[nodiscard]] Vec3 GetCardLocalPosition(int i) const;
    [[nodiscard]] Vec3 GetCardLocalPosition_Card(int i) const;
    [[nodiscard]] Vec3 GetCardLocalPosition_Tile(int p) const;
    [[nodiscard]] Vec3 GetCardScale() const { return Vec3::All(CardAreaScale); }
    void ImmediatelyApplyPositionOrientationScale(Card& card, int i);
    float Animate_AnAlreadySortedList(const std::vector<Ref<Card>>& cards, float duration, float delay);
    void SortCards(CardSortingType order);
    [[nodiscard]] static bool SortByRank(const Card& a, const Card& b);
    [[nodiscard]] static bool SortBySuit(const Card& a, const Card& b);
    /// Negative, zero or positive.
    [[nodiscard]] static int CompareSuit(const std::string& a, const std::string& b);
    static void StableInsertionSort(std::vector<Ref<Card>>& cards, bool (*less)(const Card&, const Card&));
    static void OverrideAceIdentityIfNeeded(const std::vector<Ref<Card>>& cards);
    int UpdateSplitIndex();
    [[nodiscard]] bool IsMultiRow() const;
    void TiltAll(float angle);
    void Animate_FlipAll(bool faceUp, float duration, float delay);
    static void Animate_StopAllAnimations();
    void Animate_RowHighlighted(bool on);
    void DoZibAnimation(std::string text, float delay);
    [[nodiscard]] Vec3 GetCardCollectionCenter() const;
    [[nodiscard]] int GetLastCardPositionID() const { return static_cast<int>(Cards.size()); }
    [[nodiscard]] Ref<Card> GetFirstCard() const { return Cards.empty() ? nullptr : Cards.front(); }
    [[nodiscard]] Ref<Card> GetLastCard() const { return Cards.empty() ? nullptr : Cards.back(); }
    [[nodiscard]] std::vector<Ref<Card>> GetSelectedCards() const;
    [[nodiscard]] Ref<Card> FindCard(const std::string& suitRank) const;
    void Lock(bool locked);
    void SetInteractable(bool on) { isInteractable = on; }
    /// The background's colour, which also shows whether the slot is offered.
    void SetTint(Color color);

    bool OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine ZibAnimation(std::string text, float delay);
    [[nodiscard]] Vec3 HandOffset(float w, float h) const;
    [[nodiscard]] Vec3 CardSize() const;

    LoadHandle glowLoad_;
    Tween backgroundPulse_;
};

}  // namespace Vantrel::Kestova::Match::UI
