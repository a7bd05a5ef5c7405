/*
 * Creates a graph for each listed flow when the component is enabled, starts them, and stops and
 * lets go of them when it is disabled.
 */
#include "platform/graph/flow_runner.h"

#include "platform/graph/flow_graph.h"
#include "platform/scene/node.h"

namespace Vantrel {

void FlowRunner::Describe(Fields& f) { f("run", flows).Method("SendFlowEvent", this, &FlowRunner::Send); }

void FlowRunner::OnStart() {
    begun_ = true;
    OnEnable();
}

void FlowRunner::OnEnable() {
    // An enable that comes before OnStart is ignored; OnStart then makes the graphs itself, so
    // they are not created twice.
    if (!begun_) return;
    for (const FlowReference& flow : flows) graphs_.push_back(FlowGraph::Create(*flow.definition, GetNode()));
    // A graph's first state may deactivate the node, which stops them all.
    for (const Ref<FlowGraph>& graph : std::vector(graphs_)) {
        if (graph) graph->Start();
    }
}

void FlowRunner::OnDisable() {
    // The list is emptied before the first Stop, so a call that leads back here finds nothing to
    // stop again.
    for (const Ref<FlowGraph>& graph : std::exchange(graphs_, {})) {
        if (graph) graph->Stop();
    }
}

void FlowRunner::Send(const std::string& event) { SendFlowEvent(GetNode(), event); }

void ReadValue(const Data& data, FlowReference& flow, const ReadContext&) {
    flow.definition = FlowDefinition::Find(data);
}

}  // namespace Vantrel
