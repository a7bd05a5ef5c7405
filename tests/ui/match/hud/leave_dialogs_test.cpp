/*
 * Checks how replies about leaving a table are told apart and how the leave dialog acts on them.
 * The first test classifies replies directly, then drives the dialog through clicks and pushed
 * server messages, collecting its callbacks in a string so that their order counts. The second
 * interrupts the confirmation's animations midway and checks the state they settle in.
 */
#include "ui/match/hud/leave_dialogs.h"
#include "ui/match/hud/autoplay_screen.h"
#include "ui/match/hud/hud_test.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

TEST_F(Hud, OnlyTheLoggedInPlayersLeaveCounts) {
    StartMatch(4, 0);
    const auto leave = [&](const std::string& id) {
        const auto reply = Succeeded<model::ResponseLeaveTable>();
        reply->responsePlayer = std::make_shared<model::Player>(id, "Someone", "avatar_2");
        return reply;
    };
    EXPECT_EQ(ReadLeaveReply(leave("p3")), LeaveReply::NotMine);
    EXPECT_EQ(ReadLeaveReply(leave(player->_id)), LeaveReply::Left);
    EXPECT_EQ(ReadLeaveReply(Refused<model::ResponseLeaveTable>("ERR_TABLE_NOT_FOUND")), LeaveReply::Failed);
    // A success of another response type is not taken for a departure.
    EXPECT_EQ(ReadLeaveReply(Succeeded<model::ResponseMatchCancelTimedout>()), LeaveReply::NotMine);

    std::string heard;
    LeaveGameScreenOption option;
    option.onLeaveMatch = [&] { heard += "L"; };
    option.onLeaveMatchError = [&] { heard += "E"; };
    LeaveGameScreenController::Open(option);
    Step(3);
    const auto dialog = LeaveGameScreenController::Current;
    ASSERT_TRUE(dialog);
    ExpectError("Error leaving match!!");
    // One answer for each click below: true leads to onLeaveMatch and adds L, false leads to
    // onLeaveMatchError and adds E.
    hudTable.leaveAnswers = {true, false};
    dialog->OnLeaveClick();
    dialog->OnLeaveClick();
    EXPECT_EQ(heard, "LE");
    // The reply about p3 must add nothing, while the player's own adds the final L. Both are
    // delivered by the time Settle returns.
    server.Push(leave("p3"));
    server.Push(leave(player->_id));
    server.Settle();
    EXPECT_EQ(heard, "LEL");
}

TEST_F(Hud, TheLeaveQuestionAskedAgainWhileItShrinksAwayStaysWhole) {
    StartMatch(4, 0);
    LeaveGameScreenController::Open({});
    Step(3);
    const auto dialog = LeaveGameScreenController::Current;
    ASSERT_TRUE(dialog);
    const Ref<Node> question = dialog->Item("[Confirmation]");
    ASSERT_TRUE(question);
    dialog->OnLeavePrompt();
    RunFor(1);
    dialog->OnCancelClick();
    // Two steps leave the shrinking unfinished. If it went on after the new prompt, the question
    // would end up small, faded or hidden.
    Step(2);
    dialog->OnLeavePrompt();
    RunFor(1);
    EXPECT_TRUE(question->ActiveSelf());
    EXPECT_FLOAT_EQ(question->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(question->GetComponent<CanvasGroup>()->Alpha(), 1);

    // And the other way round: cancelled while it grows, it ends hidden.
    dialog->OnCancelClick();
    // This time the shrinking runs to its end, so the next prompt grows from the hidden state and
    // is cancelled two steps in.
    RunFor(1);
    dialog->OnLeavePrompt();
    Step(2);
    dialog->OnCancelClick();
    RunFor(1);
    EXPECT_FALSE(question->ActiveSelf());
    EXPECT_FALSE(dialog->Item("[Background]")->ActiveSelf());
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
