/*
 * Drives the yes/no prompt and the notice through taps, and checks the answer stored, the event
 * sent and the callbacks run. Both controllers keep the open screen in Current, which the tests
 * watch to see it close.
 */
#include "ui/home/dialog_screens.h"
#include "support/client/tap_record.h"
#include "ui/home/home_screen_test.h"

namespace Vantrel::Kestova::UI {
namespace {

TEST_F(HomeScreens, TheYesNoPromptStoresTheAnswerTappedAndSendsItsOwnEvent) {
    TestFlow flow(
        "OpenPromptYesNoScreen: { localizedMessage: 'Sure?', playerYesNoInput: $answer, onYes: YES, onNo: NO }",
        "answer: { bool: true }");
    TapRecord record;
    EXPECT_EQ(record.Tap(AwaitScreen<PromptYesNoScreenController>()->Item("[No Btn]")), "event NO");
    // The variable starts as true, so false proves that the tap wrote it.
    EXPECT_FALSE(flow.Get<bool>("answer"));
    ASSERT_TRUE(RunUntil([] { return !PromptYesNoScreenController::Current; })) << "a tap closes it";

    flow.Enter();
    (void)record.Take();  // the test's own event, which opens the prompt again
    EXPECT_EQ(record.Tap(AwaitScreen<PromptYesNoScreenController>()->Item("[Yes Btn]")), "event YES");
    EXPECT_TRUE(flow.Get<bool>("answer"));
}

TEST_F(HomeScreens, ANoticeOpenedOverAnotherClosesItForWhoeverAskedForIt) {
    int first = 0, second = 0;
    NotificationScreenController::Open({{.title = "Still in the queue", .onCancel = [&] { ++first; }}});
    const auto notice = AwaitScreen<NotificationScreenController>();
    NotificationScreenController::Open(
        {{.title = "Connection lost", .showAcceptBtn = true, .onCancel = [&] { ++second; }}});
    // Opening again reuses the same controller with the new record, so only the first asker's
    // callback runs now and the second waits for the tap.
    Step();
    EXPECT_EQ(first, 1) << "the replaced notice's asker is told it closed";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(notice, NotificationScreenController::Current) << "one notice, with the new record";
    TapRecord record;
    (void)record.Tap(notice->Item("[Ok btn]"));
    ASSERT_TRUE(RunUntil([] { return !NotificationScreenController::Current; }));
    // The tap ends the second record only; the first was already told.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
