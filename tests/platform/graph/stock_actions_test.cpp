/*
 * Runs small flow graphs written as text and checks what they leave in their variables, which
 * events they send and which state they stop in. A test hands TestFlow a graph or a bare list of
 * actions, moves the clock with Step or RunFor where time matters, and reads the results back.
 * Flows also meet through globals, the current world and the variables of a host, so some tests
 * change a thing in one place and read it in another.
 */
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/graph/helpers.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel {
namespace {

using StockActionsTest = EngineTest;

TEST_F(StockActionsTest, ValuesAndBranches) {
    // Only the finished key is known here, so `${n}` has to be filled in before the key is looked
    // up; anything else would read "?".
    FlowReadContext::SetTranslator([](const std::string& key) { return key == "won.1234" ? "Won {0:N0} {1}" : "?"; });
    const struct {
        const char *actions, *text, *events;
    } cases[] = {
        {"Set: { s: 'n=${n:N0}!' }", "n=1,234!", ""},
        {"Set: { s: { text: '@won.${n}', with: [$n, chips] } }", "Won 1,234 chips", ""},
        {"[Add: { n: 6 }, Divide: { n: 100 }, Subtract: { n: $n }, Set: { s: '${n}' }]", "0", ""},
        {"[Multiply: { n: 2000000000 }, Set: { s: '${n}' }]", "2147483647", ""},
        {"[Set: { list: [a, '${n}'] }, Append: { list: c }, Count: { of: $list, into: $n }, Set: { s: '${n}: ${list}' "
         "}]",
         "3: a, 1234, c", ""},
        {"[If: { value: $s, then: T, else: F }, If: { value: $n, then: T, else: F }]", "", "F T"},
        {"[If: { value: $n, above: 1, below: 1234, else: F }, If: { value: $n, atMost: 1234, then: T }]", "", "F T"},
        {"[Switch: { value: $n, cases: { 1: A, 1234: B } }, Switch: { value: $s, cases: { x: A }, else: C }]", "",
         "B C"},
        {"[GetPreference: { key: k, missing: NONE }, SetPreference: { key: k, string: v },"
         " GetPreference: { key: k, into: $s, found: GOT }]",
         "v", "NONE GOT"},
    };
    // A fresh flow for each case starts n at 1234 again. In the arithmetic case it goes 1234,
    // 1240, 12, 0, and the product of the next case stops at the largest int.
    for (const auto& c : cases) {
        TestFlow flow(c.actions, "s: string, n: { int: 1234 }, list: strings");
        EXPECT_EQ(flow.Text("s"), c.text) << c.actions;
        EXPECT_EQ(flow.Events(), c.events) << c.actions;
        EXPECT_TRUE(flow.Finished()) << c.actions;
    }
}

TEST_F(StockActionsTest, ForEachWalksAnArrayIntoAGlobal) {
    // Declares the same global and never writes it, so the 1 + 2 + 4 read through it must have
    // come from the other flow.
    TestFlow other("{ globals: { sum: int }, states: { A: } }");
    TestFlow flow(R"(
variables: { all: { ints: [1, 2, 4] }, one: int }
globals: { sum: int }
states:
  Next: { do: [ForEach: { in: $all, item: $one, done: to End }, Add: { sum: $one }], next: Next }
  End:
)");
    EXPECT_EQ(other.Get<int>("sum"), 7);
}

TEST_F(StockActionsTest, WaitKeepsItsClockAndEndsWithItsState) {
    TestFlow flow("[Wait: { seconds: 1, then: GAME }, Wait: { seconds: 1, realTime: true, then: REAL }]");
    Time::SetScale(0.5f);
    // At half speed this is 0.75 seconds of game time, short of the first wait, but 1.5 of real
    // time, past the second.
    RunFor(1.5);
    EXPECT_EQ(flow.Events(), "REAL");
    flow.Leave();
    // Game time would now stand at 1.5 seconds, so GAME would come if the wait had outlived its
    // state.
    RunFor(1.5);
    EXPECT_EQ(flow.Events(), "");
}

TEST_F(StockActionsTest, AGraphLoadsASceneAndFindsItsNodes) {
    const Data scene = Data::Parse("children: [{ name: Hall, children: [{ children: [{ name: Lamp }] }] }]", "scene");
    Catalog::Add({"Hall Scene", {}, [=] { return std::make_unique<Template>(scene); }});
    TestFlow flow(R"(
states:
  Load: { do: [KeepAcrossScenes, LoadScene: Hall Scene], next: Dark }
  Dark: [Activate: { node: Hall/Lamp, active: false, untilExit: true }]
)");
    Step(2);
    EXPECT_EQ(flow.State(), "Dark");
    EXPECT_FALSE(World::Current().Find("Lamp"));
    flow.Stop();
    EXPECT_TRUE(World::Current().Find("Lamp"));
}

TEST_F(StockActionsTest, HostVariablesAreFoundByNameAndType) {
    TestFlow::Define("inner", R"(
variables: { seen: int }
states:
  A:
    - GetHostFsmInt: { variableName: n, result: $seen, everyFrame: true }
    - SetHostFsmInt: { variableName: copy, setValue: $seen, everyFrame: true }
    - SetHostFsmInt: { variableName: text, setValue: 5 }
    - SetHostFsmEnum: { variableName: mode, setValue: Fast }
    - SetHostFsmString: { variableName: text }
)");
    TestFlow host("Run: inner", "n: { int: 3 }, copy: int, text: { string: kept }, mode: enum");
    EXPECT_EQ(host.Text("copy") + host.Text("text") + host.Text("mode"), "3keptFast");
    EXPECT_EQ(Logged("Could not find variable: text"), 1);
    // One step must carry the new value through both repeating actions, from n to seen and on to
    // copy.
    host.Get<int>("n") = 8;
    Step();
    EXPECT_EQ(host.Get<int>("copy"), 8);

    TestFlow alone("GetHostFsmInt: { variableName: n, result: $n }", "n: { int: 1 }");
    EXPECT_TRUE(alone.Finished());
    EXPECT_EQ(Logged("Could not find variable"), 1);
}

TEST_F(StockActionsTest, TickTextIsTheLocalReadingAndKeepsTheInstant) {
    using namespace FlowActions::Helpers;
    TimeZone::SetFixed(TimeSpan::FromHours(7));
    const DateTime date = DateTime(2024, 5, 1, 20).AddMilliseconds(5);
    // 20:00 reads as 03:00 of the next day, seven hours ahead.
    EXPECT_EQ(DateTimeToLong(date), date.AddHours(7).Ticks());
    EXPECT_EQ(StringToDateTime(" +" + DateTimeToString(date)), date);
    EXPECT_EQ(DateTimeToString(StringToDateTime("abc")), "0");
    ExpectError("out of range");
    EXPECT_EQ(StringToDateTime("-1"), DateTime());
}

}  // namespace
}  // namespace Vantrel
