/*
 * Checks the two actions that work from a table: one picks a value by key, the other starts a
 * graph for each event it knows. The tests run them in a small flow, whose variables and events
 * show the outcome. A lookup finishes as soon as it is entered and is made again on every entry,
 * whereas a route goes on listening until its state is left.
 */
#include "platform/graph/flow_reader.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel {
namespace {

using TableActionsTest = EngineTest;

TEST_F(TableActionsTest, ALookupGivesTheRowOfItsKeyOrTheDefault) {
    // Puts angle brackets around a key, so a translated row can be told from one that is used as
    // written.
    FlowReadContext::SetTranslator([](const std::string& key) { return "<" + key + ">"; });
    constexpr const char* kMessages = R"yaml(
Lookup:
  value: $code
  into: $message
  table: { ERR_A: "@a", ERR_B: "@b", No Connection: "${code} (${n})" }
  else: "@other")yaml";
    const std::pair<const char*, const char*> cases[] = {
        {"ERR_A", "<a>"},     {"ERR_B", "<b>"}, {"No Connection", "No Connection (7)"},
        {"ERR_Z", "<other>"}, {"", "<other>"},
    };
    for (const auto& [code, message] : cases) {
        // The message starts as kept, so each case shows that it was really replaced, also for the
        // empty code. The third row has no @ and is filled in from the variables instead.
        TestFlow flow(kMessages,
                      fmt::format("code: {{ string: '{}' }}, message: {{ string: kept }}, n: {{ int: 7 }}", code));
        EXPECT_EQ(flow.Text("message"), message) << code;
        EXPECT_TRUE(flow.Finished());
    }

    // The keys are read as the value's type, the rows as the target's; entering again looks up afresh.
    TestFlow numbers("Lookup: { value: $n, into: $x, table: { 1: 0.5, 2: $y }, else: -1 }",
                     "n: int, x: float, y: float");
    // n starts at 0, which is no key of the table, so the default was taken on the first entry.
    EXPECT_EQ(numbers.Get<float>("x"), -1);
    // Changing the variables alone does nothing; the lookup sees them when the state is entered
    // again. The row for 2 is a variable too and gives its current value.
    numbers.Get<int>("n") = 2;
    numbers.Get<float>("y") = 3.5f;
    numbers.Leave();
    numbers.Enter();
    EXPECT_EQ(numbers.Get<float>("x"), 3.5f);
}

TEST_F(TableActionsTest, ALookupWithoutADefaultOrWithAValueOfTheWrongTypeIsRefused) {
    // The default can't be left out, a row has to fit the type of the target, and fields of other
    // actions are not accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"Lookup: { value: $code, into: $message, table: { A: a } }", "'else'"},
        {"Lookup: { value: $code, into: $n, table: { A: a }, else: 0 }", "'a' is not a whole number"},
        {"Lookup: { value: $code, into: $message, table: { A: a }, else: b, then: X }", "unknown field 'then'"},
    };
    for (const auto& [action, message] : cases) {
        try {
            TestFlow flow(action, "code: string, message: string, n: int");
            ADD_FAILURE() << action;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(TableActionsTest, ARouteRunsItsGraphOneAtATimeUntilItReturnsOrTheStateIsLeft) {
    TestFlow::Define("routed", R"(
variables: { seen: int }
states:
  Open: { on: { CLOSE: Done } }
  Done: { return: DONE }
)");
    TestFlow flow("Routes: { OPEN_A: routed, OPEN_B: routed }");
    // Finished at once, so a table of routes never holds back its state, but it still reacts to
    // events afterwards.
    EXPECT_TRUE(flow.Finished());
    // Counts the running graphs by name, since the flow under test is in the same list.
    const auto routed = [] {
        int count = 0;
        for (const Ref<FlowGraph>& graph : FlowGraph::All()) count += graph->Name() == "routed";
        return count;
    };
    flow.Send("OTHER");
    EXPECT_EQ(routed(), 0);
    flow.Send("OPEN_A");
    // Arrives while the first graph is running and is dropped, not kept for later: the count is 0
    // once that graph has closed.
    flow.Send("OPEN_B");
    EXPECT_EQ(routed(), 1);
    EXPECT_EQ(flow.State(), "Test");

    // An event goes to one graph: the host's table does not end the routed graph.
    for (const Ref<FlowGraph>& graph : FlowGraph::All()) {
        if (graph->Name() == "routed") graph->Send("CLOSE");
    }
    EXPECT_EQ(routed(), 0);
    flow.Send("OPEN_B");
    EXPECT_EQ(routed(), 1);

    // Leaving the state ends the routed graph and the listening with it, so the event after it
    // starts nothing.
    flow.Leave();
    EXPECT_EQ(routed(), 0);
    flow.Send("OPEN_A");
    EXPECT_EQ(routed(), 0);
}

}  // namespace
}  // namespace Vantrel
