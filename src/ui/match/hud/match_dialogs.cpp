/*
 * Runs the dialogs that appear over a match: cancelling autoplay, leaving, being out, the
 * announcements at the end, and a player's profile card. The first three turn clicks into requests
 * and wait for answers from the socket or the match, so their handlers are attached with care for
 * order and lifetime. The announcements close themselves through the sequence that opens them, and
 * share one closing animation. The profile card copies what the seat's badge shows in the overlay,
 * so it depends on the overlay's list of badges.
 */
#include "ui/match/hud/match_dialogs.h"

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
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr int64_t kThrottleMs = 1000;
constexpr float kConfirmationSeconds = 0.3f;

/// Listens to the connection for the reply to a leave request, once while the dialog lives.
template <class Dialog>
void ListenForLeave(Dialog* dialog, bool& listening, const Callback<>* onLeave, const Callback<>* onError) {
    // The flag is set only once there is a connection to listen to, so a click made without one
    // does not use up the single registration.
    if (listening || !GameSocket::Current) return;
    listening = true;
    // The callbacks are reached through pointers into the dialog's option_, so that object must
    // not move or go away while the handler can run.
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

// Tells the player's own leave from the others' by comparing ids. If the account's id is 7, a
// successful reply for 7 is Left and one for 9 is NotMine. Failure is decided earlier, without
// comparing ids.
LeaveReply ReadLeaveReply(const std::shared_ptr<model::ResponseMessage>& message) {
    const auto reply = model::As<model::ResponseLeaveTable>(message);
    if (!reply) return LeaveReply::NotMine;
    if (!reply->isResponseSuccess()) return LeaveReply::Failed;
    const auto account = GameClient::CurrentPlayer();
    const bool mine = account && reply->responsePlayer && reply->responsePlayer->_id == account->Id();
    return mine ? LeaveReply::Left : LeaveReply::NotMine;
}

// Autoplay

void AutoplayScreenController::Bind() {
    BindClick("[Cancel Autoplay Btn]", &AutoplayScreenController::OnCancelAutoplay);
}

void AutoplayScreenController::OnCancelAutoplay() {
    const int64_t now = Time::UnixMilliseconds();
    // A blocked press does not move the stamp, so steady tapping cannot lock the button for good.
    // After a press accepted at 5000, one at 5400 is dropped, and one at 6000 passes because 1000
    // is not below the limit.
    if (now - _throttleCancelAutoplay < kThrottleMs) {
        Log::Info("Throttling blocked spamming of CancelAutoplay!");
        return;
    }
    _throttleCancelAutoplay = now;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    // Besides the throttle, a request still waiting for its answer blocks a second one, however
    // long ago it was sent.
    if (!match || awaitingCancelAutoPlayResponse) return;
    awaitingCancelAutoPlayResponse = true;
    // Attached before the request goes out, so that a cancellation raised during the call is not
    // missed. This event, not the reply on the socket, is what closes the dialog.
    match->OnCancelAutoplayEvent.Add(&awaiting_, [this] { Close(); });
    if (!match->RequestCancelAutoplay()) {
        StopAwaiting();
        return;
    }
    // A refusal, or no answer at all, frees the button for another press.
    if (GameSocket::Current) {
        GameSocket::Current->OnMessageEvent.Add(&awaiting_, [this](const ResponsePtr& message) { OnMessage(message); });
    }
    // The timeout is in milliseconds and the timer takes seconds; dividing by 1000.0 keeps the
    // fraction, so 2500 would give 2.5 and not 2.
    Timer::After(&awaiting_, GameSocket::kRequestTimeoutMs / 1000.0, [this] { StopAwaiting(); });
}

void AutoplayScreenController::OnMessage(const std::shared_ptr<model::ResponseMessage>& message) {
    const auto reply = model::As<model::ResponseMatchCancelTimedout>(message);
    // Other messages give no reply here, and a successful one is left alone, since the match's
    // event closes the dialog.
    if (reply && !reply->isResponseSuccess()) {
        Log::Warning("Cancel autoplay failed: {}", std::string(reply->responseStatus));
        StopAwaiting();
    }
}

// Ends the wait in one place: the event, socket and timer handlers all hang on awaiting_, so
// resetting it goes together with clearing the flag. A handler added under another owner would not
// be covered.
void AutoplayScreenController::StopAwaiting() {
    awaiting_.Reset();
    awaitingCancelAutoPlayResponse = false;
}

void AutoplayScreenController::OnDestroy() {
    Screen::OnDestroy();
    // The waiting handlers capture this, so the wait must end with the dialog, even when no answer
    // has come.
    StopAwaiting();
}

// Leave game

void LeaveGameScreenController::Initialize(const LeaveGameScreenOption& option) {
    Screen::Initialize(option);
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
    // Scale and fade are separate tweens with separate targets, so both have to be stopped before
    // the question is reset to nothing and grown again.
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
    // The node is switched off only after the shrink, or the animation would not be seen. It is
    // checked again because the callback runs 0.3 seconds later.
    Tweens::Scale(confirmation, 0, kConfirmationSeconds).SetRealTime().OnComplete(this, [confirmation] {
        if (confirmation) confirmation->SetActive(false);
    });
    Tweens::Fade(group, 0, kConfirmationSeconds).SetRealTime();
}

void LeaveGameScreenController::OnLeaveClick() {
    if (!IHudTable::Plugged) return;
    // The listener comes before the request, so that a quick reply finds it in place.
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
    // The tests run from left to right, so the human player's boost is read only when there is a
    // match and a human player in it. A boost of 0 brings no prompt.
    if (match && match->HasRefund() && match->HumanPlayer && match->HumanPlayer->ChipBoost > 0) {
        option_.onRefundPrompt();
    }
}

void PlayerOutScreenController::OnLeaveClick() {
    if (!IHudTable::Plugged) return;
    ListenForLeave(this, listening_, &option_.onLeaveMatch, &option_.onLeaveMatchError);
    // A request that was sent calls nothing here; its outcome comes through the listener.
    if (!RequestLeave()) {
        Log::Error("Error leaving match!!");
        option_.onLeaveMatchError();
    }
}

void PlayerOutScreenController::OnSpectateClick() {
    // Closing comes before the callback, so the owner hears of the choice when this dialog is
    // already on its way out.
    Close();
    option_.onSpectateMatch();
}

// The announcements of the end

namespace {

constexpr float kPopSeconds = 0.3f;

// Gives an empty text when the node or its Text component is missing, so callers need no checks of
// their own.
std::string GetText(const Ref<Node>& node) {
    const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
}

/// The container shrinks away while the screen fades.
Tween ShrinkAway(UIToolKit::UIScreenController& screen, const Ref<Node>& container) {
    const Sequence sequence = Tweens::NewSequence(&screen);
    if (container) sequence.Append(Tweens::Scale(container, 0, kPopSeconds));
    // Join runs the fade beside the shrink, so the two take 0.3 seconds together, not 0.6. Without
    // a container the fade runs alone.
    sequence.Join(Tweens::Fade(screen.canvasGroup, 0, kPopSeconds));
    return sequence.SetRealTime();
}

}  // namespace

Tween AllPlayersFoldEndScreenController::GenerateOpenningSequence() {
    const Ref<Node> container = Item(UIToolKit::kScreenContainer);
    const Sequence sequence = Tweens::NewSequence(this);
    canvasGroup->SetAlpha(0);
    if (container) {
        container->SetLocalScale(0.5f);
        sequence.Append(Tweens::Scale(container, 1, kPopSeconds));
    }
    sequence.Join(Tweens::Fade(canvasGroup, 1, kPopSeconds));
    // The wait is appended after the pop, so the duration counts from the moment the screen is
    // fully open: with a duration of 2, it closes after 2.3 seconds.
    sequence.AppendInterval(option_.duration).AppendCallback(this, [this] { Close(); });
    return sequence.SetRealTime();
}

Tween AllPlayersFoldEndScreenController::GenerateClosingSequence() {
    return ShrinkAway(*this, Item(UIToolKit::kScreenContainer));
}

void AnyPlayerGamedScreenController::Redraw() {
    SetText(Item("[Player Name]"), option_.playerName);
    SetActive(Item("[Confetti]"), option_.showConfetti);
    // The same flag picks the wording: with confetti the [You Game] node is shown, without it
    // [They Game], never both.
    SetActive(Item("[You Game]"), option_.showConfetti);
    SetActive(Item("[They Game]"), !option_.showConfetti);
}

Tween AnyPlayerGamedScreenController::GenerateOpenningSequence() {
    // There is no pop-in here, so the duration counts from the start: a duration of 2 closes the
    // screen after 2 seconds.
    return Tweens::NewSequence(this)
        .AppendInterval(option_.duration)
        .AppendCallback(this, [this] { Close(); })
        .SetRealTime();
}

Tween AnyPlayerGamedScreenController::GenerateClosingSequence() {
    return ShrinkAway(*this, Item(UIToolKit::kScreenContainer));
}

void PlayerProfilePopUpScreenController::Redraw() {
    const Ref<Node> container = Item(UIToolKit::kScreenContainer);
    if (!RequireNode(container, "PlayerProfilePopUp")) return;
    container->SetLocalScale(0.5f);
    // Redraw may run more than once on the same container; without the flag a further trigger
    // would be added each time and one click would call Close repeatedly.
    if (!closeBound_) {
        AddEventTrigger(container, PointerEventType::PointerClick, this, [this] { Close(); });
        closeBound_ = true;
    }
    const auto& overlay = MatchOverlayScreenController::Current;
    // With 4 badges the seats 0 to 3 pass, while -1 and 4 stop here. The size is cast to int
    // because a negative seat compared with an unsigned size would turn into a huge number. The
    // click that closes is bound by then, so the card can still be dismissed.
    if (!overlay || option_.seatId < 0 || option_.seatId >= static_cast<int>(overlay->badges.size())) return;
    container->SetPosition(overlay->GetBadgePosition(option_.seatId));
    // The card shows whom the badge shows.
    const auto& badge = overlay->badges[option_.seatId];
    const SeatPtr& seat = badge->Player();
    // Name and rank are taken from the badge's own texts, not from the seat, so the card gives
    // away nothing that the badge does not show.
    SetText(Item("[Player Name]"), GetText(badge->Item("[Player Name]")));
    SetText(Item("[Player Rank]"), GetText(badge->Item("[Player Rank]")));
    if (const auto avatar = Item<Kestova::UI::PlayerAvatarFrameViewController>("[Player Frame Avatar]");
        avatar && seat) {
        // Frame and avatar come from the seat, so the mask has to be applied again here: a masked
        // badge gets the covering frame, and the seat's own border and avatar are used only
        // without a mask.
        avatar->SetFrame(badge->isMasked() ? "mask_cover" : seat->matchPlayerEquippedBorder);
        avatar->SetAvatar(badge->isMasked() ? "" : seat->Avatar);
    }
}

}  // namespace Vantrel::Kestova::Match::UI
