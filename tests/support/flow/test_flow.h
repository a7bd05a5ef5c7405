// Runs a graph written inline, and records its events. For use in an `EngineTest`, with the actions registered.
//
//     TestFlow flow("CheckServerStatus: { isLive: $live, trueEvent: LIVE }", "live: bool");
//     EXPECT_EQ(flow.Events(), "LIVE");
//     EXPECT_TRUE(flow.Get<bool>("live"));
#pragma once

#include "platform/graph/flow_graph.h"

namespace Vantrel {

class TestFlow {
public:
    /// Starts a whole graph (a text with `states:`), or else one action or a list of actions.
    /// Those run in the state "Test", which goes to "Left" on `Leave` and is entered anew on `Enter`.
    /// `variables` adds declarations: "id: int, name: { string: Ann }".
    explicit TestFlow(std::string_view yaml, std::string_view variables = {}, const Ref<Node>& node = nullptr);
    ~TestFlow() { Stop(); }
    TestFlow(const TestFlow&) = delete;

    /// Puts a graph in the catalogue, for `Run` and for layouts.
    static void Define(const std::string& key, std::string_view yaml);

    /// The events since the last call, separated by blanks, without those sent through this class.
    [[nodiscard]] std::string Events();
    /// Empty once the graph has stopped.
    [[nodiscard]] std::string State() const { return graph_ ? graph_->StateName() : ""; }
    /// Whether the actions of the current state have all finished.
    [[nodiscard]] bool Finished() const;

    /// Throws when there is no variable of that name and type.
    template <class T>
    [[nodiscard]] T& Get(std::string_view name) const {
        return std::get<T>(Variable(name));
    }
    [[nodiscard]] std::string Text(std::string_view name) const { return ToText(Variable(name)); }

    void Send(std::string_view event);
    void Leave() { Send("LEAVE_TEST"); }
    void Enter() { Send("ENTER_TEST"); }
    void Stop();

private:
    [[nodiscard]] FlowValue& Variable(std::string_view name) const;

    Scope scope_;
    Ref<FlowGraph> graph_;
    FlowVariables variables_;
    std::string events_;
    bool sending_ = false;
};

}  // namespace Vantrel
