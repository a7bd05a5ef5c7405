// Waiting, sending, branching, and running a sub-graph.
#include <fmt/core.h>

#include "platform/graph/actions/stock_actions.h"
#include "platform/graph/flow_graph.h"
#include "platform/graph/flow_runner.h"
#include "platform/scene/node.h"

namespace Vantrel::FlowActions {
namespace {

using Operand = std::function<FlowValue()>;

// Holds its state for a time, on the game's clock or the real one, and then sends an event. The
// timer is tied to the state through `WhileInState()`.
class Wait final : public FlowAction {
    Var<float> seconds;
    bool realTime = false;
    FlowEvent then;

    void Describe(Fields& f) override { f("seconds", seconds)("realTime", realTime)("then", then); }
    void OnEnter() override {
        const auto end = [this] {
            // Finishes before it sends, as `Run` and `LoadSceneAction` do: the event may lead out
            // of this state.
            Finish();
            Send(then);
        };
        Timer::After(WhileInState(), *seconds, end, realTime ? Clock::Real : Clock::Game);
    }
};

class SendEvent final : public InstantAction {
    NESTED_ENUM(Target, Self, Host, Node, All);

    FlowEvent event;
    Target to = Target::Self;
    Var<Ref<Node>> node;

    void Describe(Fields& f) override { f("event", event)("to", to)("node", node); }
    void Work() override {
        // A node that is given wins over `to`, so "Host" together with a node still goes to the
        // node. "Node" without one means the node that this graph runs on.
        if (node.IsSet() || to == Target::Node) {
            SendFlowEvent(node.IsSet() ? *node : GetNode(), event.name);
        } else if (to == Target::All) {
            // A graph without a host has nobody to tell, and the event is dropped without a log
            // line.
            BroadcastFlowEvent(event.name);
        } else if (const Ref<FlowGraph> graph = to == Target::Host ? Graph()->Host() : Graph()) {
            graph->Send(event.name);
        }
    }
};

/// False for false, zero, and an empty text, list or handle.
bool IsTrue(const FlowValue& value) {
    return std::visit([]<class T>(const T& held) { return !(held == T()); }, value);
}

// Takes an int or a float only; `std::get` throws for other types. Both widen to double, in which
// the int 16777217 stays above the float 16777216, while as floats the two would be equal.
double NumberOf(const FlowValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    return std::get<float>(value);
}

struct Comparison {
    std::string_view name;
    bool numeric;
    bool (*holds)(const FlowValue&, const FlowValue&);
};

// The first two compare whole values, type included, so an int 1 is not a float 1. The numeric
// ones go through `NumberOf`, which lets the two types mix.
constexpr Comparison kComparisons[] = {
    {"is", false, [](const FlowValue& a, const FlowValue& b) { return a == b; }},
    {"isNot", false, [](const FlowValue& a, const FlowValue& b) { return a != b; }},
    {"below", true, [](const FlowValue& a, const FlowValue& b) { return NumberOf(a) < NumberOf(b); }},
    {"above", true, [](const FlowValue& a, const FlowValue& b) { return NumberOf(a) > NumberOf(b); }},
    {"atMost", true, [](const FlowValue& a, const FlowValue& b) { return NumberOf(a) <= NumberOf(b); }},
    {"atLeast", true, [](const FlowValue& a, const FlowValue& b) { return NumberOf(a) >= NumberOf(b); }},
};

// Every comparison given must hold, so "atLeast" 3 with "below" 10 makes a range: 9 sends `then`,
// and 10 sends `otherwise`. Without a comparison, the truth of the value decides.
class If final : public RepeatableAction {
    std::shared_ptr<FlowValue> value;
    std::vector<std::pair<Comparison, Operand>> tests;
    FlowEvent then, otherwise;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        value = context.Variable(parameters["value"]);
        // Takes the fields whose contents are read directly from `parameters`: how an operand is
        // read depends on the variable, which has to be found first. The names are still declared
        // to the fields.
        Data readByHand;
        Fields f;
        f("value", readByHand)("then", then)("else", otherwise)("everyFrame", everyFrame);
        for (const Comparison& comparison : kComparisons) {
            f(comparison.name, readByHand);
            const Data* operand = parameters.Find(comparison.name);
            if (!operand) continue;
            // Checked while reading, so that a text under "below" is reported at its place in the
            // data and does not reach `NumberOf`.
            if (comparison.numeric && !std::holds_alternative<int>(*value) && !std::holds_alternative<float>(*value))
                operand->Fail(fmt::format("'{}' needs a number", comparison.name));
            tests.emplace_back(comparison, context.Operand(*operand, *value));
        }
        f.Read(parameters, context);
    }
    void Work() override {
        // Operands are called anew at each run instead of being kept as values, and the first test
        // that fails ends the search.
        const auto passes = [&](const auto& test) { return test.first.holds(*value, test.second()); };
        const bool holds = tests.empty() ? IsTrue(*value) : std::all_of(tests.begin(), tests.end(), passes);
        Send(holds ? then : otherwise);
    }
};

// Sends the event of the first case that equals the variable, in the order of the entries, or
// `otherwise` when none does.
class Switch final : public InstantAction {
    std::shared_ptr<FlowValue> value;
    std::vector<std::pair<Operand, FlowEvent>> cases;
    FlowEvent otherwise;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        Data variable, events;
        // This fills `events`, so the loop over the cases has to come after it.
        Fields()("value", variable)("cases", events)("else", otherwise).Read(parameters, context);
        value = context.Variable(parameters["value"]);
        // A case is the key of a map entry. It is wrapped as data so that it can be read to suit
        // the variable: the key "3" must become an int to equal an int 3.
        for (const auto& [match, event] : events.Entries())
            cases.emplace_back(context.Operand(Data(match, event), *value), FlowEvent{context.Event(event)});
    }
    void Work() override {
        for (const auto& [match, event] : cases) {
            if (match() == *value) return Send(event);
        }
        Send(otherwise);
    }
};

