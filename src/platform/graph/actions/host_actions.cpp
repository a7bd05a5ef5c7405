// Lets a sub-graph read and write the variables of its host: `GetHostFsmBool`, `SetHostFsmBool` and so on.
#include "platform/base/log.h"
#include "platform/graph/actions/stock_actions.h"
#include "platform/graph/flow_graph.h"
#include "platform/scene/node.h"

namespace Vantrel::FlowActions {
namespace {

enum class Direction { Get, Set };

// One class serves both directions. The direction is fixed at construction and decides the name of
// the value's parameter and which way `Work` copies.
template <class T>
class HostVariableAction final : public RepeatableAction {
public:
    explicit HostVariableAction(Direction direction) : direction_(direction) {}

private:
    Direction direction_;
    Var<std::string> variableName;
    Var<T> value;

    void Describe(Fields& f) override {
        // The same field plays two parts: under "result" it is the variable that is written, under
        // "setValue" it is the value that is read.
        f("variableName", variableName)(direction_ == Direction::Get ? "result" : "setValue", value);
        f("everyFrame", everyFrame);
    }
    void Work() override {
        const Ref<FlowGraph> host = Graph()->Host();
        // Without a value, or in a graph that no other runs, this does nothing and logs nothing.
        if (!value.IsSet() || !host) return;
        // The pointer leads to the host's own variable, so writing through it changes the host.
        // The name is looked up at each run, since it may itself come from a variable.
        T* variable = host->Variables().Find<T>(*variableName);
        if (!variable) {
            Log::Warning("Could not find variable: {}", *variableName);
        } else if (direction_ == Direction::Get) {
            value = *variable;
        } else {
            *variable = *value;
        }
    }
};

template <class T>
void AddPair(Registry& registry, const std::string& type) {
    using Action = HostVariableAction<T>;
    // A factory is needed because the constructor takes the direction.
    registry.Add<Action>("GetHostFsm" + type, [] { return std::unique_ptr<Described>(new Action(Direction::Get)); });
    registry.Add<Action>("SetHostFsm" + type, [] { return std::unique_ptr<Described>(new Action(Direction::Set)); });
}

}  // namespace

// The suffix becomes part of the name that graphs use and need not match the C++ type: `Vec2` is
// registered as "Vector2".
void RegisterHostActions(Registry& registry) {
    AddPair<bool>(registry, "Bool");
    AddPair<Color>(registry, "Color");
    AddPair<FlowEnum>(registry, "Enum");
    AddPair<float>(registry, "Float");
    AddPair<Ref<Node>>(registry, "Node");
    AddPair<int>(registry, "Int");
    AddPair<Ref<Object>>(registry, "Object");
    AddPair<Quaternion>(registry, "Quaternion");
    AddPair<Rect>(registry, "Rect");
    AddPair<std::string>(registry, "String");
    AddPair<Vec2>(registry, "Vector2");
    AddPair<Vec3>(registry, "Vector3");
}

}  // namespace Vantrel::FlowActions
