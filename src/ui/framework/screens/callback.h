// The callbacks of a screen's option record, and how a screen's row reads them from a graph.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "platform/graph/flow_parameter.h"

namespace Vantrel {

/// A callback of an option record. Calling an empty one does nothing, and one may replace its record while it runs.
template <class... Args>
class Callback : public std::function<void(Args...)> {
public:
    using std::function<void(Args...)>::function;

    void operator()(Args... args) const {
        if (const std::function<void(Args...)> copy = Plain()) copy(args...);
    }

private:
    const std::function<void(Args...)>& Plain() const { return *this; }
};

/// The type of the graph variable that serves a field or an argument of type `T`.
template <class T, class Plain = std::remove_cvref_t<T>>
using VariableType = std::conditional_t<std::is_same_v<Plain, int64_t>, int,
                                        std::conditional_t<std::is_same_v<Plain, double>, float, Plain>>;

/// What a screen's row reads a callback field with: the field's parameter names the event, and the names that the
/// field gives (`f("onSubmit", onSubmit, "username")`) are the parameters that bind its arguments.
class CallbackReadContext : public ReadContext {
public:
    /// Sends the event that `event` names; an unset event sends nothing.
    [[nodiscard]] virtual std::function<void()> Sender(const Data& event) const = 0;
    /// What the callback dies with: the opening action, which lasts as long as its graph runs.
    [[nodiscard]] virtual Owner Row() const = 0;
    /// The parameters that the field gives its arguments to, in order.
    [[nodiscard]] virtual const std::vector<Data>& Outputs() const = 0;
    /// What reads the parameters: the graph's own context.
    [[nodiscard]] virtual const ReadContext& Graph() const = 0;
};

/// Stores the callback's arguments in the variables that the field gives, then sends the event.
template <class... Args>
void ReadValue(const Data& data, Callback<Args...>& field, const ReadContext& context) {
    const auto* row = dynamic_cast<const CallbackReadContext*>(&context);
    if (!row) data.Fail("only a screen's row takes a callback");
    if (row->Outputs().size() > sizeof...(Args))
        data.Fail("the callback hands over " + std::to_string(sizeof...(Args)) + " values, fewer than it names");
    // An argument that no variable takes is written to an unbound output, which nobody sees.
    const auto outputs = std::make_shared<std::tuple<Var<VariableType<Args>>...>>();
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((I < row->Outputs().size() ? ReadValue(row->Outputs()[I], std::get<I>(*outputs), row->Graph()) : void()), ...);
    }
    (std::index_sequence_for<Args...>());
    field = Guard(row->Row(), [outputs, send = row->Sender(data)](Args... args) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((std::get<I>(*outputs) = static_cast<VariableType<Args>>(args)), ...);
        }
        (std::index_sequence_for<Args...>());
        send();
    });
}

}  // namespace Vantrel
