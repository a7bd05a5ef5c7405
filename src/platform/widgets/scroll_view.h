// A window on a node that is larger than it, moved by dragging or by the wheel.
#pragma once

#include "platform/widgets/arranger.h"
#include "platform/widgets/pointer.h"

namespace Vantrel {

NAMED_ENUM(ScrollDirection, Vertical, Horizontal);

/// The content (by default the node's first child) is seen through its parent's rectangle. When that parent is the
/// view's own node, the view clips; otherwise give the parent a `mask`. The view starts at the top or the left, and
/// follows code that moves the content. Layout key `scroll`.
///
/// With `whole`, a least length, the content's children (those that its row or column places) are all given the length
/// along the view at which as many whole ones as fit at that least length fill it, and the view comes to rest with one
/// of them at its start: after a drag, a turn of the wheel (a child a notch), a change of size and a move by code.
///
/// With `whole` along a row, `beside` names a sibling past the view's end that shows as one more card that does not
/// scroll (a card that always stays): it takes the cards' length and keeps its far edge, and the view's end draws in or
/// out to leave it that length and the row's spacing, so that the cards and it share the room as equals. The nodes of
/// `sharesEnd` (the arrows over the cards' ends, say) move their ends with the view's.
///
/// `previous` and `next` name nodes, arrows say, that show only while the view can move toward its start and toward its
/// end; a layout can call `Previous` and `Next`, which glide it to the stop before or after where it is going.
class ScrollView : public Arranger, public PointerHandler {
public:
    Signal<> onScrolled;

    [[nodiscard]] Ref<Node> Content() const { return content_ ? content_ : GetNode()->Child(0); }

    /// 1 is the top and 0 the bottom.
    [[nodiscard]] float VerticalNormalizedPosition() const { return 1 - Fraction(); }
    void SetVerticalNormalizedPosition(float position) { SetFraction(1 - position); }
    /// 0 is the left and 1 the right.
    [[nodiscard]] float HorizontalNormalizedPosition() const { return Fraction(); }
    void SetHorizontalNormalizedPosition(float position) { SetFraction(position); }
    /// Brings a node of the content as near to the middle as the ends allow.
    void ScrollTo(const Node& node);
    void StopMovement();
    /// Whether there is more of the content before, or after, where the view is coming to rest.
    [[nodiscard]] bool CanScrollBack() const;
    [[nodiscard]] bool CanScrollOn() const;
    /// Glides by so many stops (a child's start, or an end) from where the view is going, toward the end if positive.
    void MoveByStops(int stops);
    virtual void Previous() { MoveByStops(-1); }
    virtual void Next() { MoveByStops(1); }
    /// While false the player's drags and wheel leave the view where it is; code still moves it, and it still clips,
    /// as a disabled view would not.
    void SetScrollable(bool scrollable);
    [[nodiscard]] bool Scrollable() const { return scrollable_; }

    void Describe(Fields& f) override;
    void BeginChildren(DrawList& list) const override;
    void EndChildren(DrawList& list, const Inherited& inherited) override;
    bool Catches(Vec2 point) const override { return Covers(point); }
    bool HidesChildrenAt(Vec2 point) const override { return Clips() && !Covers(point); }

    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Arrange(Axis axis, bool anew) override;
    void Settle() override;

    /// Offsets are distances from the top or left end, in the viewport's units.
    [[nodiscard]] float Offset() const { return offset_; }
    [[nodiscard]] float MaxOffset() const;
    [[nodiscard]] float ViewLength() const;
    [[nodiscard]] float Velocity() const { return velocity_; }
    void JumpTo(float offset);
    void GlideTo(float offset);
    /// Shows `previous` and `next` while the view can move their way.
    virtual void ShowEnds();

    ScrollDirection direction_ = ScrollDirection::Vertical;
    Ref<Node> content_;
    bool bar_ = true;
    float whole_ = 0;
    Ref<Node> beside_;
    std::vector<Ref<Node>> sharesEnd_;
    Ref<Node> previous_, next_;

private:
    [[nodiscard]] Axis MainAxis() const { return direction_ == ScrollDirection::Vertical ? Axis::Y : Axis::X; }
    /// Turns a movement of the content into a change of the offset, and back.
    [[nodiscard]] float Sign() const { return MainAxis() == Axis::Y ? 1 : -1; }
    [[nodiscard]] bool Clips() const;
    [[nodiscard]] float Clamped(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }
    /// Where the view is coming to rest, within its ends.
    [[nodiscard]] float Resting() const { return Clamped(goal_.value_or(offset_)); }
    [[nodiscard]] float Fraction() const;
    void SetFraction(float fraction);
    [[nodiscard]] float OffsetOfContent() const;
    [[nodiscard]] Vec2 DragOf(const PointerEvent& event) const;
    void MoveTo(float offset);
    void Coast(float seconds);
    /// The offsets at which a child of the content starts the view, in order, within the ends.
    [[nodiscard]] std::vector<float> Stops() const;
    /// Gives `beside` a card's length and moves the view's end to leave it that and a spacing.
    void MakeRoomBeside(float spacing, const Edges& padding);
    /// The stop nearest to an offset, or the offset itself without `whole`.
    [[nodiscard]] float Snapped(float offset) const;

    bool clip_ = true;
    bool scrollable_ = true;
    float offset_ = 0;
    /// Where the view left the content, to notice when something else has moved it.
    std::optional<Vec2> placedAt_;
    bool dragging_ = false;
    float offsetAtPress_ = 0;
    float offsetLastFrame_ = 0;
    float velocity_ = 0;
    std::optional<float> goal_;
    /// The part of a notch of the wheel that has not yet moved a whole child.
    float wheelCarry_ = 0;
};

}  // namespace Vantrel
