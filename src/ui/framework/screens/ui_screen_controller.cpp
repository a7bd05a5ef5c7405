/*
 * Takes a screen through its states, from the first `Show` in `OnStart` to the destruction of its
 * node. `Show`, `Hide` and `Close` filter out needless calls and hand the rest to `Transit`, which
 * numbers the request, ends the running animation and starts the next. The animation's end leads
 * to `EndAnimation`, which drops outdated requests, and `ChangeState` runs the hook before the
 * event. `closing_` is never reset, so a closing screen can only go on to `FinishClosing`.
 */
#include "ui/framework/screens/ui_screen_controller.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/scene/input.h"
#include "platform/widgets/canvas.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/framework/screens/transitions.h"

namespace Vantrel::UIToolKit {

using enum UIScreenState;

void UIScreenController::Describe(Fields& f) {
    f.Method("Close", this, &UIScreenController::CloseAnimated).Method("Hide", this, &UIScreenController::HideAnimated);
}

void UIScreenController::OnCreate() {
    // This comes first because joining the stack compares sorting orders, which are read from the
    // canvas that the base class sets up here.
    UIViewController::OnCreate();
    if (UseScreenStack && UIScreenStack::USE_SCREENSTACK) UIScreenStack::Add(this);
}

void UIScreenController::OnStart() {
    UIViewController::OnStart();
    Show();
}

void UIScreenController::OnUpdate() {
    UIViewController::OnUpdate();
    if (CloseOnEscape && Input::KeyDown(Key::Escape) && UIScreenStack::Top() == this) Close();
}

void UIScreenController::OnDestroy() {
    UIViewController::OnDestroy();
    ongoingSequence_.Kill();
    templateHandle_.Release();
    UIScreenStack::Remove(this);
}

void UIScreenController::Show(bool immediately) {
    if (closing_ || (wantsToShow_ && (state_ == Appeared || !immediately))) return;
    Transit(true, immediately);
}

void UIScreenController::Hide(bool immediately) {
    if (closing_ || state_ == Disappeared || (state_ == Disappearing && !immediately)) return;
    Transit(false, immediately);
}

void UIScreenController::Close(bool immediately) {
    closing_ = true;
    // `ChangeState` ignores a state that is already set, so a hidden screen must finish here. A
    // screen on its way out keeps its animation, and `ChangeState` finishes the closing at
    // `Disappeared`.
    if (state_ == Disappeared) return FinishClosing();
    if (state_ != Disappearing || immediately) Transit(false, immediately);
}

void UIScreenController::Transit(bool opening, bool immediately) {
    const int request = ++request_;
    wantsToShow_ = opening;
    requestImmediate_ = immediately;
    // Hooks, listeners and completion steps may each make a newer request, which then holds.
    ChangeState(opening ? Appearing : Disappearing);
    // If a hook of request 1 calls `Hide`, that is request 2 and has started its own animation by
    // now; going on would abandon it.
    if (request != request_) return;
    AbandonCurrentTransition();
    if (request != request_) return;
    // The old animation has been sent to its end values, so the pose kept is the resting one, not
    // one from halfway. Restoring must precede the opening, as `MoveInTransition` takes the node's
    // place as its goal.
    KeepOrRestorePose(opening);

    const auto end = [this, request, opening] { EndAnimation(request, opening); };
    if (immediately) return end();
    ongoingTransition_ = opening ? GenerateOpenningTransition() : GenerateClosingTransition();
    if (ongoingTransition_) return ongoingTransition_->OnClose(Guard(this, end));
    ongoingSequence_ = opening ? GenerateOpenningSequence() : GenerateClosingSequence();
    if (!ongoingSequence_) return end();
    ongoingSequence_.SetRealTime().OnComplete(this, end);
}

// When `Hide` as request 2 interrupts `Show` as request 1, the end of the opening finds 1 + 1 == 2
// and still reports `Appeared`. After `Close` it has no effect, as `ChangeState` refuses the shown
// states while closing.
void UIScreenController::EndAnimation(int request, bool opening) {
    if (GetNode()->Doomed()) return;
    // An opening that an animated `Hide` cuts short still passes through `Appeared`: listeners wait for that.
    const bool cutShort = opening && request + 1 == request_ && state_ == Disappearing && !requestImmediate_;
    if (request == request_ || cutShort) ChangeState(opening ? Appeared : Disappeared);
}

void UIScreenController::AbandonCurrentTransition() {
    // Both fields are emptied before the ending, since a completion step may make a new request,
    // which must not find the same animation again.
    if (const TransitionGroup group = std::exchange(ongoingTransition_, nullptr)) group->Abandon();
    std::exchange(ongoingSequence_, {}).Complete(!Tweens::Stepping());
}

void UIScreenController::KeepOrRestorePose(bool opening) {
    const Ref<Node> container = Item(kScreenContainer);
    // A pose already kept is not overwritten: a second hiding could otherwise store a faded alpha
    // of 0 in place of 1, and the next `Show` would restore that.
    if (!opening && !shownPose_) {
        shownPose_ = {canvasGroup->Alpha(), container ? container->AnchoredPosition3D() : Vec3(),
                      container ? container->LocalScale() : Vec3()};
    } else if (opening && shownPose_) {
        canvasGroup->SetAlpha(shownPose_->alpha);
        if (container) container->SetAnchoredPosition3D(shownPose_->position);
        if (container) container->SetLocalScale(shownPose_->scale);
        shownPose_.reset();
    }
}

void UIScreenController::ChangeState(UIScreenState state) {
    if (NameOf(state).empty()) return Log::Error("Unrecognized screen state {}", static_cast<int>(state));
    const bool shown = state == Appearing || state == Appeared;
    if (state == Initializing || state == state_ || (shown && closing_)) return;
    state_ = state;
    if (VERBOSE)
        Log::Info("Screen {}({}) goes into state {}", GetNode()->Name(), TypeName(typeid(*this)), NameOf(state));

    GetNode()->SetActive(state != Disappeared);
    SetEnabled(shown);
    canvasGroup->interactable = shown;
    if (state == Appearing) {
        OnScreenAppearing();
        onScreenAppearingEvent.Raise(*this);
    } else if (state == Appeared) {
        OnScreenAppeared();
        onScreenAppearedEvent.Raise(*this);
    } else if (state == Disappearing) {
        OnScreenDisappearing();
        if (closing_) OnScreenClosing();
        onScreenDisappearingEvent.Raise(*this);
    } else {
        OnScreenDisappeared();
        onScreenDisappearedEvent.Raise(*this);
        if (closing_) FinishClosing();
    }
}

void UIScreenController::FinishClosing() {
    // A `Disappeared` listener that calls `Close` finishes the screen at once, and `ChangeState`
    // then comes here a second time.
    if (std::exchange(closed_, true)) return;
    OnScreenClosed();
    onScreenClosedEvent.Raise(*this);
    GetNode()->Destroy();
}

RoutineWait UIScreenController::WaitFor(ScreenTransitionEventDelegate& event) {
    struct Waiter : Object {
        bool raised = false;
    };
    const auto waiter = std::make_shared<Waiter>();
    event.Add(waiter.get(), [&event, waiter = waiter.get()] {
        waiter->raised = true;
        event.RemoveAll(waiter);
    });
    // The wait also ends when the screen goes, so its end does not prove that the event came.
    return RoutineWait([waiter, screen = Ref(this)] { return waiter->raised || !screen; }, true);
}

Ref<Node> UIScreenController::LayoutOf(const LoadHandle& handle) {
    if (const Ref<Template> layout = handle.Result<Template>()) return layout->Root();
    Log::Error("Cannot create a screen: the handle is invalid. {}", handle.Error());
    return nullptr;
}

Ref<Node> UIScreenController::LayoutOf(std::string_view bundle, std::string_view name) {
    const auto keys = Catalog::KeysWithLabel(bundle);
    // An empty bundle skips the label check, which is how `CreateScreenFromResource` looks up a
    // name alone.
    if (bundle.empty() || std::count(keys.begin(), keys.end(), name) > 0) {
        if (const Ref<Template> layout = Catalog::Get<Template>(name)) return layout->Root();
    }
    Log::Error("Cannot find the screen '{}' in {}", name, bundle.empty() ? "the resources" : bundle);
    return nullptr;
}

}  // namespace Vantrel::UIToolKit
