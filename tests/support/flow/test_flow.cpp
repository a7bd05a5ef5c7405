/*
 * Turns text into a flow graph, starts it at once and collects the events it receives. A text
 * without states is wrapped as the actions of one state, with events that lead out of it and back
 * in.
 */
#include "support/flow/test_flow.h"

#include "platform/content/catalog.h"
#include "platform/graph/register.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

void RegisterStockActions() {
    // One known action stands for the whole set, so a second flow on the same registry does not
    // register it again.
    if (!Registry::Current().Find(typeid(FlowAction), "Wait")) RegisterGraph(Registry::Current());
}

Data GraphOf(std::string_view yaml, std::string_view variables) {
    Data graph = Data::Parse(yaml, "test");
    if (!graph.Find("states")) {
        Data test, states = Data::Parse("{ Test: ~, Left: ~ }", "test");
        test.Set("do", graph);
        states.Set("Test", test);
        graph = Data::Parse("anywhere: { LEAVE_TEST: Left, ENTER_TEST: Test }", "test");
        graph.Set("states", states);
    }
    if (!variables.empty()) graph.Set("variables", Data::Parse("{" + std::string(variables) + "}", "test"));
    return graph;
}

}  // namespace

TestFlow::TestFlow(std::string_view yaml, std::string_view variables, const Ref<Node>& node) {
    RegisterStockActions();
    FlowDefinition definition(GraphOf(yaml, variables));
    definition.SetName("test");
    graph_ = FlowGraph::Create(definition, node ? node : Node::Create("Test Flow"));
    variables_ = graph_->Variables();
    // Listening begins before the start, so events from the first state's actions are recorded
    // too.
    graph_->eventReceived.Add(&scope_, [this](std::string_view event) {
        // The flag drops one event, the next to arrive after a Send; events that follow from it
        // are kept.
        if (!std::exchange(sending_, false)) events_.append(events_.empty() ? "" : " ").append(event);
    });
    graph_->Start();
}

void TestFlow::Define(const std::string& key, std::string_view yaml) {
    RegisterStockActions();
    // The text is parsed once, here, and each call of the loader builds a new definition from that
    // data.
    Catalog::Add({key, {}, [graph = Data::Parse(yaml, key)] { return std::make_unique<FlowDefinition>(graph); }});
}

std::string TestFlow::Events() { return std::exchange(events_, {}); }

bool TestFlow::Finished() const { return graph_ && graph_->ActionsFinished(); }

void TestFlow::Send(std::string_view event) {
    if (!graph_) return;
    sending_ = true;
    graph_->Send(event);
}

void TestFlow::Stop() {
    if (graph_) graph_->Stop();
}

FlowValue& TestFlow::Variable(std::string_view name) const {
    const auto variable = variables_.Find(name);
    if (!variable) throw std::logic_error("The test's flow has no variable " + std::string(name));
    return *variable;
}

}  // namespace Vantrel
