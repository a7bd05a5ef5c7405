/*
 * Runs the two dialogs through which a player leaves a match, and reads the server's replies to
 * leave requests. A confirmed click first attaches a listener to the socket, then asks the plugged
 * table to send the request. The listener passes incoming messages to ReadLeaveReply and calls the
 * dialog's success or error callback by its verdict. The leave button also has a question that
 * grows in and shrinks away, and its tweens must be stopped before the opposite ones start.
 */
#include "ui/match/hud/leave_dialogs.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/match_requests.h"
#include "core/model/player.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widget.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

constexpr float kConfirmationSeconds = 0.3f;

/// Listens to the connection for the reply to a leave request, once while the dialog lives.
template <class Dialog>
void ListenForLeave(Dialog* dialog, bool& listening, const Callback<>* onLeave, const Callback<>* onError) {
    // Without a connection the flag stays false, so a later click tries again. Once it is set,
    // further clicks add no second handler, which would report one reply twice.
    if (listening || !GameSocket::Current) return;
    listening = true;
    // The handler keeps the addresses of the callbacks, not copies, so they must stay in place for
    // as long as it can run. Both dialogs pass members of their own option_.
    GameSocket::Current->OnMessageEvent.Add(dialog, [onLeave, onError](const ResponsePtr& message) {
        switch (ReadLeaveReply(message)) {
            case LeaveReply::Left: (*onLeave)(); break;
            case LeaveReply::Failed:
                Log::Warning("Leave table failed: {}", std::string(message->responseStatus));
                (*onError)();
                break;
            case LeaveReply::NotMine: break;
        }
    });
}

bool RequestLeave() { return IHudTable::Plugged && IHudTable::Plugged->PlayerRequestsLeaveTable(); }

}  // namespace

// A failed reply is reported as Failed before the player in it is looked at. A successful one
// counts as Left only when its player's id equals the account's; with no account, or no player in
// the reply, it is NotMine.
LeaveReply ReadLeaveReply(const std::shared_ptr<model::ResponseMessage>& message) {
    const auto reply = model::As<model::ResponseLeaveTable>(message);
    if (!reply) return LeaveReply::NotMine;
    if (!reply->isResponseSuccess()) return LeaveReply::Failed;
    const auto account = GameClient::CurrentPlayer();
    const bool mine = account && reply->responsePlayer && reply->responsePlayer->_id == account->Id();
    return mine ? LeaveReply::Left : LeaveReply::NotMine;
}

// Leave game

void LeaveGameScreenController::Initialize(const LeaveGameScreenOption& option) {
    Screen::Initialize(option);
    // Hidden here as well as in Bind, so that a new option does not start with the question of an
    // earlier use still open.
    SetActive(Item("[Background]"), false);
    SetActive(Item("[Confirmation]"), false);
}

void LeaveGameScreenController::Bind() {
    SetActive(Item("[Background]"), false);
    SetActive(Item("[Confirmation]"), false);
    BindClick("[Btn Leave]", &LeaveGameScreenController::OnLeavePrompt);
    BindClick("[Btn Confirm Leave]", &LeaveGameScreenController::OnLeaveClick);
    BindClick("[Btn Cancel Leave]", &LeaveGameScreenController::OnCancelClick);
}

void LeaveGameScreenController::Redraw() { SetActive(Item("[Btn Leave]"), !option_.playerIsInPrivateRoom); }

void LeaveGameScreenController::OnLeavePrompt() {
    SetActive(Item("[Background]"), true);
    const Ref<Node> confirmation = Item("[Confirmation]");
    if (!RequireNode(confirmation, "OnLeavePrompt")) return;
    const Ref<CanvasGroup> group = confirmation->GetOrAddComponent<CanvasGroup>();
    // A cancel that is still shrinking the question would hide it when it ends.
    Tweens::Kill(confirmation);
    // The fade of a cancel is a tween of its own on the group; left running, it would pull the
    // alpha to 0 against the new fade.
    Tweens::Kill(group);
    confirmation->SetActive(true);
    confirmation->SetLocalScale(0);
    group->SetAlpha(0);
    Tweens::Scale(confirmation, 1, kConfirmationSeconds).SetRealTime();
    Tweens::Fade(group, 1, kConfirmationSeconds).SetRealTime();
}

void LeaveGameScreenController::OnCancelClick() {
    SetActive(Item("[Background]"), false);
    const Ref<Node> confirmation = Item("[Confirmation]");
    if (!RequireNode(confirmation, "OnCancelClick")) return;
    const Ref<CanvasGroup> group = confirmation->GetOrAddComponent<CanvasGroup>();
    Tweens::Kill(confirmation);
    Tweens::Kill(group);
    // The background goes at once, but the question stays active for the 0.3 seconds of its
    // shrinking and is switched off when that ends.
    Tweens::Scale(confirmation, 0, kConfirmationSeconds).SetRealTime().OnComplete(this, [confirmation] {
        if (confirmation) confirmation->SetActive(false);
    });
    Tweens::Fade(group, 0, kConfirmationSeconds).SetRealTime();
}

void LeaveGameScreenController::OnLeaveClick() {
    // Without a table the click ends here: no listener is added and neither callback runs.
    if (!IHudTable::Plugged) return;
    ListenForLeave(this, listening_, &option_.onLeaveMatch, &option_.onLeaveMatchError);
    if (RequestLeave()) {
        option_.onLeaveMatch();
    } else {
        Log::Error("Error leaving match!!");
        option_.onLeaveMatchError();
    }
}

// Player out

void PlayerOutScreenController::Bind() {
    BindClick("[Leave Btn]", &PlayerOutScreenController::OnLeaveClick);
    BindClick("[Spectate Btn]", &PlayerOutScreenController::OnSpectateClick);
    SetActive(Item("[Leave Btn]"), !option_.isInPrivateRoom);
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // The refund is offered as soon as the dialog is bound, and only to a human player with a
    // boost above 0 in a match that has refunds.
    if (match && match->HasRefund() && match->HumanPlayer && match->HumanPlayer->ChipBoost > 0) {
        option_.onRefundPrompt();
    }
}

void PlayerOutScreenController::OnLeaveClick() {
    if (!IHudTable::Plugged) return;
    ListenForLeave(this, listening_, &option_.onLeaveMatch, &option_.onLeaveMatchError);
    // Only a refused request is reported here. For one that went out, the listener added above
    // waits for the reply, which is why it is attached first.
    if (!RequestLeave()) {
        Log::Error("Error leaving match!!");
        option_.onLeaveMatchError();
    }
}

void PlayerOutScreenController::OnSpectateClick() {
    Close();
    option_.onSpectateMatch();
}

}  // namespace Vantrel::Kestova::Match::UI
