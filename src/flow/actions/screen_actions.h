// One row gives a screen its six flow actions: Open…, Close…, Show…, Hide…, Get…Child and Get…State.
//
//     AddScreen<RegisterScreenController>(registry, "RegisterScreen", [](OpenParameters& p, auto& option) {
//         p("title", option.title);                     // a value, read on each entering
//         p("onClose", option.onClose);                 // an event
//         p("onSubmit", option.onSubmit, "username");   // stores the arguments in variables, then sends
//     });
#pragma once

#include "platform/graph/flow_action.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::FlowActions {

/// The type of the graph variable that serves a field or an argument of type `T`.
template <class T, class Plain = std::remove_cvref_t<T>>
using VariableType = std::conditional_t<std::is_same_v<Plain, int64_t>, int,
                                        std::conditional_t<std::is_same_v<Plain, double>, float, Plain>>;

/// Declares the parameters that an opening action has besides the common four, and ties them to the option record.
/// A row runs once, when its graph is read; the record that it fills is copied to the screen on each entering.
class OpenParameters : public FlowAction {
public:
    /// A data field. What the field holds now is the parameter's default.
    template <class T>
    OpenParameters& operator()(std::string_view name, T& field) {
        const auto& value = Value(name, static_cast<VariableType<T>>(field));
        return OnEntering([&field, &value] { field = *value; });
    }

    /// A callback that sends an event, after storing its first arguments in the named variables.
    template <class... Args, class... Names>
    OpenParameters& operator()(std::string_view event, Callback<Args...>& field, Names... variables) {
        Store(field, Event(event), std::index_sequence_for<Names...>(), variables...);
        return *this;
    }

    // For what the two forms above cannot say. References to the record and to values stay valid in these lambdas.

    template <class T>
    Var<T>& Value(std::string_view name, T fallback = {}) {
        const auto value = std::make_shared<Var<T>>(std::move(fallback));
        kept_.push_back(value);
        fields_(name, *value);
        return *value;
    }
    [[nodiscard]] Callback<> Event(std::string_view name);
    /// Sets a callback of the record to a lambda, which does nothing once the graph is gone.
    template <class Field, class Lambda>
    OpenParameters& Handle(Field& field, Lambda lambda) {
        field = Guard(this, std::move(lambda));
        return *this;
    }
    /// Runs on each entering, in the order declared.
    OpenParameters& OnEntering(std::function<void()> step);
    /// Without it the action only finishes.
    OpenParameters& OnlyIf(std::function<bool()> condition);
    /// Leaves the screen's own `CloseOnEscape` as it is.
    OpenParameters& PlainCompletion();

protected:
    Fields fields_;
    std::vector<std::function<void()>> steps_;
    std::function<bool()> condition_;
    bool plainCompletion_ = false;

private:
    template <class... Args, size_t... I, class... Names>
    void Store(Callback<Args...>& field, Callback<> send, std::index_sequence<I...>, Names... names) {
        using Types = std::tuple<VariableType<Args>...>;
        const std::tuple outputs{&Value<std::tuple_element_t<I, Types>>(names)...};
        Handle(field, [=](Args... args) {
            [[maybe_unused]] const auto values = std::tie(args...);
            ((*std::get<I>(outputs) = static_cast<std::tuple_element_t<I, Types>>(std::get<I>(values))), ...);
            send();
        });
    }

    std::vector<std::shared_ptr<void>> kept_;
};

/// Opens one class of screen with the record that a row has filled.
using ScreenOpener = std::function<void(const std::string& key, bool force, std::function<void(ScreenBase&)> opened)>;

void AddScreenActions(Registry& registry, const std::string& name, const ScreenBase::Kind& kind,
                      std::function<ScreenOpener(OpenParameters&)> row);

/// `name` is the class's without "Controller".
template <class S>
void AddScreen(Registry& registry, const std::string& name,
               void (*row)(OpenParameters&, typename S::Option&) = nullptr) {
    AddScreenActions(registry, name, S::ScreenKind(), [row](OpenParameters& parameters) -> ScreenOpener {
        const auto option = std::make_shared<typename S::Option>();
        if (row) row(parameters, *option);
        return [option](const std::string& key, bool force, std::function<void(ScreenBase&)> opened) {
            S::Open(key, *option, force, std::move(opened));
        };
    });
}

}  // namespace Vantrel::FlowActions
