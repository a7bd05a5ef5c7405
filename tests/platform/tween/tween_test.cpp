/*
 * Runs tweens and sequences on one node and compares its position, scale and turn with values
 * worked out by hand. Time moves in two ways: the loop runs frames for all live tweens, or a
 * handle is stepped by an exact number of seconds, which allows exact comparisons. Callbacks
 * append single letters to a shared string, so one comparison covers which of them ran, how often
 * and in what order.
 */
#include "platform/base/time.h"
#include "platform/tween/tweens.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

// The base is built before the members, so the engine is up when the node is created. Slides are
// linear, which makes an expected x a plain fraction of the way.
class TweenTest : public EngineTest {
protected:
    Tween Slide(float to, float seconds) { return Tweens::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    // The callback holds the fixture itself and appends to its notes, so it may run only while the
    // fixture lives.
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("Node");
    std::string notes;
};

TEST_F(TweenTest, EasesAreTheStandardCurves) {
    for (const Ease ease : EnumValues<Ease>()) {
        // The margin is wide because some curves are steep at an end: InCirc at 0.9999 is still
        // about 0.014 short of 1.
        EXPECT_NEAR(Eased(ease, 0.0001f), 0, 0.02) << NameOf(ease);
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02) << NameOf(ease);
    }
    // Values from the formulas at 0.25: OutQuad is 1 - 0.75 * 0.75 = 0.4375, and InOutQuart is 8 *
    // 0.25^4 = 0.03125.
    const std::pair<Ease, float> atAQuarter[] = {{Ease::OutQuad, 0.4375f},     {Ease::InOutQuart, 0.03125f},
                                                 {Ease::OutBack, 0.81741f},    {Ease::OutBounce, 0.47266f},
                                                 {Ease::OutElastic, 0.91161f}, {Ease::InCirc, 0.03175f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4) << NameOf(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Slide(100, 1).SetDelay(0.5f).OnStart(&scope, Note('s')).OnComplete(&scope, Note('c'));
    RunFor(0.25);
    // Moved during the delay, the node starts from 50. One second in, the slide is half done, at
    // 75, and y keeps its 7 because the tween writes x alone.
    node->SetLocalPosition({50, 7});
    RunFor(0.75);
    EXPECT_NEAR(X(), 75, 1);
    RunFor(0.5);
    EXPECT_EQ(node->LocalPosition(), (Vec3{100, 7}));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween);
}

// Relative, the slide goes from 10 to 20. A step of 1.25 lands a quarter into the second loop:
// 12.5 when it restarts, 17.5 on the way back, and 22.5 when it goes on from 20 to 30.
TEST_F(TweenTest, LoopsRelativeAndFrom) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 12.5f, 20}, {LoopType::Yoyo, 17.5f, 10}, {LoopType::Incremental, 22.5f, 30}};
    for (const auto& [type, midway, end] : cases) {
        node->SetLocalPosition({10});
        const Tween tween = Slide(10, 1).SetRelative().SetLoops(2, type);
        tween.Step(1.25f);
        EXPECT_FLOAT_EQ(X(), midway);
        tween.Complete();
        EXPECT_FLOAT_EQ(X(), end);
    }
    // The x left by the last row is 30. From puts the node at -5 at once and makes that 30 the
    // end.
    Slide(-5, 1).From();
    EXPECT_EQ(X(), -5);
    RunFor(1.1);
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, OnlyRealTimeIgnoresTheTimeScale) {
    Time::SetScale(0);
    Slide(1, 0.1f);
    Tweens::Scale(node, 2, 0.1f).SetRealTime();
    RunFor(0.2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node->LocalScale().x, 2);
}

// The node goes at 0.5, before the plain slide and the sequence tied to it can end, so neither
// writes. The other sequence belongs to the scope, outlives its inner slide's target and still
// completes.
TEST_F(TweenTest, DiesSilentlyWithItsTargetWhileASequenceGoesOn) {
    Slide(1, 1).OnComplete(&scope, Note('x'));
    Tweens::NewSequence(node).AppendInterval(1).AppendCallback(&scope, Note('y'));
    Tweens::NewSequence(&scope).Append(Slide(1, 1)).OnComplete(&scope, Note('c'));
    node->DestroyAfter(0.5);
    RunFor(2);
    EXPECT_EQ(notes, "c");
    // A tween asked of a destroyed node gives an empty handle, and further calls may be chained on
    // it.
    EXPECT_FALSE(Tweens::Scale(node, 2, 1).From());
}

