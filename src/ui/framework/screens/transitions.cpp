/*
 * Each transition starts one tween on its own node, and the group decides when they all stop. The
 * group counts time in `OnUpdate` and destroys itself at its duration, or when its last transition
 * has left. Its destruction first brings the remaining transitions to their end and then runs the
 * close handler.
 */
#include "ui/framework/screens/transitions.h"

#include "platform/base/time.h"
#include "platform/render/display.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"

namespace Vantrel::UIToolKit::Transitions {
namespace {

Tween Fade(const Ref<Node>& node, float from, float to, float seconds) {
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    if (!group) return {};
    // Without a positive duration the end value is set at once and the tween is empty; `Zoom` does
    // the same.
    group->SetAlpha(seconds > 0 ? from : to);
    return seconds > 0 ? Tweens::Fade(group, to, seconds) : Tween();
}

Tween Zoom(const Ref<Node>& node, float from, float to, float seconds) {
    node->SetLocalScale(seconds > 0 ? from : to);
    return seconds > 0 ? Tweens::Scale(node, to, seconds) : Tween();
}

Tween Move(const Ref<Node>& node, Vec3 away, bool inward, float seconds, Ease ease) {
    // The resting place is read before the node moves. With home at x = 0 and `away` at x = 800,
    // an inward move jumps to 800 and runs to 0, and an outward one runs from 0 to 800.
    const Vec3 home = node->AnchoredPosition3D();
    if (inward) node->SetAnchoredPosition3D(home + away);
    return Tweens::Property(node, &Node::AnchoredPosition3D, &Node::SetAnchoredPosition3D, inward ? home : home + away,
                            std::max(seconds, 0.f))
        .SetEase(ease);
}

}  // namespace

float BaseScreenTransition::Duration() const { return duration_ >= 0 ? duration_ : group_ ? group_->Duration : -1; }

bool BaseScreenTransition::UsingScaledTime() const { return !group_ || group_->UsingScaledTime; }

void BaseScreenTransition::OnStart() {
    if (!group_) return Destroy();
    if (!ended_) tween_ = Setup().SetRealTime(!UsingScaledTime());
}

void BaseScreenTransition::OnDestroy() {
    End();
    if (group_) group_->Remove(this);
}

void BaseScreenTransition::End() {
    if (!std::exchange(ended_, true)) Cleanup();
}

Ref<ScreenTransitionGroup> ScreenTransitionGroup::Create(const Ref<Node>& node, float seconds) {
    const auto group = node->AddComponent<ScreenTransitionGroup>();
    group->Duration = seconds;
    return group;
}

void ScreenTransitionGroup::Add(const Ref<BaseScreenTransition>& transition) {
    if (std::count(transitions_.begin(), transitions_.end(), transition) > 0) return;
    transitions_.push_back(transition);
    transition->group_ = this;
}

void ScreenTransitionGroup::Remove(const Ref<BaseScreenTransition>& transition) {
    if (std::erase(transitions_, transition) == 0) return;
    transition->group_ = nullptr;
    // While `Abandon` is destroying the transitions, `closing_` keeps the last removal from
    // destroying the group as well.
    if (!closing_ && transitions_.empty()) Destroy();
}

void ScreenTransitionGroup::Abandon() {
    if (std::exchange(closing_, true)) return;
    for (const Ref<BaseScreenTransition>& transition : transitions_) {
        if (!transition) continue;
        transition->End();
        transition->Destroy();
    }
    Destroy();
}

void ScreenTransitionGroup::OnUpdate() {
    timeSinceCreated_ += UsingScaledTime ? Time::Delta() : Time::RealDelta();
    if (Duration >= 0 && timeSinceCreated_ >= Duration) Destroy();
}

void ScreenTransitionGroup::OnDestroy() {
    Abandon();
    if (onCloseHandler_) onCloseHandler_();
}

Tween FadeInTransition::Setup() { return Fade(GetNode(), 0, 1, Duration()); }
Tween FadeOutTransition::Setup() { return Fade(GetNode(), 1, 0, Duration()); }
Tween ZoomInTransition::Setup() { return Zoom(GetNode(), 0, 1, Duration()); }
Tween ZoomOutTransition::Setup() { return Zoom(GetNode(), 1, 0, Duration()); }
Tween MoveInTransition::Setup() { return Move(GetNode(), Delta, true, Duration(), ease); }
Tween MoveOutTransition::Setup() { return Move(GetNode(), Delta, false, Duration(), ease); }

Tween StaggeredMoveTransition::MoveChildren(bool inward) {
    const Vec2 screen = Display::CanvasSize();
    const Vec3 away{screen.x * (FromRight - FromLeft), screen.y * (FromTop - FromBottom), 0};
    const int count = GetNode()->ChildCount();
    // The staggered starts take their time from each move: 1 second, 4 children and a delay of 0.1
    // give moves of 0.6, the last from 0.3 to 0.9. Many children can make this negative, which
    // `Move` takes as 0.
    const float seconds = Duration() - Delay * count;
    const Sequence sequence = Tweens::NewSequence(this);
    // `Move` puts an inward child at its start while the sequence is being built, so the children
    // whose turn is later already wait away from home.
    for (int i = 0; i < count; ++i)
        sequence.Insert(i * Delay,
                        Move(GetNode()->Child(i), away, inward, seconds, inward ? Ease::OutBack : Ease::InBack));
    return sequence;
}

}  // namespace Vantrel::UIToolKit::Transitions
