/*
 * Drives one card view on the table: it finds its parts in the node tree, shows a suit, rank and
 * bomb value, joins and leaves rows, and turns presses into selection. Parts are looked up once at
 * creation and may be absent, which is why later methods test them for null. The root node carries
 * position in the row and flight, while the pivot under it carries the flip and the selection
 * lift, so the two kinds of movement don't disturb each other. Views are reused, so Reset must
 * undo what a former use left visible.
 */
#include "ui/match/table/card.h"

#include <fmt/core.h>

#include "match/base_match_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/world_renderers.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/box_collider.h"
#include "ui/framework/assets/sprite_library.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/table_plugs.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr Color kGrey{0.35f, 0.35f, 0.35f, 1};
constexpr Vec3 kFaceDown{0, 180, 0};

// Gives null for a null node or an index past the last child, so lookups can be chained without
// checks between them.
Ref<Node> ChildOrNone(const Ref<Node>& node, int index) {
    return node && index < node->ChildCount() ? node->Child(index) : nullptr;
}

// While the match has its tile swap prompt up, a press offers the card for the swap instead of
// toggling its selection.
bool InTileSwap() { return AbBaseMatchController::Current && AbBaseMatchController::Current->TileSwapPrompt; }

}  // namespace

// Parts are found by child order, not by name: the pivot is child 0 of the root, and under it come
// face, back and bomb container as 0, 1 and 2. The container holds the bomb, its effects and the
// card count in that order. Reordering these children in the card's node tree would bind the wrong
// parts.
void Card::OnCreate() {
    const Ref<Node> node = GetNode();
    PivotNode = ChildOrNone(node, 0);
    if (const Ref<Node> face = ChildOrNone(PivotNode, 0)) Face = face->GetComponent<SpriteRenderer>();
    if (const Ref<Node> back = ChildOrNone(PivotNode, 1)) Back = back->GetComponent<SpriteRenderer>();
    BombContainer = ChildOrNone(PivotNode, 2);
    if (BombContainer) {
        Bomb = ChildOrNone(BombContainer, 0);
        if (const Ref<Node> label = ChildOrNone(Bomb, 0)) BombMultiplierText = label->GetComponent<WorldText>();
        if (const Ref<Node> count = ChildOrNone(BombContainer, 2)) {
            BombCardCount = count->GetComponent<WorldText>();
            // Remembered before anything can move the count, because ResetBombCardProperties puts
            // it back here.
            bombCardCountInitialPos = count->LocalPosition();
            count->SetActive(false);
        }
        BombModifierAnimator = BombContainer->GetComponent<Animator>();
        if (const Ref<Node> fx = ChildOrNone(BombContainer, 1)) BombCardFXAnimator = fx->GetComponent<Animator>();
        if (Bomb) BombAnimator = Bomb->GetComponent<Animator>();
    }
    Collider = node->GetComponent<BoxCollider>();
    // Must run before SetFaceUp, which shows or hides the face background found here.
    InitTileOrCardRenderer();
    SetFaceUp(true);
    SetClickable(false);
    SetHighlighted(false);
}

void Card::OnDestroy() { OnCardClickedEvent.Clear(); }

// A view is drawn either with a paper background or with a tile mesh. The mesh is searched for
// only when no background node exists, and both fields are cleared first so a second call can't
// keep an old renderer.
void Card::InitTileOrCardRenderer() {
    FaceBackground = nullptr;
    TileMesh = nullptr;
    if (const Ref<Node> paper = GetNode()->FindDescendant("FaceBackground")) {
        FaceBackground = paper->GetComponent<SpriteRenderer>();
    } else if (const Ref<Node> tile = GetNode()->FindDescendant("TileMesh")) {
        TileMesh = tile->GetComponent<BoxRenderer>();
    }
}

void Card::Reset() {
    GetNode()->SetActive(false);
    // Leaving the row here also removes the card from the row's list and tells the row, so a
    // pooled view isn't still laid out there.
    SetParentRow(nullptr);
    if (PivotNode) {
        PivotNode->SetLocalPosition({});
        PivotNode->SetLocalScale(1);
    }
    // A view that goes back to the pool is also unselected, or the rebuilt hand would hold unseen selections.
    SelectedToggleOn = false;
    SetHighlighted(false);
    ResetBombCardProperties();
    SetGrey(false);
}

