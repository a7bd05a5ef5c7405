// Multicast events whose listeners die with their owners.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/ref.h"

namespace Vantrel {

/// Names one registration, for `Signal::Remove`.
enum class ListenerId : unsigned { None };

/// What every `Signal` does whatever its arguments.
class SignalBase {
public:
    void Remove(ListenerId id);
    void RemoveAll(Owner owner);
    void Clear();
    [[nodiscard]] bool Empty() const;

protected:
    /// The bits of a pointer to a method, which tell one registration of an owner from another.
    struct MethodKey {
        MethodKey() = default;
        template <class Method>
        explicit MethodKey(Method method) {
            static_assert(sizeof method <= sizeof bits);
            std::memcpy(bits, &method, sizeof method);
        }
        bool operator==(const MethodKey&) const = default;
        std::size_t bits[2] = {};
    };
    /// Takes the raised arguments as an array of their addresses, so that the lists need no template.
    using Call = std::function<void(void* const*)>;

    ListenerId AddCall(Owner owner, MethodKey method, Call call);
    void RemoveCall(Owner owner, MethodKey method);
    void RaiseCalls(void* const* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<Listener>;
    void EraseIf(const std::function<bool(const Listener&)>& unwanted);

    /// Never changed in place: a raise keeps the list that it started with.
    std::shared_ptr<const Listeners> listeners_;
};

/// An event with any number of listeners, called in the order added.
///
/// Registrations are counted: adding a method twice runs it twice, and each `Remove` takes one away. A raise runs over
/// a snapshot and skips dead owners, so a listener may add, remove, or destroy the signal. A listener that throws is
/// logged, and the others still run. A listener may take all of the arguments or none.
template <class... Args>
class Signal : public SignalBase {
public:
    template <class F>
    requires(!std::is_member_function_pointer_v<F>) ListenerId Add(Owner owner, F listener) {
        return AddCall(owner, {}, Adapt(std::move(listener), std::index_sequence_for<Args...>()));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId Add(T* owner, Method method) {
        auto listener = [owner, method](auto&... args) -> decltype((void)(owner->*method)(args...)) {
            (owner->*method)(args...);
        };
        return AddCall(owner, MethodKey(method), Adapt(listener, std::index_sequence_for<Args...>()));
    }

    using SignalBase::Remove;
    template <class Method>
    void Remove(Owner owner, Method method) {
        RemoveCall(owner, MethodKey(method));
    }

    void Raise(Args... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        RaiseCalls(arguments);
    }

private:
    template <class F, std::size_t... I>
    static Call Adapt(F listener, std::index_sequence<I...>) {
        return [listener = std::move(listener)]([[maybe_unused]] void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<F&, Args&...>) {
                listener(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
            } else {
                listener();
            }
        };
    }
};

}  // namespace Vantrel
