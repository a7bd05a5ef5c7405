// Setting variables, arithmetic, and arrays.
#include <fmt/core.h>

#include <climits>

#include "platform/base/log.h"
#include "platform/graph/actions/stock_actions.h"
#include "platform/graph/flow_reader.h"
#include "platform/scene/node.h"

namespace Vantrel::FlowActions {
namespace {

template <class T>
concept Array = std::is_same_v<T, std::vector<typename T::value_type>>;

/// Calls `use` with the array that a variable holds; false when it holds none.
template <class Use>
bool WithArray(FlowValue& value, Use use) {
    return std::visit(
        [&]<class T>(T& held) {
            if constexpr (Array<T>) use(held);
            return Array<T>;
        },
        value);
}

/// A value of the type of an array variable's items.
FlowValue ItemLike(FlowValue& array, const Data& place) {
    FlowValue item;
    if (!WithArray(array, [&]<class T>(std::vector<T>&) { item.emplace<T>(); })) place.Fail("expected an array");
    return item;
}

/// The base of actions whose parameters are the names of variables: `Set: { count: 0, name: $other }`.
class Assignment : public FlowAction {
protected:
    /// A value of the type that the variable's operand must have.
    virtual FlowValue OperandLike(FlowValue& variable, const Data& /*place*/) const { return variable; }
    virtual void Apply(FlowValue& variable, FlowValue operand) const = 0;

private:
    std::vector<std::pair<std::shared_ptr<FlowValue>, std::function<FlowValue()>>> steps_;

    void Read(const Data& parameters, const FlowReadContext& context) final {
        for (const auto& [name, operand] : parameters.Entries()) {
            const auto variable = context.Variable(Data("$" + name, operand));
            steps_.emplace_back(variable, context.Operand(operand, OperandLike(*variable, operand)));
        }
    }
    void OnEnter() final {
        Finish();
        for (const auto& [variable, operand] : steps_) Apply(*variable, operand());
    }
};

class Set final : public Assignment {
    void Apply(FlowValue& variable, FlowValue operand) const override { variable = std::move(operand); }
};

class Append final : public Assignment {
    FlowValue OperandLike(FlowValue& variable, const Data& place) const override { return ItemLike(variable, place); }
    void Apply(FlowValue& variable, FlowValue item) const override {
        WithArray(variable, [&]<class T>(std::vector<T>& array) { array.push_back(std::get<T>(item)); });
    }
};

/// Whole numbers round toward zero and stop at the ends of their range.
template <class Operation>
class Arithmetic final : public Assignment {
    FlowValue OperandLike(FlowValue& variable, const Data& place) const override {
        if (!std::holds_alternative<int>(variable) && !std::holds_alternative<float>(variable))
            place.Fail("arithmetic needs an int or a float variable");
        return variable;
    }
    void Apply(FlowValue& variable, FlowValue operand) const override {
        int* whole = std::get_if<int>(&variable);
        const double result = whole ? Operation()(*whole, std::get<int>(operand))
                                    : Operation()(std::get<float>(variable), std::get<float>(operand));
        if (!std::isfinite(result)) return Log::Error("A flow divides by zero");
        if (whole) {
            *whole = static_cast<int>(std::clamp<double>(result, INT_MIN, INT_MAX));
        } else {
            variable = static_cast<float>(result);
        }
    }
};

class Count final : public InstantAction {
    std::shared_ptr<FlowValue> array;
    Var<int> into;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        Data of;
        Fields()("of", of)("into", into).Read(parameters, context);
        array = context.Variable(parameters["of"]);
        ItemLike(*array, of);
    }
    void Work() override {
        WithArray(*array, [&](const auto& items) { into = static_cast<int>(items.size()); });
    }
};

/// Each entering takes the next item; the one after the last sends `done` and starts over.
class ForEach final : public InstantAction {
    std::shared_ptr<FlowValue> array, item;
    /// Of the next item. A graph that may leave the walk early binds this, and sets it to 0 before the next walk.
    Var<int> position;
    FlowEvent each, done;

    void Read(const Data& parameters, const FlowReadContext& context) override {
        Data in, into;
        Fields()("in", in)("item", into)("position", position)("each", each)("done", done).Read(parameters, context);
        array = context.Variable(parameters["in"]);
        item = context.Variable(parameters["item"]);
        if (ItemLike(*array, in).index() != item->index()) into.Fail("the item is not of the array's type");
    }
    void Work() override {
        WithArray(*array, [&](const auto& items) {
            const bool more = *position >= 0 && *position < std::ssize(items);
            if (more) *item = items[*position];
            position = more ? *position + 1 : 0;
            Send(more ? each : done);
        });
    }
};

}  // namespace

void RegisterValueActions(Registry& registry) {
    registry.Add<Set>()
        .Add<Arithmetic<std::plus<double>>>("Add")
        .Add<Arithmetic<std::minus<double>>>("Subtract")
        .Add<Arithmetic<std::multiplies<double>>>("Multiply")
        .Add<Arithmetic<std::divides<double>>>("Divide")
        .Add<Append>()
        .Add<Count>()
        .Add<ForEach>();
}

}  // namespace Vantrel::FlowActions
