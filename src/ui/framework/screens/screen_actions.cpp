/*
 * Gives each kind of screen six graph actions: open, close, show, hide, get a child and get the
 * state. AddScreenActions records the row and registers factories for them. When an open action is
 * built, its row declares parameters on it; fields of the option record become graph variables
 * where their type allows, and the others wait for ReadRecord. On entering, the action runs its
 * condition and steps, opens the screen and, if asked, waits for it to close. The recorded rows
 * also serve to check layouts and to read them ahead.
 */
#include "ui/framework/screens/screen_actions.h"

#include <fmt/format.h>

#include "platform/base/engine_local.h"
#include "platform/base/type_name.h"
#include "platform/content/catalog.h"
#include "platform/graph/flow_reader.h"

namespace Vantrel {
namespace {

using Kind = ScreenBase::Kind;

/// The name of each row, and the screen that it opens.
EngineLocal<std::map<std::string, const Kind*, std::less<>>> rows;
/// The last row whose layout `ReadLayoutAhead` came to.
EngineLocal<std::optional<std::string>> readAhead;

/// A field of one of these types takes a graph variable, and is read anew on each entering.
template <class... T>
struct Types {};
using VariableTypes =
    Types<bool, int, int64_t, float, double, std::string, Ref<Node>, Color, Vec2, Vec3, Quaternion, Rect,
          std::vector<int>, std::vector<float>, std::vector<std::string>, std::vector<Ref<Node>>>;

// Tries the listed types in turn and binds the field as the first that matches. The comma with
// `true` makes a match end the fold whatever the call returns. A field that gives outputs is
// refused, since it needs the deferred reading in ReadRecord.
template <class... T>
bool BindVariable(OpenParameters& p, const Fields::Field& field, Types<T...>) {
    return ((*field.type == typeid(T) && field.gives.empty() && (p(field.name, *static_cast<T*>(field.value)), true)) ||
            ...);
}

class OpenScreen final : public OpenParameters {
public:
    // The key of the spec is the default, which a graph can replace through "assetKey". The row
    // runs last and returns the opener that OnEnter calls.
    OpenScreen(const Kind& kind, const std::function<ScreenOpener(OpenParameters&)>& row)
        : assetKey(std::string(kind.spec.key)) {
        fields_("assetKey", assetKey)("forceReopen", forceReopen)("closeOnEscape", closeOnEscape);
        fields_("onComplete", onComplete)("onClosed", onClosed);
        open_ = row(*this);
    }

private:
    Var<std::string> assetKey;
    bool forceReopen = false, closeOnEscape = false;
    FlowEvent onComplete, onClosed;
    ScreenOpener open_;
    Ref<ScreenBase> opened_;
    // `watching_` means that onClosed is still owed. `shown_` tells a screen that has vanished
    // from one that is still loading, as `opened_` is null in both cases.
    bool watching_ = false, shown_ = false;

