/*
 * Loads flow definitions and runs them as state machines. `Create` builds a program for one run,
 * `Start` subscribes it to the update phase, and `Settle` makes the switches. Events and finished
 * actions only record a target in `next_`; `Settle` then leaves the old state and enters the new
 * one, repeating until nothing is pending. `stepping_` keeps hooks from entering that loop again,
 * and `stopped_` ends it.
 */
#include "platform/graph/flow_graph.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/content/catalog.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

/// More switches than this in one step are taken for an endless loop.
constexpr int kMostSwitches = 1000;
constexpr size_t kRememberedStates = 6;

struct Graphs : Object {
    Graphs() {
        Loop::On(Phase::Layout).Add(this, [this] { stopped.clear(); });
    }

    std::vector<std::unique_ptr<FlowGraph>> running;
    /// An action's own event can stop its graph while the action goes on, so the memory outlasts the frame.
    std::vector<std::unique_ptr<FlowGraph>> stopped;
};
EngineLocal<Graphs> graphs;

}  // namespace

FlowDefinition::FlowDefinition(Data source) : source_(std::move(source)) {
    // A trial read without a node finds mistakes on loading; each run reads the source again for
    // its own actions and variables.
    FlowProgram trial;
    FlowReadContext::Read(source_, nullptr, trial);
    variables_ = trial.variables;
}

Ref<FlowDefinition> FlowDefinition::Find(const Data& name) {
    Ref<FlowDefinition> found = Catalog::Get<FlowDefinition>("flows/" + name.Text());
    if (!found) found = Catalog::Get<FlowDefinition>(name.Text());
    if (!found) name.Fail(fmt::format("unknown flow '{}'", name.Text()));
    return found;
}

Ref<FlowGraph> FlowGraph::Create(const FlowDefinition& definition, const Ref<Node>& node, const Ref<FlowGraph>& host) {
    std::unique_ptr<FlowGraph> graph(new FlowGraph());
    graph->name_ = definition.Name();
    graph->node_ = node;
    graph->host_ = host;
    FlowReadContext::Read(definition.Source(), node, graph->program_);
    for (const FlowState& state : graph->program_.states) {
        for (const auto& action : state.actions) action->graph_ = graph.get();
    }
    return graphs->running.emplace_back(std::move(graph)).get();
}

std::vector<Ref<FlowGraph>> FlowGraph::All() {
    std::vector<Ref<FlowGraph>> all;
    for (const auto& graph : graphs->running) all.emplace_back(graph.get());
    return all;
}

std::string FlowGraph::Report() {
    std::string report;
    for (const auto& graph : graphs->running) {
        if (!graph->host_) graph->ReportTo(report, 0);
    }
    return report;
}

Signal<const FlowGraph&>& FlowGraph::StateEntered() {
    static EngineLocal<Signal<const FlowGraph&>> entered;
    return *entered;
}

Signal<const FlowGraph&, std::string_view>& FlowGraph::EventReceived() {
    static EngineLocal<Signal<const FlowGraph&, std::string_view>> received;
    return *received;
}

void FlowGraph::ReportTo(std::string& report, int depth) const {
    // Pads an empty string to two spaces per depth; with the states A, B and C entered in turn,
    // the line reads "name: C < B < A".
    report += fmt::format("{:{}}{}: {}", "", 2 * depth, name_, StateName());
    for (auto state = recentStates_.rbegin(); state != recentStates_.rend(); ++state)
        report += " < " + program_.states[*state].name;
    report += '\n';
    for (const auto& graph : graphs->running) {
        if (graph->host_ == this) graph->ReportTo(report, depth + 1);
    }
}

void FlowGraph::Start() {
    if (state_ || stopped_) return;
    // Subscribed before settling: a flow may return at once, and `Stop` must then find the
    // listener to remove.
    Loop::On(Phase::Update).Add(this, &FlowGraph::Update);
    next_ = 0;
    Settle();
}

