/*
 * Connects an action to the graph that runs it: events and node lookups go through `graph_`, and
 * do nothing or give null until the graph has been created around the action. The two derived
 * kinds turn `Work` into their enter hook and finish after it.
 */
#include "platform/graph/flow_action.h"

#include "platform/graph/flow_graph.h"
#include "platform/graph/flow_reader.h"
#include "platform/scene/node.h"

namespace Vantrel {

void FlowAction::Read(const Data& parameters, const FlowReadContext& context) {
    Fields::Of(*this).Read(parameters, context);
}

void FlowAction::Send(const FlowEvent& event) {
    if (graph_) graph_->Send(event.name);
}

std::function<void()> FlowAction::Sender(const FlowEvent& event) {
    return Guard(this, [this, event] { Send(event); });
}

Owner FlowAction::WhileInState() const { return graph_ && entered_ ? &graph_->stateScope_ : nullptr; }

Ref<Node> FlowAction::GetNode() const { return graph_ ? graph_->GetNode() : nullptr; }

void InstantAction::OnEnter() {
    Work();
    Finish();
}

void RepeatableAction::OnEnter() {
    Work();
    if (!everyFrame) Finish();
}

void BroadcastFlowEvent(std::string_view event) {
    // `All` returns a copy of the list, so an event may start or stop graphs during the loop.
    for (const Ref<FlowGraph>& graph : FlowGraph::All()) {
        if (graph) graph->Send(event);
    }
}

void SendFlowEvent(const Ref<Node>& node, std::string_view event) {
    for (const Ref<FlowGraph>& graph : FlowGraph::All()) {
        if (graph && node && graph->GetNode() == node) graph->Send(event);
    }
}

}  // namespace Vantrel
