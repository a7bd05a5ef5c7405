/*
 * Runs the visual effects on small node trees built from text and compares positions, scales,
 * labels and sounds as time advances. The fixture registers the components and listens for posted
 * sounds, collecting their names in order, so a test can check both which sounds played and how
 * often. Nodes are built first, then an effect is started, and the checks follow once enough time
 * has run.
 */
#include "platform/render/register.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel {
namespace {

using SoundDesigner::SoundManager;

class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterEffects}) add(Registry::Current());
        Node::Create("Sound")->AddComponent<SoundManager>();
        // Each name is followed by a space, so the expected strings end in one as well. The
        // subscription is bound to the test's scope.
        SoundManager::SoundEventPosted().Add(&scope, [this](const std::string& name) { sounds += name + " "; });
    }

    // Four children in a fixed order, so particles begin at index 4. Coin is inactive because it
    // serves as the pattern for particles.
    static Ref<Node> BuildCounter() {
        return Build(R"(
            canvas: {}
            children:
              - { name: Icon, pos: [400, 300] }
              - { name: Count, text: "1" }
              - { name: Coin, active: false, image: {} }
              - { name: Chips, FlyingRewardMagnet: { ParticleTemplate: Coin, DestinationObject: Icon, Label: Count } })");
    }

    std::string sounds;
};

TEST_F(EffectsTest, ARewardFliesToItsCounterWhichChangesOnce) {
    const auto screen = BuildCounter();
    const auto magnet = FlyingRewardMagnet::GetMagnet("Chips");
    const auto icon = screen->Find("Icon");
    Step();
    // The new text is only prepared here; it must wait for the particles, as the check for "1"
    // after the icon has grown shows.
    magnet->Label_SetTextChange("2", 0.1f);
    magnet->SpawnEffectFlyToSelf({}, 5, 0.1f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return icon->LocalScale().x > 1; }));
    EXPECT_EQ(magnet->Label_GetText(), "1");
    RunFor(1);
    EXPECT_EQ(magnet->Label_GetText(), "2");
    EXPECT_EQ(sounds, "BurstBonus ZibIncrease ");
    // Five particles stay on as children after landing, indexes 4 to 8, with the last one inactive
    // at the icon.
    ASSERT_EQ(screen->ChildCount(), 4 + 5);
    EXPECT_FALSE(screen->Child(8)->ActiveSelf());
    EXPECT_LT((screen->Child(8)->Position() - icon->Position()).Length(), 2);
}

TEST_F(EffectsTest, ADestroyedMagnetIsAbsentAndTakesItsParticlesAlong) {
    const auto screen = BuildCounter();
    FlyingRewardMagnet::Spawn("Chips", {.particleCount = 5, .newText = "2", .durationOfSpawning = 0.4f});
    // Falls halfway through the 0.4 seconds of spawning, so some particles would be left behind if
    // the magnet did not remove them. Three children remain: four less the magnet.
    screen->Find("Chips")->DestroyAfter(0.2);
    RunFor(2);
    EXPECT_FALSE(FlyingRewardMagnet::GetMagnet("Chips"));
    // Must cope with there being no magnet left.
    FlyingRewardMagnet::ResetAllMagnets();
    EXPECT_EQ(screen->ChildCount(), 3);
    EXPECT_EQ(sounds, "BurstBonus ");
}

TEST_F(EffectsTest, APopThenANumberThatRollsUp) {
    const auto label = Build("text: old");
    const ProceduralAnimation animation(label);
    animation.PopScale(1, 1.3f, 0.8f);
    animation.RollText(0, 1234567, 1, "+");
    // Advances the sequence by hand to the top of the pop, where the old text is gone and the
    // number has not started yet.
    animation.Sequence.Step(0.2f);
    EXPECT_FLOAT_EQ(label->LocalScale().x, 1.3f);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "");
    RunFor(1.3);
    EXPECT_EQ(label->LocalScale().x, 1);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "+1,234,567");

    // Without a node the calls must do nothing, and the short run gives anything they started time
    // to show itself.
    const ProceduralAnimation ofNothing(nullptr);
    ofNothing.ScaleFadeStampInText(2, 1);
    ofNothing.FlyIn({1}, 1);
    ofNothing.ChangeText("a");
    RunFor(0.1);
}

TEST_F(EffectsTest, SmallComponents) {
    const auto root = Build(R"(
        children:
          - { name: Left, size: [20, 20], pos: [-10, 0], ContinuousRotation: 180 }
          - { name: Right, size: [20, 20], pos: [110, 0], ButtonClickAnimation: 0.9 }
          - { name: Gap, pivot: [0, 0.5], StretchToFillGap: { LeftObject: Left, RightObject: Right } }
          - { name: Sky, pos: [0, 0, 930], sprite: { size: [1024, 768] }, FullScreenResizerForSprites: {} })");
    Step(3);
    EXPECT_NEAR(root->Find("Left")->EulerAngles().z, 180, 0.01);
    // The expected gap runs from -10 + 20 = 10 to 110 - 20 = 90, which leaves a width of 80. The
    // pivot at the left edge makes the position its start.
    EXPECT_NEAR(root->Find("Gap")->Position().x, 10, 0.01);
    EXPECT_NEAR(root->Find("Gap")->Size().x, 80, 0.01);
    EXPECT_NEAR(root->Find("Sky")->LocalScale().x, 2 * 4 / 3., 0.01);

    const auto button = root->Find("Right");
    // The event is handed straight to the trigger, so no pointer position or hit test is involved.
    button->GetComponent<EventTrigger>()->OnPointer({PointerEventType::PointerDown});
    EXPECT_EQ(button->LocalScale().x, 0.9f);
    button->GetComponent<EventTrigger>()->OnPointer({PointerEventType::PointerUp});
    EXPECT_EQ(button->LocalScale().x, 1);
}

}  // namespace
}  // namespace Vantrel
