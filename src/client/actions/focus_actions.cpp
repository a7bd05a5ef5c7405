// Flow actions that tell a graph when the player leaves the game and comes back.
#include "client/application_focus.h"
#include "client/register.h"
#include "platform/base/log.h"
#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Action {
namespace {

// Shared ground of the focus actions: it finds the ApplicationFocus component and turns its
// signals into flow events for as long as the state lasts.
class FocusAction : public FlowAction {
protected:
    bool verbose = false;

    ApplicationFocus& EnsureFocus() {
        // The new component has to set Current while it is being added, because the next statement
        // dereferences it.
        if (!ApplicationFocus::Current) GetNode()->AddComponent<ApplicationFocus>();
        return *ApplicationFocus::Current;
    }
    // The lambda keeps a reference to the event and a bare pointer to the text, so callers pass a
    // member of the action and a string literal; a local of either kind would dangle once OnEnter
    // returns.
    void Relay(Signal<>& signal, const FlowEvent& event, const char* logLine) {
        signal.Add(WhileInState(), [this, &event, logLine] {
            if (verbose) Log::Write(LogLevel::Info, logLine);
            Send(event);
        });
    }
};

class ApplicationFocusListener final : public FocusAction {
    FlowEvent OnGainFocusEvent, OnLoseFocusEvent;

    void Describe(Fields& f) override {
        f("OnGainFocusEvent", OnGainFocusEvent)("OnLoseFocusEvent", OnLoseFocusEvent)("verbose", verbose);
    }
    void OnEnter() override {
        // Finish is not called here: the action goes on relaying, and each change of focus sends
        // its event again until the state is left.
        ApplicationFocus& focus = EnsureFocus();
        Relay(focus.OnApplicationGainFocus, OnGainFocusEvent, "Application Gained Focus!");
        Relay(focus.OnApplicationLoseFocus, OnLoseFocusEvent, "Application Lost Focus!");
    }
};

class ApplicationPauseListener final : public FocusAction {
    FlowEvent OnPausedEvent, OnUnpausedEvent;

    void Describe(Fields& f) override {
        f("OnPausedEvent", OnPausedEvent)("OnUnpausedEvent", OnUnpausedEvent)("verbose", verbose);
    }
    void OnEnter() override {
        ApplicationFocus& focus = EnsureFocus();
        Relay(focus.OnApplicationPaused, OnPausedEvent, "Application Paused!");
        Relay(focus.OnApplicationUnpaused, OnUnpausedEvent, "Application Unpaused!");
    }
};

/// Waits for the next resume, whether or not the game is paused now.
class WaitForApplicationUnpause final : public FocusAction {
    FlowEvent OnUnpausedEvent;

    void Describe(Fields& f) override { f("OnUnpausedEvent", OnUnpausedEvent)("verbose", verbose); }
    void OnEnter() override {
        Finish();
        // Unlike the listeners, this wait does not create the component. With none there is no
        // signal to wait for, so the event goes out at once.
        if (!ApplicationFocus::Current) return Send(OnUnpausedEvent);
        Relay(ApplicationFocus::Current->OnApplicationUnpaused, OnUnpausedEvent,
              "WaitForApplicationUnpause: Application Unpaused!");
    }
};

}  // namespace

void RegisterFocusActions(Registry& registry) {
    registry.Add<ApplicationFocusListener>("ApplicationFocusListener");
    registry.Add<ApplicationPauseListener>("ApplicationPauseListener");
    registry.Add<WaitForApplicationUnpause>("WaitForApplicationUnpause");
}

}  // namespace Vantrel::Kestova::Action
