/*
 * Carries what the record-based lists share: the tie to their owner, the timed rebuild and the
 * sending of a claim. A subclass supplies `Rebuild` and `Forget`; the base decides when they run.
 * A rebuild that finds a record is expected to call `MarkRebuilt`, which restarts the one-minute
 * wait.
 */
#include "client/player_list_controller.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/message.h"
#include "core/net/request.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kNoPlayer = "PlayerController should not be null";

}  // namespace

Ref<Node> PlayerListController::ParentNode(const Ref<PlayerController>& player) {
    if (!player) {
        Log::Warning(kNoPlayer);
        return nullptr;
    }
    if (!GameClient::Current) {
        Log::Warning("GameClient should not be null");
        return nullptr;
    }
    return GameClient::Current->GetNode();
}

bool PlayerListController::Initialize(const Ref<PlayerController>& player) {
    if (!player) {
        Log::Warning(kNoPlayer);
        return false;
    }
    playerController_ = player;
    initialized_ = true;
    return true;
}

std::shared_ptr<model::Player> PlayerListController::Record() const {
    return initialized_ && playerController_ ? playerController_->Model() : nullptr;
}

void PlayerListController::MarkRebuilt() { lastRebuild_ = Time::RealNow(); }

bool PlayerListController::SendClaim(const RequestPtr& request, ClaimSuccess onSuccess, ErrorHandler onFail,
                                     bool nextFrame) {
    ResponseHandler onReply = [this, onSuccess, onFail](const ResponsePtr& reply) {
        // Planned before the outcome is looked at, so a refusal also leads to a rebuild. A failure
        // without a reply goes through `onError` and plans none.
        CallAfter(kRebuildAfterClaim, [this] { Rebuild(); });
        if (!reply->isResponseSuccess()) return Fail(onFail, reply->responseStatus);
        if (onSuccess) onSuccess();
    };
    ErrorHandler onError = [onFail](const std::string& text) { Fail(onFail, text); };
    if (nextFrame) {
        // The old handler is moved into the new one before the assignment, so it doesn't end up
        // calling itself. The reply is captured by value because it is used after this handler has
        // returned.
        onReply = [this, later = std::move(onReply)](const ResponsePtr& reply) {
            Dispatcher::Post(this, [later, reply] { later(reply); });
        };
        onError = [this, later = std::move(onError)](const std::string& text) {
            Dispatcher::Post(this, [later, text] { later(text); });
        };
    }
    return SendRequest(this, request, std::move(onReply), std::move(onError));
}

void PlayerListController::OnUpdate() {
    // The wait starts at the lowest float, so a list never rebuilt is due at the first update.
    if (initialized_ && Time::RealNow() - lastRebuild_ > kListUpdateFrequency) Rebuild();
}

void PlayerListController::OnDestroy() {
    // A component that was never initialised has nothing to forget.
    if (!initialized_) return;
    initialized_ = false;
    Forget();
}

}  // namespace Vantrel::Kestova
