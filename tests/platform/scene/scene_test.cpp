/*
 * Builds small node trees from layout text, drives them with whole frames or spans of time, and
 * checks when hooks run, how scenes are swapped, where nodes end up and how routines wait. Probe
 * components and the routines write to one global string, so a test that reads it clears it at the
 * point where its own record begins. The fixture comes from EngineTest and adds the probe
 * component to the registry, which lets a layout name it like any other. Routines are started on a
 * probe and advance as the loop steps, so their tests alternate running time with checks.
 */
#include <limits>

#include "platform/base/time.h"
#include "platform/content/layout.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

std::string trace;

/// Writes each hook, with its node's name, to the trace.
class Probe final : public Component {
    // Takes the first letter of the node's name alone, so a node needs a name, and nodes in one
    // tree need different initials to be told apart in the trace.
    void Note(std::string_view hook) const {
        trace += fmt::format("{}{}:{}", trace.empty() ? "" : " ", GetNode()->Name()[0], hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
};

// Registers the probe in the constructor, before a test body builds a layout that holds the key.
class Scene : public EngineTest {
protected:
    Scene() { Registry::Current().Add<Probe>("probe"); }
};

// Each row builds a layout, applies its acts in order and compares the whole trace, so a missing,
// extra or misplaced hook fails. The rows show that create and enable run within the build,
// children before parents, while start waits for the first step on which the component is active
// and runs once. Teardown goes parent first, and a second destroy adds nothing.
TEST_F(Scene, ComponentLife) {
    using Act = void (*)(const Ref<Node>&);
    const Act step = [](const Ref<Node>&) { Step(); };
    const Act activate = [](const Ref<Node>& node) { node->SetActive(true); };
    const Act deactivate = [](const Ref<Node>& node) { node->SetActive(false); };
    const Act destroy = [](const Ref<Node>& node) { node->Destroy(); };
    const Act destroySoon = [](const Ref<Node>& node) { node->DestroyAfter(kFrame * 2); };
    const Act enable = [](const Ref<Node>& node) { node->GetComponent<Probe>()->SetEnabled(true); };
    // The component still gets the next step's update before it goes: step, remove, step gives two
    // updates, then off and destroy.
    const Act remove = [](const Ref<Node>& node) { node->GetComponent<Probe>()->Destroy(); };
    const char* single = "{name: a, probe: }";
    const char* family = "{name: a, probe: , children: [{name: b, probe: }]}";
    const struct {
        const char* layout;
        std::vector<Act> acts;
        const char* expected;
    } cases[] = {
        {family, {step}, "b:create b:on a:create a:on b:start a:start b:update a:update"},
        {"{name: a, active: false, probe: }", {step, destroy, step}, ""},
        {"{name: a, active: false, probe: }", {activate}, "a:create a:on"},
        {"{name: a, probe: {enabled: false}}", {step, enable, step}, "a:create a:on a:start a:update"},
        {single, {deactivate, step, activate, step}, "a:create a:on a:off a:on a:start a:update"},
        {single, {step, deactivate, activate, step}, "a:create a:on a:start a:update a:off a:on a:update"},
        {single, {step, remove, step, step}, "a:create a:on a:start a:update a:update a:off a:destroy"},
        {single, {destroySoon, step, step, step}, "a:create a:on a:start a:update a:update a:off a:destroy"},
        {family, {destroy, destroy, step}, "b:create b:on a:create a:on a:off a:destroy b:off b:destroy"},
    };
    for (const auto& [layout, acts, expected] : cases) {
        trace.clear();
        const Ref<Node> node = Build(layout);
        for (const Act act : acts) act(node);
        EXPECT_EQ(trace, expected) << layout;
        // Clearing comes after the comparison, so hooks it may set off don't count against this
        // row; the next row empties the trace before it builds.
        World::Current().Clear();
    }
}

// A single load is only asked for here: the old node is still found right after the call and is
// gone after the next step. The kept node has to be marked before that step.
TEST_F(Scene, ASingleLoadReplacesAllButKeptNodesAtTheEndOfTheFrame) {
    const Template first(Data::Parse("children: [{name: old}, {name: kept}]", "first"));
    const Template second(Data::Parse("children: [{name: new, children: [{name: leaf}]}]", "second"));
    World& world = World::Current();
    world.LoadScene("First", first.Root(), SceneMode::Single);
    Step();
    world.Find("kept")->KeepAcrossScenes();
    world.LoadScene("Second", second.Root(), SceneMode::Single);
    EXPECT_TRUE(world.Find("old"));
    Step();
    EXPECT_FALSE(world.Find("old"));
    EXPECT_TRUE(world.Find("kept") && world.Find("new/leaf"));

    // Loaded on top, the first scene brings its node back beside the second one's leaf, and the
    // active scene stays the second.
    world.LoadScene("First", first.Root(), SceneMode::Additive);
    Step();
    EXPECT_TRUE(world.Find("old") && world.Find("leaf"));
    EXPECT_EQ(world.ActiveScene(), "Second");
}

// Without keeping the world place, the local (10, 20) is read in the parent's space: doubled to
// (20, 40), turned by 90 degrees to (-40, 20), then moved by 100 to (60, 20).
TEST_F(Scene, ReparentingKeepsTheWorldPlaceOnlyWhenAsked) {
    const Ref<Node> parent = Build("{pos: [100, 0], scale: 2, rotation: 90}");
    const Ref<Node> kept = Build("pos: [10, 20]"), moved = Build("pos: [10, 20]");
    kept->SetParent(parent);
    moved->SetParent(parent, KeepWorld::No);
    EXPECT_NEAR((kept->Position() - Vec3{10, 20, 0}).Length(), 0, 1e-3);
    EXPECT_NEAR(kept->WorldScale().x, 1, 1e-5);
    EXPECT_NEAR((moved->Position() - Vec3{60, 20, 0}).Length(), 0, 1e-3);
    // The angles must come back as given, in the range up to 360, and not as another set that
    // describes the same turn.
    EXPECT_NEAR((Quaternion::Euler({20, 200, 310}).ToEuler() - Vec3{20, 200, 310}).Length(), 0, 1e-2);
}

TEST_F(Scene, RectanglesFollowTheirParent) {
    const Ref<Node> root = Build(R"(
size: [400, 200]
children:
  - { name: bar, anchor: fill_top, size: [0, 50], margin: [10, 0, 30, 0] }
  - { name: corner, anchor: bottom_right, size: 20, pos: [-5, 5] })");
    // The corners are read without a step in between, so they must follow the new size at once. At
    // 600 by 300 the root spans -300 to 300 and -150 to 150; the bar's side margins of 10 and 30
    // leave -290 to 270, and its height of 50 leaves 100 to 150.
    root->SetSize({600, 300});
    EXPECT_EQ(root->Find("bar")->WorldCorners()[0], (Vec3{-290, 100, 0}));
    EXPECT_EQ(root->Find("bar")->WorldCorners()[2], (Vec3{270, 150, 0}));
    EXPECT_EQ(root->Find("corner")->WorldCorners()[0], (Vec3{275, -145, 0}));
}

Routine Inner(bool fail) {
    co_await Seconds(1);
    if (fail) throw std::runtime_error("inner failed");
    trace += "inner ";
}

// An error thrown by the inner routine comes out of the first wait, so a failing run writes
// neither word.
Routine Outer(bool fail) {
    co_await Inner(fail);
    co_await Until([] { return Time::Now() > 2; });
    trace += "outer";
}

// Three routines start, and just one may write. Disabling the component doesn't stop its routine,
// deactivating the node does, and the failing one ends with the announced error.
TEST_F(Scene, RoutinesNestAndEndWithAnErrorOrTheirNode) {
    ExpectError("inner failed");
    const Ref<Probe> running = Build("{name: a, probe: }")->GetComponent<Probe>();
    const Ref<Probe> hidden = Build("{name: b, probe: }")->GetComponent<Probe>();
    running->SetEnabled(false);
    const RoutineHandle whole = running->StartRoutine(Outer(false));
    running->StartRoutine(Outer(true));
    hidden->StartRoutine(Outer(false));
    hidden->GetNode()->SetActive(false);
    // Drops the hooks written while building, disabling and deactivating, so that what follows
    // holds the routines' words alone.
    trace.clear();

    RunFor(1.5);
    EXPECT_EQ(trace, "inner ");
    RunFor(1);
    EXPECT_EQ(trace, "inner outer");
    EXPECT_FALSE(whole.Running());
}

// Holds the flag by reference, so the caller's variable must live until the routine ends.
Routine Pause(bool& go) {
    co_await RealSeconds(0.5);
    co_await Seconds(0.5);
    co_await Until([&go] { return go; });
}

TEST_F(Scene, ARoutineAsksForAFrameByTheEndOfItsWaitOrForEveryFrameWhenItWaitsOnSomethingElse) {
    const Ref<Probe> probe = Build("{name: a, probe: }")->GetComponent<Probe>();
    bool go = false;
    const RoutineHandle pause = probe->StartRoutine(Pause(go));
    Step();
    EXPECT_NEAR(Loop::FrameWantedWithin(), 0.5 - kFrame, 1e-6);
    RunFor(0.5);
    Time::SetScale(0.5);
    Step();
    // Almost half a scaled second is left, and at half speed that takes nearly a whole real one.
    EXPECT_GT(Loop::FrameWantedWithin(), 0.5);
    Time::SetScale(1);
    RunFor(0.5);
    // A condition can't tell when it will hold, so the routine asks for a frame at once; when it
    // has ended, nothing asks and the wait is infinite.
    EXPECT_EQ(Loop::FrameWantedWithin(), 0);
    go = true;
    Step();
    EXPECT_FALSE(pause.Running());
    EXPECT_EQ(Loop::FrameWantedWithin(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace Vantrel
