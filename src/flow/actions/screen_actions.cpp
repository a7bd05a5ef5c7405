/*
 * Builds a screen's six actions from its Kind and carries an opening from the entering of a state
 * to the close of the screen. The row runs in OpenScreen's constructor, adding parameters to
 * `fields_` and leaving steps, a condition and a flag in OpenParameters. On entering, the
 * condition is tested, the steps fill the option record, and the opener is called; its callback
 * then delivers the screen. The other actions keep no screen: they ask the Kind for the current
 * one on each entering and accept that there may be none.
 */
#include "flow/actions/screen_actions.h"

#include "platform/graph/flow_reader.h"

namespace Vantrel::FlowActions {
namespace {

using Kind = ScreenBase::Kind;

class OpenScreen final : public OpenParameters {
public:
    OpenScreen(const Kind& kind, const std::function<ScreenOpener(OpenParameters&)>& row)
        : assetKey(std::string(kind.spec.key)) {
        fields_("assetKey", assetKey)("forceReopen", forceReopen)("closeOnEscape", closeOnEscape);
        fields_("onComplete", onComplete)("onClosed", onClosed);
        // The row must run before Read, since it adds its parameters to the same `fields_`. The
        // opener it returns holds the record that those parameters fill.
        open_ = row(*this);
    }

private:
    Var<std::string> assetKey;
    bool forceReopen = false, closeOnEscape = false;
    FlowEvent onComplete, onClosed;
    ScreenOpener open_;
    Ref<ScreenBase> opened_;
    // `watching_` means that onClosed is still owed. `shown_` separates a screen not yet delivered
    // from one already destroyed, as `opened_` is empty in both cases.
    bool watching_ = false, shown_ = false;

    void Read(const Data& parameters, const FlowReadContext& context) override { fields_.Read(parameters, context); }
    void OnEnter() override {
        watching_ = static_cast<bool>(onClosed);
        shown_ = false;
        // With onClosed wired the action stays unfinished until the screen closes; otherwise
        // nothing is left to wait for.
        if (!watching_) Finish();
        // A refused opening ends like a closed screen: onClosed is sent if it is wired, and the
        // steps do not run.
        if (condition_ && !condition_()) return Closed();
        for (const auto& step : steps_) step();
        open_(*assetKey, forceReopen, Guard(this, &OpenScreen::OnOpened));
    }
    void OnOpened(ScreenBase& screen) {
        if (!plainCompletion_) screen.CloseOnEscape = closeOnEscape;
        // The screen can arrive after the state was left. It is then not watched, and OnExit has
        // already cleared `watching_`.
        if (watching_ && InState()) {
            // Whichever of the screen's callbacks its close calls, and however often, this comes once.
            opened_ = &screen;
            shown_ = true;
            const auto closing = [this](UIToolKit::UIScreenController& closed) {
                // A screen can disappear without closing, so the handler asks before it ends the
                // wait.
                if (closed.Closing()) Closed();
            };
            screen.onScreenDisappearingEvent.Add(WhileInState(), closing);
            screen.onScreenClosedEvent.Add(WhileInState(), closing);
        }
        Send(onComplete);
    }
    /// A screen destroyed without closing, as with its scene, ends the wait too.
    void OnUpdate() override {
        if (shown_ && !opened_) Closed();
    }
    void OnExit() override { watching_ = false; }
    void Closed() {
        // The flag is cleared before anything is sent, so a second callback, even one raised by
        // the event itself, returns here.
        if (!std::exchange(watching_, false)) return;
        Finish();
        Send(onClosed);
    }
};

/// Closes, shows or hides the screen, if there is one.
class ChangeScreen final : public FlowAction {
public:
    using Operation = void (UIToolKit::UIScreenController::*)(bool);
    ChangeScreen(const Kind& kind, Operation operation) : kind_(kind), operation_(operation) {}

private:
    const Kind& kind_;
    Operation operation_;
    Var<bool> immediately;

    void Describe(Fields& f) override { f("immediately", immediately); }
    void OnEnter() override {
        Finish();
        if (const Ref<ScreenBase> screen = kind_.current()) ((*screen).*operation_)(*immediately);
    }
};

class GetScreenChild final : public FlowAction {
public:
    explicit GetScreenChild(const Kind& kind) : kind_(kind) {}

private:
    const Kind& kind_;
    Var<std::string> childName;
    Var<Ref<Node>> result;

    void Describe(Fields& f) override { f("childName", childName)("result", result); }
    void OnEnter() override {
        Finish();
        const Ref<ScreenBase> screen = kind_.current();
        result = screen ? screen->Item(*childName) : nullptr;
    }
};

class GetScreenState final : public FlowAction {
public:
    explicit GetScreenState(const Kind& kind) : kind_(kind) {}

private:
    const Kind& kind_;
    Var<bool> screenExist;
    Var<UIToolKit::UIScreenState> screenState;

    void Describe(Fields& f) override { f("screenExist", screenExist)("screenState", screenState); }
    void OnEnter() override {
        Finish();
        const Ref<ScreenBase> screen = kind_.current();
        screenExist = static_cast<bool>(screen);
        // Without a screen `screenState` keeps its old value; `screenExist` tells whether it
        // counts.
        if (screen) screenState = screen->State();
    }
};

template <class Action, class... Extra>
void Add(Registry& registry, std::string name, const Kind& kind, Extra... extra) {
    // The Kind is captured by reference and must outlive the registry's use of this factory; the
    // extras are copied.
    registry.Add<Action>(std::move(name), [&kind, extra...] { return std::make_unique<Action>(kind, extra...); });
}

}  // namespace

Callback<> OpenParameters::Event(std::string_view name) {
    const auto event = std::make_shared<FlowEvent>();
    // `fields_` is given the event by reference, so the action keeps it alive. The callback holds
    // a share of its own.
    kept_.push_back(event);
    fields_(name, *event);
    return Guard(this, [this, event] { Send(*event); });
}

OpenParameters& OpenParameters::OnEntering(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

OpenParameters& OpenParameters::OnlyIf(std::function<bool()> condition) {
    condition_ = std::move(condition);
    return *this;
}

OpenParameters& OpenParameters::PlainCompletion() {
    plainCompletion_ = true;
    return *this;
}

void AddScreenActions(Registry& registry, const std::string& name, const Kind& kind,
                      std::function<ScreenOpener(OpenParameters&)> row) {
    // The row is copied into the factory and runs for each action made, so no two share a record.
    // "LobbyScreen" becomes "OpenLobbyScreen" here and "GetLobbyScreenChild" below.
    Add<OpenScreen>(registry, "Open" + name, kind, row);
    Add<ChangeScreen>(registry, "Close" + name, kind, &ScreenBase::Close);
    Add<ChangeScreen>(registry, "Show" + name, kind, &ScreenBase::Show);
    Add<ChangeScreen>(registry, "Hide" + name, kind, &ScreenBase::Hide);
    Add<GetScreenChild>(registry, "Get" + name + "Child", kind);
    Add<GetScreenState>(registry, "Get" + name + "State", kind);
}

}  // namespace Vantrel::FlowActions