/// Runs a sub-graph, with fresh variables, until that returns or this state is left.
class Run final : public FlowAction {
    FlowReference flow;
    std::vector<std::pair<std::string, Operand>> inputs;
    std::vector<std::pair<std::string, std::shared_ptr<FlowValue>>> outputs;
    OrderedMap<std::string, FlowEvent> results;
    Ref<FlowGraph> running_;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        Data in, out;
        // The flow must be known before the loops below, which look up each name among its
        // variables.
        Fields()("flow", flow)("in", in)("out", out)("on", results).Read(parameters, context);
        if (!flow.definition) parameters.Fail("'flow' is missing");
        for (const auto& [name, value] : in.Entries())
            inputs.emplace_back(name, context.Operand(value, InnerVariable(name, value)));
        for (const auto& [name, value] : out.Entries()) {
            outputs.emplace_back(name, context.Variable(value));
            // Compares the types held, so that copying a result out never changes the type of the
            // outer variable.
            if (outputs.back().second->index() != InnerVariable(name, value).index())
                value.Fail(fmt::format("'{}' and '{}' are of different types", name, value.Text()));
        }
    }
    const FlowValue& InnerVariable(const std::string& name, const Data& place) const {
        const auto variable = flow.definition->Variables().Find(name);
        if (!variable) place.Fail(fmt::format("the flow '{}' has no variable '{}'", flow.definition->Name(), name));
        return *variable;
    }
    // The order matters: the inputs are set and the handler is added before the start, because the
    // sub-graph may use its variables at once and may even return during `Start`.
    void OnEnter() override {
        // Passing this graph as the last argument makes it the host, which the sub-graph reaches
        // through `Host()`.
        running_ = FlowGraph::Create(*flow.definition, GetNode(), Graph());
        const FlowVariables variables = running_->Variables();
        for (const auto& [name, value] : inputs) *variables.Find(name) = value();
        running_->returned.Add(WhileInState(), [this, variables](const std::string& result) {
            // Results are copied out before the event is sent, so that whatever the event leads to
            // already finds them.
            for (const auto& [name, variable] : outputs) *variable = *variables.Find(name);
            Finish();
            // A result that "on" does not list is sent under its own name: "won" without an entry
            // becomes the event "won".
            Send(results.contains(result) ? results[result] : FlowEvent{result});
        });
        running_->Start();
    }
    // `running_` is not cleared when the sub-graph returns, so this reaches one that has returned
    // as well as one cut short.
    void OnExit() override {
        if (running_) running_->Stop();
    }
};

}  // namespace

// "Send" is named by hand because it differs from the name of its class.
void RegisterControlActions(Registry& registry) {
    registry.Add<Wait>().Add<SendEvent>("Send").Add<If>().Add<Switch>().Add<Run>();
}

}  // namespace Vantrel::FlowActions
