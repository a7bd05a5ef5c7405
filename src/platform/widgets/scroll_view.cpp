/*
 * Moves a content node behind a viewport along one axis and keeps the position as one offset, 0 at
 * the start. Drags, the wheel, stops and code reach the content through MoveTo, either at once or
 * over several frames, when GlideTo sets a goal or a drag leaves a velocity that OnUpdate passes
 * to Coast. Arrange sizes the children when a least length is set, and Settle places the content,
 * adopting a position that other code gave it. Whatever changed the offset, OnUpdate raises
 * onScrolled at most once a call.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/base/time.h"
#include "platform/widgets/component_class.h"
#include "platform/widgets/layout_group.h"

namespace Vantrel {
namespace {

constexpr float kWheelStep = 140;
/// The part of a drag past an end that the content follows.
constexpr float kOverdrag = 0.3f;
/// Rates per second, for exponential decay.
constexpr float kFriction = 3, kGlideRate = 14, kVelocitySmoothing = 25;
constexpr float kSlowestCoast = 20;
constexpr float kArrived = 0.5f;
/// A change of a length or an edge smaller than this is left alone, so that rounding does not lay out every frame.
constexpr float kLayoutSlack = 0.05f;
constexpr float kStill = 0.01f;

constexpr float kBarWidth = 6, kShortestBar = 48;
constexpr Color kBarColor{1, 1, 1, 0.25f};

// The part of a gap that closes in this time; two short frames close as much as one of their joint
// length. At the glide rate of 14, a frame of 1/60 second closes about 0.21 of it.
float Closed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// The children that the content's row or column places.
std::vector<Node*> Placed(const Node& content) {
    std::vector<Node*> placed;
    for (const auto& child : content.ChildList()) {
        const LayoutElement* const element = FirstOfClass<LayoutElement>(*child);
        if (child->ActiveSelf() && !(element && element->ignore)) placed.push_back(child.get());
    }
    return placed;
}

}  // namespace

void ScrollView::Describe(Fields& f) {
    f("direction", direction_)("content", content_)("clip", clip_)("bar", bar_)("whole", whole_);
    f("beside", beside_)("sharesEnd", sharesEnd_)("previous", previous_)("next", next_);
    f.Method("Previous", this, &ScrollView::Previous).Method("Next", this, &ScrollView::Next);
}

void ScrollView::OnCreate() {
    // Kept so that a move by code before the first Settle counts as one, and is not undone by
    // going to offset 0.
    if (Content()) placedAt_ = Content()->AnchoredPosition();
}

void ScrollView::OnDisable() {
    Arranger::OnDisable();
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::SetScrollable(bool scrollable) {
    scrollable_ = scrollable;
    // A drag under way moves it no further, and lets it go back within its ends when it ends.
    if (!scrollable) StopMovement();
}

bool ScrollView::Clips() const { return clip_ && Content() && Content()->Parent() == GetNode(); }
float ScrollView::ViewLength() const { return Content() ? Along(Content()->Parent()->Size(), MainAxis()) : 0; }

float ScrollView::MaxOffset() const {
    // Never below 0, which Clamped needs for a valid range. Content of 1000 in a view of 400 gives
    // 600.
    return Content() ? std::max(0.f, Along(Content()->Size(), MainAxis()) - ViewLength()) : 0;
}

float ScrollView::Fraction() const { return MaxOffset() > 0 ? Clamp01(offset_ / MaxOffset()) : 0; }

void ScrollView::SetFraction(float fraction) {
    RebuildNow(Content());
    JumpTo(fraction * MaxOffset());
}

void ScrollView::ScrollTo(const Node& node) {
    if (!Content()) return;
    RebuildNow(Content());
    const Node& viewport = *Content()->Parent();
    const Vec2 middle = viewport.InverseTransformPoint(node.TransformPoint(Vec3::From(node.LocalRect().Center()))).XY();
    JumpTo(OffsetOfContent() + Sign() * Along(viewport.LocalRect().Center() - middle, MainAxis()));
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    goal_.reset();
}

bool ScrollView::CanScrollBack() const { return Resting() > kArrived; }
bool ScrollView::CanScrollOn() const { return Resting() < MaxOffset() - kArrived; }

void ScrollView::MoveByStops(int stops) {
    if (stops == 0 || !Content()) return;
    const std::vector<float> all = Stops();
    // Counts from the goal of a glide under way, so quick presses of an arrow add up.
    const float from = Clamped(Snapped(goal_.value_or(offset_)));
    const auto last = static_cast<std::ptrdiff_t>(all.size()) - 1;
    // From between two stops, the first step is to the nearer one that way.
    std::ptrdiff_t at = 0;
    if (stops > 0) {
        at = std::lower_bound(all.begin(), all.end(), from - kArrived) - all.begin();
        // With stops at 0, 100 and 200, one step on from 130 finds 200 and backs up to 100, so
        // that the step added below lands on 200.
        if (at <= last && all[static_cast<size_t>(at)] > from + kArrived) --at;
    } else {
        at = std::upper_bound(all.begin(), all.end(), from + kArrived) - all.begin() - 1;
        if (at >= 0 && all[static_cast<size_t>(at)] < from - kArrived) ++at;
    }
    GlideTo(all[static_cast<size_t>(std::clamp<std::ptrdiff_t>(at + stops, 0, last))]);
}

void ScrollView::ShowEnds() {
    if (previous_) previous_->SetActive(scrollable_ && CanScrollBack());
    if (next_) next_->SetActive(scrollable_ && CanScrollOn());
}

void ScrollView::JumpTo(float offset) {
    StopMovement();
    MoveTo(Clamped(Snapped(offset)));
}

void ScrollView::GlideTo(float offset) {
    velocity_ = 0;
    // The goal may lie past an end, and the end may shift on the way: Coast clamps the goal anew
    // at each step.
    goal_ = offset;
}

// Reads the offset back from where the content stands. In a view of 400, a row of 300 with pivot
// 0.5 rests 50 from the left, and that place counts as offset 0.
float ScrollView::OffsetOfContent() const {
    const Node& content = *Content();
    const Rect view = content.Parent()->LocalRect(), own = content.LocalRect();
    const Vec3 at = content.LocalPosition();
    if (MainAxis() == Axis::Y) return at.y + own.Max().y - view.Max().y;
    // A row that is narrower than the view rests where its pivot says.
    return view.x + std::max(0.f, view.width - own.width) * content.Pivot().x - (at.x + own.x);
}

void ScrollView::MoveTo(float offset) {
    const Ref<Node> content = Content();
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    if (const float way = offset - OffsetOfContent(); std::abs(way) > kStill)
        Along(position, MainAxis()) += Sign() * way;
    content->SetAnchoredPosition(position);
    // Settle compares with this; without it the view would take its own move for someone else's
    // and stop the glide.
    placedAt_ = position;
    offset_ = offset;
}

void ScrollView::Settle() {
    const Ref<Node> content = Content();
    if (!content) return;
    if (placedAt_ && *placedAt_ != content->AnchoredPosition()) return JumpTo(OffsetOfContent());
    const bool moving = dragging_ || goal_ || velocity_ != 0;
    // A moving view may be past an end, as in a drag, and is left there; one at rest is brought
    // back within its ends and to a stop, as after a change of size.
    MoveTo(moving ? offset_ : Clamped(Snapped(offset_)));
}

void ScrollView::Arrange(Axis axis, bool) {
    const Ref<Node> content = Content();
    if (whole_ <= 0 || axis != MainAxis() || !content) return;
    const LinearLayout* const group = FirstOfClass<LinearLayout>(*content);
    const float spacing = group ? group->Spacing() : 0;
    // Comes first, since it moves the view's end and ViewLength below has to see that.
    if (beside_ && axis == Axis::X) MakeRoomBeside(spacing, group ? group->Padding() : Edges{});
    const float room = ViewLength() - (group ? Along(group->Padding().Total(), axis) : 0);
    // For 400 of room, spacing 10 and a least length of 120, 410 / 130 gives 3 children of 380 /
    // 3, about 126.7. At least one is fitted, even if it comes out shorter than the least length.
    const float fit = std::max(1.f, std::floor((room + spacing) / (whole_ + spacing)));
    const float length = std::max(1.f, (room - spacing * (fit - 1)) / fit);
    for (Node* child : Placed(*content)) Resize(*child, axis, length);
}

void ScrollView::MakeRoomBeside(float spacing, const Edges& padding) {
    Node& view = *GetNode();
    Node& beside = *beside_;
    if (beside.Parent() != view.Parent()) return;
    // In the parent's units: from the first card's start to the far edge of the card beside.
    const float start = view.LocalPosition().x + view.LocalRect().x + padding.left;
    const float end = beside.LocalPosition().x + beside.LocalRect().Max().x;
    const float span = end - start;
    // As many as fit at the least length, the one beside counted, and never fewer than one in the view.
    const float cards = std::max(2.f, std::floor((span + spacing) / (whole_ + spacing)));
    const float length = std::max(1.f, (span - spacing * (cards - 1)) / cards);
    const float viewEnd = view.LocalPosition().x + view.LocalRect().Max().x;
    // The row's right padding lies inside the view and counts toward the spacing. A span of 500,
    // spacing 10 and a least length of 120 make 3 cards of 160, one of them beside; Arrange then
    // finds 330 of room and fits two of 160.
    const float move = end - length - (spacing - padding.right) - viewEnd;
    if (std::abs(beside.Size().x - length) > kLayoutSlack) {
        beside.SetOffsets({beside.OffsetMax().x - length, beside.OffsetMin().y}, beside.OffsetMax());
    }
    if (std::abs(move) <= kLayoutSlack) return;
    const auto moveEnd = [move](Node& node) { node.SetOffsets(node.OffsetMin(), node.OffsetMax() + Vec2{move, 0}); };
    moveEnd(view);
    for (const Ref<Node>& node : sharesEnd_) {
        if (node) moveEnd(*node);
    }
}

std::vector<float> ScrollView::Stops() const {
    std::vector<float> stops{0, MaxOffset()};
    const Ref<Node> content = Content();
    if (!content) return stops;
    // From the start of the content: the left, or the top, in its own units.
    const auto start = [this](const Node& child) {
        const Rect rect = child.LocalRect();
        const Vec3 at = child.LocalPosition();
        return MainAxis() == Axis::X ? at.x + rect.x : -(at.y + rect.Max().y);
    };
    const std::vector<Node*> placed = Placed(*content);
    // Measured from the first child, so that padding before it does not shift the stops. Without
    // padding, five children of 100 with spacing 10 in a view of 210 start at 0, 110, 220, 330 and
    // 440; the last is cut to the end at 330.
    for (Node* child : placed) stops.push_back(Clamped(start(*child) - start(*placed.front())));
    std::sort(stops.begin(), stops.end());
    // A child whose start lies past the end stops there too, at a length that rounding may set a hair apart.
    stops.erase(std::unique(stops.begin(), stops.end(), [](float a, float b) { return b - a < kArrived; }),
                stops.end());
    return stops;
}

float ScrollView::Snapped(float offset) const {
    if (whole_ <= 0) return offset;
    const std::vector<float> stops = Stops();
    // Stops has at least one entry, and of two equally near the earlier wins.
    return *std::min_element(stops.begin(), stops.end(),
                             [offset](float a, float b) { return std::abs(a - offset) < std::abs(b - offset); });
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (dragging_) {
        // A frame of no length would divide by zero. A pointer held still before its release lets
        // the velocity fade, so no flick follows.
        if (seconds > 0)
            velocity_ = Lerp(velocity_, (offset_ - offsetLastFrame_) / seconds, Closed(kVelocitySmoothing, seconds));
    } else if (goal_ || velocity_ != 0) {
        Coast(seconds);
    }
    if (std::exchange(offsetLastFrame_, offset_) != offset_) onScrolled.Raise();
    ShowEnds();
}

void ScrollView::Coast(float seconds) {
    if (!goal_ && offset_ != Clamped(offset_)) GlideTo(offset_);
    if (goal_) {
        const float goal = Clamped(*goal_);
        if (std::abs(goal - offset_) < kArrived) return JumpTo(goal);
        return MoveTo(Lerp(offset_, goal, Closed(kGlideRate, seconds)));
    }
    const float next = offset_ + velocity_ * seconds;
    velocity_ *= 1 - Closed(kFriction, seconds);
    // Coasting stops at an end and does not run past it, as JumpTo clamps.
    if (std::abs(velocity_) < kSlowestCoast || next != Clamped(next)) return JumpTo(next);
    MoveTo(next);
}

Vec2 ScrollView::DragOf(const PointerEvent& event) const {
    // Measured in the viewport, as the content itself moves with the drag.
    const Node& viewport = *Content()->Parent();
    return PointerEvent::In(viewport, event.position) - PointerEvent::In(viewport, event.pressPosition);
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!scrollable_ || MaxOffset() <= 0) return false;
    // A drag across this view is left to one around it.
    const Vec2 drag = DragOf(event);
    if ((std::abs(drag.y) >= std::abs(drag.x)) != (MainAxis() == Axis::Y)) return false;
    StopMovement();
    dragging_ = true;
    offsetAtPress_ = offset_;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !scrollable_ || !Content()) return;
    const float wanted = offsetAtPress_ + Sign() * Along(DragOf(event), MainAxis());
    // With the end at 600, a drag to 700 shows 630; within the ends both values are the same.
    MoveTo(Lerp(Clamped(wanted), wanted, kOverdrag));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    // A flick ends where its speed would have coasted to.
    if (whole_ > 0) return GlideTo(Clamped(Snapped(offset_ + velocity_ / kFriction)));
    // Within the ends the velocity is left as it is, and Coast carries the view on.
    if (offset_ != Clamped(offset_)) GlideTo(offset_);
}

bool ScrollView::OnScroll(const PointerEvent& event) {
    if (!scrollable_ || MaxOffset() <= 0) return false;
    if (whole_ > 0) {
        // A touchpad's sweep comes in parts of a notch; what is left of one the other way is dropped.
        const float turn = -(event.wheel.y + event.wheel.x);
        if (turn * wheelCarry_ < 0) wheelCarry_ = 0;
        wheelCarry_ += turn;
        // Three turns of 0.4 make 1.2: the first two move nothing, the third moves one stop and
        // leaves 0.2.
        const float notches = std::trunc(wheelCarry_);
        wheelCarry_ -= notches;
        MoveByStops(static_cast<int>(notches));
        return true;
    }
    // Adds to the goal of a glide under way, so two notches down from 0 lead to 280 if the content
    // is long enough.
    GlideTo(Clamped(goal_.value_or(offset_) - (event.wheel.y + event.wheel.x) * kWheelStep));
    return true;
}

void ScrollView::BeginChildren(DrawList& list) const {
    if (Clips()) list.PushClip(GetNode()->LocalToWorld(), GetNode()->LocalRect());
}

void ScrollView::EndChildren(DrawList& list, const Inherited& inherited) {
    if (Clips()) list.PopClip();
    // The bar comes after the children and outside their clip, so it lies on top of them.
    if (!bar_ || MaxOffset() < 1) return;
    const Node& viewport = *Content()->Parent();
    const Rect view = viewport.LocalRect();
    // A view of 400 with 600 to scroll has a bar of 160, which halfway starts 120 from the top or
    // the left.
    const float length = std::max(kShortestBar, ViewLength() * ViewLength() / (ViewLength() + MaxOffset()));
    const float start = (ViewLength() - length) * Fraction();
    const Rect bar = MainAxis() == Axis::Y
                         ? Rect{view.Max().x - kBarWidth, view.Max().y - start - length, kBarWidth, length}
                         : Rect{view.x + start, view.y, length, kBarWidth};
    list.Add(nullptr, inherited.Place(viewport), bar, inherited.Tinted(kBarColor));
}

}  // namespace Vantrel
