// One card or tile on the table: the view of one card value. The card system hands views out from its pool and the rows
// place them; a view shows its face or back, a bomb badge, grey-out and the playable glow, and turns taps into
// selection changes.
#pragma once

#include <string>

#include "match/rules/card.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "platform/widgets/pointer.h"

namespace Vantrel {
class Animator;
class BoxCollider;
class BoxRenderer;
class SpriteRenderer;
class WorldText;
}  // namespace Vantrel

namespace Vantrel::Kestova::Match::UI {

class CardRow;

class Card;
using CardClickedDelegate = Signal<Card&>;

class Card final : public Component, public PointerHandler {
public:
    static constexpr int kUnset = -99;
    /// How high a selected card stands above its row.
    static constexpr float kSelectedLift = 50;

    int GUID = kUnset;
    Ref<Node> PivotNode;
    Ref<SpriteRenderer> Face;
    Ref<SpriteRenderer> Back;
    Ref<BoxCollider> Collider;
    Ref<Node> BombContainer;
    Ref<Node> Bomb;
    Ref<WorldText> BombMultiplierText;
    Ref<WorldText> BombCardCount;
    Ref<Animator> BombModifierAnimator;
    Ref<Animator> BombCardFXAnimator;
    Ref<Animator> BombAnimator;
    Vec3 bombCardCountInitialPos;
    Ref<SpriteRenderer> FaceBackground;
    Ref<BoxRenderer> TileMesh;
    std::string SuitRank;
    std::string Suit;
    int Rank = kUnset;
    int BombMultiplier = 0;
    bool FaceUpState = true;
    /// The playable glow; set in the template.
    Ref<Node> Highlight;
    bool TutorialHighlight = false;
    bool TutorialBounce = false;
    bool Clickable = true;
    CardClickedDelegate OnCardClickedEvent;
    bool SelectedToggleOn = false;
    Ref<CardRow> ParentCardRow;
    int OrderInRow = kUnset;

    void Describe(Fields& f) override { f("Highlight", Highlight); }

    void InitTileOrCardRenderer();
    void Reset();
    void SetParentRow(const Ref<CardRow>& row);
    [[nodiscard]] Ref<CardRow> ParentRow() const { return ParentCardRow; }
    Card& SetHighlighted(bool on);
    Card& SetGrey(bool on);
    void SetFaceUp(bool up);
    void SetClickable(bool on);
    Card& SetLocked(bool locked);
    void SetSuitRankOnly(const std::string& suit, int rank);
    void SetSuitRank(const std::string& suit, int rank, int bombValue);
    void SetSpriteOnly(const std::string& name);
    Card& ReplaceCard(const CardController& value);
    [[nodiscard]] CardController GetCardController() const { return cardController_; }
    void SetCardController(const CardController& value);
    void CopyReplace(Card& other);
    void OnResync(bool isPlayerHand);
    void ShowBomb();
    void HideBombObjects();
    void ResetBombCardProperties();
    void UpdateBombValue(int n, bool force);
    void AnimateSwirl();
    [[nodiscard]] bool SelectedToggle() const { return SelectedToggleOn; }
    void SetSelectedToggle(bool on);
    void ToggleOffInstantly(bool usePivotPosition);
    Card& SetTutorialHighlight(bool on);
    Card& SetTutorialBounce(bool on, float delay);

    Tween Animate_Flip(bool faceUp, float duration, Ease ease, float delay);
    Tween Animate_FlyTo(Vec3 to, float duration, Ease ease, float delay);
    Tween Animate_ScaleTo(float scale, float duration, Ease ease, float delay);
    Tween Animate_RotateTo(Vec3 degrees, float duration, Ease ease, float delay);
    Tween AnimateTo(Card& other, float duration, Ease ease, float delay);

    bool OnPointerDown(const PointerEvent& event) override;
    void OnMouseDown() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowFaceAndBack(bool faceUp);

    CardController cardController_;
    Tween faceTint_;
    /// Only one tap reaches the card per press: the engine calls both handlers for it.
    bool pressed_ = false;
};

/// Its listeners receive the node that was tapped.
using ClickEvent = Signal<const Ref<Node>&>;

/// A tap target for other things on the table.
class Clickable final : public Component, public PointerHandler {
public:
    ClickEvent ClickCallback;

    /// Whether a press at the pointer lands on the interface rather than the table.
    [[nodiscard]] static bool IsAnyTouchOverUI();

    void OnMouseDown() override;

private:
    void OnStart() override;
};

}  // namespace Vantrel::Kestova::Match::UI
