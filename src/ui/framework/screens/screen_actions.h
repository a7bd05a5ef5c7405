// One row gives a screen its six flow actions: Open…, Close…, Show…, Hide…, Get…Child and Get…State. The opening
// action takes each field that the option record describes under the field's name:
//
//     struct RegisterScreenOption {
//         std::string title;
//         Callback<std::string> onSubmit;
//         Callback<> onClose;
//         void Describe(Fields& f) { f("title", title)("onSubmit", onSubmit, "username")("onClose", onClose); }
//     };
//
//     AddScreen<RegisterScreenController>(registry);   // the row "RegisterScreen"
//
// A data field is a value, read on each entering; a callback sends the event that its parameter names, after storing
// its arguments in the variables that the parameters it gives name (`username: $name`). A row with a lambda names the
// fields that the graph knows by another name, and says what those forms cannot; the fields that it names are its own:
//
//     AddScreen<NotificationScreenController>(registry, [](OpenParameters& p, auto& option) {
//         p("acceptLabel", option.acceptBtnLabel);
//     });
#pragma once

#include <map>
#include <set>

#include "platform/graph/flow_action.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {

/// Declares the parameters that an opening action has besides the common four, and ties them to the option record.
/// A row runs once, when its graph is read; the record that it fills is copied to the screen on each entering.
class OpenParameters : public FlowAction {
public:
    /// A data field under another name. What the field holds now is the parameter's default.
    template <class T>
    OpenParameters& operator()(std::string_view name, T& field) {
        const auto& value = Value(name, static_cast<VariableType<T>>(field));
        Take(&field);
        return OnEntering([&field, &value] { field = *value; });
    }

    /// A callback under another name, which stores its first arguments in the named variables and sends the event.
    template <class... Args, class... Names>
    OpenParameters& operator()(std::string_view event, Callback<Args...>& field, Names... variables) {
        Take(&field);
        pending_.push_back({&field, &Keep<Data>(event), {&Keep<Data>(variables)...}, &ReadCallback<Args...>});
        return *this;
    }

    // For what the forms above cannot say. References to the record and to values stay valid in these lambdas.

    template <class T>
    Var<T>& Value(std::string_view name, T fallback = {}) {
        return Keep<Var<T>>(name, std::move(fallback));
    }
    [[nodiscard]] Callback<> Event(std::string_view name);
    /// Sets a callback of the record to a lambda, which does nothing once the graph is gone.
    template <class Field, class Lambda>
    OpenParameters& Handle(Field& field, Lambda lambda) {
        Take(&field);
        field = Guard(this, std::move(lambda));
        return *this;
    }
    /// Runs on each entering, in the order declared.
    OpenParameters& OnEntering(std::function<void()> step);
    /// Without it the action only finishes.
    OpenParameters& OnlyIf(std::function<bool()> condition);
    /// Leaves the screen's own `CloseOnEscape` as it is.
    OpenParameters& PlainCompletion();

    /// Binds each field of `record` that the row has not named, under its own name. The row calls it after its lambda.
    void BindRecord(const Fields& record);

protected:
    /// Reads the parameters, then the callbacks and the other fields that no graph variable can hold.
    void ReadRecord(const Data& parameters, const FlowReadContext& context);

    Fields fields_;
    std::vector<std::function<void()>> steps_;
    std::function<bool()> condition_;
    bool plainCompletion_ = false;

private:
    class RowContext;

    /// A field that is read once, when the graph is: its parameter, and those that it gives its arguments to.
    struct Pending {
        void* field;
        const Data* parameter;
        std::vector<const Data*> gives;
        void (*read)(const Data&, void*, const ReadContext&);
    };

    template <class T, class... Args>
    T& Keep(std::string_view name, Args&&... args) {
        const auto value = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.push_back(value);
        fields_(name, *value);
        return *value;
    }
    template <class... Args>
    static void ReadCallback(const Data& data, void* field, const ReadContext& context) {
        ReadValue(data, *static_cast<Callback<Args...>*>(field), context);
    }
    void Take(const void* field);

    std::vector<std::shared_ptr<void>> kept_;
    std::vector<Pending> pending_;
    std::set<const void*> taken_;
};

/// Opens one class of screen with the record that a row has filled.
using ScreenOpener = std::function<void(const std::string& key, bool force, std::function<void(ScreenBase&)> opened)>;

/// Refuses a second row of one name.
void AddScreenActions(Registry& registry, const std::string& name, const ScreenBase::Kind& kind,
                      std::function<ScreenOpener(OpenParameters&)> row);

/// Refuses the rows whose screen's `kSpec.key` names no layout in the content, all at once. Run once the content and
/// the rows are known.
void CheckRows();
/// Reads the layout of the next row's screen that is not read yet, so that opening it reads none; false once every
/// row's is read. One layout takes a few milliseconds: a frame with time to spare can afford one.
bool ReadLayoutAhead();
/// Every row's name, with the class of its screen: what a test walks to open every screen.
[[nodiscard]] const std::map<std::string, const ScreenBase::Kind*, std::less<>>& Rows();

/// The row's name: the class's without "Controller".
[[nodiscard]] std::string RowName(const std::type_info& screen);

template <class S>
using ScreenRow = void (*)(OpenParameters&, typename S::Option&);

/// A row under another name than the class's.
template <class S>
void AddScreen(Registry& registry, const std::string& name, ScreenRow<S> row = nullptr) {
    AddScreenActions(registry, name, S::ScreenKind(), [row](OpenParameters& parameters) -> ScreenOpener {
        const auto option = std::make_shared<typename S::Option>();
        if (row) row(parameters, *option);
        if constexpr (HasFields<typename S::Option>) parameters.BindRecord(Fields::Of(*option));
        return [option](const std::string& key, bool force, std::function<void(ScreenBase&)> opened) {
            S::Open(key, *option, force, std::move(opened));
        };
    });
}

template <class S>
void AddScreen(Registry& registry, ScreenRow<S> row = nullptr) {
    AddScreen<S>(registry, RowName(typeid(S)), row);
}

}  // namespace Vantrel