// Keeps three things in step: the row's card list, the card's own row reference and its parent
// node. The early return stops a card from being listed twice in the same row. The world pose is
// kept, so the card doesn't jump when it changes parent.
void Card::SetParentRow(const Ref<CardRow>& row) {
    if (ParentCardRow == row) return;
    if (const Ref<CardRow> old = ParentCardRow) {
        std::erase_if(old->Cards, [this](const Ref<Card>& card) { return card.Get() == this; });
        old->EVENT_CardsChanged(false);
    }
    ParentCardRow = row;
    if (row) {
        GetNode()->SetParent(row->GetNode(), KeepWorld::Yes);
        // Taken before the card is appended, so it equals the card's index: joining a row of four
        // gives 4.
        OrderInRow = static_cast<int>(row->Cards.size());
        row->Cards.push_back(Ref(this));
        row->EVENT_CardsChanged(false);
    } else {
        GetNode()->SetParent(nullptr, KeepWorld::Yes);
        OrderInRow = kUnset;
    }
}

Card& Card::SetHighlighted(bool on) {
    if (Highlight) Highlight->SetActive(on);
    return *this;
}

Card& Card::SetGrey(bool on) {
    const Color color = on ? kGrey : Color::White();
    if (Face) Face->SetColor(color);
    if (FaceBackground) FaceBackground->SetColor(color);
    if (TileMesh && TileCardSelector::Instance) {
        const auto& selector = *TileCardSelector::Instance;
        TileMesh->SetMaterial(on ? selector.TileGreyed : selector.TileNormal);
    }
    return *this;
}

void Card::ShowFaceAndBack(bool faceUp) {
    // With tiles instead of cards the face stays active even when turned down; only the background
    // and back switch.
    if (Face) Face->GetNode()->SetActive(faceUp || !TileCardSelector::UseCards);
    if (FaceBackground) FaceBackground->GetNode()->SetActive(faceUp);
    if (Back) Back->GetNode()->SetActive(!faceUp);
}

void Card::SetFaceUp(bool up) {
    if (PivotNode) PivotNode->SetLocalEulerAngles(up ? Vec3{} : kFaceDown);
    ShowFaceAndBack(up);
    FaceUpState = up;
}

void Card::SetClickable(bool on) {
    Clickable = on;
    if (Collider) Collider->SetEnabled(on);
}

// Unlocking also clears the highlight, while locking leaves it as it was.
Card& Card::SetLocked(bool locked) {
    SetClickable(!locked);
    if (!locked) SetHighlighted(false);
    return *this;
}

void Card::SetSuitRankOnly(const std::string& suit, int rank) {
    Suit = suit;
    Rank = rank;
    // Doubles as the sprite name: suit "S" with rank 7 gives "S7".
    SuitRank = suit + std::to_string(rank);
}

void Card::SetSuitRank(const std::string& suit, int rank, int bombValue) {
    SetSuitRankOnly(suit, rank);
    SetSpriteOnly(SuitRank);
    UpdateBombValue(bombValue, false);
}

// Leaves the old sprite in place until the card system and its library exist, so the system has to
// be created before cards are given values.
void Card::SetSpriteOnly(const std::string& name) {
    if (!Face || !CardSystem::Instance || !CardSystem::Instance->SpriteLibrary) return;
    UIToolKit::SpriteLibrary::SetSpriteForNode(Face->GetNode(), CardSystem::Instance->SpriteLibrary->LibraryName(),
                                               name);
}

Card& Card::ReplaceCard(const CardController& value) {
    SetCardController(value);
    SetSuitRank(value.SuitString(), value.RankValue(), value.BombMultiplier);
    return *this;
}

void Card::SetCardController(const CardController& value) {
    cardController_ = value;
    GUID = value.Id;
}

// Takes over the other card's identity and its place on screen, then hides it, so the viewer sees
// one card. The bomb value is set to 0 rather than copied.
void Card::CopyReplace(Card& other) {
    other.GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    SetSuitRank(other.Suit, other.Rank, 0);
    SetCardController(other.cardController_);
    GetNode()->SetPosition(other.GetNode()->Position());
    const Ref<Node> parent = GetNode()->Parent();
    const float parentScale = parent ? parent->WorldScale().x : 1;
    // Local scale is relative to the parent, so the wanted world scale is divided by the parent's:
    // 0.6 under a parent scaled 2 gives 0.3.
    GetNode()->SetLocalScale(other.GetNode()->WorldScale().x / parentScale);
}

void Card::OnResync(bool isPlayerHand) {
    if (isPlayerHand) {
        ShowBomb();
    } else {
        HideBombObjects();
    }
}

void Card::ShowBomb() {
    if (!Bomb || !BombContainer) return;
    if (Bomb->Parent() != BombContainer) Bomb->SetParent(BombContainer, KeepWorld::No);
    Bomb->SetLocalPosition({});
    // Forced because the value passed is the stored one, which would otherwise count as unchanged
    // and return early. HideBombObjects keeps that value, so a hidden bomb can be shown again.
    UpdateBombValue(BombMultiplier, true);
}

