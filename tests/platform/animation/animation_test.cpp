/*
 * Runs animated nodes and particle emitters frame by frame and checks what the nodes then show.
 * The fixture registers the classes that layouts name, and Animate builds one node from a text of
 * states and steps once, so a test starts with the animator already in its first state. From there
 * tests set parameters or triggers, let time pass and read positions, scales, counters and the
 * frames the loop asks for. The expected values follow from the keys and lengths written in the
 * states.
 */
#include <limits>

#include "platform/animation/animator.h"
#include "platform/animation/particle_emitter.h"
#include "platform/animation/register.h"
#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAnimation}) add(Registry::Current());
    }

    // Wraps the states in a layout with a resting y of 5 and a child named [Glow], which state
    // keys can address by name. A mistake in the states surfaces here as a ContentError, before
    // node is replaced.
    void Animate(const std::string& states) {
        node = Build("{ pos: [0, 5], children: [{ name: '[Glow]' }], animator: { states: {" + states + "} } }");
        animator = node->GetComponent<Animator>();
        Step();
    }

    Ref<Node> node;
    Ref<Animator> animator;
};

TEST_F(AnimationTest, ATriggerPlaysAStateWithItsEventsAndReturns) {
    Animate(R"(Idle: {},
        Pop: { on: Animate, next: Idle, scale: { 0: 1, 1 OutQuad: 3 }, "[Glow].active": { 0: false, 0.75: true },
               events: { 0: { sound: Pop }, 1: { method: Increment, argument: PlayCount } } })");
    // Halfway through Pop, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so the scale is 1 + 2 * 0.75 = 2.5.
    // The child's key at 0.75 has not come yet, so it is still hidden.
    int cues = 0;
    Animator::SoundCued().Add(&scope, [&] { ++cues; });
    animator->SetTrigger("Animate");
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_FALSE(node->Child(0)->ActiveSelf());
    // Runs well past the end of Pop, so the event on its very last moment must fire too, and just
    // once.
    RunFor(2);
    EXPECT_TRUE(node->Child(0)->ActiveSelf());
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("PlayCount"), 1);
    EXPECT_EQ(cues, 1);
}

TEST_F(AnimationTest, ALoopRunsWhileItsFlagHoldsAndLeavesNoTrace) {
    Animate(R"(Idle: {}, Nudge: { next: Idle, length: 0.1 },
        Bob: { when: bob, loop: true, speed: speed, dy: { 0: 0, 1: 10 }, alpha: { 0: 0, 1: 1 },
               events: { 0.5: { method: Increment, argument: Rounds } } })");
    // At speed 2 a round takes half a second, so 1.35 s are 2.7 rounds: dy is 7 on top of the
    // resting 5, and the event at 0.5 has passed three times. The tolerance of 0.4 is what dy
    // covers in 0.02 s.
    animator->SetBool("bob", true);
    animator->SetFloat("speed", 2);
    RunFor(1.35);
    EXPECT_NEAR(node->AnchoredPosition().y, 12, 0.4);
    EXPECT_EQ(animator->GetInteger("Rounds"), 3);
    animator->SetTrigger("Nudge");
    RunFor(0.3);
    EXPECT_EQ(animator->CurrentState(), "Bob");
    // Once the flag drops, a single frame must bring back the resting y and full alpha, although
    // the loop was in the middle of a round.
    animator->SetBool("bob", false);
    Step();
    EXPECT_NEAR(node->AnchoredPosition().y, 5, 1e-3);
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(AnimationTest, LoopsShowTheirPosesInTheSameFramesAtMostEveryOtherAndOnlyOnceTheyShow) {
    // Doubled braces are fmt's escape for single ones; only the last pair takes the keys of dx.
    const auto loop = [](std::string_view dx) {
        return Build(
            fmt::format("{{ size: 100, animator: {{ states: {{ Go: {{ loop: true, length: 1, dx: {} }} }} }} }}", dx));
    };
    const Ref<Node> sweep = loop("{ 0: 0, 1: 300 }"), still = loop("{ 0: 4, 1: 4 }");
    // This step sets the first two loops a frame ahead of the two built after it, so shared frames
    // can't come from a shared start.
    Step();
    const Ref<Node> late = loop("{ 0: 0, 1: 300 }"), slow = loop("{ 0: 0, 1: 6 }");
    const float pixelsPerUnit = (Camera::Main().WorldToScreen({1, 0, 0}) - Camera::Main().WorldToScreen({})).Length();
    // For each node, the last x seen and the frames in which x changed. std::exchange hands back
    // the old x while it stores the new one.
    std::map<const Node*, std::pair<float, std::vector<int>>> moves;
    for (const Ref<Node>& node : {sweep, still, late, slow}) moves[&*node].first = node->AnchoredPosition().x;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (auto& [node, seen] : moves) {
            if (node->AnchoredPosition().x != std::exchange(seen.first, node->AnchoredPosition().x))
                seen.second.push_back(frame);
        }
    }
    const std::vector<int>& swept = moves[&*sweep].second;
    // At 300 units a second x would differ in every frame, so 30 changes in 60 frames come from
    // the limit of every other frame.
    EXPECT_EQ(swept.size(), 30u);
    for (size_t i = 1; i < swept.size(); ++i) EXPECT_GE(swept[i] - swept[i - 1], 2);
    // One that started a frame later shows in the same frames; one that holds still shows nothing.
    EXPECT_EQ(moves[&*late].second, swept);
    EXPECT_TRUE(moves[&*still].second.empty());
    // Six units a second are so many half pixels, each a pose.
    const std::vector<int>& crept = moves[&*slow].second;
    EXPECT_NEAR(static_cast<float>(crept.size()), 6 * pixelsPerUnit / 0.5f, 2);
    // A slow loop skips some of the shared frames but must not add any of its own.
    for (const int frame : crept) EXPECT_TRUE(std::ranges::find(swept, frame) != swept.end()) << frame;
}

