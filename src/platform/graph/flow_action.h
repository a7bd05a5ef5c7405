// A step of a flow graph's state: what game code derives from to give the graphs a new verb.
//
//     class GetServerTime final : public FlowAction {
//         Var<std::string> serverTime;
//         FlowEvent onDone;
//         void Describe(Fields& f) override { f("serverTime", serverTime)("onDone", onDone); }
//         void OnEnter() override {
//             serverTime = Now();
//             Send(onDone);
//             Finish();
//         }
//     };
//     registry.Add<GetServerTime>();   // under the class's name
//
// An action that only works on entering and finishes derives from `InstantAction`.
#pragma once

#include "platform/base/registry.h"
#include "platform/graph/flow_parameter.h"

namespace Vantrel {

class FlowGraph;
class FlowReadContext;

/// One object serves every entering of its state. Callbacks that it owns last as long as its graph runs.
class FlowAction : public Described {
public:
    using Family = FlowAction;

protected:
    virtual void OnEnter() {}
    /// Each frame until the action finishes.
    virtual void OnUpdate() {}
    /// When the state is left or the graph stops, if the action was entered.
    virtual void OnExit() {}
    /// Only for an action whose parameters `Describe` cannot list.
    virtual void Read(const Data& parameters, const FlowReadContext& context);

    /// Only marks the action: its hook goes on, and it may write variables and send events later.
    void Finish() { finished_ = true; }
    void Send(const FlowEvent& event);
    /// A callback that sends the event, for as long as the graph runs.
    [[nodiscard]] std::function<void()> Sender(const FlowEvent& event);
    /// The owner for listeners that must end when the state is left.
    [[nodiscard]] Owner WhileInState() const;
    [[nodiscard]] bool InState() const { return entered_; }
    [[nodiscard]] Ref<Node> GetNode() const;
    [[nodiscard]] const Ref<FlowGraph>& Graph() const { return graph_; }

private:
    friend class FlowGraph;
    friend class FlowReadContext;

    Ref<FlowGraph> graph_;
    bool entered_ = false;
    bool finished_ = false;
};

/// An action that does its `Work` on entering and finishes at once, as most do:
///
///     class GetServerTime final : public InstantAction {
///         Var<std::string> serverTime;
///         void Describe(Fields& f) override { f("serverTime", serverTime); }
///         void Work() override { serverTime = Now(); }
///     };
class InstantAction : public FlowAction {
protected:
    virtual void Work() = 0;

private:
    void OnEnter() final;
};

/// An action that does its `Work` on entering and finishes; with `everyFrame` it does it each frame, and never
/// finishes. A subclass's `Describe` lists `everyFrame` after its own fields.
class RepeatableAction : public FlowAction {
protected:
    virtual void Work() = 0;

    bool everyFrame = false;

private:
    void OnEnter() final;
    void OnUpdate() final { Work(); }
};

/// Sends an event to every running graph.
void BroadcastFlowEvent(std::string_view event);
/// Sends an event to the graphs of one node, in the order in which they started.
void SendFlowEvent(const Ref<Node>& node, std::string_view event);

}  // namespace Vantrel