void Card::HideBombObjects() {
    if (BombContainer) BombContainer->SetActive(false);
    if (Bomb) Bomb->SetActive(false);
}

void Card::ResetBombCardProperties() {
    if (!BombContainer) return;
    if (BombCardCount) {
        BombCardCount->GetNode()->SetActive(false);
        BombCardCount->GetNode()->SetLocalPosition(bombCardCountInitialPos);
    }
    if (BombCardFXAnimator) {
        for (const Ref<Node>& effect : BombCardFXAnimator->GetNode()->Children()) effect->SetActive(false);
    }
}

// Visibility is brought up to date on each call, but animation and text only when the value
// changes or force is set. Going from 0 to 3 plays the spawn trigger and sparks, 3 to 5 plays the
// add trigger, and 0 switches the animators off.
void Card::UpdateBombValue(int n, bool force) {
    if (!BombContainer) return;
    // A hidden container stays hidden otherwise: a bomb that is shown turns it and its animators on again.
    if (n > 0) {
        BombContainer->SetActive(true);
        if (BombModifierAnimator) BombModifierAnimator->SetEnabled(true);
        if (BombAnimator) BombAnimator->SetEnabled(true);
    }
    if (Bomb) Bomb->SetActive(n > 0);
    if (n > 0) {
        Log::Warning("{}bomb with value [{}] is active : {}", SuitRank, n,
                     Bomb && Bomb->ActiveSelf() ? "True" : "False");
    }
    if (!force && BombMultiplier == n) return;
    if (n == 0) {
        if (BombModifierAnimator) BombModifierAnimator->SetEnabled(false);
        if (BombAnimator) BombAnimator->SetEnabled(false);
    } else if (BombMultiplier != 0) {
        if (BombModifierAnimator) BombModifierAnimator->SetTrigger("BombAddTrigger");
    } else {
        if (BombModifierAnimator) BombModifierAnimator->SetTrigger("BombSpawnTrigger");
        if (BombAnimator) BombAnimator->SetTrigger("StartSparks");
    }
    // Stored only after the branches above, which compare the new value with the old one.
    BombMultiplier = n;
    // One digit leaves room for the suffix: 9 shows as "9x", 10 as "10".
    if (n > 0 && BombMultiplierText) BombMultiplierText->SetText(n <= 9 ? fmt::format("{}x", n) : std::to_string(n));
}

void Card::AnimateSwirl() {
    if (BombAnimator && BombAnimator->Enabled()) BombAnimator->SetTrigger("StartSwirl");
}

void Card::SetSelectedToggle(bool on) {
    if (on == SelectedToggleOn) return;
    if (PivotNode) {
        // A quick second press would otherwise leave two tweens pulling the pivot to different
        // heights.
        Tweens::Kill(PivotNode);
        Tweens::LocalMoveY(PivotNode, on ? kSelectedLift : 0, on ? 0.2f : 0.3f)
            .SetEase(on ? Ease::OutBack : Ease::OutBounce);
    }
    SelectedToggleOn = on;
}

void Card::ToggleOffInstantly(bool usePivotPosition) {
    SelectedToggleOn = false;
    if (!PivotNode) return;
    if (usePivotPosition) {
        // Moves the root to where the lifted pivot is seen, so zeroing the pivot afterwards
        // doesn't make the card drop. This has to come before the pivot is reset.
        GetNode()->SetPosition(PivotNode->Position());
        Tweens::Kill(PivotNode);
    }
    PivotNode->SetLocalPosition({});
}

Card& Card::SetTutorialHighlight(bool on) {
    if (on == TutorialHighlight) return *this;
    TutorialHighlight = on;
    if (!Face) return *this;
    // The tint loops forever, so it has to be killed before the colour is set back to white.
    faceTint_.Kill();
    if (on) {
        faceTint_ = Tweens::Tint(Face, Color::Bytes(255, 242, 194), 0.5f)
                        .SetLoops(kForever, LoopType::Yoyo)
                        .SetEase(Ease::InOutQuad);
    } else {
        Face->SetColor(Color::White());
    }
    return *this;
}

Card& Card::SetTutorialBounce(bool on, float delay) {
    if (on == TutorialBounce) return *this;
    TutorialBounce = on;
    if (!Face) return *this;
    const Ref<Node> face = Face->GetNode();
    const float z = face->LocalPosition().z;
    Tweens::Kill(face);
    // The face starts 10 units up and falls to 0 on each loop; switching off puts it straight at
    // 0.
    face->SetLocalPosition({0, on ? 10.f : 0.f, z});
    if (on) {
        Tweens::LocalMoveY(face, 0, 1).SetLoops(kForever, LoopType::Restart).SetEase(Ease::OutBounce).SetDelay(delay);
    }
    return *this;
}

