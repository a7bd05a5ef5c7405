// The parameters of flow actions: events, and values that a graph gives as a constant or binds to a variable.
#pragma once

#include <memory>
#include <string>

#include "platform/base/fields.h"

namespace Vantrel {

class Node;

/// An event parameter. Sending an unset one does nothing.
struct FlowEvent {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};
void ReadValue(const Data& data, FlowEvent& event, const ReadContext& context);

/// What an `enum` variable holds: the name of a member of any enumeration.
struct FlowEnum {
    std::string name;

    bool operator==(const FlowEnum&) const = default;
};
void ReadValue(const Data& data, FlowEnum& value, const ReadContext& context);

/// What every `Var` does whatever its type.
class VarBase {
public:
    /// Whether the graph gave the parameter, as a constant or a variable.
    [[nodiscard]] bool IsSet() const { return set_; }
    [[nodiscard]] bool IsBound() const { return variable_ != nullptr; }

protected:
    /// False when `data` is a plain constant, which is left for the caller to read.
    bool Bind(const Data& data, const ReadContext& context, const std::type_info& type);
    /// Binds to an `enum` or a `string` variable; `variable_` is then the member's name.
    bool BindEnum(const Data& data, const ReadContext& context);

    std::shared_ptr<void> variable_;
    /// For texts with gaps and for node paths, which are worked out each time they are read.
    std::function<void(void* value)> compute_;
    bool set_ = false;
};

/// A parameter that is a constant, a live binding to a variable (`$name`), or unset. Read it with `*`, write it with
/// `=`.
///
/// Variables are of the types bool, int, float, `std::string`, any named enum, `Ref<Node>`, `Ref<Object>`, `Color`,
/// `Vec2`, `Vec3`, `Quaternion`, `Rect`, and `std::vector` of int, float, string, node or object.
template <class T>
class Var : public VarBase {
public:
    Var() = default;
    /// The default, for a graph that does not give the parameter: `Var<int> retry{5};`
    Var(T fallback) : value_(std::move(fallback)) {}
    /// A copy is bound to the same variable.
    Var(const Var&) = default;

    [[nodiscard]] const T& operator*() const {
        if (compute_) compute_(&value_);
        if constexpr (NamedEnum<T>) {
            if (variable_) value_ = ParseEnum<T>(Variable<std::string>()).value_or(T());
            return value_;
        } else {
            return variable_ ? Variable<T>() : value_;
        }
    }
    const T* operator->() const { return &**this; }

    /// Nobody sees what is written to an unbound output.
    Var& operator=(T value) {
        if constexpr (NamedEnum<T>) {
            if (variable_) Variable<std::string>() = NameOf(value);
            value_ = value;
        } else {
            (variable_ ? Variable<T>() : value_) = std::move(value);
        }
        return *this;
    }
    /// Writes the other's value; the binding stays.
    Var& operator=(const Var& other) { return *this = *other; }

    friend void ReadValue(const Data& data, Var& parameter, const ReadContext& context) {
        parameter.Read(data, context);
    }

private:
    template <class Stored>
    Stored& Variable() const {
        return *static_cast<Stored*>(variable_.get());
    }
    void Read(const Data& data, const ReadContext& context);

    mutable T value_{};
};

/// Reads a list whose items may each be a variable or a text with gaps.
template <class T>
std::function<void(void*)> ReadVarList(const Data& data, const ReadContext& context) {
    std::vector<Var<T>> items;
    ReadValue(data, items, context);
    return [items](void* value) {
        auto& list = *static_cast<std::vector<T>*>(value);
        std::vector<T> now;
        for (const Var<T>& item : items) now.push_back(*item);
        // Reading twice, as in `list->begin(), list->end()`, must not move the items.
        if (now != list) list = std::move(now);
    };
}

template <class T>
void Var<T>::Read(const Data& data, const ReadContext& context) {
    if (NamedEnum<T> ? BindEnum(data, context) : Bind(data, context, typeid(T))) return;
    if constexpr (std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, std::vector<Ref<Node>>> ||
                  std::is_same_v<T, std::vector<int>>) {
        compute_ = ReadVarList<typename T::value_type>(data, context);
    } else if constexpr (!std::is_same_v<T, Ref<Node>>) {
        ReadValue(data, value_, context);
    }
}

}  // namespace Vantrel
