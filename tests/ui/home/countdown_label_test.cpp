/*
 * Checks that the countdown label writes its remaining time as minutes and whole seconds, rounded
 * up, and only when that figure changes.
 */
#include "ui/home/countdown_label.h"
#include "support/widgets/widget_test.h"
#include "ui/home/home_widget_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeWidgets, ACountdownShowsWholeSecondsRoundedUp) {
    const Ref<Node> node = Build("{ size: [200, 50], text: { value: start }, CountdownLabel: {} }");
    const auto countdown = node->GetComponent<CountdownLabel>();
    Step();
    countdown->Duration = 65.2f;
    Step();
    EXPECT_EQ(TextOf(node), "1:06");
    // 65.2 s rounds up to 66, or 1:06; 0.25 s later about 64.95 is left, which rounds up to 65.
    RunFor(0.25);
    EXPECT_EQ(TextOf(node), "1:05");
    countdown->Duration = 0.5f;
    Step();
    EXPECT_EQ(TextOf(node), "0:01");
}

TEST_F(HomeWidgets, ACountdownWritesNoTextAtItsFirstFrameAndShowsItsLayoutsUntilTheSecondChanges) {
    const Ref<Node> running = Build("{ size: [200, 50], text: { value: start }, CountdownLabel: { Duration: 297 } }");
    Step();
    EXPECT_EQ(TextOf(running), "start") << "no text is written at the first frame";
    RunFor(0.5);
    EXPECT_EQ(TextOf(running), "start") << "still within the first whole second";
    // After 1.1 s in all about 295.9 is left, shown as 4:56.
    RunFor(0.6);
    EXPECT_EQ(TextOf(running), "4:56");
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