Tween Card::Animate_Flip(bool faceUp, float duration, Ease ease, float delay) {
    const auto showBoth = [this] {
        if (Face) Face->GetNode()->SetActive(true);
        if (FaceBackground) FaceBackground->GetNode()->SetActive(true);
        if (Back) Back->GetNode()->SetActive(true);
    };
    // Both sides are active during the turn, since either may face the viewer. They're shown now
    // and again when the tween starts, as a delay leaves time for another call to hide one;
    // completion then leaves the sides that suit the final facing.
    showBoth();
    Tween flip = Tweens::LocalRotate(PivotNode, faceUp ? Vec3{} : kFaceDown, duration)
                     .SetEase(ease)
                     .OnStart(this, showBoth)
                     .OnComplete(this, [this, faceUp] { ShowFaceAndBack(faceUp); });
    if (delay > 0) flip.SetDelay(delay);
    return flip;
}

Tween Card::Animate_FlyTo(Vec3 to, float duration, Ease ease, float delay) {
    Tween move = Tweens::Move(GetNode(), to, duration).SetEase(ease);
    if (delay > 0) move.SetDelay(delay);
    return move;
}

Tween Card::Animate_ScaleTo(float scale, float duration, Ease ease, float delay) {
    Tween grow = Tweens::Scale(GetNode(), scale, duration).SetEase(ease);
    if (delay > 0) grow.SetDelay(delay);
    return grow;
}

Tween Card::Animate_RotateTo(Vec3 degrees, float duration, Ease ease, float delay) {
    Tween turn = Tweens::Rotate(GetNode(), degrees, duration).SetEase(ease);
    if (delay > 0) turn.SetDelay(delay);
    return turn;
}

// Flies to the other card's position and size while straightening from a random tilt of up to 20
// degrees per axis. Only the flight is returned and delayed; scaling and turning begin at once.
// With no delay, the turn ends half a second after the returned tween.
Tween Card::AnimateTo(Card& other, float duration, Ease ease, float delay) {
    const Ref<Node> parent = GetNode()->Parent();
    const float parentScale = parent ? parent->WorldScale().x : 1;
    const float scale = other.GetNode()->WorldScale().x / parentScale;
    Tween move = Animate_FlyTo(other.GetNode()->Position(), duration, ease, delay);
    Animate_ScaleTo(scale, duration, ease, 0);
    Random& random = Random::Shared();
    GetNode()->SetEulerAngles({random.Range(-20.f, 20.f), random.Range(-20.f, 20.f), random.Range(-20.f, 20.f)});
    Animate_RotateTo({}, duration + 0.5f, ease, 0);
    return move;
}

void Card::OnMouseDown() {
    // The engine calls this just before `OnPointerDown` for the same press, which raises the event itself.
    pressed_ = InTileSwap();
    if (pressed_) OnCardClickedEvent.Raise(*this);
}

bool Card::OnPointerDown(const PointerEvent& /*event*/) {
    // Reads and clears the mark left by OnMouseDown, so listeners hear one event per press: in a
    // tile swap it was already raised there, otherwise it's raised here.
    if (!std::exchange(pressed_, false)) OnCardClickedEvent.Raise(*this);
    if (InTileSwap()) {
        // Before the swap screen is open there is nothing to hand the card to.
        const Ref<ITileSwapSelection> swap = ITileSwapSelection::Plugged;
        // A card that belongs to no row isn't offered to the swap, though the press still returns
        // true.
        if (ParentCardRow && swap && swap->IsOpen()) swap->SelectCard(*this);
        return true;
    }
    SetSelectedToggle(!SelectedToggleOn);
    // Tests the state after the toggle, so this branch runs when the press deselected the card and
    // withdraws the row highlights and pending request.
    if (!SelectedToggleOn) {
        if (CardRowsController::instance) CardRowsController::instance->SetAllCardRowHighlight(false);
        if (AbBaseMatchController::Current) AbBaseMatchController::Current->CancelRequestAction();
    }
    SoundDesigner::SoundManager::PostEvent("CardFly", 1);
    if (const Ref<ITableScreen> screen = ITableScreen::Plugged) screen->PlayerSelectCard();
    if (const Ref<ITableLesson> lesson = ITableLesson::Plugged) lesson->PlayerSelectCard(*this);
    return true;
}

// Makes sure there's a collider for presses to hit.
void Clickable::OnStart() { GetNode()->GetOrAddComponent<BoxCollider>(); }

bool Clickable::IsAnyTouchOverUI() { return Pointer::IsOverInterface(); }

void Clickable::OnMouseDown() {
    // A press on interface drawn over the object is ignored, so it doesn't trigger both.
    if (!IsAnyTouchOverUI()) ClickCallback.Raise(GetNode());
}

}  // namespace Vantrel::Kestova::Match::UI
