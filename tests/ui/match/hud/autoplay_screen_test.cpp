/*
 * Presses cancel in the autoplay dialog and checks that its waiting flag is dropped after a
 * refusal as well as when no reply comes, while the dialog stays open.
 */
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/hud_test.h"
#include "ui/match/hud/leave_dialogs.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Hud, AFailedOrUnansweredCancelFreesTheAutoplayButton) {
    StartMatch(4, 0);
    AutoplayScreenController::Open();
    Step(3);
    const auto dialog = AutoplayScreenController::Current;
    ASSERT_TRUE(dialog);
    server.Answer<model::RequestMatchCancelTimedout>(Refused<model::ResponseMatchCancelTimedout>("ERR_MATCH_ENDED"));
    dialog->OnCancelAutoplay();
    EXPECT_TRUE(dialog->awaitingCancelAutoPlayResponse);
    server.Settle();
    EXPECT_FALSE(dialog->awaitingCancelAutoPlayResponse);

    // Within a second of the first press the throttle swallows this one, so one request is still
    // all the server has.
    dialog->OnCancelAutoplay();
    EXPECT_EQ(server.Received<model::RequestMatchCancelTimedout>().size(), 1u) << "pressed again within a second";
    EXPECT_EQ(Logged("Throttling blocked spamming of CancelAutoplay!"), 1);

    RunFor(1.1);
    server.Answer<model::RequestMatchCancelTimedout>(nullptr);
    dialog->OnCancelAutoplay();
    EXPECT_TRUE(dialog->awaitingCancelAutoPlayResponse);
    // A null answer leaves the request unanswered; the flag falls within 10.5 s.
    RunFor(10.5);
    EXPECT_FALSE(dialog->awaitingCancelAutoPlayResponse);
    EXPECT_TRUE(AutoplayScreenController::Current);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
