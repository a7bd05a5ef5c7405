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
    EXPECT_FALSE(flow.Get<bool>("answer"));
    ASSERT_TRUE(RunUntil([] { return !PromptYesNoScreenController::Current; })) << "a tap closes it";

    flow.Enter();
    (void)record.Take();  // the test's own event, which opens the prompt again
    EXPECT_EQ(record.Tap(AwaitScreen<PromptYesNoScreenController>()->Item("[Yes Btn]")), "event YES");
    EXPECT_TRUE(flow.Get<bool>("answer"));
}

}  // namespace
}  // namespace Vantrel::Kestova::UI
