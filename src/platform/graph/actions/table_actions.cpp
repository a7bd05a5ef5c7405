// Tables written in a graph: a value looked up by its key, and the sub-graphs that events lead to.
#include "platform/graph/actions/stock_actions.h"
#include "platform/graph/flow_graph.h"
#include "platform/graph/flow_runner.h"

namespace Vantrel::FlowActions {
namespace {

using Operand = std::function<FlowValue()>;

/// Sets `into` to the value of the row whose key `value` holds, or to `else`: an error code to its message.
class Lookup final : public InstantAction {
    std::shared_ptr<FlowValue> value, into;
    std::vector<std::pair<Operand, Operand>> rows;
    Operand otherwise;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        Data key, target, table, fallback;
        Fields()("value", key)("into", target)("table", table)("else", fallback).Read(parameters, context);
        value = context.Variable(parameters["value"]);
        into = context.Variable(parameters["into"]);
        for (const auto& [match, result] : parameters["table"].Entries())
            rows.emplace_back(context.Operand(Data(match, result), *value), context.Operand(result, *into));
        otherwise = context.Operand(parameters["else"], *into);
    }
    void Work() override {
        for (const auto& [match, result] : rows) {
            if (match() == *value) {
                *into = result();
                return;
            }
        }
        *into = otherwise();
    }
};

/// While its state lasts, an event of the table runs that sub-graph until it returns. One runs at a time: the
/// table's events are dropped meanwhile, and the sub-graph stops when the state is left.
class Routes final : public FlowAction {
    OrderedMap<std::string, FlowReference> routes;
    Ref<FlowGraph> running_;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        ReadValue(parameters, routes, context);
    }
    void OnEnter() override {
        Finish();
        Graph()->eventReceived.Add(WhileInState(), [this](std::string_view event) { Follow(std::string(event)); });
    }
    void Follow(const std::string& event) {
        const auto route = routes.find(event);
        if (route == routes.end() || running_) return;
        running_ = FlowGraph::Create(*route->second.definition, GetNode(), Graph());
        running_->Start();
    }
    void OnExit() override {
        if (running_) running_->Stop();
    }
};

}  // namespace

void RegisterTableActions(Registry& registry) { registry.Add<Lookup>().Add<Routes>(); }

}  // namespace Vantrel::FlowActions
