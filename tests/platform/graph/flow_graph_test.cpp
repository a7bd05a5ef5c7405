/*
 * Checks the rules by which a graph moves between states and starts, updates and ends its actions.
 * Probe is an action that writes each of its hooks into the shared trace, so the order of calls
 * can be compared as one string. It can also send events, fail, or leave callbacks behind for a
 * test to call later. Other tests cover graphs within graphs, who receives an event, the
 * component, and the errors for mistakes in a flow.
 */
#include "platform/graph/flow_graph.h"

#include "platform/base/loop.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel {
namespace {

// Shared by all probes and cleared by the fixture. The two callbacks below are those of the probe
// with a late event that was entered last.
std::string trace;
std::function<void()> lateCall, stateCall;

/// Writes "+name", "~name" and "-name" for its hooks.
class Probe final : public FlowAction {
    std::string name;
    bool finish = true, fail = false;
    FlowEvent send, also, onExit, late;
    Var<int> written;

    void Describe(Fields& f) override {
        f("name", name)("finish", finish)("fail", fail)("send", send)("also", also)("onExit", onExit);
        f("late", late)("written", written);
    }
    // The order is part of the tests. Finishing comes before sending, so an event competes with an
    // action that is already done, and the trace is written after sending, so it shows that a
    // transition waits until the hook has returned.
    void OnEnter() override {
        if (finish) Finish();
        Send(send);
        Send(also);
        trace += "+" + name;
        if (fail) throw std::runtime_error("probe failed");
        if (!late) return;
        const auto call = [this] {
            Send(late);
            written = *written + 1;
        };
        // The same call with two lifetimes: the first works as long as the action exists, the
        // second only until the state is left.
        lateCall = Guard(this, call);
        stateCall = Guard(WhileInState(), call);
    }
    void OnUpdate() override { trace += "~" + name; }
    void OnExit() override {
        trace += "-" + name;
        Send(onExit);
    }
};

class FlowGraphTest : public EngineTest {
protected:
    FlowGraphTest() {
        trace.clear();
        Registry::Current().Add<Probe>("Probe");
    }
};

TEST_F(FlowGraphTest, StatesSwitchByTheRules) {
    // In "+a-a+x" of the third case b is missing: the event takes effect after the hook of a and
    // before b is entered. In the second case a is done and b isn't, so only b is updated and next
    // has to wait. An event without a transition changes nothing and b follows as usual.
    const struct {
        const char *rule, *first, *trace;
    } cases[] = {
        {"instant states chain", "{ do: [Probe: a, Probe: b], next: X }", "+a+b-a-b+x"},
        {"only unfinished actions update", "{ do: [Probe: a, Probe: { name: b, finish: false }], next: X }", "+a+b~b"},
        {"an event waits for its hook", "{ do: [Probe: { name: a, send: E }, Probe: b], on: { E: X } }", "+a-a+x"},
        {"it beats FINISHED", "{ do: [Probe: { name: a, send: E }], on: { E: X }, next: Y }", "+a-a+x"},
        {"the first wins", "{ do: [Probe: { name: a, send: to X, also: to Y }] }", "+a-a+x"},
        {"no transition, no effect", "{ do: [Probe: { name: a, send: NONE }, Probe: b] }", "+a+b"},
        {"anywhere", "[Probe: { name: a, send: ANY }]", "+a-a+y"},
        {"its own beats anywhere", "{ do: [Probe: { name: a, send: ANY }], on: { ANY: X } }", "+a-a+x"},
        {"an exit cannot divert", "{ do: [Probe: { name: a, onExit: ANY }], next: X }", "+a-a+x"},
        {"return stops", "{ do: [Probe: a], return: DONE }", "+a-a"},
    };
    for (const auto& c : cases) {
        trace.clear();
        TestFlow flow(
            fmt::format("{{ anywhere: {{ ANY: Y }}, states: {{ A: {}, X: [Probe: x], Y: [Probe: y] }} }}", c.first));
        // States that don't wait have already run through by now; the step gives unfinished
        // actions their one update.
        Step();
        EXPECT_EQ(trace, c.trace) << c.rule;
    }
}

TEST_F(FlowGraphTest, CallbacksOutliveTheStateButNotTheGraph) {
    TestFlow flow("Probe: { name: a, late: LATE, written: $n }", "n: int");
    flow.Leave();
    // The state has been left, so this does nothing. The next call still sends its event and
    // raises n to 1.
    stateCall();
    lateCall();
    EXPECT_EQ(flow.Events(), "LATE");
    // Entering again replaces both callbacks with new ones. Stopping the graph then silences those
    // too, at once and after a further step, so n stays 1.
    flow.Enter();
    flow.Stop();
    EXPECT_EQ(trace, "+a-a+a-a");
    lateCall();
    Step();
    lateCall();
    EXPECT_EQ(flow.Get<int>("n"), 1);
}

TEST_F(FlowGraphTest, AnEventToAStateIsStaleOnceItsOwnStateIsLeft) {
    TestFlow flow(
        "states: { A: { do: [Probe: { late: to C }], on: { GO: B } }, B: [Wait: { seconds: 9, then: to C }], C: }");
    flow.Send("GO");
    // This probe belongs to A, which has been left, so its order to go to C no longer counts. The
    // wait in B has 9 s to go and can't be what leads there.
    lateCall();
    EXPECT_EQ(flow.State(), "B");
}

TEST_F(FlowGraphTest, EveryStateEnteredIsAnnouncedBeforeItsActions) {
    Scope listener;
    FlowGraph::StateEntered().Add(&listener, [](const FlowGraph& graph) { trace += "[" + graph.StateName() + "]"; });
    TestFlow flow("states: { A: { do: [Probe: a], next: B }, B: { do: [Probe: b], on: { GO: A } } }");
    Step();
    flow.Send("GO");
    // Each name in brackets comes right before the first hook of its state, also when a state is
    // entered for the second time and when two states follow each other without a pause.
    EXPECT_EQ(trace, "[A]+a-a[B]+b-b[A]+a-a[B]+b");
}

TEST_F(FlowGraphTest, ASubGraphTakesInputsAndReturnsOutputs) {
    TestFlow::Define("flows/double", R"(
variables: { n: int }
states:
  Work: { do: [Multiply: { n: 2 }, Probe: { name: s, late: to Done }] }
  Done: { return: DOUBLED }
)");
    // The inner graph doubles 21 and then waits in Work. Its return copies n into result and
    // reaches the outer graph as the event DOUBLED.
    TestFlow flow(R"(
variables: { result: int }
states:
  Ask: { do: [Run: { flow: double, in: { n: 21 }, out: { n: $result } }], on: { DOUBLED: Got, QUIT: Got } }
  Got: { on: { AGAIN: Ask } }
)");
    // A graph run by another is listed below it, indented. After a change of state the previous
    // one follows the current one, as in "Got < Ask".
    EXPECT_EQ(FlowGraph::Report(), "test: Ask\n  flows/double: Work\n");
    lateCall();
    EXPECT_EQ(flow.Get<int>("result"), 42);
    EXPECT_EQ(FlowGraph::Report(), "test: Got < Ask\n");

    // The second run is cut off from outside: QUIT leaves Ask while the inner graph is still
    // working, so its probe gets its exit and only the outer graph remains.
    flow.Send("AGAIN");
    flow.Send("QUIT");
    EXPECT_EQ(trace, "+s-s+s-s");
    EXPECT_EQ(FlowGraph::All().size(), 1);
}

TEST_F(FlowGraphTest, EventsReachTheHostTheNodeOrEveryGraph) {
    TestFlow::Define("inner", R"(
states:
  A: [Send: SELF, Send: { event: HOST, to: host }, Send: { event: NODE, to: node }, Send: { event: ALL, to: all }]
)");
    const Ref<Node> node = Node::Create("Shared");
    // The host comes last, because its inner graph sends everything as soon as it starts and the
    // others must already be there to hear it. SELF stays within the inner graph and shows up in
    // none of the three.
    TestFlow far("[]"), near("[]", "", node), host("Run: inner", "", node);
    EXPECT_EQ(host.Events(), "HOST NODE ALL");
    EXPECT_EQ(near.Events(), "NODE ALL");
    EXPECT_EQ(far.Events(), "ALL");
}

TEST_F(FlowGraphTest, TheComponentRunsItsGraphsWhileItsNodeIsActive) {
    TestFlow::Define("flows/one", "states: { A: [Probe: a] }");
    TestFlow::Define("Two", "states: { B: [Probe: b] }");
    const Ref<Node> node = Build("flow: [one, Two]");
    Step();
    node->SetActive(false);
    node->SetActive(true);
    node->Destroy();
    Step();
    // Graphs start and end in the order listed. Hiding the node ends them, showing it starts them
    // afresh, and destroying it ends them once more.
    EXPECT_EQ(trace, "+a+b-a-b+a+b-a-b");
}

TEST_F(FlowGraphTest, ALoopOrAnExceptionIsLoggedAndTheGameGoesOn) {
    ExpectError("loops without waiting");
    ExpectError("probe failed");
    // Neither state waits for anything, so the two would follow each other forever within one
    // frame; the graph gives up with an error in the log.
    TestFlow loop("states: { A: { next: B }, B: { next: A } }");
    // The probe throws without having finished, yet next is followed: a failed action counts as
    // done and can't hold up its state.
    TestFlow failing("states: { A: { do: [Probe: { fail: true, finish: false }], next: B }, B: }");
    EXPECT_EQ(failing.State(), "B");
}

TEST_F(FlowGraphTest, MistakesAreRefusedWithTheirPlaceAndName) {
    TestFlow::Define("inner", "{ variables: { n: int }, states: { A: } }");
    // Names, types and targets are all checked when the flow is read, before any action runs. The
    // fields of a called flow are compared with the variables on both sides.
    const std::pair<const char*, const char*> cases[] = {
        {"[Nothing]", "unknown action 'Nothing'"},
        {"[Wait: { second: 1 }]", "unknown field 'second'"},
        {"[Wait: $none]", "unknown variable 'none'"},
        {"[Wait: $text]", "'$text' is of type string"},
        {"[Log: 'a ${none}']", "unknown variable 'none'"},
        {"[Send: to Z]", "unknown state 'Z'"},
        {"{ on: { E: Z } }", "unknown state 'Z'"},
        {"{ goto: A }", "unknown field 'goto'"},
        {"[Run: none]", "unknown flow 'none'"},
        {"[Run: { flow: inner, out: { n: $text } }]", "'n' and '$text' are of different types"},
        {"[If: { value: $text, above: 1 }]", "'above' needs a number"},
        {"[LoadScene: Nowhere]", "unknown scene 'Nowhere'"},
    };
    for (const auto& [state, message] : cases) {
        try {
            // The state under test always begins on the second line, which is the place that each
            // message has to give.
            TestFlow flow(fmt::format("states:\n  A: {}", state), "text: string");
            ADD_FAILURE() << state;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(std::string("test:2: ") + message)) << error.what();
        }
    }
}

}  // namespace
}  // namespace Vantrel