TEST_F(TweenTest, ASequenceAppendsJoinsAndRepeats) {
    const Sequence sequence = Tweens::NewSequence(&scope)
                                  .Append(Slide(10, 1))
                                  .AppendCallback(&scope, Note('a'))
                                  .Append(Slide(30, 1).SetDelay(1).OnComplete(&scope, Note('b')))
                                  .Join(Tweens::Scale(node, 2, 1))
                                  .SetLoops(2)
                                  .OnComplete(&scope, Note('c'));
    // One round is 1 for the first slide plus 1 of delay and 1 of the second, and two rounds make
    // 6. The joined scale starts along with the delay, so it is done at 2.
    EXPECT_EQ(sequence.Duration(), 6);
    sequence.Step(2.5f);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(node->LocalScale().x, 2);
    // At 3.5 the second round is half a second in: x is back on its way from 0 to 10, and the
    // scale is back at 1.
    sequence.Step(1);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(node->LocalScale().x, 1);
    sequence.Complete();
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, AYoyoSequencePlaysBack) {
    const Sequence sequence =
        Tweens::NewSequence(&scope).Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(kForever, LoopType::Yoyo);
    // The x is 0 only before the first step, so the times are 0.5, 1.5, 2.5 and so on. A round
    // lasts 2, so 2.5 plays backwards at 1.5 and gives 20 again.
    for (const float x : {5, 20, 20, 5, 5, 20}) {
        sequence.Step(X() == 0 ? 0.5f : 1);
        EXPECT_FLOAT_EQ(X(), x);
    }
}

TEST_F(TweenTest, KillingEverythingFromACallbackCompletesEachOnce) {
    Tweens::NewSequence(&scope)
        .AppendCallback(&scope, [] { Tweens::KillAll(true); })
        .Append(Slide(10, 5))
        .OnComplete(&scope, Note('a'));
    Tweens::DelayedCall(&scope, 5, Note('b'));
    const Tween endless = Tweens::Scale(node, 2, 1).SetLoops(kForever);
    // Three frames are far less than 5 seconds, so both letters come from the kill. The sequence
    // whose callback asked for it completes after the delayed call, and the endless tween just
    // ends.
    Step(3);
    EXPECT_EQ(notes, "ba");
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(endless);
}

TEST_F(TweenTest, AdditiveMovesAddUpAndOverlappingPunchesSettle) {
    Tweens::MoveBy(node, {10}, 0.3f);
    Tweens::MoveBy(node, {5}, 0.6f);
    Tweens::PunchScale(node, Vec3::All(1), 0.5f);
    Step(2);
    EXPECT_GT(node->LocalScale().x, 1.3f);
    // The second punch starts while the first still holds the scale above 1.3, yet the node must
    // settle at 1 and not at the scale found then.
    Tweens::PunchScale(node, Vec3::All(1), 0.5f);
    RunFor(1);
    EXPECT_NEAR(X(), 15, 1e-3);
    EXPECT_EQ(node->LocalScale(), Vec3::All(1));
}

TEST_F(TweenTest, TurnsTheShortestWayAndJumpsInAnArc) {
    node->SetLocalEulerAngles({0, 0, 340});
    // From 340 to 0 the short way is 20 degrees up through 360, so halfway is 350 and not 170.
    Tweens::Rotate(node, {}, 1).SetEase(Ease::Linear).Step(0.5f);
    EXPECT_NEAR(node->EulerAngles().z, 350, 0.01);
    Tweens::Jump(node, {100}, 200, 1, 1).Step(0.5f);
    EXPECT_EQ(node->Position(), (Vec3{50, 200}));
}

}  // namespace
}  // namespace Vantrel
