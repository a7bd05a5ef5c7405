/*
 * Reads a graph's data into a FlowProgram in one pass. Variables are declared and all state names
 * listed before any transition or action is read, so both can refer to states that come later in
 * the file. The states are then read one by one with stateIndex_ on the current one, and the
 * actions' parameters come back to this context for their variables and events. Event also adds
 * transitions to the state being read.
 */
#include "platform/graph/flow_reader.h"

#include <fmt/core.h>

#include "platform/base/strings.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

constexpr std::string_view kGoTo = "to ";

void RefuseOtherNames(const Data& map, const std::vector<std::string>& known) {
    for (const auto& [name, value] : map.Entries()) {
        if (std::count(known.begin(), known.end(), name) == 0)
            value.Fail(fmt::format("unknown field '{}' (known: {})", name, Strings::Join(known, ", ")));
    }
}

}  // namespace

void FlowReadContext::Read(const Data& graph, const Ref<Node>& node, FlowProgram& program) {
    RefuseOtherNames(graph, {"variables", "globals", "anywhere", "states"});
    if (const Data* variables = graph.Find("variables")) program.variables.Declare(*variables);
    if (const Data* globals = graph.Find("globals")) program.variables.DeclareGlobals(*globals);

    const auto& states = graph["states"].Entries();
    if (states.empty()) graph["states"].Fail("a graph needs a state");
    // Only the names go in here. ReadState holds a reference into this vector while it reads
    // actions, so the vector must not grow after this loop.
    for (const Data::Entry& state : states) program.states.push_back({state.key});

    FlowReadContext context(node, program);
    context.ReadTransitions(graph.Find("anywhere"), program.anywhere);
    // The member itself is the loop counter, because ReadAction and Event find the current state
    // through it.
    for (; context.stateIndex_ < states.size(); ++context.stateIndex_)
        context.ReadState(states[context.stateIndex_].value);
}

size_t FlowReadContext::StateIndex(const Data& name) const {
    for (size_t index = 0; index < program_.states.size(); ++index) {
        if (program_.states[index].name == name.Text()) return index;
    }
    name.Fail(fmt::format("unknown state '{}'", name.Text()));
}

void FlowReadContext::ReadTransitions(const Data* map, FlowTransitions& transitions) const {
    if (!map) return;
    for (const auto& [event, target] : map->Entries()) transitions[event] = StateIndex(target);
}

void FlowReadContext::ReadState(const Data& data) {
    FlowState& state = program_.states[stateIndex_];
    // A state written as a bare list is nothing but its actions, so it has no field names to
    // check.
    if (!data.IsList()) RefuseOtherNames(data, {"do", "on", "next", "return"});
    ReadTransitions(data.Find("on"), state.transitions);
    // This comes after `on` and so replaces a target that `on` gave for FINISHED.
    if (const Data* next = data.Find("next")) state.transitions[std::string(kFinishedEvent)] = StateIndex(*next);
    if (const Data* result = data.Find("return")) {
        // Refuses a next state from either source, `next` or a FINISHED entry in `on`, since a
        // returning state ends the graph.
        if (state.transitions.contains(kFinishedEvent)) result->Fail("a state that returns has no next state");
        state.result = result->Text();
    }
    if (const Data* actions = data.IsList() ? &data : data.Find("do")) {
        for (const Data& action : ReadAs<std::vector<Data>>(*actions)) ReadAction(action);
    }
}

void FlowReadContext::ReadAction(const Data& data) {
    if (data.IsMap() && data.Entries().size() != 1) data.Fail("an action is one name with its parameters");
    const std::string& name = data.IsMap() ? data.Entries().front().key : data.Text();
    std::unique_ptr<FlowAction> action = Registry::Current().Create<FlowAction>(name);
    if (!action) data.Fail(fmt::format("unknown action '{}'", name));
    // An action written as a bare name gets a null value for its parameters. The action joins the
    // state only after reading, so one that throws is never added.
    action->Read(data.IsMap() ? data.Entries().front().value : Data(Data::Kind::Null, data), *this);
    program_.states[stateIndex_].actions.push_back(std::move(action));
}

std::string FlowReadContext::Event(const Data& data) const {
    if (!data.Text().starts_with(kGoTo)) return data.Text();
    FlowState& state = program_.states[stateIndex_];
    // In a state "Menu", "to Shop" becomes the event "Menu to Shop", with a transition to the
    // index of "Shop". Using it twice in one state writes the same entry again.
    const std::string event = state.name + " " + data.Text();
    state.transitions[event] = StateIndex(Data(data.Text().substr(kGoTo.size()), data));
    return event;
}

std::shared_ptr<FlowValue> FlowReadContext::Variable(const Data& reference) const {
    const std::string& text = reference.Text();
    if (!text.starts_with('$')) reference.Fail(fmt::format("expected a $variable, not '{}'", text));
    auto variable = program_.variables.Find(std::string_view(text).substr(1));
    if (!variable) reference.Fail(fmt::format("unknown variable '{}'", text.substr(1)));
    return variable;
}

std::function<FlowValue()> FlowReadContext::Operand(const Data& data, const FlowValue& like) const {
    return std::visit(
        [&]<class T>(const T&) -> std::function<FlowValue()> {
            // Only the type of `like` matters, not its value. The returned function holds its own
            // copy of the parameter and reads it on each call, so an operand bound to a variable
            // gives the variable's current value.
            Var<T> parameter;
            ReadValue(data, parameter, *this);
            return [parameter] { return FlowValue(std::in_place_type<T>, *parameter); };
        },
        like);
}

}  // namespace Vantrel
