// A flow graph: its checked file, and a run of it.
#pragma once

#include "platform/base/signal.h"
#include "platform/graph/flow_reader.h"

namespace Vantrel {

/// A file of content/flows/. Its key is "flows/" and its path, unless it gives one.
class FlowDefinition final : public Asset {
public:
    /// Throws a `ContentError` for any mistake in the graph.
    explicit FlowDefinition(Data source);
    /// The graph that a layout or another graph names, with or without "flows/". Throws when there is none.
    static Ref<FlowDefinition> Find(const Data& name);

    [[nodiscard]] const Data& Source() const { return source_; }
    /// Shows the names and types that a run will have.
    [[nodiscard]] const FlowVariables& Variables() const { return variables_; }

private:
    Data source_;
    FlowVariables variables_;
};

/// One run of a graph. Whoever creates it must stop it; it is then gone, and so are the callbacks of its actions.
class FlowGraph final : public Object {
public:
    /// The variables can be set, and listeners added, before `Start`.
    static Ref<FlowGraph> Create(const FlowDefinition& definition, const Ref<Node>& node,
                                 const Ref<FlowGraph>& host = nullptr);
    /// In the order of their creation, sub-graphs included.
    [[nodiscard]] static std::vector<Ref<FlowGraph>> All();
    /// A line for each graph with its state and the states before; sub-graphs are indented below their hosts.
    [[nodiscard]] static std::string Report();
    /// Raised by every graph as it enters a state, before the state's actions begin.
    [[nodiscard]] static Signal<const FlowGraph&>& StateEntered();
    /// Raised by every graph for every event sent to it, as its `eventReceived` is.
    [[nodiscard]] static Signal<const FlowGraph&, std::string_view>& EventReceived();

    void Start();
    void Stop();
    /// From outside the graph's own step this switches state at once; from inside a hook, when that returns.
    void Send(std::string_view event);

    [[nodiscard]] const std::string& Name() const { return name_; }
    /// Empty before the start.
    [[nodiscard]] std::string StateName() const { return state_ ? program_.states[*state_].name : std::string(); }
    [[nodiscard]] bool ActionsFinished() const;
    [[nodiscard]] const FlowVariables& Variables() const { return program_.variables; }
    [[nodiscard]] const Ref<Node>& GetNode() const { return node_; }
    /// The graph that runs this one as a sub-graph, if any.
    [[nodiscard]] const Ref<FlowGraph>& Host() const { return host_; }

    /// Every event sent to the graph, whether or not it has a transition.
    Signal<std::string_view> eventReceived;
    /// The graph has reached a state with `return:`, and has stopped.
    Signal<const std::string&> returned;

private:
    friend class FlowAction;

    FlowGraph() = default;
    [[nodiscard]] std::optional<size_t> TransitionFor(std::string_view event) const;
    [[nodiscard]] bool Interrupted() const { return next_ || stopped_; }
    void Update();
    void Settle();
    void EnterState(size_t index);
    void ExitState();
    void CheckFinished();
    void RunHook(FlowAction& action, void (FlowAction::*hook)());
    void ReportTo(std::string& report, int depth) const;

    std::string name_;
    FlowProgram program_;
    Ref<Node> node_;
    Ref<FlowGraph> host_;
    std::optional<size_t> state_, next_;
    std::vector<size_t> recentStates_;
    Scope stateScope_;
    bool stepping_ = false;
    bool stopped_ = false;
};

}  // namespace Vantrel