TEST_F(AnimationTest, APlayingStateAsksForEveryFrameWhereALoopCountsItsPosesAsIdleMotion) {
    Animate(R"(Idle: {}, Pop: { on: Pop, next: Idle, scale: { 0: 1, 0.5: 2 } },
        Sweep: { when: sweep, loop: true, length: 1, dx: { 0: 0, 1: 300 } })");
    RunFor(0.1);
    // Infinity means that nothing needs another frame, and 0 that the very next one is wanted. An
    // idle state gives the first, a playing one the second.
    EXPECT_EQ(Loop::FrameWantedWithin(), std::numeric_limits<double>::infinity());
    animator->SetTrigger("Pop");
    Step();
    EXPECT_EQ(Loop::FrameWantedWithin(), 0);
    RunFor(0.6);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Loop::FrameWantedWithin(), std::numeric_limits<double>::infinity());

    // Every change that the loop makes is counted as a pose, and it asks for no frame.
    animator->SetBool("sweep", true);
    Step();
    // Taken after the step that enters Sweep, so that only the running loop is counted. Equal
    // growth of both counters shows that no change was counted as anything but a pose.
    const uint64_t changes = Node::ChangeCount(), poses = Node::PoseChangeCount();
    RunFor(0.5);
    EXPECT_GT(Node::PoseChangeCount(), poses);
    EXPECT_EQ(Node::ChangeCount() - changes, Node::PoseChangeCount() - poses);
    EXPECT_EQ(Loop::FrameWantedWithin(), std::numeric_limits<double>::infinity());
}

TEST_F(AnimationTest, ConditionsChooseAmongStatesAndDisablingStartsOver) {
    Animate("Idle: {}, High: { on: Go, when: Level > 1, length: 2 }, Low: { on: Go, length: 1 }");
    // With Level 1 the condition of High fails and Low is taken. With Level 2 both states answer
    // Go, and High, written first, wins.
    for (const auto& [level, state] : {std::pair(1, "Low"), std::pair(2, "High")}) {
        animator->SetInteger("Level", level);
        animator->SetTrigger("Go");
        Step();
        EXPECT_EQ(animator->CurrentState(), state);
    }
    // The order matters: the round that keeps the state leaves High playing, so the second round
    // has something to lose when it starts over at Idle.
    for (const bool keep : {true, false}) {
        animator->keepStateOnDisable = keep;
        node->SetActive(false);
        node->SetActive(true);
        Step();
        EXPECT_EQ(animator->CurrentState(), keep ? "High" : "Idle");
    }
}

TEST_F(AnimationTest, AStateMayHideItsOwnNode) {
    Animate("Flash: { active: { 0: true, 0.2: false }, scale: { 0: 1, 0.4: 2 } }");
    // Flash hides the node at 0.2 s while its scale still has keys up to 0.4 s. The second pass
    // repeats the same times, which holds only if showing the node again starts the state from its
    // beginning.
    for (int pass = 0; pass < 2; ++pass) {
        RunFor(0.1);
        EXPECT_TRUE(node->ActiveSelf());
        RunFor(0.2);
        EXPECT_FALSE(node->ActiveSelf());
        node->SetActive(true);
    }
}

TEST_F(AnimationTest, MistakesAreRefused) {
    // In turn: an unknown property, a next state that doesn't exist, keys out of order, an unknown
    // easing and an unknown comparison.
    for (const char* states : {"A: { wobble: 1 }", "A: { next: B }", "A: { x: { 1: 0, 0: 1 } }",
                               "A: { x: { 1 Wild: 0 } }", "A: { when: a ~ 1 }"}) {
        EXPECT_THROW(Animate(states), ContentError) << states;
    }
}

TEST_F(AnimationTest, ParticlesAreDrawnOnceInTheWorldAndOnACanvasUntilTheyDie) {
    const std::string emitter = "particles: { burst: 7, rate: 20, duration: 0.52, life: 1 }";
    Build(emitter);
    Build("{ canvas: {}, children: [{" + emitter + "}] }");
    const auto drawn = [] {
        DrawList list;
        list.Reset();
        Drawable::DrawAll(list);
        list.Sort();
        return list.Items().size();
    };
    // Each emitter has released its burst of 7 and 20 * 0.52 = 10.4, so 10 more, which makes 17.
    // At 0.7 s none has reached its life of 1 s. The last is born by 0.52 s and gone by 1.52 s,
    // before the second count at 1.7 s.
    RunFor(0.7);
    EXPECT_EQ(drawn(), 2u * 17);
    RunFor(1);
    EXPECT_EQ(drawn(), 0u);
}

}  // namespace
}  // namespace Vantrel
