/*
 * Lays pages side by side in a horizontal scroll view and brings it to rest on one of them. Next,
 * Previous, drags and the wheel all end in SetPage, which limits the page number, starts the glide
 * that the base class carries out, and tells listeners of a change. OnUpdate compares the scene's
 * change count with the one it last saw, and brings the page number and the dots up to date when
 * they differ.
 */
#include "platform/widgets/page_view.h"

#include "platform/base/time.h"
#include "platform/widgets/toggle.h"

namespace Vantrel {
namespace {

/// A drag turns the page when it goes this part of the way, counting where its speed would soon take it.
constexpr float kTurningPart = 0.2f;
constexpr float kFlickSeconds = 0.15f;
/// One sweep over a touchpad sends many wheel events.
constexpr double kWheelRest = 0.3;
constexpr float kOtherDotAlpha = 0.35f;

std::vector<Ref<Node>> ActiveChildren(const Ref<Node>& parent) {
    std::vector<Ref<Node>> children = parent ? parent->Children() : std::vector<Ref<Node>>();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->ActiveSelf(); });
    return children;
}

void SetInteractable(const Ref<Node>& node, bool interactable) {
    if (const Ref<Selectable> control = node ? node->GetComponent<Selectable>() : nullptr)
        control->SetInteractable(interactable);
}

}  // namespace

PageView::PageView() {
    direction_ = ScrollDirection::Horizontal;
    bar_ = false;
}

void PageView::Describe(Fields& f) {
    f("content", content_)("dots", dots_)("dot", dot_)("previous", previous_)("next", next_);
    f.Method("Next", this, &PageView::Next).Method("Previous", this, &PageView::Previous);
    f.Method("SetPage", this, &PageView::SetPage);
}

std::vector<Ref<Node>> PageView::Pages() const { return ActiveChildren(Content()); }

void PageView::SetPage(int page) {
    page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    // The glide starts even when the page stays the same; that is what takes a short drag back to
    // its page.
    GlideTo(page * ViewLength());
    if (Change(page_, page)) onPageChanged.Raise(page);
}

void PageView::Arrange(Axis axis, bool) {
    if (axis != Axis::X || !Content()) return;
    const std::vector<Ref<Node>> pages = Pages();
    const Vec2 view = Content()->Parent()->Size();
    const float count = static_cast<float>(pages.size());
    Resize(*Content(), Axis::X, view.x * count);
    Resize(*Content(), Axis::Y, view.y);
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->SetAnchors({i / count, 0}, {(i + 1) / count, 1});
        pages[i]->SetOffsets({}, {});
    }
    // The content has its new width by now, so JumpTo limits the offset by the right end. An
    // unchanged width leaves a glide alone.
    if (std::exchange(pageWidth_, view.x) != view.x) JumpTo(page_ * view.x);
}

void PageView::OnUpdate() {
    if (dotsShownAt_ != Node::ChangeCount()) {
        if (page_ > 0 && page_ >= PageCount()) SetPage(page_);
        ShowDots();
        // Read after ShowDots, so that the dots it makes or hides do not call for another round.
        dotsShownAt_ = Node::ChangeCount();
    }
    ScrollView::OnUpdate();
}

void PageView::ShowEnds() {
    SetInteractable(previous_, page_ > 0);
    SetInteractable(next_, page_ + 1 < PageCount());
}

void PageView::ShowDots() {
    if (dots_ && dot_) {
        const int count = PageCount();
        while (dots_->ChildCount() < count) dot_->Instantiate(dots_);
        for (int i = 0; i < dots_->ChildCount(); ++i) dots_->Child(i)->SetActive(i < count);
    }
    int index = 0;
    for (const Ref<Node>& dot : ActiveChildren(dots_)) {
        const bool current = index++ == page_;
        if (const Ref<Toggle> toggle = dot->GetComponent<Toggle>()) {
            toggle->SetIsOnWithoutNotify(current);
        } else {
            dot->GetOrAddComponent<CanvasGroup>()->SetAlpha(current ? 1 : kOtherDotAlpha);
        }
    }
}

void PageView::OnEndDrag(const PointerEvent& event) {
    // Taken before the base class ends the drag, as a glide that it starts sets the velocity to 0.
    // At page 1 of a view 400 long, offset 460 and speed 200 give 490 / 400 - 1 = 0.225, which
    // turns to page 2.
    const float pagesMoved = (Offset() + Velocity() * kFlickSeconds) / std::max(ViewLength(), 1.f) - page_;
    ScrollView::OnEndDrag(event);
    SetPage(page_ + (pagesMoved > kTurningPart) - (pagesMoved < -kTurningPart));
}

bool PageView::OnScroll(const PointerEvent& event) {
    const float notches = event.wheel.y + event.wheel.x;
    if (notches != 0 && Time::RealNow() >= wheelRestsUntil_) {
        wheelRestsUntil_ = Time::RealNow() + kWheelRest;
        SetPage(page_ + (notches < 0 ? 1 : -1));
    }
    // Taken during the rest as well, or the tail of a sweep would scroll a view around this one.
    return true;
}

}  // namespace Vantrel
