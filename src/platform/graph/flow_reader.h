// Reading a graph's file into states and actions, and refusing what is wrong in it. docs/flows.md has the format.
#pragma once

#include "platform/content/asset.h"
#include "platform/graph/flow_action.h"
#include "platform/graph/flow_variables.h"

namespace Vantrel {

/// From an event's name to the index of a state.
using FlowTransitions = std::map<std::string, size_t, std::less<>>;

/// The event that a state gets when all of its actions have finished.
inline constexpr std::string_view kFinishedEvent = "FINISHED";

struct FlowState {
    std::string name;
    std::vector<std::unique_ptr<FlowAction>> actions;
    FlowTransitions transitions;
    /// When set, the graph ends once the actions have finished, and its host gets this event.
    std::optional<std::string> result;
};

/// What one run of a graph works on. The first state is where it starts.
struct FlowProgram {
    FlowVariables variables;
    std::vector<FlowState> states;
    FlowTransitions anywhere;
};

/// Gives the parameters of actions their variables, nodes and transitions.
class FlowReadContext final : public AssetReadContext {
public:
    /// Throws a `ContentError` for any mistake. `node` is where node paths are looked for first.
    static void Read(const Data& graph, const Ref<Node>& node, FlowProgram& program);

    /// The variable that "$name" stands for.
    [[nodiscard]] std::shared_ptr<FlowValue> Variable(const Data& reference) const;
    /// Reads a constant or a variable as a parameter of the type that `like` has.
    [[nodiscard]] std::function<FlowValue()> Operand(const Data& data, const FlowValue& like) const;
    /// The event's name. For "to State" it makes one up, which only the state being read answers.
    [[nodiscard]] std::string Event(const Data& data) const;
    [[nodiscard]] const FlowVariables& Variables() const { return program_.variables; }
    [[nodiscard]] const Ref<Node>& GetNode() const { return node_; }

    /// Lets graphs write "@key" for a translated text.
    static void SetTranslator(std::function<std::string(const std::string& key)> translate);

private:
    FlowReadContext(const Ref<Node>& node, FlowProgram& program) : node_(node), program_(program) {}

    [[nodiscard]] size_t StateIndex(const Data& name) const;
    void ReadTransitions(const Data* map, FlowTransitions& transitions) const;
    void ReadState(const Data& data);
    void ReadAction(const Data& data);

    Ref<Node> node_;
    FlowProgram& program_;
    size_t stateIndex_ = 0;
};

}  // namespace Vantrel
