// A step of a flow graph's state: what game code derives from to give the graphs a new verb.
//
//     class GetServerTime final : public FlowAction {
//         Var<std::string> serverTime;
//         FlowEvent onDone;
//         void Describe(Fields& f) override { f("serverTime", serverTime)("onDone", onDone); }
//         void OnEnter() override {
//             serverTime = Now();
//             Send(onDone);
//             Finish();
//         }
//     };
//     registry.Add<GetServerTime>("GetServerTime");
#pragma once

#include <memory>
#include <string>

#include "platform/base/fields.h"
#include "platform/base/registry.h"

namespace Vantrel {

class FlowGraph;
class Node;

/// An event parameter. Sending an unset one does nothing.
struct FlowEvent {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};
void ReadValue(const Data& data, FlowEvent& event, const ReadContext& context);

/// A parameter that is a constant, a live binding to a variable (`$name`), or unset.
template <class T>
class Var {
public:
    Var() = default;
    /// The default, for a graph that does not give the parameter.
    Var(T fallback) : value_(std::move(fallback)) {}

    [[nodiscard]] const T& operator*() const { return variable_ ? *variable_ : value_; }
    const T* operator->() const { return &**this; }
    /// Nobody sees what is written to an unbound output.
    Var& operator=(T value) {
        (variable_ ? *variable_ : value_) = std::move(value);
        return *this;
    }
    [[nodiscard]] bool IsSet() const { return set_; }

private:
    std::shared_ptr<T> variable_;
    T value_{};
    bool set_ = false;
};

class FlowAction : public Described {
public:
    using Family = FlowAction;

protected:
    virtual void OnEnter() {}
    /// Each frame until the action finishes.
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    /// Only marks the action: its hook goes on, and it may write variables and send events later.
    void Finish();
    void Send(const FlowEvent& event);
    /// The owner for listeners that must end when the state is left. Those owned by `this` last as long as the graph.
    [[nodiscard]] Owner WhileInState() const;
    [[nodiscard]] Ref<Node> GetNode() const;
};

}  // namespace Vantrel
