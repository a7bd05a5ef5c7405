/*
 * A press on the cancel button becomes one request to the match, and whatever waits for its
 * outcome hangs on the scope awaiting_: the confirmation that closes the screen, a refusal from
 * the socket and a timeout. StopAwaiting drops them together and lets a later press through.
 */
#include "ui/match/hud/autoplay_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/match_requests.h"
#include "core/model/player.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

constexpr int64_t kThrottleMs = 1000;

}  // namespace

void AutoplayScreenController::Bind() {
    BindClick("[Cancel Autoplay Btn]", &AutoplayScreenController::OnCancelAutoplay);
}

void AutoplayScreenController::OnCancelAutoplay() {
    const int64_t now = Time::UnixMilliseconds();
    if (now - _throttleCancelAutoplay < kThrottleMs) {
        Log::Info("Throttling blocked spamming of CancelAutoplay!");
        return;
    }
    // Stored before the checks below, so a press that sends nothing also starts the one-second
    // pause. A press 400 ms later is dropped and does not extend it.
    _throttleCancelAutoplay = now;
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (!match || awaitingCancelAutoPlayResponse) return;
    awaitingCancelAutoPlayResponse = true;
    // Listens before sending, so a confirmation raised during the request itself is not missed.
    match->OnCancelAutoplayEvent.Add(&awaiting_, [this] { Close(); });
    if (!match->RequestCancelAutoplay()) {
        StopAwaiting();
        return;
    }
    // A refusal, or no answer at all, frees the button for another press.
    if (GameSocket::Current) {
        GameSocket::Current->OnMessageEvent.Add(&awaiting_, [this](const ResponsePtr& message) { OnMessage(message); });
    }
    Timer::After(&awaiting_, GameSocket::kRequestTimeoutMs / 1000.0, [this] { StopAwaiting(); });
}

void AutoplayScreenController::OnMessage(const std::shared_ptr<model::ResponseMessage>& message) {
    const auto reply = model::As<model::ResponseMatchCancelTimedout>(message);
    // Only a failed reply matters here; success arrives through OnCancelAutoplayEvent.
    if (reply && !reply->isResponseSuccess()) {
        Log::Warning("Cancel autoplay failed: {}", std::string(reply->responseStatus));
        StopAwaiting();
    }
}

void AutoplayScreenController::StopAwaiting() {
    awaiting_.Reset();
    awaitingCancelAutoPlayResponse = false;
}

void AutoplayScreenController::OnDestroy() {
    Screen::OnDestroy();
    StopAwaiting();
}

}  // namespace Vantrel::Kestova::Match::UI