    void Read(const Data& parameters, const FlowReadContext& context) override { ReadRecord(parameters, context); }
    void OnEnter() override {
        watching_ = static_cast<bool>(onClosed);
        shown_ = false;
        // Without onClosed there is nothing to wait for, so the action finishes at once and the
        // screen opens on its own.
        if (!watching_) Finish();
        // A refused opening counts as a closed screen: a waiting action finishes and sends
        // onClosed, and one that does not wait sends nothing.
        if (condition_ && !condition_()) return Closed();
        for (const auto& step : steps_) step();
        open_(*assetKey, forceReopen, Guard(this, &OpenScreen::OnOpened));
    }
    void OnOpened(ScreenBase& screen) {
        if (!plainCompletion_) screen.CloseOnEscape = closeOnEscape;
        // The load may complete after the state has been left; then no wait is set up, though
        // onComplete is still sent below.
        if (watching_ && InState()) {
            // Whichever of the screen's callbacks its close calls, and however often, this comes once.
            opened_ = &screen;
            shown_ = true;
            const auto closing = [this](UIToolKit::UIScreenController& closed) {
                // A disappearance without a close is ignored, and the wait goes on.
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
    // Leaving the state by another way drops the wait, so onClosed is not sent afterwards.
    void OnExit() override { watching_ = false; }
    void Closed() {
        // The flag is cleared before anything is sent, so a second callback, or one raised by the
        // sending itself, stops here.
        if (!std::exchange(watching_, false)) return;
        Finish();
        Send(onClosed);
    }
};

/// Shows or hides the screen, if there is one.
class ChangeScreen final : public InstantAction {
public:
    using Operation = void (UIToolKit::UIScreenController::*)(bool);
    ChangeScreen(const Kind& kind, Operation operation) : kind_(kind), operation_(operation) {}

private:
    const Kind& kind_;
    Operation operation_;
    Var<bool> immediately;

    void Describe(Fields& f) override { f("immediately", immediately); }
    void Work() override {
        // One class serves both Show and Hide; the member pointer given at registration chooses
        // between them. Without a current screen it does nothing.
        if (const Ref<ScreenBase> screen = kind_.current()) ((*screen).*operation_)(*immediately);
    }
};

/// Closes the screen, also one that is still loading, which then never shows.
class CloseScreen final : public InstantAction {
public:
    explicit CloseScreen(const Kind& kind) : kind_(kind) {}

private:
    const Kind& kind_;
    Var<bool> immediately;

    void Describe(Fields& f) override { f("immediately", immediately); }
    void Work() override { ScreenBase::CloseKind(kind_, *immediately); }
};

class GetScreenChild final : public InstantAction {
public:
    explicit GetScreenChild(const Kind& kind) : kind_(kind) {}

private:
    const Kind& kind_;
    Var<std::string> childName;
    Var<Ref<Node>> result;

    void Describe(Fields& f) override { f("childName", childName)("result", result); }
    void Work() override {
        const Ref<ScreenBase> screen = kind_.current();
        // Null when no screen of the kind is current.
        result = screen ? screen->Item(*childName) : nullptr;
    }
};

class GetScreenState final : public InstantAction {
public:
    explicit GetScreenState(const Kind& kind) : kind_(kind) {}

private:
    const Kind& kind_;
    Var<bool> screenExist;
    Var<UIToolKit::UIScreenState> screenState;

    void Describe(Fields& f) override { f("screenExist", screenExist)("screenState", screenState); }
    void Work() override {
        const Ref<ScreenBase> screen = kind_.current();
        screenExist = static_cast<bool>(screen);
        // Without a screen the state variable keeps its former value, so a graph should look at
        // screenExist first.
        if (screen) screenState = screen->State();
    }
};

// The factory holds the kind by reference and the extras by copy, and makes a new action on each
// call. The kind must therefore outlive the registry's factories.
template <class Action, class... Extra>
void Add(Registry& registry, std::string name, const Kind& kind, Extra... extra) {
    registry.Add<Action>(std::move(name), [&kind, extra...] { return std::make_unique<Action>(kind, extra...); });
}

}  // namespace

/// Gives a callback its event and its arguments' variables.
class OpenParameters::RowContext final : public CallbackReadContext {
public:
    RowContext(const FlowReadContext& graph, OpenParameters& action) : graph_(graph), action_(action) {}

    std::vector<Data> outputs;

    [[nodiscard]] std::function<void()> Sender(const Data& event) const override {
        FlowEvent sent;
        // A null event leaves `sent` empty, and the caller still gets a function that it can call.
        if (!event.IsNull()) ReadValue(event, sent, graph_);
        return [&action = action_, sent] { action.Send(sent); };
    }
    [[nodiscard]] Owner Row() const override { return &action_; }
    [[nodiscard]] const std::vector<Data>& Outputs() const override { return outputs; }
    [[nodiscard]] const ReadContext& Graph() const override { return graph_; }
    [[nodiscard]] Ref<Object> Resolve(const Data& name, Accepts accepts, const std::type_info& wanted) const override {
        return graph_.Resolve(name, accepts, wanted);
    }

private:
    const FlowReadContext& graph_;
    OpenParameters& action_;
};

Callback<> OpenParameters::Event(std::string_view name) {
    const FlowEvent& event = Keep<FlowEvent>(name);
    // The callback refers to the kept event instead of copying it, because the row runs in the
    // constructor, before the graph's parameters are read.
    return Guard(this, [this, &event] { Send(event); });
}

void OpenParameters::Take(const void* field) {
    // Fields are told apart by address. A field taken here is one that the row handles itself, and
    // BindRecord passes over it, so rows must take their fields before binding the record.
    if (!taken_.insert(field).second) throw ContentError("a row names one field of its record twice");
}

void OpenParameters::BindRecord(const Fields& record) {
    for (const Fields::Field& field : record.All()) {
        if (taken_.contains(field.value) || BindVariable(*this, field, VariableTypes())) continue;
        std::vector<const Data*> gives;
        // Only places for the values are set up here; the pointers are followed in ReadRecord,
        // once the parameters have been read.
        for (const std::string_view output : field.gives) gives.push_back(&Keep<Data>(output));
        pending_.push_back({field.value, &Keep<Data>(field.name), std::move(gives), field.read});
    }
}

void OpenParameters::ReadRecord(const Data& parameters, const FlowReadContext& context) {
    // Must come first, as it fills the values to which the pending fields point.
    fields_.Read(parameters, context);
    RowContext row(context, *this);
    for (const Pending& field : pending_) {
        row.outputs.clear();
        // A field is read if its own parameter or one of its outputs is present. A callback with
        // no event but with a variable for its argument is thus still connected, while a field
        // with neither keeps the record's default.
        bool given = !field.parameter->IsNull();
        for (const Data* output : field.gives) {
            row.outputs.push_back(*output);
            given = given || !output->IsNull();
        }
        if (given) field.read(*field.parameter, field.field, row);
    }
}

OpenParameters& OpenParameters::OnEntering(std::function<void()> step) {
    // Steps run on each entering in the order in which they were added, after the condition and
    // before the opening.
    steps_.push_back(std::move(step));
    return *this;
}

OpenParameters& OpenParameters::OnlyIf(std::function<bool()> condition) {
    // A second call replaces the condition instead of joining it to the first.
    condition_ = std::move(condition);
    return *this;
}

OpenParameters& OpenParameters::PlainCompletion() {
    // Makes OnOpened leave the screen's CloseOnEscape as it is, instead of overwriting it with the
    // action's parameter.
    plainCompletion_ = true;
    return *this;
}

const std::map<std::string, const Kind*, std::less<>>& Rows() { return *rows; }

void CheckRows() {
    // Gathers the faults of all rows before throwing, so one run names every missing layout.
    std::string missing;
    for (const auto& [name, kind] : *rows) {
        if (!Catalog::Contains(kind->spec.key))
            missing += fmt::format("\n  the row '{}' opens {}, whose layout '{}' is in no file", name,
                                   TypeName(kind->type), kind->spec.key);
    }
    if (!missing.empty()) throw ContentError("screens without a layout:" + missing);
}

bool ReadLayoutAhead() {
    std::optional<std::string>& last = *readAhead;
    // Resumes just after the last name: with rows A, B and C and `last` at A, it begins at B.
    // Searching by name instead of keeping an iterator also works when `last` is still unset.
    for (auto row = last ? rows->upper_bound(*last) : rows->begin(); row != rows->end(); ++row) {
        // Noted before the attempt, so a row is not tried again whichever answer ReadAhead gives.
        // The call returns at the first row that answers true, and false means that the end was
        // reached.
        last = row->first;
        if (Catalog::ReadAhead(row->second->spec.key)) return true;
    }
    return false;
}

std::string RowName(const std::type_info& screen) {
    std::string name = TypeName(screen);
    // "LoginScreenController" becomes "LoginScreen"; other names stay whole.
    if (name.ends_with("Controller")) name.resize(name.size() - std::string_view("Controller").size());
    return name;
}

void AddScreenActions(Registry& registry, const std::string& name, const Kind& kind,
                      std::function<ScreenOpener(OpenParameters&)> row) {
    const auto [entry, added] = rows->try_emplace(name, &kind);
    // The same screen may be added again under its name, and the first entry stays. A different
    // screen type throws before any action is registered.
    if (!added && entry->second->type != kind.type)
        throw ContentError(fmt::format("two screens have the row '{}': {} and {}", name, TypeName(entry->second->type),
                                       TypeName(kind.type)));
    // The row is copied into the factory and runs anew for each open action, so each has its own
    // parameters and option record bindings.
    Add<OpenScreen>(registry, "Open" + name, kind, row);
    Add<CloseScreen>(registry, "Close" + name, kind);
    Add<ChangeScreen>(registry, "Show" + name, kind, &ScreenBase::Show);
    Add<ChangeScreen>(registry, "Hide" + name, kind, &ScreenBase::Hide);
    Add<GetScreenChild>(registry, "Get" + name + "Child", kind);
    Add<GetScreenState>(registry, "Get" + name + "State", kind);
}

}  // namespace Vantrel
