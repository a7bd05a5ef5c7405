// What every screen does: its five states, its opening and closing animations, and the back key.
// A concrete screen derives from `Screen` (screen.h).
#pragma once

#include "platform/content/load_handle.h"
#include "platform/tween/tween.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel::UIToolKit {

namespace Transitions {
class ScreenTransitionGroup;
}

NAMED_ENUM(UIScreenState, Initializing, Appearing, Appeared, Disappearing, Disappeared);

/// The child that a screen's stock transitions zoom or slide.
inline constexpr std::string_view kScreenContainer = "[Screen Container]";

class UIScreenController : public UIViewController {
public:
    using ScreenTransitionEventDelegate = Signal<UIScreenController&>;
    using TransitionGroup = Ref<Transitions::ScreenTransitionGroup>;

    /// Logs every change of state.
    static inline bool VERBOSE = false;

    /// Set it before the screen is created.
    bool UseScreenStack = true;
    bool CloseOnEscape = false;
    ScreenTransitionEventDelegate onScreenAppearingEvent, onScreenAppearedEvent, onScreenDisappearingEvent,
        onScreenDisappearedEvent, onScreenClosedEvent;

    [[nodiscard]] UIScreenState State() const { return state_; }
    [[nodiscard]] bool Showing() const { return state_ < UIScreenState::Disappearing; }
    /// A closing screen never shows again.
    [[nodiscard]] bool Closing() const { return closing_; }
    [[nodiscard]] virtual std::string_view TemplateVersion() const { return {}; }

    /// Whatever animation is running, the last request holds.
    void Show(bool immediately = false);
    void Hide(bool immediately = false);
    /// Hides the screen and then destroys it.
    void Close(bool immediately = false);
    void CloseImmediately() { Close(true); }

    /// For routines. Each waits for the next such event whatever the state is now, or until the screen is gone.
    RoutineWait WaitUntilAppearingAsync() { return WaitFor(onScreenAppearingEvent); }
    RoutineWait WaitUntilAppearedAsync() { return WaitFor(onScreenAppearedEvent); }
    RoutineWait WaitUntilDisappearingAsync() { return WaitFor(onScreenDisappearingEvent); }
    RoutineWait WaitUntilDisappearedAsync() { return WaitFor(onScreenDisappearedEvent); }
    RoutineWait WaitUntilClosedAsync() { return WaitFor(onScreenClosedEvent); }

    /// Each copies a template and adds a `T` unless the copy has one. A failure is logged and gives nothing.
    template <class T>
    static Ref<T> CreateScreen(const Ref<Node>& layout) {
        return layout ? layout->Clone()->GetOrAddComponent<T>() : Ref<T>();
    }
    /// The screen gives the handle back when it is destroyed.
    template <class T>
    static Ref<T> CreateScreenFromCatalog(const LoadHandle& handle) {
        const Ref<T> screen = CreateScreen<T>(LayoutOf(handle));
        if (screen) screen->templateHandle_ = handle;
        return screen;
    }
    /// A bundle is a label of the catalogue.
    template <class T>
    static Ref<T> CreateScreenFromBundle(std::string_view bundle, std::string_view name) {
        return CreateScreen<T>(LayoutOf(bundle, name));
    }
    template <class T>
    static Ref<T> CreateScreenFromResource(std::string_view path) {
        return CreateScreen<T>(LayoutOf({}, path));
    }

    /// Offers `Close` and `Hide` to the layout's controls: `button: Close`.
    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnScreenAppearing() {}
    virtual void OnScreenAppeared() {}
    virtual void OnScreenDisappearing() {}
    /// Follows `OnScreenDisappearing` when the screen is being closed, not hidden: the place for a close callback.
    virtual void OnScreenClosing() {}
    virtual void OnScreenDisappeared() {}
    virtual void OnScreenClosed() {}

    /// A screen animates with a group or, failing that, a sequence, which then runs in real time.
    virtual TransitionGroup GenerateOpenningTransition() { return nullptr; }
    virtual TransitionGroup GenerateClosingTransition() { return nullptr; }
    virtual Tween GenerateOpenningSequence() { return {}; }
    virtual Tween GenerateClosingSequence() { return {}; }

    void ChangeState(UIScreenState state);
    /// Sends the running animation to its end values.
    void AbandonCurrentTransition();

private:
    /// What a closing animation changes, and a later `Show` must undo.
    struct Pose {
        float alpha;
        Vec3 position, scale;
    };

    static Ref<Node> LayoutOf(const LoadHandle& handle);
    static Ref<Node> LayoutOf(std::string_view bundle, std::string_view name);

    void CloseAnimated() { Close(); }
    void HideAnimated() { Hide(); }
    void Transit(bool opening, bool immediately);
    void EndAnimation(int request, bool opening);
    void KeepOrRestorePose(bool opening);
    void FinishClosing();
    RoutineWait WaitFor(ScreenTransitionEventDelegate& event);

    UIScreenState state_ = UIScreenState::Initializing;
    bool closing_ = false;
    bool closed_ = false;
    /// The last request: its number, whether it was to show, and whether it was to skip the animation.
    int request_ = 0;
    bool wantsToShow_ = false;
    bool requestImmediate_ = false;
    std::optional<Pose> shownPose_;
    Tween ongoingSequence_;
    TransitionGroup ongoingTransition_;
    LoadHandle templateHandle_;
};

}  // namespace Vantrel::UIToolKit