void FlowGraph::Stop() {
    // Set before the exit hooks run, so events they send are ignored and a nested `Stop` does
    // nothing.
    if (std::exchange(stopped_, true)) return;
    ExitState();
    Loop::On(Phase::Update).RemoveAll(this);
    for (const FlowState& state : program_.states) {
        for (const auto& action : state.actions) action->EndLife();
    }
    EndLife();
    auto& running = graphs->running;
    // Searched for only now, because exit hooks may stop sub-graphs and so shift the list.
    const auto place = std::find_if(running.begin(), running.end(), [&](const auto& g) { return g.get() == this; });
    graphs->stopped.push_back(std::move(*place));
    running.erase(place);
}

void FlowGraph::Send(std::string_view event) {
    if (event.empty() || !state_ || stopped_) return;
    eventReceived.Raise(event);
    EventReceived().Raise(*this, event);
    // The first event with a transition wins; later ones reach the listeners but cannot replace
    // the target.
    if (next_) return;
    next_ = TransitionFor(event);
    if (next_ && !stepping_) Settle();
}

std::optional<size_t> FlowGraph::TransitionFor(std::string_view event) const {
    for (const FlowTransitions* transitions : {&program_.states[*state_].transitions, &program_.anywhere}) {
        if (const auto found = transitions->find(event); found != transitions->end()) return found->second;
    }
    return std::nullopt;
}

void FlowGraph::Update() {
    stepping_ = true;
    for (const auto& action : program_.states[*state_].actions) {
        if (action->entered_ && !action->finished_ && !Interrupted()) RunHook(*action, &FlowAction::OnUpdate);
    }
    CheckFinished();
    Settle();
}

/// Follows transitions until a state has to wait.
void FlowGraph::Settle() {
    stepping_ = true;
    for (int switches = 0; next_ && !stopped_; ++switches) {
        // 1000 switches are made; a 1001st stops the graph instead.
        if (switches == kMostSwitches) {
            Log::Error("The flow '{}' loops without waiting, through the state '{}'", name_, StateName());
            return Stop();
        }
        // `next_` is still set, so what the exit hooks send cannot divert the switch.
        ExitState();
        // Cleared before entering, or `Interrupted` would skip every action of the new state.
        if (!stopped_) EnterState(*std::exchange(next_, std::nullopt));
    }
    stepping_ = false;
}

void FlowGraph::EnterState(size_t index) {
    if (state_) recentStates_.push_back(*state_);
    if (recentStates_.size() > kRememberedStates) recentStates_.erase(recentStates_.begin());
    state_ = index;
    StateEntered().Raise(*this);
    for (const auto& action : program_.states[index].actions) {
        // Actions after the interrupting one are not entered, so they get no `OnExit` either.
        if (Interrupted()) return;
        // Set before the hook, so `WhileInState` works in `OnEnter`, and `OnExit` follows even
        // when that throws.
        action->entered_ = true;
        action->finished_ = false;
        RunHook(*action, &FlowAction::OnEnter);
    }
    CheckFinished();
}

void FlowGraph::ExitState() {
    if (!state_) return;
    stateScope_.Reset();
    for (const auto& action : program_.states[*state_].actions) {
        // Clearing the flag first gives one `OnExit` per entering, even if the hook stops the
        // graph and comes back here.
        if (std::exchange(action->entered_, false)) RunHook(*action, &FlowAction::OnExit);
    }
}

bool FlowGraph::ActionsFinished() const {
    if (!state_) return false;
    const auto& actions = program_.states[*state_].actions;
    // True for a state without actions, which therefore finishes on entering.
    return std::all_of(actions.begin(), actions.end(), [](const auto& action) { return action->finished_; });
}

void FlowGraph::CheckFinished() {
    if (Interrupted() || !ActionsFinished()) return;
    if (const auto& result = program_.states[*state_].result) {
        // `result` stays valid after `Stop`, since the graph is kept in `stopped` until that list
        // is cleared.
        Stop();
        returned.Raise(*result);
    } else {
        // Looked up directly, not through `Send`, so listeners hear no event for it.
        next_ = TransitionFor(kFinishedEvent);
    }
}

void FlowGraph::RunHook(FlowAction& action, void (FlowAction::*hook)()) {
    try {
        (action.*hook)();
    } catch (...) {
        Log::CurrentException(fmt::format("{} ({}: {})", TypeName(typeid(action)), name_, StateName()));
        // A failed action counts as finished, so it gets no more updates and does not hold up the
        // state.
        action.finished_ = true;
    }
}

}  // namespace Vantrel
